#include "DesktopWindow.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <thread>
#include <vector>

#include "XcbCalls.h"

namespace cl::qt {

bool IsFixedSize(TFormBorderStyle style) { return style != bsSizeable && style != bsSizeToolWin; }

FrameHints FrameHintsOf(TFormBorderStyle style, TBorderIcons icons) {
    const bool framed = style != bsNone;
    const bool boxedIcons = style == bsSingle || style == bsSizeable || style == bsNone;
    FrameHints h{0, 0};
    if (framed) {
        h.decorations |= kDecorBorder | kDecorTitle;
        h.functions |= kFuncMove;
    }
    if (!IsFixedSize(style)) {
        h.decorations |= kDecorResizeHandle;
        h.functions |= kFuncResize;
    }
    if (icons & biSystemMenu) {
        if (framed) h.decorations |= kDecorMenu;
        h.functions |= kFuncClose;
    }
    if (boxedIcons && (icons & biMinimize)) {
        if (framed) h.decorations |= kDecorMinimize;
        h.functions |= kFuncMinimize;
    }
    if (boxedIcons && (icons & biMaximize) && !IsFixedSize(style)) {
        h.decorations |= kDecorMaximize;
        h.functions |= kFuncMaximize;
    }
    return h;
}

namespace {

// How long the server's time is waited for: it comes back within a
// millisecond from a server that runs.
constexpr std::chrono::milliseconds kServerTimeLimit{250};

// A request to the window manager comes from the application itself (not
// from a pager or task bar).
constexpr uint32_t kByTheApplication = 1;

// The atoms the layer uses, interned once per program.
enum class XAtom : size_t {
    SupportingWmCheck,
    ActiveWindow,
    UserTime,
    UserTimeWindow,
    MotifHints,
    State,
    StateFullScreen,
    StateSkipTaskbar,
    StateSkipPager,
    IconName,
    WinProtocols,
    WinLayer,
    Utf8String,
    Supported,
    FrameExtents,
    RequestFrameExtents,
    WmState,
    WmChangeState,
};
constexpr const char* kAtomNames[] = {
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_ACTIVE_WINDOW",
    "_NET_WM_USER_TIME",
    "_NET_WM_USER_TIME_WINDOW",
    "_MOTIF_WM_HINTS",
    "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_ICON_NAME",
    "_WIN_PROTOCOLS",
    "_WIN_LAYER",
    "UTF8_STRING",
    "_NET_SUPPORTED",
    "_NET_FRAME_EXTENTS",
    "_NET_REQUEST_FRAME_EXTENTS",
    "WM_STATE",
    "WM_CHANGE_STATE",
};
constexpr size_t kAtomCount = std::size(kAtomNames);
static_assert(kAtomCount == static_cast<size_t>(XAtom::WmChangeState) + 1, "one name for every atom");

// The X11 side of the desktop: Qt's own connection for the requests on its
// windows (so that they follow Qt's own, such as the mapping), and one of
// ours on which the server's time is asked for, since Qt reads every event
// that comes on its connection.
class X11Desktop {
public:
    static X11Desktop* Get() {
        static X11Desktop* desktop = Make();
        return desktop;
    }

    xcb_connection_t* qt;
    xcb_window_t root;

    xcb_atom_t Atom(XAtom atom) const { return atoms_[static_cast<size_t>(atom)]; }

    // The first 32-bit value of a window's property, 0 when it has none.
    uint32_t Value(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        const std::vector<uint32_t> values = xcb::Numbers(qt, window, property, type, 1);
        return values.empty() ? 0 : values.front();
    }

    // A request about one of our windows to the window manager.
    void Ask(xcb_window_t window, XAtom request, std::initializer_list<uint32_t> data) {
        xcb::SendMessage(qt, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window,
                         Atom(request), data);
    }

    // A window's list of atoms (its states), empty when it has none.
    std::vector<xcb_atom_t> Atoms(xcb_window_t window, xcb_atom_t property) {
        return xcb::Numbers(qt, window, property, XCB_ATOM_ATOM, 64);
    }

    // A window manager names a window of its own on the root window and on
    // that window itself.
    bool WindowManagerRuns() {
        const xcb_atom_t check = Atom(XAtom::SupportingWmCheck);
        const uint32_t own = Value(root, check, XCB_ATOM_WINDOW);
        return own != 0 && Value(own, check, XCB_ATOM_WINDOW) == own;
    }

