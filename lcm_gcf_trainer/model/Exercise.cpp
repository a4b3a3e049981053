/*
 * Starts, marks help on, and resets the shared exercise: a start draws the numbers, clears the
 * links, assumes no mistakes and enters Step 1.
 */
#include "Exercise.h"

namespace dovrane {

TrainerState State;

void BeginExercise(TrainerState& state, Band band, const std::vector<cl::String>& arguments) {
    state.BandSize = band.size;
    state.BandStart = band.start;
    state.ShowLinks = 0;
    state.ShowGrayLinks = 0;
    state.NoMistakes = 1;
    const DrawnNumbers drawn = DrawNumbers(state.Level, band, arguments);
    state.Factors = drawn.factors;
    state.Numbers = drawn.numbers;
    state.ExerciseState = StateFactorising;
}

void CountHelp(TrainerState& state) { state.NoMistakes = 0; }

void ResetExercise(TrainerState& state) {
    state.ExerciseState = StateIdle;
    for (int n = 1; n <= MaxChips; ++n) {
        FactorChip& chip = state.Chip(n);
        // Position, colour and pattern are cleared on all 30 chips; only the value survives.
        chip = FactorChip{0, 0, chip.Value, cl::clSilver, 0};
    }
    state.ChipCount = 0;
}

}  // namespace dovrane
