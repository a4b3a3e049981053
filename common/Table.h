// The multiplication table of the trainers: 30 entries a x b = c, two to a
// row, in a scroll box. The trainer's picker fills the cells and shows the
// table modally; a click on a cell hands its number back in TablePick.
#pragma once

#include <cstdint>

#include "TableForm.h"

namespace common {

class TForm2 : public TTableForm {
public:
    static constexpr int Entries = 30;
    static constexpr int CellCount = 3 * Entries;
    static constexpr int LabelCount = 2 * Entries;

    // Cells 1 .. 90: entry k is made of cells k (first factor), 30 + k
    // (second factor) and 60 + k (product). Labels 1 .. 60: 1-15 the signs of
    // rows 1-15 in the left half, 16-30 in the right half, 31-45 the left
    // "=", 46-60 the right "=".
    TForm2();

    // The LCM & GCF trainer's look of the same table: a bold "X" as the sign,
    // narrower factor cells and the "=" moved left. Look only.
    void UseLcmLook();

    void CellClick(int n) override;
};

extern TForm2* Form2;

// The number of the cell clicked last.
extern int32_t TablePick;

}  // namespace common
