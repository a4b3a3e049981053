// The expression line: each label placed at the right edge of the one
// before, the signs, brackets, crosses and bars of the level, the texts of
// the later steps, the column of Step 3 and the first voice file.
#pragma once

#include "Unit1.h"

namespace sarnoth {

// Levels 0 to 9; also after a continuation. Sets ResultLeft.
void LayoutTwoNumbers(TForm1& f);
// Levels 10 to 14.
void LayoutThreeNumbers(TForm1& f);

// Puts the label at the right edge of the one before.
void PlaceAfter(cl::TControl* label, const cl::TControl* before);
int RightEdge(const cl::TControl* control);

}  // namespace sarnoth
