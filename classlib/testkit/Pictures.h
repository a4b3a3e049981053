// Pictures of what the programs show and draw.
#pragma once

#include <QImage>

#include "Controls.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "Runtime.h"

namespace testkit {

using cl::String;

QImage Grab(cl::TControl* control);         // the control as shown on screen
QImage Surface(cl::TPaintBox* box);         // what has been drawn on its canvas
QImage Picture(const cl::TBitmap& bitmap);  // the bitmap's pixels
void SaveScreenshot(cl::TControl* control, const String& path);

}  // namespace testkit
