// A form: a window of the program, shown modeless or modal, with its
// border, its place and its active control.
#pragma once

#include <functional>
#include <vector>

#include "Controls.h"

namespace cl {

class TApplication;

namespace detail {
class LoopScope;
}  // namespace detail

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;
enum TPosition { poDesigned, poDefault, poScreenCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7;

// Outer size minus client size for each border style, fixed so that the
// positions the programs compute do not depend on the window manager.
struct FrameSize {
    int Width;
    int Height;
};
FrameSize FrameOf(TFormBorderStyle style);

class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position = poDesigned;
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetBounds(int left, int top, int width, int height) override;

    void SetVisible(bool visible) override;  // Show, Hide and Visible
    void Close();
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);
    bool Modal() const { return modal_; }

    // A form takes the focus as a window: a shown form becomes the active
    // window, and its active control keeps the keyboard focus.
    void SetFocus() override;

    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control) { activeControl_ = control; }

    // A form without a close box ignores the window manager's close, unless
    // the program has said what closing it by any means does: then it is
    // closed as from the keyboard.
    bool ClosableByDesktop = false;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnResize;
    TNotifyEvent OnActivate;
    TCloseEvent OnClose;

    // Called by the toolkit's side.
    void CloseRequestedByUser();
    void ResizedByUser(int clientWidth, int clientHeight);
    void EnterPressed();  // the default button, if any, is clicked
    void RegisterDefaultButton(TControl* button, std::function<void()> click);
    void Restore();
    void Minimize();
    // Carry out what Restore and SetVisible(false) asked, once the desktop
    // has answered the change asked before.
    void RestoreWindow();
    void HideWindow();
    void FocusActiveControl();  // when the form's own window gets the focus
    // The window manager minimised, restored, maximised the window or made
    // it full screen.
    void WindowStateChangedByDesktop(bool minimized, bool maximized, bool fullScreen);
    // The window manager made the window the active one.
    void ActivatedByDesktop();
    // Moves the focus to the next (or previous) control with a tab stop;
    // false when the form has none.
    bool SelectNextControl(bool forward);

private:
    friend class detail::LoopScope;
    friend class TApplication;
    void ApplyGeometry() override;
    void ColorChanged() override;
    void ApplyWindowFlags();
    // The frame hints and the desktop role, told before each showing.
    void TellTheDesktop();
    // The window this one stands in front of and is minimised with: the
    // one that had the keys for a modal showing, else the main form.
    void TakeOwner(TForm* owner);
    void BringModalBoxForward();
    void PlaceForShowing();
    void KeepOnScreen(int& left, int& top, int width, int height) const;
    // The controls Tab visits, in order (their widgets' focus made to match).
    std::vector<TWinControl*> TabStops();
    void EndModalShowing();

    String caption_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TWindowState windowState_ = wsNormal;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool placed_ = false;
    TForm* owner_ = nullptr;  // while shown
    TWinControl* activeControl_ = nullptr;
    TControl* defaultButton_ = nullptr;
    std::function<void()> defaultClick_;
    std::function<void()> leaveModalLoop_;  // while a modal loop runs
};

}  // namespace cl
