/*
 * Gives tests QImages: a grab of a widget taken after pending events, so the latest painting
 * shows, a paint box's drawn surface, and a bitmap's pixels.
 */
#include "Pictures.h"

#include <QWidget>

#include "Input.h"
#include "KitDetail.h"
#include "Native.h"
#include "QtBridge.h"

namespace testkit {

QImage Grab(cl::TControl* control) {
    ProcessEvents();
    return WidgetOf(control)->grab().toImage();
}

QImage Surface(cl::TPaintBox* box) { return cl::qt::SurfaceOf(*box); }

QImage Picture(const cl::TBitmap& bitmap) { return cl::qt::ImageOf(bitmap); }

void SaveScreenshot(cl::TControl* control, const String& path) { Grab(control).save(cl::qt::PathToQt(path)); }

}  // namespace testkit
