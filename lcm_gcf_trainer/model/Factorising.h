// The rules of Step 1, prime factorisation: which box takes which prime of
// which number, whether a typed number is accepted, which correction a
// wrong one gets, and what an accepted prime opens (the next box, the sign
// after it, the quotient left over, each where it is shown).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Exercise.h"

namespace dovrane {

struct Point {
    int x = 0, y = 0;
};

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

// Where the box of a place stands on the form (the first box at its design
// place, the others where the acceptance before them shows them).
Point BoxPlace(int level, int place);

// The box shown while Step 1 waits for a prime (0 when none is).
int OpenBox(const TrainerState& state);

// Whether v is a prime factor of the quotient still to be broken up.
bool IsPrimeFactorOf(int32_t v, int32_t quotient);

// The number the box's prime belongs to and the quotient left of it, from
// the primes accepted so far (TypedValue slots 1 .. prime - 1).
int32_t NumberOf(const TrainerState& state, const BoxRole& role);
int32_t QuotientBefore(const TrainerState& state, const BoxRole& role);
// The number the pupil sees the box breaking up: the quotient shown last
// under it, or the number itself.
int32_t ShownNumber(const TrainerState& state, const BoxRole& role);

// The three factors that the multiplication table counts as a right pick
// for the box's prime (1 where there are only two).
std::array<int, 3> TableFactorsFor(const TrainerState& state, const BoxRole& role);

// How a typed number that is not the prime asked for is corrected.
enum class Correction { FromPrimeList, FromTable };
struct CorrectionStep {
    Correction picker = Correction::FromPrimeList;
    Saying saying;                      // the voice and the picker's explanation
    std::array<int, 3> tableFactors{};  // the table's right picks
    int32_t shownNumber = 0;            // marked in the table from its second showing on
};
CorrectionStep CorrectionFor(const TrainerState& state, const BoxRole& role, int32_t v);

// What the acceptance of a box's prime opens; 0 where nothing is.
struct Opening {
    int nextBox = 0;
    Point nextBoxAt;
    int sign = 0;
    Point signAt;
    int quotientLabel = 0;  // 7, 8, 9, 17, 18, 21 or 23
    int32_t quotient = 0;
    Point quotientAt;
    bool stepTwo = false;  // the last prime: Step 2 begins
    Saying stepTwoSaying;  // its instruction and voice
};
// Accepts v as the box's prime: the chip stands where the box was, the
// slots are cleared after a number's last prime, Step 2 begins after the
// last prime of all.
Opening AcceptPrime(TrainerState& state, const BoxRole& role, int32_t v);

}  // namespace dovrane
