// The state of the trainer's one exercise, kept under the names every part
// of the program uses: the numbers with their signs, what the steps have
// marked on them, and Step 3's column. The rules decide from it; the forms
// paint it and keep no exercise state of their own.
#pragma once

#include <array>
#include <cstdint>

#include "Colors.h"
#include "Runtime.h"

namespace sarnoth {

// The program's minus sign is the Windows-1252 en dash; its fraction bars
// and column bars are rows of em dashes.
inline constexpr char MinusSign = '\x96';
inline constexpr char BarDash = '\x97';
inline const cl::String PlusText = "+";
inline const cl::String MinusText = cl::String(1, MinusSign);

inline constexpr int32_t LevelCount = 15;  // levels 0 .. 14

// The three numbers: N1, N2, N5 with their signs Sign1, Sign2, Sign5.
enum Number : int { First = 0, Second = 1, Third = 2 };

// The instruction shown: Label3 in Step 1, Label4 in Steps 2 and 3 (Step 3
// gives it a new caption), Label5 in Step 4.
enum class Instruction : uint8_t { None, Step1, Steps2And3, Step4 };

// What the steps have marked so far, as the forms paint it: a picked number
// is red, a clicked sign green or blue. At the two-number levels the third
// number and its sign count as picked and clicked (red), so that a check of
// all three reduces to the two shown.
struct Marks {
    std::array<bool, 3> Picked{};
    std::array<cl::TColor, 3> SignColour{cl::clWindowText, cl::clWindowText, cl::clWindowText};
    std::array<bool, 3> SignShown{true, true, false};
    std::array<bool, 3> SignPlus{true, true, true};  // "+", else the minus sign
    Instruction Shown = Instruction::None;
    bool SignEntryShown = false;  // Edit3: a sign is typed, or (disabled) a product or quotient
    bool SignEntryEnabled = true;

    bool Clicked(Number n) const { return SignColour[n] != cl::clWindowText; }
    std::array<bool, 3> ClickedSigns() const { return {Clicked(First), Clicked(Second), Clicked(Third)}; }
};

struct Exercise {
    int32_t Level = 0;         // 0 .. 14; the level dialog and the continuations rewrite it
    cl::String SoundMode;      // "SOUND" or "NOSOUND"; only "NOSOUND" silences
    cl::String LastSoundFile;  // the voice file opened last
    uint8_t LevelVariant = 0;  // the level's sub-case: ranges and signs
    int32_t Num1 = 0;          // magnitudes of the first, second and third number
    int32_t Num2 = 0;
    int32_t Num3 = 0;
    uint8_t NoMistakes = 0;   // 1 when drawn; every wrong entry clears it
    uint8_t ArgsPending = 0;  // 1 while the command line's numbers are untried
    int32_t TypedValue = 0;   // the number typed last into an answer edit
    int32_t ResultLeft = 0;   // x just right of the "=" of a two-number line

    sarnoth::Marks Marks;
    // Step 3's column: the magnitude on top (N3), the one below (N4), and
    // whether they are added (Sign3 "+") or subtracted.
    int32_t ColumnTop = 0;
    int32_t ColumnBottom = 0;
    bool ColumnAdds = false;
    bool FirstSignTyped = false;  // level 7: the first number's new sign is typed (Z1)

    std::array<int32_t, 3> Magnitudes() const { return {Num1, Num2, Num3}; }
};

// The first level family that has three numbers.
inline bool HasThreeNumbers(int32_t level) { return level > 9; }
inline bool IsPartialSumLevel(int32_t level) { return level >= 10 && level <= 12; }

}  // namespace sarnoth
