/*
 * Resizes the headless platform's single screen by calling its integration's "setConfiguration"
 * function with a JSON description, then checks that the layer's Screen reports the new size. The
 * two form checks compare form bounds and window placement with that screen.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <private/qwindow_p.h>
#include <stdexcept>

#include "Input.h"
#include "Native.h"

namespace testkit {

void SetScreenSize(int width, int height) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    void* function = native ? native->nativeResourceForIntegration("setConfiguration") : nullptr;
    // Only a platform exposing "setConfiguration" can be resized; any other platform throws.
    if (!function) throw std::logic_error("the platform cannot change its screen (run on \"offscreen\")");
    // One screen at the origin, at 96 dpi and ratio 1, so logical and device pixels match.
    const QJsonObject screen{{"name", ""},           {"x", 0},           {"y", 0},
                             {"width", width},       {"height", height}, {"logicalDpi", 96},
                             {"logicalBaseDpi", 96}, {"dpr", 1.0}};
    const QJsonObject configuration{{"screens", QJsonArray{screen}}};
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    reinterpret_cast<SetConfiguration>(function)(configuration, native);
    ProcessEvents();
    if (cl::Screen->Width() != width || cl::Screen->Height() != height)
        throw std::logic_error("the screen did not take its new size");
}

bool WhollyOnScreen(const cl::TForm& form) {
    return form.Left() >= 0 && form.Top() >= 0 && form.Left() + form.Width() <= cl::Screen->Width() &&
           form.Top() + form.Height() <= cl::Screen->Height();
}

bool PlacedByFrameCorner(const cl::TForm& form) {
    QWindow* window = cl::qt::WidgetOf(&form)->windowHandle();
    if (!window) return false;
    if (QWindowPrivate::get(window)->positionPolicy == QWindowPrivate::WindowFrameInclusive) return true;
    const QMargins frame = window->frameMargins();
    // Without the frame-inclusive policy, a known nonzero frame must offset the window: with Left
    // 100 and a left margin of 4, the window sits at x 104. An unknown frame gives false.
    return !frame.isNull() && window->position() == QPoint(form.Left() + frame.left(), form.Top() + frame.top());
}

}  // namespace testkit
