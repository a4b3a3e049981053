// Step 2 on the form, and the mouse on the drawing surface that Steps 2 and
// 3 share: the outline of a dragged chip, the choice of a common factor and
// the ending of every release. The rules are in CommonChoice.h.
#pragma once

#include "CommonChoice.h"
#include "Math_LCM.h"

namespace dovrane {

// The outline of the dragged chip follows the pointer.
void DragOutline(TForm1& form, int x, int y);
// A release in Step 2.
void ChooseCommonFactor(TForm1& form, int x, int y);
// The ending of every release: the drag is over, the surface repainted, and
// the exercise finished when nothing more is needed.
void EndRelease(TForm1& form);

}  // namespace dovrane
