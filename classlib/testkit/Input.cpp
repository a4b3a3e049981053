/*
 * Turns test steps into Qt events sent straight to a control's widget, mapping the layer's
 * buttons, shift states and virtual keys to Qt's. Keys go through QTest with the text X11 would
 * give them. TypeText builds its own press and release per character. DropText walks a drag
 * through enter, move, and then drop or leave. Each input function ends with ProcessEvents, so
 * whatever the handlers posted has run before the test checks the result. The clipboard goes
 * through Qt's clipboard, and the selection is written into the test host's string.
 */
#include "Input.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "Keys.h"
#include "KitDetail.h"
#include "Native.h"
#include "QtBridge.h"

namespace testkit {

namespace {

// Right and middle map to their Qt buttons; any other value, left included, becomes the left
// button.
Qt::MouseButton QtButton(cl::TMouseButton button) {
    switch (button) {
        case cl::mbRight: return Qt::RightButton;
        case cl::mbMiddle: return Qt::MiddleButton;
        default: return Qt::LeftButton;
    }
}

// Only Shift, Ctrl and Alt carry over; button bits in the shift state are dropped, so
// ssShift|ssLeft gives just ShiftModifier.
Qt::KeyboardModifiers QtModifiers(cl::TShiftState shift) {
    Qt::KeyboardModifiers m;
    if (shift & cl::ssShift) m |= Qt::ShiftModifier;
    if (shift & cl::ssCtrl) m |= Qt::ControlModifier;
    if (shift & cl::ssAlt) m |= Qt::AltModifier;
    return m;
}

// A zero from the mapping means no Qt key; throwing here stops the step instead of sending an
// unknown key.
Qt::Key QtKey(uint16_t vk) {
    if (const int key = cl::qt::QtKeyFromVirtualKey(vk)) return static_cast<Qt::Key>(key);
    throw std::logic_error("no Qt key for virtual key " + std::to_string(vk));
}

// The text X11 gives a key press: Delete "\x7f", a letter with Ctrl its
// control character, no text for the caret and function keys.
QString X11Text(uint16_t vk, cl::TShiftState shift) {
    switch (vk) {
        case cl::VK_BACK: return "\b";
        case cl::VK_TAB: return "\t";
        case cl::VK_RETURN: return "\r";
        case cl::VK_ESCAPE: return "\x1b";
        case cl::VK_SPACE: return " ";
        case cl::VK_DELETE: return "\x7f";
        default: break;
    }
    // Letter virtual keys are the uppercase ASCII codes, and Ctrl wins over Shift: Ctrl+C (67)
    // gives 67-65+1 = 3, Shift+C gives "C", and C alone gives "c".
    if (vk >= 'A' && vk <= 'Z') {
        if (shift & cl::ssCtrl) return QString(QChar(vk - 'A' + 1));
        return QString(QChar(shift & cl::ssShift ? vk : vk - 'A' + 'a'));
    }
    // Digits give their own character whatever the shift state.
    if (vk >= '0' && vk <= '9') return QString(QChar(vk));
    return QString();
}

}  // namespace

QWidget* WidgetOf(cl::TControl* control) {
    // A null control and a control without a widget fail the same way.
    if (!control || !cl::qt::WidgetOf(control)) throw std::logic_error("control has no window");
    return cl::qt::WidgetOf(control);
}

void SendKey(QWidget* widget, uint16_t virtualKey, cl::TShiftState shift) {
    // QTest::Click sends both press and release; the events the handlers posted are run
    // afterwards.
    QTest::sendKeyEvent(QTest::Click, widget, QtKey(virtualKey), X11Text(virtualKey, shift), QtModifiers(shift));
    ProcessEvents();
}

// Clicks the centre in the control's own coordinates: a 100×30 control is clicked at (50, 15).
void Click(cl::TControl* control) { Click(control, control->Width() / 2, control->Height() / 2); }

void Click(cl::TControl* control, int x, int y) {
    QTest::mouseClick(WidgetOf(control), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    ProcessEvents();
}

void MouseDown(cl::TControl* control, cl::TMouseButton button, int x, int y, cl::TShiftState shift) {
    QTest::mousePress(WidgetOf(control), QtButton(button), QtModifiers(shift), QPoint(x, y));
    ProcessEvents();
}

void MouseUp(cl::TControl* control, cl::TMouseButton button, int x, int y, cl::TShiftState shift) {
    QTest::mouseRelease(WidgetOf(control), QtButton(button), QtModifiers(shift), QPoint(x, y));
    ProcessEvents();
}

void MouseMove(cl::TControl* control, int x, int y, cl::TShiftState buttonsHeld) {
    // The held buttons come from the ssLeft, ssRight and ssMiddle bits. The move itself names no
    // button, and its global point is mapped from the same local point, so handlers reading either
    // position agree.
    QWidget* widget = WidgetOf(control);
    Qt::MouseButtons buttons;
    if (buttonsHeld & cl::ssLeft) buttons |= Qt::LeftButton;
    if (buttonsHeld & cl::ssRight) buttons |= Qt::RightButton;
    if (buttonsHeld & cl::ssMiddle) buttons |= Qt::MiddleButton;
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    ProcessEvents();
}

void PressKey(cl::TControl* control, uint16_t virtualKey, cl::TShiftState shift) {
    SendKey(WidgetOf(control), virtualKey, shift);
}

void TypeText(cl::TControl* control, const String& text) {
    QWidget* widget = WidgetOf(control);
    // Each byte of the text is converted on its own, and its first UTF-16 unit picks the key.
    for (char c : text) {
        const QString ch = cl::qt::ToQt(String(1, c));
        const char16_t u = ch.at(0).unicode();
        // Only letters, digits and space get a key code; anything else, such as ",", is sent as
        // Key_unknown carrying its character as text. Both cases of a letter share Qt::Key_A plus
        // its offset, with the case only in the text and no Shift modifier.
        int key = Qt::Key_unknown;
        if (u >= 'a' && u <= 'z')
            key = Qt::Key_A + (u - 'a');
        else if (u >= 'A' && u <= 'Z')
            key = Qt::Key_A + (u - 'A');
        else if (u >= '0' && u <= '9')
            key = Qt::Key_0 + (u - '0');
        else if (u == ' ')
            key = Qt::Key_Space;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, ch);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, ch);
        QApplication::sendEvent(widget, &release);
        // Events are handled after each character, so one character's effects settle before the
        // next arrives.
        ProcessEvents();
    }
}

