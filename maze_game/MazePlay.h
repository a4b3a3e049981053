// The game's rules on its state: points and health, the items picked up,
// animals stepping and being beaten, the level clock and the time bonus.
// Pure model code; the encounters (Encounters.h) add the dialogs, sounds and
// questions around them.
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
// treasures give 100, 200 or 300 points; the entry leaves the list.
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

}  // namespace wimbrel
