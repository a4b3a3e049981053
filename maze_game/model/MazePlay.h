// The game's rules on its state: points and health, the items picked up,
// doors opened and animals beaten, animals stepping, the level clock, the
// time bonus and the end of a level, and the questions' levels and points.
// Pure model code; the encounters (Encounters.h) ask the player and the
// trainer, and show what these rules decide.
#pragma once

#include <cstdint>

#include "MazeModel.h"

namespace wimbrel {

constexpr int32_t PenaltyPoints = 1000;
constexpr int32_t HealthStep = 10;
constexpr int32_t FullHealth = 100;
constexpr int32_t MaxLevelSeconds = 15359;  // 255 m 59 s
constexpr int32_t BonusPerSecond = 25;
// The last level's maze is above this side.
constexpr int32_t LastLevelAbove = 55;
constexpr int32_t MazeSizeStep = 6;

// Health less 10 and 1000 points less, never below 0 points.
void LoseHealthAndPoints(MazeState& s);
bool OutOfHealth(const MazeState& s);

// (limit - seconds) * 25, never negative; the level's time limit doubled in
// hidden mode.
int32_t TimeBonus(const MazeState& s, bool hiddenMode);

// "2 m 05 s".
cl::String ClockText(int32_t seconds);
// One second more on the level, up to MaxLevelSeconds.
void CountSecond(MazeState& s);

// Removes entry `index` (1..count) of a list: later entries move down one
// place and the last used entry is cleared.
void RemoveEntry(MazeObjectList& list, int32_t& count, int index);

// The item under the hero is taken: the cell becomes Road, a torch lights
// two cells around from now on, first aid heals 10 below full health,
// treasures give 100, 200 or 300 points; the entry leaves the list and the
// item counts as picked.
// Returns the kind taken (0 when the list held none there).
uint8_t PickUpItem(MazeState& s);

// The animal at (x, y) is beaten: its cell becomes Road and it leaves the list.
void RemoveAnimalAt(MazeState& s, int x, int y);

// Animal `index` tries one step in a drawn direction (Random(4): left,
// right, up, down) onto a cell whose value is Road, seen or not. Returns
// whether it moved.
bool StepAnimal(MazeState& s, int index);

// The grid's animal marks follow the list: every mark is taken off, then
// each animal adds one to its cell (two on one cell give 12).
void MarkAnimals(MazeState& s);

// ---- encounters -----------------------------------------------------------------

// Whether the one-second tick acts: not while paused, on the map or after
// the game over.
bool ClockRuns(const MazeState& s);

// The exit was reached and the bonus shown: it is added to the score. On the
// last level the game is then over (true); otherwise the next, larger maze
// is due with the hero at the start (the caller builds it).
bool FinishLevelEndsGame(MazeState& s, int32_t bonus);

// A wrong or missing answer: health and points lost. True when that took the
// last health (the game is over).
bool PenaltyEndsGame(MazeState& s);

// The hero starts the level again at (2, 2).
void ReturnToStart(MazeState& s);

// A solved door at (x, y): the hero stands on it and it counts as opened.
void OpenDoor(MazeState& s, int x, int y);

// A solved question about the animal at (x, y) that the hero approached: it
// leaves the maze, the hero takes its cell and it counts as beaten.
void BeatAnimal(MazeState& s, int x, int y);

// A solved question about animal `index`, which stepped onto the hero: it
// leaves the maze (the cell under the hero becomes Road) and counts as beaten.
void BeatAttacker(MazeState& s, int index);

// ---- questions -------------------------------------------------------------------

// The question's level for a maze of this side: drawn from L - 1 to
// 2L - 2 for maze level L, at most 14.
int QuestionLevel(int32_t mazeSize);

// Points for a question of that level answered correctly: 100 to 1500.
int32_t QuestionPoints(int questionLevel);

}  // namespace wimbrel
