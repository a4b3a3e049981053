#include "Form.h"

#include <QApplication>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

#include "DesktopWindow.h"
#include "FormWindow.h"
#include "Forms.h"
#include "Host.h"
#include "Journal.h"
#include "LayerDetail.h"
#include "ProgramWindows.h"
#include "QtBridge.h"
#include "WindowPolicy.h"

namespace cl {

namespace {

// The design's frame of each border style, around the client area.
constexpr policy::Frame kFrames[] = {
    {0, 0, 0, 0},   // bsNone
    {4, 30, 4, 4},  // bsSingle
    {4, 30, 4, 4},  // bsSizeable
    {4, 30, 4, 4},  // bsDialog
    {4, 30, 4, 4},  // bsToolWindow
    {4, 30, 4, 4},  // bsSizeToolWin
};

// Where the platform puts a form that asks for its default position: one
// title bar's step in from the top left corner.
constexpr int kDefaultPlaceStep = 24;

// The start of a span of the given length moved so that the span lies
// within [low, high); a span longer than that starts at low.
int KeepInside(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

// The focus policy a control's widget had before its tab stop was applied.
constexpr const char* kOwnFocusPolicy = "clOwnFocusPolicy";

Qt::FocusPolicy OwnFocusPolicy(QWidget* widget) {
    const QVariant own = widget->property(kOwnFocusPolicy);
    if (own.isValid()) return static_cast<Qt::FocusPolicy>(own.toInt());
    widget->setProperty(kOwnFocusPolicy, static_cast<int>(widget->focusPolicy()));
    return widget->focusPolicy();
}

// A control without a tab stop can still be clicked into, but neither the
// keyboard navigation nor the first focus of a window ever lands on it.
void ApplyTabStop(TWinControl* control) {
    QWidget* widget = qt::WidgetOf(control);
    if (!widget) return;
    const Qt::FocusPolicy own = OwnFocusPolicy(widget);
    const bool keyboard = (own & Qt::TabFocus) == Qt::TabFocus;
    widget->setFocusPolicy(keyboard && !control->TabStop ? static_cast<Qt::FocusPolicy>(own & ~Qt::TabFocus) : own);
}

bool IsTabStop(const TWinControl* control) {
    const QWidget* widget = qt::WidgetOf(control);
    return control->TabStop && widget && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control->CanFocus();
}

// The form's windowed controls in the order Tab visits them: each parent's
// children by TabOrder (creation order among equals), depth first.
void CollectTabOrder(TWinControl* parent, std::vector<TWinControl*>& stops) {
    std::vector<TWinControl*> children;
    for (TControl* child : parent->Controls())
        if (child->IsWindowed()) children.push_back(static_cast<TWinControl*>(child));
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder < b->TabOrder; });
    for (TWinControl* child : children) {
        ApplyTabStop(child);
        if (IsTabStop(child)) stops.push_back(child);
        CollectTabOrder(child, stops);
    }
}

// As on the platform the programs were written for: a borderless form that
// covers the screen is the desktop's full-screen window, and the program
// has one task bar entry, its main form's, captioned with its title.
qt::DesktopRole DesktopRoleOf(const TForm& form) {
    const bool coversTheScreen = QRect(form.Left(), form.Top(), form.Width(), form.Height()) == ScreenRect();
    const policy::DesktopRole role =
        policy::RoleOf(form.BorderStyle() == bsNone, coversTheScreen, Application->MainForm() == &form);
    return {role.fullScreen, role.inTaskBar, role.inTaskBar ? qt::ToQt(detail::ApplicationTitle()) : QString()};
}

}  // namespace

FrameSize FrameOf(TFormBorderStyle style) {
    const policy::Frame& frame = kFrames[style];
    return {frame.left + frame.right, frame.top + frame.bottom};
}

TForm::TForm() : TWinControl(nullptr) {
    Font().SetName("MS Sans Serif");
    Font().SetSize(8);
    parentFont_ = false;
    SetVisibleFlag(false);  // forms are made hidden
    qt::MakeWidget<FormWidget>(this, this);
    Windows().Made(IdOf(this));
    SetBounds(0, 0, 320, 240);
    ApplyWindowFlags();
    SetColor(clBtnFace);
}

TForm::~TForm() {
    Windows().Gone(IdOf(this));
    if (g_formGivenTheKeys == this) g_formGivenTheKeys = nullptr;
    for (TForm* form : Application->Forms())
        if (form->owner_ == this) form->owner_ = nullptr;
    Application->FormDestroyed(this);
}

