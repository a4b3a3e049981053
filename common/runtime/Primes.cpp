/*
 * Looks a value up in the trainers' fixed prime list by linear search.
 */
#include "Primes.h"

#include <algorithm>

namespace common {

bool IsListedPrime(int32_t value) { return std::find(Primes.begin(), Primes.end(), value) != Primes.end(); }

}  // namespace common
