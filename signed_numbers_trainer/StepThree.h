// Step 3: the magnitude of the result typed into the column (digits go in
// from the right) or into the product entry, checked on Enter; a wrong one
// is corrected through a table; then Step 4 is handed the result.
#pragma once

#include "Unit1.h"

namespace sarnoth {

void AnswerChanged(TForm1& f);              // AnswerEdit's change
void AnswerKeyPress(TForm1& f, char& key);  // AnswerEdit's keys
void EntryChanged(TForm1& f);               // Edit2's change
void EntryKeyPress(TForm1& f, char& key);   // Edit2's keys

}  // namespace sarnoth
