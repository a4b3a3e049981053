#include "RealDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <array>
#include <map>
#include <set>

#include "Runtime.h"

namespace realx {

void Check(bool ok, const QString& what) {
    if (!ok) throw Failure{what};
}

void Say(const QString& text) {
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

int Skip(const QString& why) {
    Say("skipped: " + why);
    return kSkip;
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (condition()) return true;
        QThread::msleep(100);
    }
    return condition();
}

// ---- window managers ----------------------------------------------------------

namespace {

struct ManagerInfo {
    WindowManager manager;
    const char* name;
    QStringList command;  // empty: none; "%files" stands for a folder of its own settings
    const char* tool;     // the program that must be installed
    // It lists _NET_REQUEST_FRAME_EXTENTS among what it supports, but
    // never answers one (fluxbox).
    bool leavesFrameRequestsUnanswered = false;
};

const std::vector<ManagerInfo>& Managers() {
    static const std::vector<ManagerInfo> managers = {
        {WindowManager::Bare, "bare", {}, nullptr},
        {WindowManager::Openbox, "openbox", {"openbox"}, "openbox"},
        {WindowManager::Metacity, "metacity", {"metacity", "--replace"}, "metacity"},
        // With its task bar, the panel of a light desktop.
        {WindowManager::Icewm, "icewm", {"icewm"}, "icewm"},
        // With its toolbar; without a wallpaper of its own, whose setter
        // would show a box of its own on a bare server.
        {WindowManager::Fluxbox, "fluxbox", {"fluxbox", "-rc", "%files/init"}, "fluxbox", true},
        // Both read their settings over D-Bus.
        {WindowManager::Xfwm4, "xfwm4", {"dbus-run-session", "xfwm4"}, "xfwm4"},
        {WindowManager::Kwin, "kwin_x11", {"dbus-run-session", "kwin_x11", "--replace"}, "kwin_x11"},
    };
    return managers;
}

// The settings a window manager's command names.
bool WriteManagerFiles(WindowManager manager, const QString& folder) {
    if (manager != WindowManager::Fluxbox) return true;
    QFile init(folder + "/init"), overlay(folder + "/overlay");
    if (!init.open(QIODevice::WriteOnly) || !overlay.open(QIODevice::WriteOnly)) return false;
    init.write(("session.styleOverlay: " + folder + "/overlay\n").toUtf8());
    overlay.write("background: none\n");
    return true;
}

const ManagerInfo& InfoOf(WindowManager manager) {
    for (const ManagerInfo& info : Managers())
        if (info.manager == manager) return info;
    return Managers().front();
}

}  // namespace

std::optional<WindowManager> WindowManagerNamed(const QString& name) {
    for (const ManagerInfo& info : Managers())
        if (name == info.name) return info.manager;
    return std::nullopt;
}

QString NameOf(WindowManager manager) { return InfoOf(manager).name; }

QString ManagerNames() {
    QStringList names;
    for (const ManagerInfo& info : Managers()) names << info.name;
    return names.join('|');
}

std::optional<QString> MissingTools(WindowManager manager) {
    QStringList tools = {"Xvfb", "xdotool"};
    if (InfoOf(manager).tool) tools << InfoOf(manager).tool;
    if (!InfoOf(manager).command.isEmpty()) tools << InfoOf(manager).command.front();
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty()) return tool + " is not installed";
    return std::nullopt;
}

QString NameOf(WindowState state) {
    switch (state) {
        case WindowState::Normal: return "Normal";
        case WindowState::Iconic: return "Iconic";
        case WindowState::None: break;
    }
    return "not managed";
}

// ---- the harness's own X connection -----------------------------------------

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// ICCCM's WM_STATE values.
constexpr uint32_t kNormalState = 1, kIconicState = 3;

constexpr uint32_t kWatched =
    XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
// How often a wait looks again without an X event: for what the server
// does not tell (a process that ended, a picture drawn).
constexpr int kLookAgainMs = 200;

}  // namespace

// Every window of the display is watched for its structure and properties:
// the root, and each window as it is created.
class Connection {
public:
    static std::unique_ptr<Connection> Open(const QString& name) {
        xcb_connection_t* c = xcb_connect(qPrintable(name), nullptr);
        if (!c || xcb_connection_has_error(c)) {
            if (c) xcb_disconnect(c);
            return nullptr;
        }
        return std::unique_ptr<Connection>(new Connection(c));
    }
    ~Connection() { xcb_disconnect(c_); }