    // A window manager that stacks its windows in layers (the GNOME hints'
    // _WIN_LAYER) names them on the root window.
    bool StacksInLayers() {
        const std::vector<xcb_atom_t> protocols = Atoms(root, Atom(XAtom::WinProtocols));
        return std::find(protocols.begin(), protocols.end(), Atom(XAtom::WinLayer)) != protocols.end();
    }

    // Whether the window manager says it supports a protocol (_NET_SUPPORTED).
    bool Supported(xcb_atom_t protocol) {
        const std::vector<xcb_atom_t> atoms = xcb::Numbers(qt, root, Atom(XAtom::Supported), XCB_ATOM_ATOM, 4096);
        return std::find(atoms.begin(), atoms.end(), protocol) != atoms.end();
    }

    // A window's frame extents, once the window manager has written them.
    std::optional<policy::Frame> FrameExtents(xcb_window_t window) {
        const std::vector<uint32_t> v = xcb::Numbers(qt, window, Atom(XAtom::FrameExtents), XCB_ATOM_CARDINAL, 4);
        if (v.size() < 4) return std::nullopt;
        return policy::Frame{static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                             static_cast<int>(v[3])};  // left, right, top, bottom
    }

    // The window that has the keys: the window manager's active window, or
    // without one the X input focus; 0 when nobody's has them.
    xcb_window_t KeysHolder(bool managed) {
        if (managed) return Value(root, Atom(XAtom::ActiveWindow), XCB_ATOM_WINDOW);
        xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr);
        xcb_window_t focus = r ? r->focus : XCB_NONE;
        std::free(r);
        return focus == root || focus == XCB_INPUT_FOCUS_POINTER_ROOT ? XCB_NONE : focus;
    }

    // The server's time now: a zero-length change of a property of our own
    // window comes back with it. The answer is waited for a short while
    // only (a stopped or lost server must not hold up the program's
    // events); without it the request goes with the current time.
    xcb_timestamp_t ServerTime() {
        if (!side_) return XCB_CURRENT_TIME;
        while (xcb_generic_event_t* late = xcb_poll_for_event(side_)) std::free(late);  // of an earlier request
        xcb_change_property(side_, XCB_PROP_MODE_APPEND, stampWindow_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(side_);
        const auto deadline = std::chrono::steady_clock::now() + kServerTimeLimit;
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(side_)) {
                const bool stamp = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
                const xcb_timestamp_t time = stamp ? reinterpret_cast<xcb_property_notify_event_t*>(e)->time : 0;
                std::free(e);
                if (stamp) return time;
            }
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            if (xcb_connection_has_error(side_) || left <= 0) return XCB_CURRENT_TIME;
            pollfd answer{xcb_get_file_descriptor(side_), POLLIN, 0};
            poll(&answer, 1, static_cast<int>(left));
        }
    }

private:
    static X11Desktop* Make() {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection()) return nullptr;
        auto* desktop = new X11Desktop;  // lives as long as the program
        desktop->qt = x11->connection();
        desktop->root = xcb_setup_roots_iterator(xcb_get_setup(desktop->qt)).data->root;
        desktop->InternAtoms();
        desktop->OpenSide();
        return desktop;
    }

    // Every atom in one round trip: all the requests go before the first
    // answer is waited for.
    void InternAtoms() {
        xcb_intern_atom_cookie_t cookies[kAtomCount];
        for (size_t i = 0; i < kAtomCount; ++i)
            cookies[i] = xcb_intern_atom(qt, 0, static_cast<uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
        for (size_t i = 0; i < kAtomCount; ++i) {
            xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(qt, cookies[i], nullptr);
            atoms_[i] = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(r);
        }
    }

    void OpenSide() {
        side_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(side_)) {
            xcb_disconnect(side_);
            side_ = nullptr;
            return;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(side_)).data;
        stampWindow_ = xcb_generate_id(side_);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(side_, XCB_COPY_FROM_PARENT, stampWindow_, screen->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    }

    xcb_atom_t atoms_[kAtomCount] = {};
    xcb_connection_t* side_ = nullptr;
    xcb_window_t stampWindow_ = 0;
};