void TForm::SetCaption(const String& caption) {
    caption_ = caption;
    qt::WidgetOf(this)->setWindowTitle(qt::ToQtMultiline(caption));
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    ApplyWindowFlags();
    ApplyGeometry();
    RealignChildren();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::SetWindowState(TWindowState state) {
    windowState_ = state;
    if (state == wsMaximized) {
        const QRect r = ScreenRect();
        SetBounds(r.x(), r.y(), r.width(), r.height());
    }
    if (state == wsMinimized && Visible()) qt::WidgetOf(this)->showMinimized();
}

void TForm::ApplyWindowFlags() {
    QWidget* w = qt::WidgetOf(this);
    if (!w) return;
    const bool wasShown = w->isVisible();
    // The window type tells the window manager what kind of window it is;
    // the frame's buttons and actions are in the frame hints, which Qt's
    // flags cannot give whole.
    // The main form is the program's own window in the task bar, whatever
    // its border: a dialog with no owner would be made transient for the
    // program's hidden leader window and left out of task bars.
    Qt::WindowFlags flags = Qt::Window;
    if (borderStyle_ == bsDialog && Application->MainForm() != this) flags = Qt::Dialog;
    if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin) flags = Qt::Tool;
    if (borderStyle_ == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        const qt::FrameHints hints = qt::FrameHintsOf(borderStyle_, borderIcons_);
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (hints.functions & qt::kFuncClose) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (hints.functions & qt::kFuncMinimize) flags |= Qt::WindowMinimizeButtonHint;
        if (hints.functions & qt::kFuncMaximize) flags |= Qt::WindowMaximizeButtonHint;
    }
    const bool hadTheKeys = wasShown && qt::HasTheKeys(w);
    w->setWindowFlags(flags);
    // A changed border style shows the window again without show events;
    // the window taken off the screen for it lost the keys (to nobody
    // without a window manager), and takes them back.
    if (wasShown) {
        TellTheDesktop();
        w->show();
        if (hadTheKeys) CarryForWindows(Windows().GiveTheKeys(IdOf(w), nullptr));
    }
}

void TForm::TellTheDesktop() {
    qt::ApplyFrameHints(qt::WidgetOf(this), qt::FrameHintsOf(borderStyle_, borderIcons_));
    qt::ApplyDesktopRole(qt::WidgetOf(this), DesktopRoleOf(*this));
}

void TForm::TakeOwner(TForm* owner) {
    owner = FormOfId(Windows().OwnerOf(IdOf(this), IdOf(owner), IdOf(Application->MainForm())));
    owner_ = owner;
    QWidget* w = qt::WidgetOf(this);
    w->winId();  // the window exists, so that it can be given its owner
    w->windowHandle()->setTransientParent(owner ? qt::WidgetOf(owner)->windowHandle() : nullptr);
}

int TForm::ClientWidth() const { return std::max(0, Width() - FrameOf(borderStyle_).Width); }
int TForm::ClientHeight() const { return std::max(0, Height() - FrameOf(borderStyle_).Height); }
void TForm::SetClientWidth(int width) { SetWidth(width + FrameOf(borderStyle_).Width); }
void TForm::SetClientHeight(int height) { SetHeight(height + FrameOf(borderStyle_).Height); }

void TForm::SetBounds(int left, int top, int width, int height) {
    const bool resized = width != Width() || height != Height();
    // A shown form that the program moves or grows stays on the screen.
    if (Visible() && qt::WidgetOf(this)->isVisible()) KeepOnScreen(left, top, width, height);
    TWinControl::SetBounds(left, top, width, height);
    // Grown to cover the screen or shrunk from it, the form is the
    // desktop's full-screen window or no more.
    if (resized && Visible() && qt::WidgetOf(this)->isVisible())
        qt::ApplyDesktopRole(qt::WidgetOf(this), DesktopRoleOf(*this));
    if (resized && OnResize) Fire(OnResize, this);
}

// A form at the place its program gives is placed against the program's
// main form: the programs compute their boxes' places from the main form's.
// The layer's own places (centred, default) are the screen's.
void TForm::ApplyGeometry() {
    FormWidget* w = FormWidgetOf(this);
    if (!w) return;
    std::optional<policy::Reference> against;
    if (TForm* main = Application->MainForm(); main && main != this && Position == poDesigned)
        if (const FormWidget* mainWindow = FormWidgetOf(main)) against = mainWindow->Policy().AsReference();
    w->Place({kFrames[borderStyle_], qt::IsFixedSize(borderStyle_), Application->MainForm() == this},
             QPoint(Left(), Top()), QSize(ClientWidth(), ClientHeight()), against);
}

void TForm::ColorChanged() {
    if (!qt::WidgetOf(this)) return;
    QPalette palette = qt::WidgetOf(this)->palette();
    palette.setColor(QPalette::Window, qt::ToQColor(ShownColor()));
    qt::WidgetOf(this)->setPalette(palette);
    TWinControl::ColorChanged();
}