    xcb_connection_t* Raw() const { return c_; }
    xcb_window_t Root() const { return root_; }
    const xcb_screen_t& Screen() const { return *screen_; }

    xcb_atom_t Atom(const char* name) {
        const auto known = atoms_.find(name);
        if (known != atoms_.end()) return known->second;
        auto reply = Own(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        atoms_[name] = atom;
        return atom;
    }

    QByteArray Property(xcb_window_t window, xcb_atom_t property, uint8_t* format = nullptr) const {
        auto reply = Own(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16), nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE) return {};
        if (format) *format = reply->format;
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    std::vector<uint32_t> Numbers(xcb_window_t window, xcb_atom_t property) const {
        uint8_t format = 0;
        const QByteArray bytes = Property(window, property, &format);
        std::vector<uint32_t> numbers(format == 32 ? bytes.size() / 4 : 0);
        if (!numbers.empty()) std::memcpy(numbers.data(), bytes.constData(), numbers.size() * 4);
        return numbers;
    }

    void Watch(xcb_window_t window) { xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &kWatched); }

    void Send(xcb_window_t to, uint32_t mask, xcb_window_t about, xcb_atom_t type, std::array<uint32_t, 5> data) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = about;
        message.type = type;
        std::copy(data.begin(), data.end(), message.data.data32);
        xcb_send_event(c_, 0, to, mask, reinterpret_cast<const char*>(&message));
        xcb_flush(c_);
    }

    // Handles the events that came, waiting up to the time for one; the
    // number handled.
    int Pump(int ms) {
        int handled = Drain();
        if (handled > 0 || ms <= 0) return handled;
        pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
        poll(&fd, 1, ms);
        return Drain();
    }

    // Counts of what was heard, for the waits.
    uint64_t EventsAbout(const std::set<xcb_window_t>& windows) const {
        uint64_t count = 0;
        for (xcb_window_t w : windows) {
            const auto found = eventsAbout_.find(w);
            if (found != eventsAbout_.end()) count += found->second;
        }
        return count;
    }
    uint64_t Mappings(xcb_window_t window) const {
        const auto found = mappings_.find(window);
        return found == mappings_.end() ? 0 : found->second;
    }
    bool PingAnswered(uint32_t token) const { return pings_.count(token) > 0; }
    uint64_t FrameAnswers() const { return frameAnswers_; }
    xcb_window_t Probe() const { return probe_; }
    uint32_t NextToken() { return ++token_; }

private:
    explicit Connection(xcb_connection_t* c) : c_(c) {
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        root_ = screen_->root;
        Watch(root_);
    }

public:
    // A window of the harness's own that the window manager is asked
    // about: its answer comes after everything asked of it before. Made
    // once the manager runs (openbox does not answer for a window that was
    // there before it).
    void MakeProbe() {
        probe_ = xcb_generate_id(c_);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe_, root_, -100, -100, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen_->root_visual, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }

private:
    int Drain() {
        int handled = 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
            Handle(event);
            std::free(event);
            ++handled;
        }
        return handled;
    }

    void Handle(const xcb_generic_event_t* event) {
        switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
                Watch(e->window);
                xcb_flush(c_);
                ++eventsAbout_[e->parent];
                break;
            }
            case XCB_CONFIGURE_NOTIFY:
                ++eventsAbout_[reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window];
                break;
            case XCB_MAP_NOTIFY: {
                const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                ++eventsAbout_[e->window];
                if (e->event == e->window) ++mappings_[e->window];  // once, not again as its parent's
                break;
            }
            case XCB_UNMAP_NOTIFY:
                ++eventsAbout_[reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window];
                break;
            case XCB_REPARENT_NOTIFY:
                ++eventsAbout_[reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window];
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (e->window == probe_ && e->state == XCB_PROPERTY_NEW_VALUE && e->atom == Atom("_NET_FRAME_EXTENTS"))
                    ++frameAnswers_;
                ++eventsAbout_[e->window];
                break;
            }
            case XCB_CLIENT_MESSAGE: {
                // A program's answer to a ping comes back to the root.
                const auto* e = reinterpret_cast<const xcb_client_message_event_t*>(event);
                if (e->window == root_ && e->format == 32 && e->data.data32[0] == Atom("_NET_WM_PING"))
                    pings_.insert(e->data.data32[1]);
                break;
            }
            default: break;  // errors about windows gone meanwhile, and the rest
        }
    }

    xcb_connection_t* c_;
    xcb_screen_t* screen_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t probe_ = XCB_NONE;
    std::map<std::string, xcb_atom_t> atoms_;
    std::map<xcb_window_t, uint64_t> eventsAbout_;
    std::map<xcb_window_t, uint64_t> mappings_;
    std::set<uint32_t> pings_;
    uint64_t frameAnswers_ = 0;
    uint32_t token_ = 0;
};