// Runs a step once the window is on the screen (a window manager that is
// asked to activate a window it has not shown yet forgets the request, or
// gives the keys to another window when it shows them), or another when the
// window is hidden first.
class WhenExposed : public QObject {
public:
    WhenExposed(QWindow* window, std::function<void()> shown, std::function<void()> hidden)
        : QObject(window), shown_(std::move(shown)), hidden_(std::move(hidden)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* window = static_cast<QWindow*>(watched);
        const bool shown = e->type() == QEvent::Expose && window->isExposed();
        if (shown || e->type() == QEvent::Hide) {
            window->removeEventFilter(this);
            QMetaObject::invokeMethod(window, std::move(shown ? shown_ : hidden_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> shown_;
    std::function<void()> hidden_;
};

// The window the program last asked the keys for.
QPointer<QWidget>& KeysAskedFor() {
    static QPointer<QWidget> window;
    return window;
}

QWidget* WidgetOfWindow(const QWindow* window) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (window && widget->windowHandle() == window) return widget;
    return nullptr;
}

bool OneOfOurs(xcb_window_t window) {
    for (QWindow* ours : QGuiApplication::allWindows())
        if (ours->handle() && ours->winId() == window) return true;
    return false;
}

// The GNOME hints' layers: the normal one, and the one above the panels.
constexpr uint32_t kNormalLayer = 4;
constexpr uint32_t kAbovePanelsLayer = 10;
constexpr const char* kAskedAbovePanels = "cl.askedAbovePanels";

// A window manager that stacks in layers (icewm) puts a full-screen window
// above its panels only while that window itself has the focus, so a panel
// would cover the bottom of a game while one of the game's boxes is up.
// While another window of the program is shown (or about to be), the
// full-screen windows ask for the layer above the panels; a box, their
// transient, stands in their layer and so above them. They ask for the
// normal layer again before the last such window goes (asked after the
// window manager has given them the focus back, it would keep them there,
// below the panels), or when they leave the full-screen state.
void KeepFullScreenAbovePanels(const QWindow* coming, const QWindow* going) {
    X11Desktop* x = X11Desktop::Get();
    if (!x || !x->StacksInLayers()) return;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto fullScreen = [](const QWindow* w) {
        return w->isVisible() && (w->windowStates() & Qt::WindowFullScreen);
    };
    const bool anotherShown =
        coming || std::any_of(windows.begin(), windows.end(), [&](const QWindow* w) {
            return w != going && w->isVisible() && !fullScreen(w) && w->type() != Qt::Popup && w->type() != Qt::ToolTip;
        });
    for (QWindow* window : windows) {
        const bool above = fullScreen(window) && window != coming && anotherShown;
        if (window->property(kAskedAbovePanels).toBool() == above || !window->handle()) continue;
        window->setProperty(kAskedAbovePanels, above);
        x->Ask(static_cast<xcb_window_t>(window->winId()), XAtom::WinLayer,
               {above ? kAbovePanelsLayer : kNormalLayer, XCB_CURRENT_TIME});
    }
    xcb_flush(x->qt);
}

}  // namespace

void ApplyFrameHints(QWidget* window, FrameHints hints) {
    X11Desktop* x = X11Desktop::Get();
    if (!x) return;
    constexpr uint32_t kFunctionsAndDecorations = 1u | 2u;
    const uint32_t motif[5] = {kFunctionsAndDecorations, hints.functions, hints.decorations, 0, 0};
    const xcb_atom_t atom = x->Atom(XAtom::MotifHints);
    xcb_change_property(x->qt, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom, atom, 32, 5,
                        motif);
    xcb_flush(x->qt);
}

void ApplyDesktopRole(QWidget* window, const DesktopRole& role) {
    X11Desktop* x = X11Desktop::Get();
    if (!x) return;
    // The full-screen state goes through the toolkit's window state, which
    // it writes before mapping, asks of the window manager while the window
    // is shown and keeps as the window manager tells it.
    const Qt::WindowStates states = window->windowState();
    const Qt::WindowStates wanted = role.fullScreen ? states | Qt::WindowFullScreen : states & ~Qt::WindowFullScreen;
    if (wanted != states) window->setWindowState(wanted);
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (wanted != states && window->isVisible()) {
        // Asked here too: until the toolkit hears that the window is mapped
        // it only writes the property, which a window manager that has
        // mapped the window does not read again.
        x->Ask(id, XAtom::State, {role.fullScreen ? 1u : 0u, x->Atom(XAtom::StateFullScreen), 0, kByTheApplication});
    }
    if (!window->isVisible()) {
        // The window manager reads the states when it maps the window; the
        // toolkit adds its own to what is written here.
        const xcb_atom_t ours[] = {x->Atom(XAtom::StateSkipTaskbar), x->Atom(XAtom::StateSkipPager),
                                   x->Atom(XAtom::StateFullScreen)};
        std::vector<xcb_atom_t> kept = x->Atoms(id, x->Atom(XAtom::State));
        kept.erase(std::remove_if(
                       kept.begin(), kept.end(),
                       [&](xcb_atom_t a) { return std::find(std::begin(ours), std::end(ours), a) != std::end(ours); }),
                   kept.end());
        if (!role.inTaskBar) kept.insert(kept.end(), {ours[0], ours[1]});
        if (role.fullScreen) kept.push_back(ours[2]);
        xcb_change_property(x->qt, XCB_PROP_MODE_REPLACE, id, x->Atom(XAtom::State), XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(kept.size()), kept.data());
    }
    if (role.inTaskBar) {
        // Task bars caption their entries with the window's icon name.
        const QByteArray utf8 = role.taskBarCaption.toUtf8(), latin1 = role.taskBarCaption.toLatin1();
        xcb_change_property(x->qt, XCB_PROP_MODE_REPLACE, id, x->Atom(XAtom::IconName), x->Atom(XAtom::Utf8String), 8,
                            static_cast<uint32_t>(utf8.size()), utf8.constData());
        xcb_change_property(x->qt, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(latin1.size()), latin1.constData());
    }
    xcb_flush(x->qt);
    // A window about to be shown stands in front of the program's
    // full-screen windows; a full-screen state changed is told too.
    const bool coming = !window->isVisible() && !role.fullScreen;
    KeepFullScreenAbovePanels(coming ? window->windowHandle() : nullptr, nullptr);
}

void LeavesTheScreen(QWidget* window) {
    if (window->windowHandle()) KeepFullScreenAbovePanels(nullptr, window->windowHandle());
}

bool HasTheKeys(QWidget* window) {
    X11Desktop* x = X11Desktop::Get();
    const QWidget* active = QApplication::activeWindow();
    const bool focused = x && window->testAttribute(Qt::WA_WState_Created) &&
                         x->KeysHolder(false) == static_cast<xcb_window_t>(window->winId());
    return policy::HoldsTheKeys({active == window || focused, KeysAskedFor() == window, active && active != window,
                                 QGuiApplication::applicationState() == Qt::ApplicationActive});
}

namespace {
// TakeTheKeys, also when the window is exposed or hidden later.
void AskForTheKeys(QWidget* window, KeysClaim claim) {
    if (!window || !window->isVisible()) return;
    KeysAskedFor() = window;
    X11Desktop* x = X11Desktop::Get();
    if (!x) {
        window->activateWindow();
        return;
    }
    QWindow* handle = window->windowHandle();
    const bool exposed = handle && handle->isExposed();
    const auto id = exposed ? static_cast<xcb_window_t>(window->winId()) : xcb_window_t{XCB_NONE};
    const bool managed = exposed && x->WindowManagerRuns();
    const bool programActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    bool anotherProgramHasThem = false;
    if (exposed && claim == KeysClaim::Program && !programActive) {
        const xcb_window_t holder = x->KeysHolder(managed);
        anotherProgramHasThem = holder != XCB_NONE && !OneOfOurs(holder);
    }
    switch (policy::HowToTakeTheKeys(claim, {exposed, managed, programActive, anotherProgramHasThem})) {
        case policy::KeysWay::WhenExposed:
            if (handle && !handle->findChild<WhenExposed*>(QString(), Qt::FindDirectChildrenOnly)) {
                // Keys owed since a started program ended go to the window's
                // owner when the window itself is hidden before it shows.
                const QPointer<QWidget> later(window);
                const QPointer<QWindow> owner(handle->transientParent());
                new WhenExposed(
                    handle, [later, claim] { AskForTheKeys(later, claim); },
                    [owner, claim] {
                        if (claim == KeysClaim::AfterStartedProgram) AskForTheKeys(WidgetOfWindow(owner), claim);
                    });
            }
            return;
        case policy::KeysWay::WindowManagerDecides: window->activateWindow(); return;
        case policy::KeysWay::AskTheWindowManager: {
            // The time of the latest input the window's program had: the
            // window manager compares it with that of the window with the
            // keys. Without the server's time none is written: a user time
            // of 0 asks the window manager never to give the window the keys.
            const xcb_timestamp_t now = x->ServerTime();
            if (now != XCB_CURRENT_TIME) {
                xcb_window_t timeWindow = x->Value(id, x->Atom(XAtom::UserTimeWindow), XCB_ATOM_WINDOW);
                if (timeWindow == XCB_NONE) timeWindow = id;
                xcb_change_property(x->qt, XCB_PROP_MODE_REPLACE, timeWindow, x->Atom(XAtom::UserTime),
                                    XCB_ATOM_CARDINAL, 32, 1, &now);
            }
            x->Ask(id, XAtom::ActiveWindow, {kByTheApplication, now});
            break;
        }
        case policy::KeysWay::TakeTheInputFocus:
            // A window not on the screen cannot take the focus; the error is
            // ours to drop rather than Qt's to report.
            std::free(xcb_request_check(
                x->qt, xcb_set_input_focus_checked(x->qt, XCB_INPUT_FOCUS_PARENT, id, x->ServerTime())));
            break;
    }
    xcb_flush(x->qt);
}
}  // namespace

void TakeTheKeys(QWidget* window, KeysClaim claim) { AskForTheKeys(window, claim); }

}  // namespace cl::qt

namespace cl::qt {

namespace {
// How long a window manager's letting a window go is waited for before the
// window is mapped again: it comes within milliseconds, but a loaded desktop
// may take a while.
constexpr auto kLetGoLimit = std::chrono::milliseconds(1000);
// How long a frame asked before a main form's first mapping is waited for:
// the boxes placed against the form do without it, and are moved once it
// is told (some window managers list the request and never answer it).
constexpr auto kFrameAnswerLimit = std::chrono::milliseconds(250);
constexpr auto kAnswerPoll = std::chrono::milliseconds(2);

// Polls the server until `done` holds or the limit is reached.
template <class Done>
bool WaitForTheWindowManager(std::chrono::milliseconds limit, Done done) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(kAnswerPoll);
    }
    return true;
}
}  // namespace

