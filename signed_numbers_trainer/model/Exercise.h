// The state of the trainer's one exercise, kept under the names every part
// of the program uses. The signs of the numbers are not kept here: they are
// the captions of the sign labels, and the colours of the number and sign
// labels tell what was picked and clicked.
#pragma once

#include <cstdint>

#include "Runtime.h"

namespace sarnoth {

// The program's minus sign is the Windows-1252 en dash; its fraction bars
// and column bars are rows of em dashes.
inline constexpr char MinusSign = '\x96';
inline constexpr char BarDash = '\x97';
inline const cl::String PlusText = "+";
inline const cl::String MinusText = cl::String(1, MinusSign);

inline constexpr int32_t LevelCount = 15;  // levels 0 .. 14

struct Exercise {
    int32_t Level = 0;           // 0 .. 14; the level dialog and the continuations rewrite it
    cl::String SoundMode;        // "SOUND" or "NOSOUND"; only "NOSOUND" silences
    cl::String LastSoundFile;    // the voice file opened last
    uint8_t LevelVariant = 0;    // the level's sub-case: ranges and signs
    int32_t Num1 = 0;            // magnitudes of the first, second and third number
    int32_t Num2 = 0;
    int32_t Num3 = 0;
    uint8_t NoMistakes = 0;      // 1 when drawn; every wrong entry clears it
    uint8_t ArgsPending = 0;     // 1 while the command line's numbers are untried
    int32_t TypedValue = 0;      // the number typed last into an answer edit
    int32_t ResultLeft = 0;      // x just right of the "=" of a two-number line
};

// The first level family that has three numbers.
inline bool HasThreeNumbers(int32_t level) { return level > 9; }
inline bool IsPartialSumLevel(int32_t level) { return level >= 10 && level <= 12; }

}  // namespace sarnoth
