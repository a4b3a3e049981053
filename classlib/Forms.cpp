#include "Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <optional>

#include "DesktopWindow.h"
#include "Faces.h"
#include "Host.h"
#include "Journal.h"
#include "LayerDetail.h"
#include "QtBridge.h"
#include "RuntimeFolder.h"
#include "Widgets.h"
#include "WindowPolicy.h"

namespace cl {

namespace {
// Made on first use, so that the programs' own statics may use them.
TApplication& TheApplication() {
    static TApplication application;
    return application;
}
TScreen& TheScreen() {
    static TScreen screen;
    return screen;
}
// The form the program gave the keys to last (SetFocus).
TForm* g_formGivenTheKeys = nullptr;
}  // namespace

TApplication* Application = &TheApplication();
TScreen* Screen = &TheScreen();

namespace {
// The program's windows, named by their widgets.
policy::ProgramPolicy& Windows() {
    static policy::ProgramPolicy windows;
    return windows;
}
policy::WindowId IdOf(const QWidget* window) { return window; }
policy::WindowId IdOf(const TForm* form) { return form ? IdOf(qt::WidgetOf(form)) : nullptr; }
QWidget* WidgetOfId(policy::WindowId id) { return const_cast<QWidget*>(static_cast<const QWidget*>(id)); }
TForm* FormOfId(policy::WindowId id) {
    if (auto* window = dynamic_cast<qt::Bound<QWidget>*>(WidgetOfId(id)))
        return dynamic_cast<TForm*>(window->Owner());
    return nullptr;
}

// The one place where the program's windows are raised and ask for the keys.
void CarryForWindows(const policy::WindowRequests& requests) {
    for (const policy::WindowRequest& request : requests) {
        QWidget* window = WidgetOfId(request.window);
        if (request.kind == policy::WindowRequest::Kind::Raise)
            window->raise();
        else
            qt::TakeTheKeys(window, request.claim);
    }
}
}  // namespace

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

TForm* FormWithTheKeys() { return FormOfId(Windows().WithTheKeys(IdOf(QApplication::activeWindow()))); }

GiveBackActivation::GiveBackActivation(bool afterStartedProgram)
    : form_(FormWithTheKeys()),
      window_(form_ ? qt::WidgetOf(form_) : nullptr),
      afterStartedProgram_(afterStartedProgram) {}

GiveBackActivation::~GiveBackActivation() {
    if (!window_ || !form_->Visible() || Application->Terminated()) return;
    Windows().DesktopAnswers(qt::DesktopAnswersStates());
    CarryForWindows(Windows().KeysBack(
        IdOf(form_), afterStartedProgram_ ? qt::KeysClaim::AfterStartedProgram : qt::KeysClaim::Program));
    form_->FocusActiveControl();
}

int AskBox(const BoxCall& call) {
    journal::FlushDrawing();
    GiveBackActivation giveBack;
    return TheHost().ShowBox(call);
}

}  // namespace detail

// ---- the form's window ------------------------------------------------------

namespace {

// How long the desktop is given to confirm a state asked before the next
// one goes out all the same: answers come within milliseconds, a loaded
// desktop's later.
constexpr std::chrono::milliseconds kStateAnswerBound{2000};

class FormWidget : public qt::Bound<QWidget> {
public:
    explicit FormWidget(TForm* form) : Bound<QWidget>(form, nullptr, Qt::Window), form_(form) {
        setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
        static const bool kListening = ListenToTheDesktop();
        static_cast<void>(kListening);
    }

    // Places the window: Left and Top (the corner) are the frame's corner,
    // placed against the program's main form if given. The window
    // manager's part is decided by the window's policy; this window only
    // carries the requests out and the answers in.
    void Place(const policy::FormKind& kind, QPoint corner, QSize client,
               const std::optional<policy::Reference>& against) {
        policy_.SetKind(kind);
        Carry(policy_.Place({{corner.x(), corner.y()}, {client.width(), client.height()}}, against));
    }

    const policy::WindowPolicy& Policy() const { return policy_; }

    // The form asks to be minimised, restored or hidden; the policy decides
    // when the change goes out.
    void AskState(policy::WindowState state) {
        policy_.DesktopAnswers(qt::DesktopAnswersStates());
        Carry(policy_.AskState(state));
    }

    void setVisible(bool visible) override {
        const bool mapping = visible && !isVisible();
        // Before the window is taken off the screen, while its frame is there.
        if (!visible) NoteFrame();
        if (mapping) {
            policy_.DesktopAnswers(qt::DesktopAnswersStates());
            Carry(policy_.Showing());
        }
        Bound<QWidget>::setVisible(visible);
        if (!visible) Carry(policy_.Hidden());
    }

private:
    // The window manager may change a frame with no move of the window (its
    // guess before the mapping, a dialog's frame once it is transient).
    static bool ListenToTheDesktop() {
        qt::WhenFrameTold([](WId window, const policy::Frame& frame) {
            if (FormWidget* w = OfWindow(window); w && w->isVisible()) w->TellFrame(frame);
        });
        qt::WhenStateTold([](WId window, policy::WindowState state) {
            if (FormWidget* w = OfWindow(window)) w->Carry(w->policy_.StateTold(state));
        });
        return true;
    }

