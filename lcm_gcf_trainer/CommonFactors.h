// Step 2, choosing the common factors: the pupil clicks, in every number,
// the chips of the factors the numbers share, which are marked in colour (or,
// at levels 9 and 10 for the LCM, hatched where only two numbers share
// them). Also the mouse handling of the drawing surface that Steps 2 and 3
// share: picking a chip, its outline following the pointer, and the ending
// of every release.
#pragma once

#include <vector>

#include "Math_LCM.h"

namespace dovrane {

// The chip grid: the grid column and row a pixel of the surface lies in.
int GridColumn(int x);
int GridRow(int y);
// The last chip whose Col is within 1 of col and whose Row is within
// rowTolerance of row; 0 when there is none.
int ChipAt(int col, int row, int rowTolerance);

// A mark of a common factor: a colour, or (pattern not 0) a hatch on gray,
// given to a chip whose value is that of a factor slot.
struct Mark {
    int slot;
    cl::TColor color;
    uint8_t pattern;
};
// The marks tried, in order, for a chip of number i (0-based).
std::vector<Mark> MarksFor(int level, Topic topic, int number);
bool CarriesMark(const FactorChip& chip, const Mark& mark);
// Whether a value is one of the level's common factors (at levels 9 and 10
// for the LCM every value is).
bool IsCommonValue(int level, Topic topic, int value);
// The marks given so far, and how many end Step 2.
int MarksGiven(int level, Topic topic);
int MarksNeeded(int level, Topic topic);

bool IsCommonColour(cl::TColor color);  // red, lime or aqua

// The surface's mouse events.
void PressOnSurface(cl::TMouseButton button, int x, int y);
void DragOutline(TForm1& form, int x, int y);
void ChooseCommonFactor(TForm1& form, int x, int y);
// The ending of every release: the drag is over, the surface repainted, and
// the exercise finished when nothing more is needed.
void EndRelease(TForm1& form);

}  // namespace dovrane
