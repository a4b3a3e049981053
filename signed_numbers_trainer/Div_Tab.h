// The division table: 30 entries a / b = q, two to a row, in a scroll box.
// A quotient with decimals shows its hundredths; a click on a cell hands
// its number back in DivTablePick (1000 for a quotient with decimals).
#pragma once

#include <cstdint>

#include "TableForm.h"

namespace sarnoth {

class TForm6 : public common::TTableForm {
public:
    static constexpr int Entries = 30;
    static constexpr int CellCount = 3 * Entries;

    // Cells 1 .. 90: entry k is made of cells k (dividend), 30 + k (divisor)
    // and 60 + k (quotient). Labels 1-15 and 16-30 the "/" of the rows in
    // the left and right half, 31-45 and 46-60 the "=".
    TForm6();

    void CellClick(int n) override;
};

extern TForm6* Form6;

// The number of the cell clicked last.
extern int32_t DivTablePick;

}  // namespace sarnoth
