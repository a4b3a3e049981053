// The steps after the draw: at level 0 the common denominator typed, at
// every level the factor of each fraction (levels 1 to 14) and the result
// numerator, then the reduced result, the congratulation, the answer file
// and the end. Every wrong number is explained and corrected through a
// table; the rules decide, these handlers show.
#pragma once

#include "Unit1.h"

namespace pellix {

// The change and key handlers of Edit1 .. Edit5.
void EntryChanged(TForm1& form, int edit);
void EntryKeyPress(TForm1& form, int edit, char& key);

}  // namespace pellix