    static FormWidget* OfWindow(WId window) {
        for (TForm* form : Application->Forms())
            if (auto* w = static_cast<FormWidget*>(qt::WidgetOf(form));
                w && w->testAttribute(Qt::WA_WState_Created) && w->winId() == window)
                return w;
        return nullptr;
    }

    // The main form's frame moves the boxes placed against it before it
    // was told.
    void TellFrame(const policy::Frame& frame) {
        Carry(policy_.FrameTold(frame));
        if (form_ != Application->MainForm()) return;
        for (TForm* form : Application->Forms())
            if (auto* w = static_cast<FormWidget*>(qt::WidgetOf(form)); w && w != this)
                w->Carry(w->policy_.ReferenceFrameTold(frame));
    }

    bool OnScreen() const { return testAttribute(Qt::WA_WState_Created) && isVisible(); }

    void Carry(const policy::Requests& requests) {
        for (const policy::Request& request : requests) Carry(request);
    }

    void Carry(const policy::Request& request) {
        using Kind = policy::Request::Kind;
        const QPoint at(request.at.x, request.at.y);
        const QSize size(request.size.width, request.size.height);
        switch (request.kind) {
            case Kind::Size:
                if (request.fixed) {
                    setFixedSize(size);
                } else {
                    setMinimumSize(0, 0);
                    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                    resize(size);
                }
                return;
            case Kind::ClientAt:
                setGeometry(QRect(at, size));
                // Asked of the window itself too: the widget asks nothing when
                // it believes it stands there already, and it may believe wrongly.
                if (OnScreen()) windowHandle()->setGeometry(QRect(at, size));
                return;
            case Kind::FrameAt:
                // A hidden one is moved through its widget: the window alone
                // would forget the place and show again where it was shown last.
                if (OnScreen())
                    windowHandle()->setFramePosition(at);
                else
                    move(at);
                return;
            case Kind::AskFrame:
                if (const std::optional<policy::Frame> frame = qt::FrameBeforeMapping(this)) TellFrame(*frame);
                return;
            case Kind::FrameBeforeMapping:
                qt::PlaceBeforeMapping(this, QRect(at, size));
                awaitingMapping_ = true;
                windowHandle()->installEventFilter(this);  // installed again, a filter is still called once
                return;
            case Kind::PlaceAgainSoon:
                QMetaObject::invokeMethod(
                    this, [this] { Carry(policy_.PlaceAgain()); }, Qt::QueuedConnection);
                return;
            case Kind::TakeClientSize: form_->ResizedByUser(size.width(), size.height()); return;
            case Kind::SetState: SetState(request.state); return;
            case Kind::Raise: raise(); return;
            case Kind::AnswerBound:
                QTimer::singleShot(kStateAnswerBound, this,
                                   [this, ticket = request.ticket] { Carry(policy_.StateAnswerLate(ticket)); });
                return;
        }
    }

    // Through the toolkit, and of the window manager itself where the
    // toolkit believes the window is in that state already (and would ask
    // nothing). A restored form takes its place and role again all the same.
    void SetState(policy::WindowState state) {
        using State = policy::WindowState;
        const bool believed = state == State::Hidden      ? !isVisible()
                              : state == State::Minimized ? isMinimized()
                                                          : isVisible() && !isMinimized();
        if (believed) qt::AskStateAgain(this, state);
        if (state == State::Normal) form_->RestoreWindow();
        if (believed) return;
        if (state == State::Hidden) form_->HideWindow();
        if (state == State::Minimized) showMinimized();
    }

