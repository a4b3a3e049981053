/*
 * Activates a form's window, tells whether a control holds the focus, sends keys to the focused
 * widget and resizes a form's native window, all through Qt and the kit's WidgetOf, SendKey and
 * ProcessEvents.
 */
#include "WindowFocus.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

#include "Input.h"
#include "KitDetail.h"

namespace testkit {

bool ActivateWindow(cl::TForm* form) {
    QWidget* window = WidgetOf(form);
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

bool HasKeyboardFocus(cl::TControl* control) { return QApplication::focusWidget() == WidgetOf(control); }

void PressKeyOnFocus(uint16_t virtualKey, cl::TShiftState shift) {
    QWidget* focused = QApplication::focusWidget();
    // Throws rather than dropping the key when no widget holds the focus.
    if (!focused) throw std::logic_error("no window holds the keyboard focus");
    SendKey(focused, virtualKey, shift);
}

void ResizeByFrame(cl::TForm* form, int clientWidth, int clientHeight) {
    QWindow* window = WidgetOf(form)->windowHandle();
    if (!window) throw std::logic_error("the form's window is not shown");
    window->resize(clientWidth, clientHeight);
    ProcessEvents();
}

WindowSize ShownClientSize(cl::TForm* form) {
    const QWidget* window = WidgetOf(form);
    return {window->width(), window->height()};
}

}  // namespace testkit
