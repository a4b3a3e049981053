// Drawing the exercise's numbers from prime factors. Each level builds its
// numbers from factor slots so that they share primes by construction; the
// caller (the fractions trainer) may give the slots on the command line.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Runtime.h"

namespace dovrane {

// The prime factor slots F1 .. F10 (index 0 unused).
using FactorSlots = std::array<uint8_t, 11>;

struct DrawnNumbers {
    FactorSlots factors{};
    std::vector<int> numbers;  // the two or three numbers, products of their slots
};

// The consecutive entries of Primes a level draws from.
struct Band {
    uint8_t size;
    uint8_t start;  // index in Primes of the first
};

// Draws the numbers of a level (0 .. 14) from the band; level 14 also draws
// one prime from the band that follows. args are the command line's
// arguments 1 .. n (args[0] is the topic); the level's factor arguments are
// used on the first pass when enough are given and each is a prime of the
// band. Every draw is Random(band size). A factor argument that is not a
// number raises EConvertError.
DrawnNumbers DrawNumbers(int level, Band band, const std::vector<cl::String>& args);

// The slots whose product is number i (0-based) at a level.
std::vector<int> SlotsOfNumber(int level, int number);
int ProductOfSlots(const FactorSlots& factors, const std::vector<int>& slots);

}  // namespace dovrane
