// The label every form of the suite builds its texts from: a caption at a
// place, sized to its text. The form then gives it its own font or look.
#pragma once

#include "StdCtrls.h"

namespace common {

cl::TLabel* MakeLabel(cl::TWinControl* parent, const cl::String& caption, int left, int top);

}  // namespace common