std::optional<policy::Frame> FrameBeforeMapping(QWidget* window) {
    X11Desktop* x = X11Desktop::Get();
    if (!x) return std::nullopt;
    if (!x->WindowManagerRuns()) return policy::Frame{};
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (auto frame = x->FrameExtents(id)) return frame;
    if (!x->Supported(x->Atom(XAtom::RequestFrameExtents))) return std::nullopt;
    x->Ask(id, XAtom::RequestFrameExtents, {});
    xcb_flush(x->qt);
    std::optional<policy::Frame> frame;
    WaitForTheWindowManager(kFrameAnswerLimit, [&] { return (frame = x->FrameExtents(id)).has_value(); });
    return frame;
}

namespace {
// The window manager's changes of one property of the program's windows,
// seen before the toolkit handles the event and told after it has.
class PropertyFilter : public QAbstractNativeEventFilter {
public:
    PropertyFilter(xcb_atom_t property, std::function<void(xcb_window_t window, bool deleted)> changed)
        : property_(property), changed_(std::move(changed)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (change->atom != property_) return false;
        const xcb_window_t window = change->window;
        const bool deleted = change->state == XCB_PROPERTY_DELETE;
        QMetaObject::invokeMethod(
            qApp, [this, window, deleted] { changed_(window, deleted); }, Qt::QueuedConnection);
        return false;
    }

private:
    xcb_atom_t property_;
    std::function<void(xcb_window_t, bool)> changed_;
};

// The mappings of the program's windows, told after the toolkit has
// handled them.
class MapFilter : public QAbstractNativeEventFilter {
public:
    explicit MapFilter(std::function<void(xcb_window_t window)> mapped) : mapped_(std::move(mapped)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
        const xcb_window_t window = reinterpret_cast<const xcb_map_notify_event_t*>(e)->window;
        QMetaObject::invokeMethod(
            qApp, [this, window] { mapped_(window); }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(xcb_window_t)> mapped_;
};

// The ICCCM's states in WM_STATE.
constexpr uint32_t kWithdrawnState = 0;
constexpr uint32_t kIconicState = 3;
}  // namespace

void WhenFrameTold(std::function<void(WId window, const policy::Frame& frame)> told) {
    X11Desktop* x = X11Desktop::Get();
    if (!x || !qApp) return;
    // lives as long as the program
    qApp->installNativeEventFilter(
        new PropertyFilter(x->Atom(XAtom::FrameExtents), [x, told = std::move(told)](xcb_window_t window, bool) {
            if (const std::optional<policy::Frame> frame = x->FrameExtents(window)) told(window, *frame);
        }));
}

bool DesktopAnswersStates() {
    X11Desktop* x = X11Desktop::Get();
    return x && x->WindowManagerRuns();
}

// A window the window manager maps is on the screen (the map answers a
// restore, whenever the window manager writes WM_STATE); its WM_STATE
// tells it iconic or withdrawn.
void WhenStateTold(std::function<void(WId window, policy::WindowState state)> told) {
    X11Desktop* x = X11Desktop::Get();
    if (!x || !qApp) return;
    const xcb_atom_t wmState = x->Atom(XAtom::WmState);
    qApp->installNativeEventFilter(new PropertyFilter(wmState, [x, wmState, told](xcb_window_t window, bool deleted) {
        const uint32_t state = deleted ? kWithdrawnState : x->Value(window, wmState, wmState);
        if (state == kIconicState) told(window, policy::WindowState::Minimized);
        if (state == kWithdrawnState) told(window, policy::WindowState::Hidden);
    }));
    qApp->installNativeEventFilter(
        new MapFilter([told](xcb_window_t window) { told(window, policy::WindowState::Normal); }));
}

// A mapped window is asked to be iconic with a message; a withdrawn one
// is unmapped with the synthetic unmap the window manager watches for.
void AskStateAgain(QWidget* window, policy::WindowState state) {
    X11Desktop* x = X11Desktop::Get();
    if (!x || !window->testAttribute(Qt::WA_WState_Created)) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    switch (state) {
        case policy::WindowState::Normal: xcb_map_window(x->qt, id); break;
        case policy::WindowState::Minimized: x->Ask(id, XAtom::WmChangeState, {kIconicState}); break;
        case policy::WindowState::Hidden: {
            xcb_unmap_window(x->qt, id);
            xcb_unmap_notify_event_t unmap{};
            unmap.response_type = XCB_UNMAP_NOTIFY;
            unmap.event = x->root;
            unmap.window = id;
            xcb_send_event(x->qt, 0, x->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&unmap));
            break;
        }
    }
    xcb_flush(x->qt);
}

void PlaceBeforeMapping(QWidget* window, const QRect& frame) {
    X11Desktop* x = X11Desktop::Get();
    if (!x) {
        window->move(frame.topLeft());  // the toolkit's own frame's corner
        return;
    }
    window->setGeometry(frame);
    const auto id = static_cast<xcb_window_t>(window->winId());
    // The frame's corner is the toolkit's last word before the mapping: it
    // then maps with north-west gravity, and the window manager puts the
    // frame there whatever frame it draws.
    window->windowHandle()->setFramePosition(frame.topLeft());
    if (x->WindowManagerRuns()) {
        // A window manager lets a window go by moving it back to the root
        // and then taking its WM_STATE away (or making it Withdrawn).
        const xcb_atom_t state = x->Atom(XAtom::WmState);
        WaitForTheWindowManager(kLetGoLimit, [&] { return x->Value(id, state, XCB_GET_PROPERTY_TYPE_ANY) == 0; });
    }
    const uint32_t place[] = {static_cast<uint32_t>(frame.x()), static_cast<uint32_t>(frame.y()),
                              static_cast<uint32_t>(frame.width()), static_cast<uint32_t>(frame.height())};
    xcb_configure_window(x->qt, id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         place);
    xcb_flush(x->qt);
}

}  // namespace cl::qt
