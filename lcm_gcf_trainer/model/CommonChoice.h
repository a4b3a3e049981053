// The rules of Step 2, choosing the common factors: the pupil clicks, in
// every number, the chips of the factors the numbers share, which are
// marked in colour (or, at levels 9 and 10 for the LCM, hatched where only
// two numbers share them). Also the mouse on the drawing surface that Steps
// 2 and 3 share: picking a chip, its outline following the pointer, and the
// ending of every release.
#pragma once

#include <vector>

#include "Exercise.h"

namespace dovrane {

// The hatches of Step 2, as brush styles.
inline constexpr uint8_t HatchFDiagonal = 4;
inline constexpr uint8_t HatchBDiagonal = 5;
inline constexpr uint8_t HatchDiagCross = 7;

// The chip grid: the grid column and row a pixel of the surface lies in.
int GridColumn(int x);
int GridRow(int y);
// The last chip whose Col is within 1 of col and whose Row is within
// rowTolerance of row; 0 when there is none.
int ChipAt(const TrainerState& state, int col, int row, int rowTolerance);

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
bool IsCommonValue(const TrainerState& state, int value);
// The marks given so far, and how many end Step 2.
int MarksGiven(const TrainerState& state);
int MarksNeeded(int level, Topic topic);

bool IsCommonColour(cl::TColor color);  // red, lime or aqua

// A press on the surface: a press of the other button while one is held
// cancels the drag; a press on a chip picks it up.
void PressOnSurface(TrainerState& state, bool leftButton, bool rightButton, int x, int y);

// The outline of a dragged chip moves to (x, y): where to erase it and draw
// it again (each an ellipse's bounds); nothing while no drag is on.
struct OutlineMove {
    bool drawn = false;
    int oldLeft = 0, oldTop = 0, oldRight = 0, oldBottom = 0;
    int newLeft = 0, newTop = 0, newRight = 0, newBottom = 0;
};
OutlineMove MoveOutline(TrainerState& state, int x, int y);

// A release in Step 2 on (x, y): the picked chip gets its mark, or the
// pupil is told why not (no mistake either way). stepThree: the last mark
// was given, and with it Step 3's instruction and the answer row's caption.
struct CommonChoice {
    Saying refusal;  // voice and box text, when refused
    bool stepThree = false;
    Saying stepThreeSaying;    // the instruction and its voice
    cl::String answerCaption;  // "LCM =" or "GCF ="
};
CommonChoice ChooseCommonFactor(TrainerState& state, int x, int y);

// The ending of every release: the drag is over.
void EndDrag(TrainerState& state);

}  // namespace dovrane
