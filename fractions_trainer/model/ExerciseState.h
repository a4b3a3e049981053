// The state of the trainer's one exercise: what the main unit lends to the
// shared units (level, sound switch, the voice file opened last), the
// no-mistakes flag, the phase, the denominators' prime factors, the numbers
// typed, and the numbers the form shows. The rules (StepRules.h) change it;
// the forms show it.
#pragma once

#include <array>
#include <cstdint>

#include "Generator.h"
#include "Runtime.h"

namespace pellix {

// Phase: whether the common denominator is known yet, and the end.
enum : uint8_t { PhaseLcdUnknown = 0, PhaseLcdKnown = 1, PhaseSolved = 2 };

// The entry edits, by number: Edit1 the level-0 denominator, Edit2 the
// result numerator, Edit3 .. Edit5 the factors of the first to the third
// fraction. 0: none is shown.
enum : int { NoEdit = 0, DenominatorEdit = 1, ResultEdit = 2, FirstFactorEdit = 3 };
inline constexpr int FactorEditOf(int fraction) { return FirstFactorEdit + fraction; }

struct ExerciseState {
    int32_t Level = 0;
    cl::String SoundMode;
    cl::String LastSoundFile;
    uint8_t NoMistakes = 0;
    uint8_t Phase = PhaseLcdUnknown;
    FactorSlots Factors{};
    int32_t TypedDenominator = 0;
    int32_t TypedValue = 0;
    uint8_t Reduced = 0;

    // What the number labels show: the fractions (nom1 .. den3), the common
    // denominator (den_res, 0 until known), the result numerator (Num_res)
    // and the reduced result (Num_red, Den_red).
    Fractions Shown;
    int32_t Lcd = 0;
    int32_t NumRes = 0;
    int32_t NumRed = 0;
    int32_t DenRed = 0;
    // The factors accepted for the first and second fraction while the
    // factor step runs (Nom1_3/Den1_3, nom2_3/Den2_3); 0 while not shown.
    std::array<int32_t, 2> FactorShown{};
    // The one entry edit shown.
    int ShownEdit = NoEdit;
    // The numerators turn red after a wrong result at levels 1 to 14.
    bool NumeratorsRed = false;
    // The step instruction (Label1).
    cl::String Instruction;
};

}  // namespace pellix