void TForm::PlaceForShowing() {
    if (windowState_ == wsMaximized) {
        const QRect r = ScreenRect();
        SetBounds(r.x(), r.y(), r.width(), r.height());
        return;
    }
    int left = Left(), top = Top();
    if (!placed_) {
        placed_ = true;
        const QRect r = ScreenRect();
        if (Position == poScreenCenter) {
            left = r.x() + (r.width() - Width()) / 2;
            top = r.y() + (r.height() - Height()) / 2;
        } else if (Position == poDefault) {
            left = r.x() + kDefaultPlaceStep;
            top = r.y() + kDefaultPlaceStep;
        }
    }
    KeepOnScreen(left, top, Width(), Height());
    SetBounds(left, top, Width(), Height());
}

void TForm::KeepOnScreen(int& left, int& top, int width, int height) const {
    if (windowState_ == wsMaximized) return;
    const QRect r = ScreenRect();
    left = KeepInside(left, width, r.x(), r.x() + r.width());
    top = KeepInside(top, height, r.y(), r.y() + r.height());
}

std::vector<TWinControl*> TForm::TabStops() {
    std::vector<TWinControl*> stops;
    CollectTabOrder(this, stops);
    return stops;
}

bool TForm::SelectNextControl(bool forward) {
    const std::vector<TWinControl*> stops = TabStops();
    if (stops.empty()) return false;
    const QWidget* focused = QApplication::focusWidget();
    auto current = std::find_if(stops.begin(), stops.end(), [focused](const TWinControl* c) {
        return focused && (qt::WidgetOf(c) == focused || qt::WidgetOf(c)->isAncestorOf(focused));
    });
    const int count = static_cast<int>(stops.size());
    int index = current == stops.end() ? (forward ? -1 : count) : static_cast<int>(current - stops.begin());
    index = ((forward ? index + 1 : index - 1) % count + count) % count;
    TWinControl* next = stops[static_cast<size_t>(index)];
    activeControl_ = next;
    qt::WidgetOf(next)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm::SetVisible(bool visible) {
    if (visible == Visible() && (!visible || qt::WidgetOf(this)->isVisible())) return;
    if (visible) {
        SetVisibleFlag(true);
        PlaceForShowing();
        std::vector<TWinControl*> stops = TabStops();
        // As on the platform, a form shown without an active control gives
        // the focus to its first control with a tab stop.
        if (!activeControl_ && !stops.empty()) activeControl_ = stops.front();
        if (!modal_) TakeOwner(nullptr);
        TellTheDesktop();
        // A hide still waiting for the desktop's answer to a restore is
        // called off.
        if (qt::WidgetOf(this)->isVisible()) FormWidgetOf(this)->AskState(policy::WindowState::Normal);
        qt::WidgetOf(this)->show();
        Windows().Shown(IdOf(this), IdOf(owner_));
        if (QWidget* active = qt::WidgetOf(activeControl_)) {
            active->setFocus();
            activeControl_->FormShown();
        }
        Fire(OnShow, this);
    } else {
        SetVisibleFlag(false);
        Windows().Hidden(IdOf(this));
        FormWidgetOf(this)->AskState(policy::WindowState::Hidden);
        if (modal_ && modalResult_ == mrNone) SetModalResult(mrCancel);
        Fire(OnHide, this);
    }
}

void TForm::HideWindow() {
    QWidget* w = qt::WidgetOf(this);
    const bool hadTheKeys = qt::HasTheKeys(w);
    qt::LeavesTheScreen(w);
    w->hide();
    CarryForWindows(Windows().Closed(IdOf(this), hadTheKeys));
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (leaveModalLoop_ && result != mrNone) leaveModalLoop_();
}

void TForm::Close() {
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    const bool isMain = Application->MainForm() == this;
    TCloseAction action = isMain ? caFree : caHide;
    if (OnClose) Dispatch([&] { OnClose(this, action); });
    switch (action) {
        case caNone: return;
        case caMinimize: Minimize(); return;
        case caHide:
        case caFree: Hide(); break;
    }
    if (isMain) Application->Terminate();
}

TModalResult TForm::ShowModal() {
    detail::GiveBackActivation giveBack;
    modal_ = true;
    modalResult_ = mrNone;
    // A window that is already open (a modeless box) is made modal anew.
    if (qt::WidgetOf(this)->isVisible()) qt::WidgetOf(this)->hide();
    qt::WidgetOf(this)->setWindowModality(Qt::ApplicationModal);
    SetVisibleFlag(false);
    Windows().Hidden(IdOf(this));
    TakeOwner(giveBack.Form());
    Show();
    // The box has the keys, as the window its owner had them from.
    CarryForWindows(Windows().GiveTheKeys(IdOf(this), nullptr));
    for (;;) {
        while (modalResult_ == mrNone && !Application->Terminated() && Visible()) {
            NestedLoopScope scope;
            TheHost().RunModal(*this);
        }
        if (Application->Terminated()) break;
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        TCloseAction action = caHide;
        if (OnClose) Dispatch([&] { OnClose(this, action); });
        if (action != caNone) break;
        modalResult_ = mrNone;
    }
    EndModalShowing();
    if (Application->Terminated()) throw EProgramHalt{};
    return modalResult_;
}

void TForm::EndModalShowing() {
    const TModalResult result = modalResult_;
    modal_ = false;
    Hide();
    // Only after hiding: Qt releases a modal window's hold when it hides.
    qt::WidgetOf(this)->setWindowModality(Qt::NonModal);
    modalResult_ = result;
}

void TForm::CloseRequestedByUser() {
    const bool closeBox = borderStyle_ != bsNone && (borderIcons_ & biSystemMenu);
    if (!closeBox && !ClosableByDesktop) return;
    Dispatch([this] { Close(); });
}

// Only a sizeable form takes a size from outside; a fixed one keeps its own.
void TForm::ResizedByUser(int clientWidth, int clientHeight) {
    if (qt::IsFixedSize(borderStyle_)) return;
    const FrameSize frame = FrameOf(borderStyle_);
    if (clientWidth + frame.Width == Width() && clientHeight + frame.Height == Height()) return;
    Dispatch([&] { SetBounds(Left(), Top(), clientWidth + frame.Width, clientHeight + frame.Height); });
}

void TForm::RegisterDefaultButton(TControl* button, std::function<void()> click) {
    defaultButton_ = button;
    defaultClick_ = std::move(click);
}

void TForm::EnterPressed() {
    if (defaultButton_ && defaultButton_->Visible() && defaultButton_->Enabled() && defaultClick_) defaultClick_();
}

void TForm::SetFocus() {
    if (!Visible() || !qt::WidgetOf(this)) return;
    g_formGivenTheKeys = this;
    CarryForWindows(Windows().GiveTheKeys(IdOf(this), IdOf(QApplication::activeWindow())));
    FocusActiveControl();
}

void TForm::WindowStateChangedByDesktop(bool minimized, bool maximized, bool fullScreen) {
    QWidget* w = qt::WidgetOf(this);
    const qt::DesktopRole role = DesktopRoleOf(*this);
    const bool modalBoxOfAShownOwner = modal_ && owner_ && !qt::WidgetOf(owner_)->isMinimized();
    const policy::StateAnswer answer =
        policy::StateChanged({minimized, maximized, fullScreen}, qt::IsFixedSize(borderStyle_),
                             {role.fullScreen, role.inTaskBar}, modalBoxOfAShownOwner);
    if (answer.ownStateAgain)
        QMetaObject::invokeMethod(
            w,
            [this, w] {
                w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
                qt::ApplyDesktopRole(w, DesktopRoleOf(*this));
            },
            Qt::QueuedConnection);
    if (answer.ownerDown) qt::WidgetOf(owner_)->showMinimized();
    if (answer.modalBoxesBack) {
        for (TForm* form : Application->Forms())
            if (form->owner_ == this && form->modal_ && qt::WidgetOf(form)->isMinimized())
                qt::WidgetOf(form)->showNormal();
        BringModalBoxForward();
    }
}

// The window of a program that waits for its modal box is activated or
// restored from the task bar or with Alt+Tab: the box comes to the front
// with the keys.
void TForm::ActivatedByDesktop() { BringModalBoxForward(); }

void TForm::BringModalBoxForward() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || box == qt::WidgetOf(this) || !box->isVisible()) return;
    if (box->isMinimized()) box->showNormal();
    CarryForWindows(Windows().Forward(IdOf(box)));
}

void TForm::FocusActiveControl() {
    if (activeControl_ && qt::WidgetOf(activeControl_) && activeControl_->CanFocus())
        qt::WidgetOf(activeControl_)->setFocus(Qt::OtherFocusReason);
}

void TForm::Minimize() {
    if (Visible()) FormWidgetOf(this)->AskState(policy::WindowState::Minimized);
}

void TForm::Restore() {
    if (Visible()) FormWidgetOf(this)->AskState(policy::WindowState::Normal);
}

void TForm::RestoreWindow() {
    if (!Visible()) return;
    if (windowState_ == wsMaximized) PlaceForShowing();
    // The desktop's full-screen window comes back as one: shown normal, it
    // would be a window the size of the screen below the panels.
    QWidget* w = qt::WidgetOf(this);
    w->setWindowState(w->windowState() & Qt::WindowFullScreen);
    w->setVisible(true);
    if (windowState_ == wsMaximized) w->setGeometry(ScreenRect());
    qt::ApplyDesktopRole(w, DesktopRoleOf(*this));
    if (activeControl_ && qt::WidgetOf(activeControl_)) qt::WidgetOf(activeControl_)->setFocus();
}

}  // namespace cl
