// The application object, which owns the program's forms and runs its
// message loop, and the message boxes.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Form.h"

namespace cl {

namespace detail {
class LoopScope;
void ResetApplication();
}  // namespace detail

// Message box flags and answers, with the Windows numbers.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class TApplication : public TObject {
public:
    TApplication();
    void Initialize() {}
    String Title;
    String ExeName() const { return ParamStr(0); }

    // Creates a form from the constructor's arguments, if any; the global
    // is assigned before its OnCreate runs.
    template <class T, class... Args>
    void CreateForm(T*& global, Args&&... args) {
        if (Terminated()) return;
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        global = form.get();
        Adopt(std::move(form));
    }
    void Run();  // shows the main form and runs the message loop
    void Terminate();
    bool Terminated() const { return terminated_; }
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    const std::vector<TForm*>& Forms() const { return forms_; }

    void Minimize();
    void Restore();
    void ProcessMessages();

    // "\r" in texts and captions is a line break.
    int MessageBox(const String& text, const String& caption, unsigned flags);

    // Called by the layer.
    void Halt();
    void FormDestroyed(TForm* form);
    // The forms made by CreateForm, the last made first; before the toolkit
    // goes at the program's end.
    void DestroyForms();
    ~TApplication() override;

private:
    friend class detail::LoopScope;
    friend void detail::ResetApplication();
    void Adopt(std::unique_ptr<TForm> form);
    void Reset();
    std::vector<TForm*> forms_;  // in the order made
    std::vector<std::unique_ptr<TForm>> owned_;
    std::vector<std::function<void()>> loopExits_;  // how to leave each running loop
    bool terminated_ = false;
};

extern TApplication* Application;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
// Captions "Warning", "Error", "Information", "Confirm"; returns mrOk, ...
int MessageDlg(const String& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);

}  // namespace cl
