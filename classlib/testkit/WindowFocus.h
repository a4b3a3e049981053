// Windows and the keyboard focus: activation, keys to the focus, resizing
// by the frame.
#pragma once

#include <cstdint>

#include "Controls.h"
#include "Forms.h"

namespace testkit {

using cl::String;

// Makes the form's window the active one, as a click on it does; false when
// the window system does not confirm it.
bool ActivateWindow(cl::TForm* form);
// Whether the control's window holds the keyboard focus.
bool HasKeyboardFocus(cl::TControl* control);
// A key as the keyboard delivers it: to whatever holds the focus.
void PressKeyOnFocus(uint16_t virtualKey, cl::TShiftState shift = 0);
// The form's client area dragged to a new size by its frame, as a user does.
void ResizeByFrame(cl::TForm* form, int clientWidth, int clientHeight);
struct WindowSize {
    int Width;
    int Height;
};
// The client size of the form's window as shown on screen.
WindowSize ShownClientSize(cl::TForm* form);

}  // namespace testkit
