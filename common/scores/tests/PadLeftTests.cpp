/*
 * Checks each fixed-width padder, PadLeft2 to PadLeft8, and the general PadLeft(n, width) against
 * one table of expected texts. A number is right-justified with spaces to the width and is never
 * cut when it is longer, so 123 at width 2 stays "123".
 */
#include <gtest/gtest.h>

#include <climits>

#include "PadLeft.h"

namespace {

using Padder = cl::String (*)(int32_t);

struct PadCase {
    Padder pad;
    int width;
    int32_t n;
    const char* text;
};

// For a negative number the table expects width minus one spaces before the whole number: -1234 at
// width 4 gives three spaces and eight characters, and -5 at width 8 gives seven spaces.
const PadCase kCases[] = {
    {scores::PadLeft2, 2, 0, " 0"},
    {scores::PadLeft2, 2, 9, " 9"},
    {scores::PadLeft2, 2, 10, "10"},
    {scores::PadLeft2, 2, 123, "123"},
    {scores::PadLeft2, 2, -5, " -5"},
    {scores::PadLeft3, 3, 7, "  7"},
    {scores::PadLeft3, 3, 99, " 99"},
    {scores::PadLeft3, 3, 100, "100"},
    {scores::PadLeft4, 4, 15, "  15"},
    {scores::PadLeft4, 4, 999, " 999"},
    {scores::PadLeft4, 4, 1000, "1000"},
    {scores::PadLeft4, 4, 12345, "12345"},
    {scores::PadLeft4, 4, -1234, "   -1234"},
    {scores::PadLeft5, 5, 1, "    1"},
    {scores::PadLeft5, 5, 10000, "10000"},
    {scores::PadLeft6, 6, 99999, " 99999"},
    {scores::PadLeft6, 6, 100000, "100000"},
    {scores::PadLeft7, 7, 999999, " 999999"},
    {scores::PadLeft7, 7, 1000000, "1000000"},
    {scores::PadLeft8, 8, 0, "       0"},
    {scores::PadLeft8, 8, 120, "     120"},
    {scores::PadLeft8, 8, 9999999, " 9999999"},
    {scores::PadLeft8, 8, 10000000, "10000000"},
    {scores::PadLeft8, 8, 123456789, "123456789"},
    {scores::PadLeft8, 8, -5, "       -5"},
    {scores::PadLeft8, 8, INT32_MAX, "2147483647"},
    {scores::PadLeft8, 8, INT32_MIN, "       -2147483648"},
};

TEST(PadLeft, RightJustifiesWithoutEverCutting) {
    for (const PadCase& c : kCases) {
        // Both calls check the same row, and the message names the width and number that failed.
        EXPECT_EQ(c.pad(c.n), c.text) << "width " << c.width << " n " << c.n;
        EXPECT_EQ(scores::PadLeft(c.n, c.width), c.text) << "width " << c.width << " n " << c.n;
    }
}

}  // namespace