// ---- the display ------------------------------------------------------------

// The server and the window manager end with the test, even one that is
// killed (at its time-out), so that no server is left holding its display.
Display::Display(int width, int height, WindowManager manager) : width_(width), height_(height), manager_(manager) {
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The window manager and every process it starts form a group of their
    // own, which ends with the display.
    windowManager_.setChildProcessModifier([] {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setpgid(0, 0);
    });
}

Display::~Display() { Stop(); }

bool Display::Start() { return StartServer() && StartManager(); }

// The server takes the first display number that no other server holds
// (-displayfd), so that tests and other X servers on one machine never
// collide, and writes it once it takes connections.
bool Display::StartServer() {
    const QString screen = QString("%1x%2x24").arg(width_).arg(height_);
    // Without a window manager the server has no client between two
    // programs, and a server that resets then refuses the next one.
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    if (!server_.waitForStarted(10000)) return false;
    QByteArray said;
    while (!said.contains('\n') && server_.waitForReadyRead(60000)) said += server_.readAllStandardOutput();
    bool isNumber = false;
    const int number = said.trimmed().toInt(&isNumber);
    if (!isNumber) return false;
    name_ = QString(":%1").arg(number);
    x_ = Connection::Open(name_);
    return x_ != nullptr;
}

// The manager has taken the screen when the root names its check window,
// and is at work once it answers a request.
bool Display::StartManager() {
    QStringList command = InfoOf(manager_).command;
    if (command.isEmpty()) return true;
    if (!managerFiles_.isValid() || !WriteManagerFiles(manager_, managerFiles_.path())) return false;
    command.replaceInStrings("%files", managerFiles_.path());
    windowManager_.setProcessEnvironment(Environment());
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());  // metacity warns of every tool window
    windowManager_.start(command.front(), command.mid(1));
    if (!windowManager_.waitForStarted(10000)) return false;
    managerGroup_ = windowManager_.processId();
    const xcb_atom_t check = x_->Atom("_NET_SUPPORTING_WM_CHECK");
    if (!WaitFor([&] { return !x_->Numbers(x_->Root(), check).empty(); }, 60000)) return false;
    x_->MakeProbe();
    const std::vector<uint32_t> supported = x_->Numbers(x_->Root(), x_->Atom("_NET_SUPPORTED"));
    answersFrameRequests_ =
        !InfoOf(manager_).leavesFrameRequestsUnanswered &&
        std::find(supported.begin(), supported.end(), x_->Atom("_NET_REQUEST_FRAME_EXTENTS")) != supported.end();
    return ManagerAnswered(60000);
}

// The window manager answers a request for the frame of the harness's own
// window after whatever was asked of it before. The request is made again
// while no answer comes: openbox drops one that comes while it starts.
bool Display::ManagerAnswered(int timeoutMs) const {
    if (!answersFrameRequests_) return true;
    QElapsedTimer clock;
    clock.start();
    const uint64_t answers = x_->FrameAnswers();
    do {
        xcb_delete_property(x_->Raw(), x_->Probe(), x_->Atom("_NET_FRAME_EXTENTS"));
        x_->Send(x_->Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, x_->Probe(),
                 x_->Atom("_NET_REQUEST_FRAME_EXTENTS"), {});
        if (WaitFor([&] { return x_->FrameAnswers() > answers; }, 1000)) return true;
    } while (clock.elapsed() < timeoutMs);
    return false;
}

// The window manager's whole group is killed before the server ends: a
// window manager that outlives its server may restart itself (kwin_x11
// crashes when its connection breaks, and its crash handler starts it again
// a second later), and then takes over the next server that gets the same
// display number. Asked to end, the server removes its lock file; a killed
// one leaves it.
void Display::Stop() {
    x_.reset();
    if (managerGroup_ > 0) kill(-static_cast<pid_t>(managerGroup_), SIGKILL);
    managerGroup_ = 0;
    windowManager_.waitForFinished(5000);
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}

