/*
 * Builds the rows that the addition, multiplication and division pickers show, plus the layout of
 * the hint beside them. Each row holds a first operand, a second operand near the exercise's own,
 * and the result worked out here, all as strings. The multiplication and division fills share
 * TableBase, so the same second operand gives both tables the same starting point. The addition
 * fill steps through a decade of second addends instead.
 */
#include "TableFill.h"

#include <cstdlib>

namespace sarnoth {

namespace {
// One decade of second addends for addition, and thirty consecutive second factors or divisors for
// the other two tables.
constexpr int AdditionEntries = 10;
constexpr int ProductEntries = 30;
}  // namespace

AdditionTable FillAdditionTable(int32_t first, int32_t second) {
    AdditionTable table;
    const bool negative = second < 0;
    // The magnitude is rounded down to tens. For second = -37, base is 30, so the rows use 30..39
    // and row 7 holds 37 itself.
    const int32_t base = std::abs(second) / 10 * 10;
    // Negative second addends subtract: with first = 52, row 0 gives 52 - 30 = 22.
    table.Sign.assign(1, negative ? '-' : '+');
    for (int k = 1; k <= AdditionEntries; ++k) {
        // k runs from 1 to 10, so the addends go from base to base + 9.
        const int32_t addend = base + k - 1;
        table.Entries.push_back(
            {cl::IntToStr(first), cl::IntToStr(addend), cl::IntToStr(negative ? first - addend : first + addend)});
    }
    return table;
}

int32_t TableBase(int32_t other) {
    // Integer division truncates: 24 gives 19 / 20 = 0, 25 gives 20, and 64 gives 40, so its rows
    // run 41..70. Anything below 1, including negatives from small operands, becomes 0.
    const int32_t base = (other - 5) / 20 * 20;
    return base < 1 ? 0 : base;
}

std::vector<TableEntry> FillMultiplicationTable(int32_t factor, int32_t other) {
    std::vector<TableEntry> entries;
    const int32_t base = TableBase(other);
    for (int k = 1; k <= ProductEntries; ++k)
        entries.push_back({cl::IntToStr(factor), cl::IntToStr(base + k), cl::IntToStr(factor * (base + k))});
    return entries;
}

std::vector<TableEntry> FillDivisionTable(int32_t dividend, int32_t divisor) {
    std::vector<TableEntry> entries;
    const int32_t base = TableBase(divisor);
    for (int k = 1; k <= ProductEntries; ++k) {
        const int32_t d = base + k;
        // The quotient's whole part; an exact division, such as 84 / 7 = "12", gets no decimals.
        cl::String quotient = cl::IntToStr(dividend / d);
        if (dividend % d != 0) {
            // Hundredths are truncated, not rounded: 90 / 22 leaves 2, and 200 / 22 = 9, so the
            // zero is padded in to give "4.09".
            const int32_t hundredths = dividend % d * 100 / d;
            quotient.push_back('.');
            if (hundredths < 10) quotient.push_back('0');
            quotient.append(cl::IntToStr(hundredths));
        }
        entries.push_back({cl::IntToStr(dividend), cl::IntToStr(d), quotient});
    }
    return entries;
}

int32_t DivisionCellValue(const cl::String& caption) {
    const cl::NumberConversion n = cl::ConvertNumber(caption);
    // A caption with decimals fails to convert, so it falls back to 1000.
    return n.Ok ? n.Value : 1000;
}

PickerHint PickerHintFor(const cl::String& message) {
    // Long messages move down a line and ask for the tall box with "%".
    if (message.size() >= 100) return {"\r" + message, "%"};
    return {message, ""};
}

}  // namespace sarnoth
