#include "FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>
#include <chrono>

#include "DesktopWindow.h"
#include "Forms.h"

namespace cl {

namespace {

// How long the desktop is given to confirm a state asked before the next
// one goes out all the same: answers come within milliseconds, a loaded
// desktop's later.
constexpr std::chrono::milliseconds kStateAnswerBound{2000};

}  // namespace

FormWidget::FormWidget(TForm* form) : Bound<QWidget>(form, nullptr, Qt::Window), form_(form) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    static const bool kListening = ListenToTheDesktop();
    static_cast<void>(kListening);
}

void FormWidget::Place(const policy::FormKind& kind, QPoint corner, QSize client,
                       const std::optional<policy::Reference>& against) {
    policy_.SetKind(kind);
    Carry(policy_.Place({{corner.x(), corner.y()}, {client.width(), client.height()}}, against));
}

void FormWidget::AskState(policy::WindowState state) {
    policy_.DesktopAnswers(qt::DesktopAnswersStates());
    Carry(policy_.AskState(state));
}

void FormWidget::setVisible(bool visible) {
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

// The window manager may change a frame with no move of the window (its
// guess before the mapping, a dialog's frame once it is transient).
bool FormWidget::ListenToTheDesktop() {
    qt::WhenFrameTold([](WId window, const policy::Frame& frame) {
        if (FormWidget* w = OfWindow(window); w && w->isVisible()) w->TellFrame(frame);
    });
    qt::WhenStateTold([](WId window, policy::WindowState state) {
        if (FormWidget* w = OfWindow(window)) w->Carry(w->policy_.StateTold(state));
    });
    return true;
}

FormWidget* FormWidget::OfWindow(WId window) {
    for (TForm* form : Application->Forms())
        if (auto* w = static_cast<FormWidget*>(qt::WidgetOf(form));
            w && w->testAttribute(Qt::WA_WState_Created) && w->winId() == window)
            return w;
    return nullptr;
}

// The main form's frame moves the boxes placed against it before it
// was told.
void FormWidget::TellFrame(const policy::Frame& frame) {
    Carry(policy_.FrameTold(frame));
    if (form_ != Application->MainForm()) return;
    for (TForm* form : Application->Forms())
        if (auto* w = static_cast<FormWidget*>(qt::WidgetOf(form)); w && w != this)
            w->Carry(w->policy_.ReferenceFrameTold(frame));
}

bool FormWidget::OnScreen() const { return testAttribute(Qt::WA_WState_Created) && isVisible(); }

void FormWidget::Carry(const policy::Requests& requests) {
    for (const policy::Request& request : requests) Carry(request);
}

void FormWidget::Carry(const policy::Request& request) {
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
void FormWidget::SetState(policy::WindowState state) {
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
void FormWidget::NoteFrame() {
    if (!isVisible() || !windowHandle()) return;
    const QMargins margins = windowHandle()->frameMargins();
    if (!margins.isNull()) TellFrame({margins.left(), margins.top(), margins.right(), margins.bottom()});
}

// The window manager has put the window on the screen once the toolkit
// hears that it is exposed.
bool FormWidget::eventFilter(QObject* watched, QEvent* e) {
    if (awaitingMapping_ && watched == windowHandle() && e->type() == QEvent::Expose && windowHandle()->isExposed()) {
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

void FormWidget::closeEvent(QCloseEvent* e) {
    e->ignore();  // the form decides, and hides itself when it closes
    if (e->spontaneous()) form_->CloseRequestedByUser();
}

void FormWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        form_->WindowStateChangedByDesktop(isMinimized(), isMaximized(), isFullScreen());
    else if (e->type() == QEvent::ActivationChange && isActiveWindow())
        form_->ActivatedByDesktop();
}

void FormWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!e->spontaneous()) return;
    NoteFrame();
    Carry(policy_.Resized({e->size().width(), e->size().height()}));
}

// The window manager may tell the frame after its last move of the
// window; the first painting after the window is exposed looks again.
void FormWidget::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (!policy_.KnownFrame()) NoteFrame();
}

void FormWidget::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!e->spontaneous()) return;
    NoteFrame();
    Carry(policy_.Moved({geometry().x(), geometry().y()}));
}

void FormWidget::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        form_->EnterPressed();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The form never keeps the focus from its active control: a click on
// the form, or on a control that takes no focus, leaves it where it was.
void FormWidget::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    form_->FocusActiveControl();
}

// Tab, Shift+Tab and the arrow keys of a button all come here.
bool FormWidget::focusNextPrevChild(bool next) { return form_->SelectNextControl(next); }

FormWidget* FormWidgetOf(const TForm* form) { return static_cast<FormWidget*>(qt::WidgetOf(form)); }

}  // namespace cl