std::optional<QByteArray> Display::Run(const QString& tool, const QStringList& args) const {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

QProcessEnvironment Display::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", name_);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove(cl::RandomSeedVariable);
    return env;
}

bool Display::WaitFor(const std::function<bool()>& condition, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (condition()) return true;
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) return false;
        x_->Pump(static_cast<int>(std::min<qint64>(left, kLookAgainMs)));
    }
}

// ---- reading the windows -------------------------------------------------------

namespace {

std::vector<xcb_window_t> ChildrenOf(xcb_connection_t* c, xcb_window_t window) {
    auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

bool Viewable(xcb_connection_t* c, xcb_window_t window) {
    auto attributes = Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

}  // namespace

// A program's top-level window names its process (_NET_WM_PID) and its
// class; the window manager's frames do not, and its own windows (a panel)
// name the manager's process.
std::vector<WindowId> Display::WindowsOf(qint64 pid) const {
    std::vector<WindowId> found;
    const xcb_atom_t pidAtom = x_->Atom("_NET_WM_PID");
    const qint64 managerPid = windowManager_.processId();
    std::vector<xcb_window_t> open = {x_->Root()};
    // A client is a child of the root, or of the frame a window manager put it in.
    for (int depth = 0; depth < 4 && !open.empty(); ++depth) {
        std::vector<xcb_window_t> next;
        for (xcb_window_t parent : open)
            for (xcb_window_t window : ChildrenOf(x_->Raw(), parent)) {
                const std::vector<uint32_t> owner = x_->Numbers(window, pidAtom);
                if (owner.empty()) {
                    next.push_back(window);
                    continue;
                }
                if (owner.front() == managerPid || (pid > 0 && owner.front() != pid)) continue;
                if (!x_->Property(window, XCB_ATOM_WM_CLASS).isEmpty() && Viewable(x_->Raw(), window))
                    found.push_back(window);
            }
        open = std::move(next);
    }
    return found;
}

std::vector<WindowId> Display::Windows(const QString& title, qint64 pid) const {
    std::vector<WindowId> named;
    for (WindowId window : WindowsOf(pid))
        if (TitleOf(window) == title) named.push_back(window);
    return named;
}

std::optional<WindowId> Display::WaitForWindow(const QString& title, qint64 pid, int timeoutMs) const {
    std::vector<WindowId> ids;
    if (!WaitFor([&] { return !(ids = Windows(title, pid)).empty(); }, timeoutMs)) return std::nullopt;
    return ids.front();
}

QString Display::TitleOf(WindowId window) const {
    const QByteArray utf8 = x_->Property(window, x_->Atom("_NET_WM_NAME"));
    if (!utf8.isEmpty()) return QString::fromUtf8(utf8);
    return QString::fromLatin1(x_->Property(window, XCB_ATOM_WM_NAME));
}

// The client area's place on the screen; _NET_FRAME_EXTENTS (left, right,
// top, bottom) the frame a window manager drew around it.
std::optional<WindowPlace> Display::PlaceOf(WindowId window) const {
    xcb_connection_t* c = x_->Raw();
    auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    auto origin =
        Own(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, x_->Root(), 0, 0), nullptr));
    if (!geometry || !origin) return std::nullopt;
    WindowPlace place;
    place.client = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    place.frame = place.client.topLeft();
    const std::vector<uint32_t> extents = x_->Numbers(window, x_->Atom("_NET_FRAME_EXTENTS"));
    if (extents.size() == 4) place.frame -= QPoint(static_cast<int>(extents[0]), static_cast<int>(extents[2]));
    return place;
}

std::optional<WindowPlace> Display::SeenPlaceOf(WindowId window) const {
    if (!Viewable(x_->Raw(), window)) return std::nullopt;
    const std::optional<WindowPlace> place = PlaceOf(window);
    const std::optional<QRect> holder = TopWindowArea(window);
    // A frame that does not hold the whole client area yet hides it (kwin
    // maps a new frame at (0, 0), 1 x 1, before it moves and sizes it).
    if (!place || !holder || !holder->contains(place->client)) return std::nullopt;
    return place;
}