    // The frame the window manager drew around the shown window, once it
    // has told it (the toolkit reads _NET_FRAME_EXTENTS).
    void NoteFrame() {
        if (!isVisible() || !windowHandle()) return;
        const QMargins margins = windowHandle()->frameMargins();
        if (!margins.isNull()) TellFrame({margins.left(), margins.top(), margins.right(), margins.bottom()});
    }

protected:
    // The window manager has put the window on the screen once the toolkit
    // hears that it is exposed.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (awaitingMapping_ && watched == windowHandle() && e->type() == QEvent::Expose &&
            windowHandle()->isExposed()) {
            awaitingMapping_ = false;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    Carry(policy_.Mapped({geometry().x(), geometry().y()}));
                },
                Qt::QueuedConnection);
        }
        return Bound<QWidget>::eventFilter(watched, e);
    }
    void closeEvent(QCloseEvent* e) override {
        e->ignore();  // the form decides, and hides itself when it closes
        if (e->spontaneous()) form_->CloseRequestedByUser();
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange)
            form_->WindowStateChangedByDesktop(isMinimized(), isMaximized(), isFullScreen());
        else if (e->type() == QEvent::ActivationChange && isActiveWindow())
            form_->ActivatedByDesktop();
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (!e->spontaneous()) return;
        NoteFrame();
        Carry(policy_.Resized({e->size().width(), e->size().height()}));
    }
    // The window manager may tell the frame after its last move of the
    // window; the first painting after the window is exposed looks again.
    void paintEvent(QPaintEvent* e) override {
        QWidget::paintEvent(e);
        if (!policy_.KnownFrame()) NoteFrame();
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        if (!e->spontaneous()) return;
        NoteFrame();
        Carry(policy_.Moved({geometry().x(), geometry().y()}));
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            form_->EnterPressed();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    // The form never keeps the focus from its active control: a click on
    // the form, or on a control that takes no focus, leaves it where it was.
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        form_->FocusActiveControl();
    }
    // Tab, Shift+Tab and the arrow keys of a button all come here.
    bool focusNextPrevChild(bool next) override { return form_->SelectNextControl(next); }

private:
    TForm* form_;
    policy::WindowPolicy policy_;
    bool awaitingMapping_ = false;
};

FormWidget* FormWidgetOf(const TForm* form) { return static_cast<FormWidget*>(qt::WidgetOf(form)); }

// The design's frame of each border style, around the client area.
constexpr policy::Frame kFrames[] = {
    {0, 0, 0, 0},   // bsNone
    {4, 30, 4, 4},  // bsSingle
    {4, 30, 4, 4},  // bsSizeable
    {4, 30, 4, 4},  // bsDialog
    {4, 30, 4, 4},  // bsToolWindow
    {4, 30, 4, 4},  // bsSizeToolWin
};

QRect ScreenRect() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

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

// ---- TForm ------------------------------------------------------------------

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

// ---- the application object -------------------------------------------------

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

// ---- the screen ---------------------------------------------------------------

int TScreen::Width() const { return ScreenRect().width(); }
int TScreen::Height() const { return ScreenRect().height(); }

// ---- a real run -----------------------------------------------------------

struct ProgramHost::Impl {
    std::unique_ptr<QApplication> app;
};

namespace {
// The toolkit is given a command line of its own with an empty program name:
// it names a window whose caption is empty after the program, so without a
// name an empty caption stays empty. None of the program's arguments goes to
// it either: it would take options such as "-style" out of them, and they
// belong to the program whole. The arguments and the executable's path are
// kept byte for byte as the system gave them, so that a path in any script
// reaches the file system unchanged.
// Only "-name" goes to it, with the program's own name: the instance half of
// the class (WM_CLASS) that names every window to the desktop.
int g_toolkitArgc = 3;
char g_toolkitName[] = "";
char g_nameOption[] = "-name";
char g_instanceName[64] = "";
char* g_toolkitArgv[] = {g_toolkitName, g_nameOption, g_instanceName, nullptr};

// The program's own name, "Dovrane" for ".../Dovrane/Dovrane.exe".
QString ProgramName(const char* executable) {
    QString name = QFileInfo(QString::fromLocal8Bit(executable)).fileName();
    if (name.endsWith(".exe", Qt::CaseInsensitive)) name.chop(4);
    return name;
}

// The toolkit takes the class name from the application's name when it
// makes its first window; that name is set only meanwhile, since it would
// also stand in for every empty caption.
void NameTheWindowsClass(const QString& className) {
    QCoreApplication::setApplicationName(className);
    QWindow first;
    first.create();
    QCoreApplication::setApplicationName(QString());
}
}  // namespace

ProgramHost::ProgramHost(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    const std::vector<String> args(argv + std::min(argc, 1), argv + argc);
    const QString programName = ProgramName(argc > 0 ? argv[0] : "");
    const QByteArray instance = programName.toLower().toLocal8Bit().left(sizeof g_instanceName - 1);
    std::copy(instance.begin(), instance.end(), g_instanceName);
    g_instanceName[instance.size()] = '\0';
    qt::ShowOnlyTheLayersFaces();
    detail::ProvideRuntimeFolder();
    impl_->app = std::make_unique<QApplication>(g_toolkitArgc, g_toolkitArgv);
    if (!programName.isEmpty()) NameTheWindowsClass(programName);
    // The same look on every desktop; asked for only where it is not the
    // default, since making a style by name scans the style plugins.
    if (QApplication::style()->name().compare("fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    SetCommandLine(qt::PathFromQt(QCoreApplication::applicationFilePath()), args);
}

// The forms go before the Qt application that their windows belong to.
ProgramHost::~ProgramHost() { Application->DestroyForms(); }

}  // namespace cl
