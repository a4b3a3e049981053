// The headless screen: its size, and whether a form lies on it and is placed
// by its frame's corner.
#pragma once

#include "Forms.h"

namespace testkit {

using cl::String;

// Gives the virtual display's screen this size (the headless platform's
// own screen, so the toolkit and the layer both see it).
void SetScreenSize(int width, int height);
// Whether the form's outer rectangle lies wholly on the screen.
bool WhollyOnScreen(const cl::TForm& form);
// Whether the form's shown window has the corner of its frame (not of its
// client area) at the form's Left and Top: it asks for the frame's corner
// there, or places its client area inside a frame it knows.
bool PlacedByFrameCorner(const cl::TForm& form);

}  // namespace testkit