// The area of the root's child that holds the window (its frame, or the
// window itself on a bare server).
std::optional<QRect> Display::TopWindowArea(WindowId window) const {
    xcb_connection_t* c = x_->Raw();
    xcb_window_t top = window;
    for (;;) {
        auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree || tree->parent == XCB_NONE) return std::nullopt;
        if (tree->parent == x_->Root()) break;
        top = tree->parent;
    }
    auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
    if (!geometry) return std::nullopt;
    const int border = geometry->border_width;  // outside the area, which starts past it (fluxbox draws one)
    return QRect(geometry->x + border, geometry->y + border, geometry->width, geometry->height);
}

uint64_t Display::Mappings(WindowId window) const {
    x_->Pump(0);
    return x_->Mappings(window);
}

std::optional<WindowPlace> Display::SettledPlace(WindowId window, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    const auto left = [&] { return static_cast<int>(std::max<qint64>(0, timeoutMs - clock.elapsed())); };
    const bool managed = manager_ != WindowManager::Bare;
    // Under a window manager, once it has taken the window (metacity tells
    // no frame of a window without one).
    const auto shown = [&] {
        return Viewable(x_->Raw(), window) && (!managed || StateOf(window) == WindowState::Normal);
    };
    if (!WaitFor(shown, timeoutMs)) return Viewable(x_->Raw(), window) ? PlaceOf(window) : std::nullopt;
    // The window and the frames around it.
    std::set<xcb_window_t> around = {window};
    for (xcb_window_t w = window;;) {
        auto tree = Own(xcb_query_tree_reply(x_->Raw(), xcb_query_tree(x_->Raw(), w), nullptr));
        if (!tree || tree->parent == x_->Root() || tree->parent == XCB_NONE) break;
        around.insert(w = tree->parent);
    }
    const std::vector<uint32_t> protocols = x_->Numbers(window, x_->Atom("WM_PROTOCOLS"));
    const bool pings = std::find(protocols.begin(), protocols.end(), x_->Atom("_NET_WM_PING")) != protocols.end();
    std::optional<WindowPlace> place = PlaceOf(window);
    // The program answers a ping as it reads it, and may act on what it
    // read before only later in its event loop (a queued placement, then
    // the window manager's answer to it): a few rounds in a row change
    // nothing before the window counts as settled.
    constexpr int kStillRounds = 3;
    int still = 0;
    while (left() > 0 && still < kStillRounds) {
        const uint64_t heard = x_->EventsAbout(around);
        if (pings) {
            const uint32_t token = x_->NextToken();
            x_->Send(window, XCB_EVENT_MASK_NO_EVENT, window, x_->Atom("WM_PROTOCOLS"),
                     {x_->Atom("_NET_WM_PING"), token, window, 0, 0});
            if (!WaitFor([&] { return x_->PingAnswered(token); }, left())) break;
        }
        if (managed && !ManagerAnswered(left())) break;
        const std::optional<WindowPlace> now = PlaceOf(window);
        x_->Pump(0);
        still = now == place && x_->EventsAbout(around) == heard ? still + 1 : 0;
        place = now;
        if (!place) break;
    }
    return place;
}

// The root's children are in stacking order, bottom first; a panel is one
// of them, or holds a window, that names the window manager's process.
bool Display::PanelOver(WindowId window) const {
    xcb_connection_t* c = x_->Raw();
    const qint64 managerPid = windowManager_.processId();
    const std::optional<WindowPlace> place = PlaceOf(window);
    if (managerPid <= 0 || !place) return false;
    xcb_window_t top = window;  // the root's child that holds the window
    for (;;) {
        auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree || tree->parent == XCB_NONE) return false;
        if (tree->parent == x_->Root()) break;
        top = tree->parent;
    }
    const auto namesTheManager = [&](xcb_window_t w) {
        const std::vector<uint32_t> pid = x_->Numbers(w, x_->Atom("_NET_WM_PID"));
        return !pid.empty() && pid.front() == managerPid;
    };
    const std::vector<xcb_window_t> stack = ChildrenOf(c, x_->Root());
    for (auto above = std::find(stack.begin(), stack.end(), top); above != stack.end(); ++above) {
        if (*above == top || !Viewable(c, *above)) continue;
        auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, *above), nullptr));
        if (!geometry || !place->client.intersects(QRect(geometry->x, geometry->y, geometry->width, geometry->height)))
            continue;
        std::vector<xcb_window_t> open = {*above};
        for (int depth = 0; depth < 3 && !open.empty(); ++depth) {
            std::vector<xcb_window_t> next;
            for (xcb_window_t w : open) {
                if (namesTheManager(w)) return true;
                for (xcb_window_t child : ChildrenOf(c, w)) next.push_back(child);
            }
            open = std::move(next);
        }
    }
    return false;
}

