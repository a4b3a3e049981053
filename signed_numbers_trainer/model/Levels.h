// The fifteen levels: how many variants each has, the ranges its magnitudes
// are drawn from or may be given in, when a draw is accepted, and the
// drawing of an exercise itself. Plain functions, no window.
#pragma once

#include <cstdint>
#include <vector>

#include "Exercise.h"
#include "Runtime.h"

namespace sarnoth {

struct Magnitudes {
    int32_t a = 0, b = 0, c = 0;
};

// How many variants a level draws from (3, 4 or 8).
int VariantCount(int32_t level);

// The magnitudes the level and variant draw at random, in the order a, b, c.
Magnitudes DrawAtRandom(int32_t level, int variant);

// Whether magnitudes given on the command line each lie in their range.
bool WithinGivenRanges(int32_t level, int variant, const Magnitudes& m);

// The level's acceptance rule for a drawn or given set of magnitudes.
bool Accepted(int32_t level, int variant, const Magnitudes& m);

// At levels 10 to 14 the variant's bits give the signs: 4 set = first
// number positive, 2 = second, 1 = third.
bool FirstPositive(int variant);
bool SecondPositive(int variant);
bool ThirdPositive(int variant);
// The signed sum of the three numbers by those signs.
int32_t SignedTotal(int variant, const Magnitudes& m);

// Draws the exercise of s.Level: LevelVariant and Num1 .. Num3, with
// NoMistakes := 1 and ArgsPending := 1 first. args are the command line's
// arguments 1 .. n: argument 3 chooses the variant (100, a text that is not
// a number, or a variant the level does not have: drawn at random), and
// arguments 4 to 6 the magnitudes of the first attempt. A level outside
// 0 .. 14 draws nothing.
void DrawExercise(Exercise& s, const std::vector<cl::String>& args);

}  // namespace sarnoth
