#include "TableFills.h"

#include <cstdlib>
#include <utility>

namespace pellix {

AdditionFill FillAdditionTable(int32_t x, int32_t y) {
    if (x < y) std::swap(x, y);
    AdditionFill fill;
    fill.firstAddend = x;
    const bool subtract = y < 0;
    fill.sign = subtract ? "-" : "+";
    const int32_t size = std::abs(y);
    const int32_t base = size / 10 * 10;
    for (int k = 1; k <= 10; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        fill.second[i] = base + k - 1;
        fill.sum[i] = subtract ? x - fill.second[i] : x + fill.second[i];
    }
    fill.rightSum = x + y;
    return fill;
}

MultiplicationFill FillMultiplicationTable(int32_t denominator, int32_t factor) {
    MultiplicationFill fill;
    fill.first = denominator;
    fill.g = (factor - 5) / 20 * 20;
    if (fill.g < 1) fill.g = 0;
    for (int k = 1; k <= 30; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        fill.second[i] = fill.g + k;
        fill.product[i] = denominator * fill.second[i];
    }
    return fill;
}

}  // namespace pellix
