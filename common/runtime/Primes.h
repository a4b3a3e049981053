// The primes the trainers know, in order. 79 is not among them: a number
// built from these never needs it, and a pupil who types it is told that it
// is not on the list.
#pragma once

#include <array>
#include <cstdint>

namespace common {

inline constexpr std::array<uint8_t, 22> Primes = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,
                                                   37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 83};

// Whether the value is one of Primes.
bool IsListedPrime(int32_t value);

}  // namespace common
