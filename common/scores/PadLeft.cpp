/*
 * Right-aligns a number by recursion: each call either returns the plain decimal text or adds one
 * blank and tries one width less.
 */
#include "PadLeft.h"

namespace scores {

namespace {

// 9, 99, 999, ...: the largest number with the given count of digits.
int64_t LargestWithDigits(int digits) {
    int64_t largest = 9;
    for (int d = 1; d < digits; ++d) largest = largest * 10 + 9;
    return largest;
}

}  // namespace

cl::String PadLeft(int32_t n, int width) {
    // PadLeft(42, 4): 42 ≤ 999 adds a blank, then 42 ≤ 99 adds another, then 42 > 9 stops, giving
    // "  42".
    if (width < 2 || n > LargestWithDigits(width - 1)) return cl::IntToStr(n);
    return " " + PadLeft(n, width - 1);
}

cl::String PadLeft2(int32_t n) { return PadLeft(n, 2); }
cl::String PadLeft3(int32_t n) { return PadLeft(n, 3); }
cl::String PadLeft4(int32_t n) { return PadLeft(n, 4); }
cl::String PadLeft5(int32_t n) { return PadLeft(n, 5); }
cl::String PadLeft6(int32_t n) { return PadLeft(n, 6); }
cl::String PadLeft7(int32_t n) { return PadLeft(n, 7); }
cl::String PadLeft8(int32_t n) { return PadLeft(n, 8); }

}  // namespace scores
