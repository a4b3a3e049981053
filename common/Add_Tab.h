// The addition table of the fractions and signed-numbers trainers: 10
// entries a + b = c, two to a row, in a scroll box. A click on a cell hands
// its number back in AddTablePick.
#pragma once

#include <cstdint>

#include "TableForm.h"

namespace common {

class TForm5 : public TTableForm {
public:
    static constexpr int Entries = 10;
    static constexpr int CellCount = 3 * Entries;
    static constexpr int LabelCount = 2 * Entries;

    // Cells 1 .. 30: entry k is made of cells k, 10 + k (the addends) and
    // 20 + k (the sum). Labels 1 .. 20: in the left half row r has label
    // 2r - 1 (the sign) and 2r ("="), in the right half 10 + 2r - 1 and
    // 10 + 2r; the odd-numbered labels are the signs.
    TForm5();

    // Sets the ten sign labels ("+" or "-").
    void SetSigns(const cl::String& sign);

    void CellClick(int n) override;
};

extern TForm5* Form5;

// The number of the cell clicked last.
extern int32_t AddTablePick;

}  // namespace common
