// The rules of the exercise, from the draw to the finish. Each takes the
// state, changes it as the step decides and tells the forms what to show
// or ask; the forms apply it (captions, edits, voices, pickers, boxes).
#pragma once

#include <vector>

#include "ExerciseState.h"

namespace pellix {

// ---- start -------------------------------------------------------------------

// Takes a drawn exercise: NoMistakes := 1, the factors, the fractions; at
// level 0 the denominator edit and its instruction, at levels 1 to 14 no
// edit yet and "Step 1. Find the Least Common Denominator.".
void StartExercise(ExerciseState& s, const DrawnExercise& drawn);

// The first hint of levels 1 to 14, with the button "Find LCD".
cl::String LcdHintText(const Fractions& f);

// ---- the least common denominator from Dovrane ---------------------------------

// The twelve words Dovrane is started with: "LCM", its level, the sound
// switch and the nine factor slots.
cl::String LcdRequest(const ExerciseState& s);

// Dovrane's answer is taken only when Dovrane was started and its number is
// the least common multiple of the denominators; anything else (0, a stale
// or damaged file) changes nothing. Taken, the flag becomes NoMistakes, the
// factor step of the first fraction begins. True when taken.
bool TakeLcd(ExerciseState& s, bool started, uint8_t flag, int32_t number);

// ---- level 0: the common denominator typed ----------------------------------------

// Enter in the denominator edit: right, the denominator accepted (as the
// number typed) becomes the result's denominator and the numerator step
// begins; wrong, NoMistakes := 0 and the step stays. True when right.
bool EnterDenominator(ExerciseState& s);

inline constexpr const char* SameDenominatorHint =
    "Sorry, if two fractions have the same denominator, their sum has the same denominator.";

// ---- levels 1 to 14: the factor of each fraction ---------------------------------

struct FactorCheck {
    bool right;
    int32_t denominator;
    int32_t factor;      // the right one: LCD div the denominator
    cl::String message;  // the explanation of a wrong one
};
// Enter in the factor edit of fraction i (0-based); a wrong factor clears
// NoMistakes.
FactorCheck CheckFactor(ExerciseState& s, int fraction);
// After the right factor (typed or picked): the next fraction's factor, or
// after the last one the numerators over the common denominator and the
// result step.
void AcceptFactor(ExerciseState& s, int fraction);

// ---- the result numerator and the finish ----------------------------------------------

// One call of the addition picker: the pupil is to find x + y.
struct AdditionPick {
    int32_t x, y;
};
struct ResultCheck {
    bool right;
    int32_t expected;
    const char* voice;
    cl::String message;
    std::vector<AdditionPick> picks;
};
// Enter in the result edit; a wrong value clears NoMistakes and, at levels
// 1 to 14, turns the numerators red. TypedValue is left for the caller to
// set once the pupil has found the value.
ResultCheck CheckResult(ExerciseState& s);

struct Reduction {
    int32_t numerator, denominator;
    bool reduced;
};
// Divides by the largest listed prime common to both, again and again,
// until none is.
Reduction Reduce(int32_t numerator, int32_t denominator);

// TypedValue is the result numerator: it is shown and reduced, Phase := 2.
void Finish(ExerciseState& s);
cl::String Congratulation(int level);

}  // namespace pellix
