// Step 1 on the form: the pupil types the primes of each number, one at a
// time, into the entry boxes Edit1 .. Edit10 and confirms each with Enter.
// An accepted prime becomes a gray chip above its box, the quotient left
// over and the next box appear; a wrong number is explained and corrected
// through the prime list or the multiplication table. The rules are in
// Factorising.h.
#pragma once

#include "Factorising.h"
#include "Math_LCM.h"

namespace dovrane {

// The change and key handlers of the boxes.
void EntryChanged(TForm1& form, int box);
void EntryKeyPress(TForm1& form, int box, char& key);

}  // namespace dovrane
