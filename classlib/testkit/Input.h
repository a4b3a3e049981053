// Input as a user gives it: clicks, mouse moves, keys with the text X11
// gives them, the clipboard, the selection, drops and timer ticks.
#pragma once

#include <cstdint>

#include "Controls.h"
#include "ExtCtrls.h"
#include "Runtime.h"

namespace testkit {

using cl::String;

void Click(cl::TControl* control);
void Click(cl::TControl* control, int x, int y);
void MouseDown(cl::TControl* control, cl::TMouseButton button, int x, int y, cl::TShiftState shift = 0);
void MouseUp(cl::TControl* control, cl::TMouseButton button, int x, int y, cl::TShiftState shift = 0);
void MouseMove(cl::TControl* control, int x, int y, cl::TShiftState buttonsHeld = 0);
// A key as a user presses it, with the text X11 gives it (Delete "\x7f",
// Ctrl+A "\x01"): key down, key press (for keys that type a character),
// insertion, change, in that order; then key up.
void PressKey(cl::TControl* control, uint16_t virtualKey, cl::TShiftState shift = 0);
void TypeText(cl::TControl* control, const String& text);
void PressEnter(cl::TControl* control);
// The clipboard's text, in the code page.
void SetClipboardText(const String& text);
String ClipboardText();
// The desktop's selection, in the code page: what the middle button pastes
// (press and release it with MouseDown and MouseUp).
void SetSelectionText(const String& text);
// A text in the code page dragged from another program and dropped at (x,
// y) of the control, as Qt delivers it: the drag enters and moves, and the
// drop comes only when the control accepted the drag. False when it did not.
bool DropText(cl::TControl* control, const String& text, int x, int y);
void Tick(cl::TTimer* timer);
void ProcessEvents();

}  // namespace testkit
