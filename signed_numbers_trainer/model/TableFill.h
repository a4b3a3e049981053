// What the three pickers put into their tables: ten or thirty neighbouring
// entries around the exercise's operands, one of them the right one, and
// how the hint box shows the instruction beside a table.
#pragma once

#include <cstdint>
#include <vector>

#include "Runtime.h"

namespace sarnoth {

struct TableEntry {
    cl::String First;   // first addend, factor or dividend
    cl::String Second;  // second addend, factor or divisor
    cl::String Result;
};

struct AdditionTable {
    cl::String Sign;                  // "-" when the second addend is negative, else "+"
    std::vector<TableEntry> Entries;  // 10
};
// Second addends: |second| rounded down to tens, and the nine after it.
AdditionTable FillAdditionTable(int32_t first, int32_t second);

// Second factors (divisors) base + 1 .. base + 30, base from the second
// operand: ((other - 5) div 20) * 20, and 0 when that is below 1.
int32_t TableBase(int32_t other);
std::vector<TableEntry> FillMultiplicationTable(int32_t factor, int32_t other);
// Quotients with decimals show their hundredths: 90 / 22 gives "4.09".
std::vector<TableEntry> FillDivisionTable(int32_t dividend, int32_t divisor);

// A division cell's number: its whole value, 1000 for a quotient with
// decimals (never a right result).
int32_t DivisionCellValue(const cl::String& caption);

// The instruction beside the multiplication and division tables: a
// message of 100 characters or more starts on a new line in the tall box.
struct PickerHint {
    cl::String Message;
    cl::String Button2;  // "%" for the tall box without a button, else ""
};
PickerHint PickerHintFor(const cl::String& message);

}  // namespace sarnoth
