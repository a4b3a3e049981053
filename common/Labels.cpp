/*
 * Creates a parent-owned label with only its caption and position set; callers style it
 * afterwards.
 */
#include "Labels.h"

namespace common {

cl::TLabel* MakeLabel(cl::TWinControl* parent, const cl::String& caption, int left, int top) {
    auto* label = new cl::TLabel(parent);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    return label;
}

}  // namespace common