void PressEnter(cl::TControl* control) { PressKey(control, cl::VK_RETURN); }

void SetClipboardText(const String& text) { QGuiApplication::clipboard()->setText(cl::qt::ToQt(text)); }
String ClipboardText() { return cl::qt::FromQt(QGuiApplication::clipboard()->text()); }

// The selection is held as UTF-8, so the code-page text is converted through QString into UTF-8
// bytes.
void SetSelectionText(const String& text) { DesktopSelection() = cl::qt::ToQt(text).toStdString(); }

bool DropText(cl::TControl* control, const String& text, int x, int y) {
    QWidget* widget = WidgetOf(control);
    QMimeData data;
    data.setText(cl::qt::ToQt(text));
    const QPointF at(x, y);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // The drag offers both copy and move. The move is sent only when the enter was accepted.
    QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted()) QApplication::sendEvent(widget, &move);
    // Both the enter and the move must be accepted; otherwise a leave ends the drag, and no drop
    // is sent.
    const bool accepted = enter.isAccepted() && move.isAccepted();
    if (accepted) {
        // Unlike the drag events, the drop takes the point as a QPointF.
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(widget, &leave);
    }
    ProcessEvents();
    return accepted;
}

void Tick(cl::TTimer* timer) {
    // Under the test host timers never tick on their own, so each tick comes from this call.
    timer->Tick();
    ProcessEvents();
}

void ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace testkit
