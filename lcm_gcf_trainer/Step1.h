// Step 1: prime factorisation. The pupil types the primes of each number,
// one at a time, into the entry boxes Edit1 .. Edit10 and confirms each with
// Enter. An accepted prime becomes a gray chip above its box, the quotient
// left over and the next box appear; a wrong number is explained and
// corrected through the prime list or the multiplication table.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Math_LCM.h"

namespace dovrane {

// The boxes in the order they are used, as far as the level has primes;
// the two-prime numbers of levels 0 to 2 use the first four boxes in turn.
const std::vector<int>& BoxOrderOf(int level);

// What box k does at a level: its place (1-based) in the order, which is
// also the chip it makes; the number it breaks up (0-based); and which
// prime of that number it takes (1-based, also its TypedValue slot).
// place 0: the box takes no prime at that level.
struct BoxRole {
    int place = 0;
    int number = 0;
    int prime = 0;
};
BoxRole RoleOf(int level, int box);

// Whether v is a prime factor of the quotient still to be broken up.
bool IsPrimeFactorOf(int32_t v, int32_t quotient);

// The number the box's prime belongs to and the quotient left of it, from
// the primes accepted so far (TypedValue slots 1 .. prime - 1).
int32_t NumberOf(int level, const BoxRole& role);
int32_t QuotientBefore(int level, const BoxRole& role);

// The three factors that the multiplication table counts as a right pick
// for the box's prime (1 where there are only two).
std::array<int, 3> TableFactorsFor(int level, const BoxRole& role);

// The label whose number the box is breaking up: the number's own label,
// or the quotient shown last under it.
cl::TLabel* NamedLabel(TForm1& form, int level, const BoxRole& role);

// The change and key handlers of the boxes.
void EntryChanged(TForm1& form, int box);
void EntryKeyPress(TForm1& form, int box, char& key);

}  // namespace dovrane
