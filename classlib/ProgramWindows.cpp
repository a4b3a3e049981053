/*
 * Connects the window policy to Qt. A WindowId is the window widget's pointer, so ids map back to
 * widgets and, through their owners, to forms. CarryForWindows carries out the policy's raise and
 * key requests. GiveBackActivation records which form has the keys when it is made and asks the
 * policy to return the keys to that form when it is destroyed.
 */
#include "ProgramWindows.h"

#include <QApplication>

#include "DesktopWindow.h"
#include "LayerDetail.h"
#include "QtBridge.h"
#include "Widgets.h"

namespace cl {

TForm* g_formGivenTheKeys = nullptr;

policy::ProgramPolicy& Windows() {
    // One policy object, made on first use and shared by every caller.
    static policy::ProgramPolicy windows;
    return windows;
}
policy::WindowId IdOf(const QWidget* window) { return window; }
// A null form gives a null id.
policy::WindowId IdOf(const TForm* form) { return form ? IdOf(qt::WidgetOf(form)) : nullptr; }
QWidget* WidgetOfId(policy::WindowId id) { return const_cast<QWidget*>(static_cast<const QWidget*>(id)); }
TForm* FormOfId(policy::WindowId id) {
    // Null when the widget is not a bound widget or its owner is not a form.
    if (auto* window = dynamic_cast<qt::Bound<QWidget>*>(WidgetOfId(id))) return dynamic_cast<TForm*>(window->Owner());
    return nullptr;
}

void CarryForWindows(const policy::WindowRequests& requests) {
    for (const policy::WindowRequest& request : requests) {
        QWidget* window = WidgetOfId(request.window);
        // Any request that is not a raise is a key request, carried out with its claim.
        if (request.kind == policy::WindowRequest::Kind::Raise)
            window->raise();
        else
            qt::TakeTheKeys(window, request.claim);
    }
}

namespace detail {

TForm* FormWithTheKeys() { return FormOfId(Windows().WithTheKeys(IdOf(QApplication::activeWindow()))); }

GiveBackActivation::GiveBackActivation(bool afterStartedProgram)
    : form_(FormWithTheKeys()),
      window_(form_ ? qt::WidgetOf(form_) : nullptr),
      afterStartedProgram_(afterStartedProgram) {}

GiveBackActivation::~GiveBackActivation() {
    // Nothing is returned when no form had the keys, when that form is now hidden, or when the
    // application is ending.
    if (!window_ || !form_->Visible() || Application->Terminated()) return;
    // The desktop's current window states reach the policy before KeysBack decides its requests.
    Windows().DesktopAnswers(qt::DesktopAnswersStates());
    CarryForWindows(Windows().KeysBack(
        IdOf(form_), afterStartedProgram_ ? qt::KeysClaim::AfterStartedProgram : qt::KeysClaim::Program));
    form_->FocusActiveControl();
}

}  // namespace detail

}  // namespace cl