QStringList Display::ClassOf(WindowId window) const {
    QStringList names;
    for (const QByteArray& part : x_->Property(window, XCB_ATOM_WM_CLASS).split('\0'))
        if (!part.isEmpty()) names << QString::fromLatin1(part);
    return names;
}

WindowState Display::StateOf(WindowId window) const {
    const std::vector<uint32_t> state = x_->Numbers(window, x_->Atom("WM_STATE"));
    if (state.empty()) return WindowState::None;
    return state.front() == kIconicState   ? WindowState::Iconic
           : state.front() == kNormalState ? WindowState::Normal
                                           : WindowState::None;
}

WindowId Display::FocusedWindow() const {
    auto focus = Own(xcb_get_input_focus_reply(x_->Raw(), xcb_get_input_focus(x_->Raw()), nullptr));
    return focus ? focus->focus : XCB_NONE;
}

// ---- what the pupil does ---------------------------------------------------------

void Display::ClickAt(int x, int y) const {
    Run("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"});
}

// A key sent to whatever has the focus could reach a window beneath (the
// launcher, which would act on it once the game has ended).
bool Display::PressKeyIn(const QString& title, const QString& key) const {
    const std::vector<WindowId> ids = Windows(title);
    if (ids.empty()) return false;
    return Run("xdotool", {"windowfocus", "--sync", QString::number(ids.front()), "key", "--clearmodifiers", key})
        .has_value();
}

void Display::PressKey(const QString& key) const { Run("xdotool", {"key", "--clearmodifiers", key}); }

bool Display::HasTheKeyboard(const QString& title) const {
    const WindowId focused = FocusedWindow();
    const std::vector<WindowId> ids = Windows(title);
    return focused != XCB_NONE && std::find(ids.begin(), ids.end(), focused) != ids.end();
}

void Display::Minimise(WindowId window) const {
    x_->Send(x_->Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window,
             x_->Atom("WM_CHANGE_STATE"), {kIconicState, 0, 0, 0, 0});
}

void Display::Activate(WindowId window) const {
    constexpr uint32_t kFromAPager = 2;
    x_->Send(x_->Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window,
             x_->Atom("_NET_ACTIVE_WINDOW"), {kFromAPager, XCB_CURRENT_TIME, 0, 0, 0});
}

// The root's pixels as the server holds them (24-bit depth, 32 bits a pixel).
QImage Display::Screenshot() const {
    xcb_connection_t* c = x_->Raw();
    auto image =
        Own(xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, x_->Root(), 0, 0,
                                              static_cast<uint16_t>(width_), static_cast<uint16_t>(height_), ~0u),
                                nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < width_ * height_ * 4) return QImage();
    return QImage(xcb_get_image_data(image.get()), width_, height_, width_ * 4, QImage::Format_RGB32).copy();
}

std::optional<QPoint> Display::WindowOrigin(const QString& title, qint64 pid) const {
    const std::vector<WindowId> ids = Windows(title, pid);
    if (ids.empty()) return std::nullopt;
    const auto place = PlaceOf(ids.front());
    if (!place) return std::nullopt;
    return place->client.topLeft();
}

// ---- files and processes -------------------------------------------------------

bool CopyTree(const QString& from, const QString& to) {
    QDir source(from);
    if (!QDir().mkpath(to)) return false;
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + "/" + entry.fileName();
        if (entry.isDir() ? !CopyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target)) return false;
    }
    return true;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<qint64> ChildOf(qint64 parent) {
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid) continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after ")".
        const QByteArray stat = ReadFile("/proc/" + entry + "/stat");
        const int close = stat.lastIndexOf(')');
        if (close < 0) continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == parent) return pid;
    }
    return std::nullopt;
}

QStringList CommandLineOf(qint64 pid) {
    QStringList words;
    for (const QByteArray& word : ReadFile(QString("/proc/%1/cmdline").arg(pid)).split('\0'))
        words << QString::fromLocal8Bit(word);
    if (!words.isEmpty() && words.last().isEmpty()) words.removeLast();
    return words;
}

QString FolderOf(qint64 pid) { return QFile::symLinkTarget(QString("/proc/%1/cwd").arg(pid)); }

}  // namespace realx
