// The maze game's state and the generator of one level's maze.
// Pure model: nothing here draws or touches a window. The form code owns the
// pictures, the map colours and the controls, and passes the size of the
// maze view to GenerateMaze.
#pragma once

#include <array>
#include <cstdint>

#include "Runtime.h"

namespace wimbrel {

// Cell values of MazeGrid: the kind, plus HiddenMark while the cell has not
// been seen (hidden mode only).
enum MazeCellKind : uint8_t {
    Road = 0,
    Brick = 1,
    Enter = 2,  // the start cell, always (2,2)
    Exit = 3,   // always (MazeSize-1, MazeSize-1)
    Door = 4,
    Item = 5,    // its kind is in MazeItems
    Animal = 6,  // its kind is in MazeAnimals
};
constexpr uint8_t HiddenMark = 100;
// While the generator connects the maze, reached road cells carry this
// mark; it equals Enter, so the start cell counts as reached.
constexpr uint8_t ReachedMark = 2;

enum ItemKind : uint8_t { Gold = 1, Money = 2, Diamond = 3, Torch = 4, FirstAid = 5 };
enum AnimalKind : uint8_t { Hare = 1, Wolf = 2, Fox = 3, Bear = 4 };

// Drawing codes of the views besides the cell values 0..4.
constexpr uint8_t ItemCodeBase = 50;    // 50 + ItemKind
constexpr uint8_t AnimalCodeBase = 60;  // 60 + AnimalKind
constexpr uint8_t HeroCode = 7;
constexpr uint8_t OutsideCode = 10;

struct MazeObject {
    uint8_t x = 0;  // column
    uint8_t y = 0;  // row
    uint8_t kind = 0;
};

constexpr int GridSide = 61;   // indices 0..60; row 0 and column 0 stay 0
constexpr int ListSize = 251;  // entries 0..250; entry 0 is never used
constexpr int CellPixels = 80;
constexpr int LevelCount = 9;
constexpr int LargestMazeSize = 59;

using MazeGridCells = std::array<std::array<uint8_t, GridSide>, GridSide>;  // [x][y]
using MazeObjectList = std::array<MazeObject, ListSize>;

// The whole state of a game, shared by the generator, the walking, the
// encounters and the game over. Field names are the ones the rest of the
// game's code uses.
struct MazeState {
    bool FirstShow = true;     // until the main window has been shown once
    bool MazeVisible = false;  // maze view shown and play going on
    bool TimerPaused = false;  // the one-second tick does nothing
    bool HasTorch = false;     // a torch was picked up on this level
    bool PathFound = false;    // search flag of the path search

    // Seconds allowed per level, entries 1..9 used (entry 0 unused).
    std::array<int32_t, 11> TimeLimits = {0, 20, 53, 100, 165, 245, 340, 450, 580, 730, 900};

    MazeGridCells MazeGrid{};
    MazeObjectList MazeItems{};    // entries 1..ItemCount
    MazeObjectList MazeAnimals{};  // entries 1..AnimalCount
    MazeObjectList WalkPath{};     // entries 1..PathLength, x and y only

    cl::String LastSoundFile;
    cl::String PlayerName;
    cl::String Topic;

    int32_t MazeSize = 11;  // side of the current maze
    int32_t HeroX = 2;
    int32_t HeroY = 2;
    int32_t ItemCount = 0;
    int32_t AnimalCount = 0;
    int32_t PressX = 0;
    int32_t PressY = 0;
    int32_t Score = 0;
    int32_t ViewLeft = 1;
    int32_t ViewRight = 0;
    int32_t ViewTop = 1;
    int32_t ViewBottom = 0;
    int32_t PathLength = 0;
    int32_t LevelSeconds = 0;
    int32_t Health = 100;

    // The side panel's counters (shown in StaticText1..3).
    int32_t ItemsPicked = 0;
    int32_t AnimalsBeaten = 0;
    int32_t DoorsOpened = 0;
    // Set once by the game over: from then on no key, click or tick acts.
    bool GameEnded = false;
    // The sound switch as last read from argument 3, for the voice player.
    cl::String SoundSwitch;
};

// 11, 17, ... 59 for the levels 1..9.
int32_t MazeSizeOfLevel(int level);
// The level (1..9) of a maze side: MazeSize div 6.
int32_t MazeLevel(int32_t mazeSize);
// The game's maze-mode argument: only the exact word "HIDDEN" hides the maze.
bool IsHiddenMazeMode(const cl::String& mazeMode);

// The counts at which the door, item and animal sweeps of a maze of side n
// stop: the fractions 0.02, 0.04 and 0.01 of n * n (the animals less 2),
// rounded up, computed in integers.
int MinimumDoors(int n);
int MinimumItems(int n);
int MinimumAnimals(int n);

// Builds the maze of the current level. The caller sets MazeSize (one of
// the odd sides 11..59: on an even side the clean-up never settles) and
// HeroX = HeroY = 2 first; viewWidth and viewHeight are the pixel size of
// the maze view. Writes MazeGrid, the item and animal lists and counts,
// MazeVisible, LevelSeconds, HasTorch, TimerPaused and the view bounds.
// Draws from cl::Random in a fixed order.
void GenerateMaze(MazeState& state, bool hiddenMode, int viewWidth, int viewHeight);

// ---- the generator's steps, in the order GenerateMaze runs them --------------
// Each works on the cells 1..n of the grid. The steps that can find
// themselves unable to finish return false; GenerateMaze then starts over
// with a new maze.

// Clears the grid (1..60) and the item and animal lists.
void ClearMaze(MazeState& state);
// Column 1, column n, row 1 and row n become Brick.
void DrawFrame(MazeGridCells& grid, int n);
// (n-2)^2 draws of an inner cell, each made Brick with even chance.
void PlaceRandomBricks(MazeGridCells& grid, int n);
// The wall clean-up passes (MazeCleanUp.h) until no 2 x 2 window is solid,
// open or a checkerboard.
void CleanUpWalls(MazeGridCells& grid, int n);
// Marks every road cell reachable from (2,2) with ReachedMark, opening one
// wall at a time until nothing is left unreached. False when 100 sweeps
// opened no wall (the maze is given up).
bool ConnectToStart(MazeGridCells& grid, int n);
// Reached marks become Road; (2,2) becomes Enter and (n-1,n-1) Exit.
void MarkEnterAndExit(MazeGridCells& grid, int n);
// Doors in straight corridors until MinimumDoors. False when a sweep finds
// no corridor cell left while doors are still wanted.
bool PlaceDoors(MazeGridCells& grid, int n);
// Items until MinimumItems; false when no road cell is left to draw for.
bool PlaceItems(MazeState& state);
// Animals, at least one sweep, until MinimumAnimals; false as for items.
bool PlaceAnimals(MazeState& state);

}  // namespace wimbrel
