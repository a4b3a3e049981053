// What happens when the hero reaches something: the exit, a locked door, an
// item or an animal; and the one-second tick in which the animals move, may
// attack, and the level clock counts. Each encounter runs after the walk of
// a click, with the hero on the exit or the item, or before the door or the
// animal at (x, y).
#pragma once

#include "Runtime.h"

namespace wimbrel {

extern const cl::String LevelCompleteText;  // + the bonus
extern const cl::String DoorQuestionText;
extern const cl::String BeEatenText;
extern const cl::String BeEatenCaption;
extern const cl::String MovedText;
extern const cl::String MovedCaption;

void ExitReached();
void DoorApproached(int x, int y);
void ItemReached();
void AnimalApproached(int x, int y);

// The tick: nothing while paused or while the map is shown.
void ClockTick();

}  // namespace wimbrel
