#include "Application.h"

#include <QApplication>
#include <algorithm>
#include <memory>
#include <vector>

#include "Host.h"
#include "Journal.h"
#include "LayerDetail.h"
#include "ProgramWindows.h"
#include "Native.h"

namespace cl {

namespace {
// Made on first use, so that the programs' own statics may use it.
TApplication& TheApplication() {
    static TApplication application;
    return application;
}
}  // namespace

TApplication* Application = &TheApplication();

namespace detail {

void HaltApplication() {
    if (!Application->Terminated()) journal::Record({"Halt", "", "", ""});
    Application->Halt();
}
bool ApplicationTerminated() { return Application->Terminated(); }

std::vector<std::function<void()>>& AfterDispatchActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}
void AfterOutermostDispatch() {
    for (auto& action : AfterDispatchActions()) action();
}

void ResetApplication() { Application->Reset(); }

LoopScope::LoopScope(std::function<void()> leave, TForm* form) : form_(form) {
    if (form_) form_->leaveModalLoop_ = leave;
    Application->loopExits_.push_back(std::move(leave));
}

LoopScope::~LoopScope() {
    Application->loopExits_.pop_back();
    if (form_) form_->leaveModalLoop_ = nullptr;
}

int AskBox(const BoxCall& call) {
    journal::FlushDrawing();
    GiveBackActivation giveBack;
    return TheHost().ShowBox(call);
}

}  // namespace detail

TApplication::TApplication() {
    SetDefaultHost(&detail::RealHost());
    // Before a sleep, a minimise or a process start every open window shows
    // what the handlers have drawn and moved so far.
    journal::SetFlushDrawing([this] {
        for (TForm* form : forms_)
            if (form->Visible() && qt::WidgetOf(form)->isVisible()) qt::WidgetOf(form)->repaint();
    });
}

// A program ends through ProgramHost, which destroys the forms before the
// Qt application. The toolkit may end it with exit() from inside the event
// loop instead (it does when the X server goes away): then the forms are
// still here when the exit handlers run, their windows belong to a Qt
// application in the middle of an event, and taking them apart crashes in
// the toolkit. They are left to the system then, as the stack of any
// program that calls exit() is (kept reachable, so no leak is reported).
TApplication::~TApplication() {
    if (!QCoreApplication::instance()) return;
    static auto* leftAtExit = new std::vector<std::unique_ptr<TForm>>();
    for (auto& form : owned_) leftAtExit->push_back(std::move(form));
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    TForm* created = form.get();
    forms_.push_back(created);
    owned_.push_back(std::move(form));
    // Made before it was known to be the main form, its kind is told anew.
    if (created == MainForm()) created->ApplyWindowFlags();
    Fire(created->OnCreate, created);
}

void TApplication::DestroyForms() {
    std::vector<std::unique_ptr<TForm>> owned = std::move(owned_);
    owned_.clear();
    while (!owned.empty()) owned.pop_back();
}

void TApplication::Reset() {
    DestroyForms();
    Title.clear();
    terminated_ = false;
    loopExits_.clear();
}

void TApplication::FormDestroyed(TForm* form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}

void TApplication::Run() {
    if (terminated_ || forms_.empty()) return;
    TForm* main = forms_.front();
    Dispatch([main] {
        g_formGivenTheKeys = nullptr;
        main->Show();
        // The program that started this one waits and has given up the
        // keys; without a window manager nobody else hands them on. A box
        // that the main form's showing gave them keeps them.
        if (!g_formGivenTheKeys || !g_formGivenTheKeys->Visible()) main->SetFocus();
    });
    if (!terminated_) TheHost().RunMainLoop();
}

void TApplication::Terminate() {
    terminated_ = true;
    for (const auto& leave : loopExits_) leave();
}

void TApplication::Halt() { Terminate(); }

void TApplication::Minimize() {
    journal::FlushDrawing();
    TheHost().SetMinimized(true);
}

void TApplication::Restore() { TheHost().SetMinimized(false); }

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

int TApplication::MessageBox(const String& text, const String& caption, unsigned flags) {
    return detail::AskBox({"MessageBox", caption, text, flags, flags & 0xF0});
}

namespace detail {
String ApplicationTitle() {
    String title = Application->Title;
    if (title.empty()) {
        title = ExtractFileName(Application->ExeName());
        if (title.size() > 4 && title.substr(title.size() - 4) == ".exe") title.resize(title.size() - 4);
    }
    return title;
}

void ShowDefaultErrorBox(const String& message) {
    AskBox({"ErrorBox", ApplicationTitle(), message, MB_OK | MB_ICONERROR, MB_ICONERROR});
}
}  // namespace detail

int MessageDlg(const String& text, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    struct Look {
        const char* caption;
        unsigned icon;
    };
    static constexpr Look kLooks[] = {{"Warning", MB_ICONWARNING},
                                      {"Error", MB_ICONERROR},
                                      {"Information", MB_ICONINFORMATION},
                                      {"Confirm", MB_ICONQUESTION},
                                      {"", 0}};
    return detail::AskBox({"MessageDlg", kLooks[type].caption, text, buttons, kLooks[type].icon});
}

}  // namespace cl
