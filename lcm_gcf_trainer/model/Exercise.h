// The state of the trainer's one exercise, as one object: what every step
// reads and writes. The rules (Factorising, CommonChoice, AnswerBuilding)
// take it with the facts they need and return what the forms must show;
// the forms never keep exercise state of their own.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Colors.h"
#include "Levels.h"
#include "Numbers.h"
#include "Runtime.h"

namespace dovrane {

// One factor drawn as an oval on the drawing surface, on a grid of 15-pixel
// cells: its centre is at (Col * 15, Row * 15 + 7).
struct FactorChip {
    uint8_t Col = 0;
    uint8_t Row = 0;
    uint8_t Value = 0;
    cl::TColor Color = cl::clSilver;  // gray, or the mark of a common factor
    uint8_t Pattern = 0;              // brush style; the hatch of a factor two numbers share
};

enum : int32_t { StateIdle = 0, StateFactorising = 1, StateChoosingCommon = 2, StateBuildingAnswer = 3 };

inline constexpr int MaxChips = 30;
inline constexpr int32_t NoPoint = 100000000;  // lies in no grid cell

struct TrainerState {
    int Level = 0;                                   // 0 .. 14, set when the window is first shown
    ::dovrane::Topic Topic = ::dovrane::Topic::Lcm;  // from argument 1, set with the level
    uint8_t BandSize = 0;
    uint8_t BandStart = 0;
    FactorSlots Factors{};     // F1 .. F10; during Step 3 the factors still needed
    std::vector<int> Numbers;  // the two or three numbers of the exercise
    int32_t Answer = 0;        // the answer the row builds, once Step 3 has worked it out
    int32_t ExerciseState = StateIdle;
    uint8_t NoMistakes = 0;
    uint8_t ShowLinks = 0;
    uint8_t ShowGrayLinks = 0;
    uint8_t ChipCount = 0;
    std::array<FactorChip, MaxChips + 1> Chips{};  // chips 1 .. 30 (index 0 unused)
    uint8_t DragActive = 0;
    uint8_t RightButtonDown = 0;
    int32_t DragOriginX = NoPoint, DragOriginY = NoPoint;
    int32_t DragX = 0, DragY = 0;
    std::array<int32_t, 7> TypedValue{};  // slots 1 .. 6 (index 0 unused)
    cl::String LastSoundFile;

    const FactorChip& Chip(int n) const { return Chips[static_cast<size_t>(n)]; }
    FactorChip& Chip(int n) { return Chips[static_cast<size_t>(n)]; }
};

// The program's one exercise. A test starts from a fresh one with
// `State = TrainerState{};`.
extern TrainerState State;

// A voice file to play and a text to show in a box; either may be empty.
struct Saying {
    const char* voice = "";
    cl::String text;
};

// The drawing of a new exercise: the numbers from the level's band (or the
// factor arguments), Step 1 begun.
void BeginExercise(TrainerState& state, Band band, const std::vector<cl::String>& arguments);

// A use of the prime list or the multiplication table: the exercise is no
// longer without help.
void CountHelp(TrainerState& state);

// The reset when the form is hidden: idle, every chip gray at (0, 0) with
// its value kept, no chips counted.
void ResetExercise(TrainerState& state);

}  // namespace dovrane
