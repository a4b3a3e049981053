// Step 4: the sign of the result typed into Edit3 and checked by the
// level's rule; a first part solved (removing the parentheses, a partial
// sum or product) rewrites the exercise and starts it again at Step 1.
#pragma once

#include "Unit1.h"

namespace sarnoth {

// Every key is swallowed: the sign shows only in the labels set here.
void SignKeyPress(TForm1& f, char& key);

}  // namespace sarnoth
