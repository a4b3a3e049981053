// What the pickers put into the tables: the addition table around a sum
// x + y, the multiplication table around the factor that turns a
// denominator into the least common denominator. Plain data for the forms.
#pragma once

#include <array>
#include <cstdint>

#include "Runtime.h"

namespace pellix {

struct AdditionFill {
    cl::String sign;                   // the ten sign labels
    int32_t firstAddend;               // every entry's first addend (the larger of x and y)
    std::array<int32_t, 10> second{};  // entry k's second addend (k = 1 .. 10 at index k - 1)
    std::array<int32_t, 10> sum{};     // entry k's sum
    int32_t rightSum;
};
// x and y are exchanged when x < y; a negative y gives the signs "-" and
// second addends counted from |y| rounded down to ten, so that x + y is
// always among the sums.
AdditionFill FillAdditionTable(int32_t x, int32_t y);

struct MultiplicationFill {
    int32_t first;  // every entry's first factor: the denominator
    int32_t g;      // the second factors are g + 1 .. g + 30
    std::array<int32_t, 30> second{};
    std::array<int32_t, 30> product{};
};
MultiplicationFill FillMultiplicationTable(int32_t denominator, int32_t factor);

// The scroll position that brings table row r into view as the middle one
// of the three visible rows (0 for rows 1 and 2).
inline int ScrollPositionOfRow(int row) { return row > 2 ? 32 * (row - 2) : 0; }
inline int RowOfEntry(int entry) { return (entry + 1) / 2; }

}  // namespace pellix
