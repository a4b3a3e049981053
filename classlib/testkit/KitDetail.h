// Private to the test kit's units: what they share beyond the kit's headers.
#pragma once

#include <QWidget>
#include <cstdint>

#include "Controls.h"

namespace testkit {

// The control's window; a control without one fails the test's step.
QWidget* WidgetOf(cl::TControl* control);
// A key pressed and released on the widget with the text X11 gives it.
void SendKey(QWidget* widget, uint16_t virtualKey, cl::TShiftState shift);
// The desktop's selection that the test host gives the programs (UTF-8).
cl::String& DesktopSelection();

}  // namespace testkit
