#include "Display.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <algorithm>
#include <set>

#include "Checks.h"
#include "Runtime.h"
#include "XConnection.h"

namespace realx {

namespace {

// How often a wait looks again without an X event: for what the server
// does not tell (a process that ended, a picture drawn).
constexpr int kLookAgainMs = 200;

}  // namespace

QString NameOf(WindowState state) {
    switch (state) {
        case WindowState::Normal: return "Normal";
        case WindowState::Iconic: return "Iconic";
        case WindowState::None: break;
    }
    return "not managed";
}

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
// collide, and writes it once it takes connections. Where the tests must
// keep to some numbers (other servers of the machine come and go),
// SUITE_X_DISPLAYS names a range ("100-199"): each number is tried in turn,
// and a server whose number is held ends at once.
bool Display::StartServer() {
    const QString range = qEnvironmentVariable(kDisplayRangeVariable);
    if (range.isEmpty()) return StartServerOn({});
    const auto numbers = DisplayRange(range);
    if (!numbers) {
        Say(QString("%1 is \"%2\", not a range of display numbers such as \"100-199\"")
                .arg(kDisplayRangeVariable, range));
        return false;
    }
    for (int number = numbers->first; number <= numbers->second; ++number)
        if (StartServerOn({":" + QString::number(number)})) return true;
    Say(QString("every display of %1=%2 is taken").arg(kDisplayRangeVariable, range));
    return false;
}

bool Display::StartServerOn(const QStringList& display) {
    const QString screen = QString("%1x%2x24").arg(width_).arg(height_);
    // Without a window manager the server has no client between two
    // programs, and a server that resets then refuses the next one.
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start("Xvfb",
                  display + QStringList{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    if (!server_.waitForStarted(10000)) return false;
    QByteArray said;
    while (!said.contains('\n') && server_.waitForReadyRead(60000)) said += server_.readAllStandardOutput();
    bool isNumber = false;
    const int number = said.trimmed().toInt(&isNumber);
    if (!isNumber) {
        server_.kill();
        server_.waitForFinished(5000);
        return false;
    }
    name_ = QString(":%1").arg(number);
    x_ = Connection::Open(name_);
    return x_ != nullptr;
}

std::optional<std::pair<int, int>> DisplayRange(const QString& text) {
    const QStringList ends = text.split('-');
    bool firstOk = false, lastOk = false;
    const int first = ends.value(0).trimmed().toInt(&firstOk);
    const int last = ends.size() == 2 ? ends[1].trimmed().toInt(&lastOk) : first;
    if (!firstOk || (ends.size() == 2 && !lastOk) || ends.size() > 2 || first < 0 || last < first) return std::nullopt;
    return std::pair(first, last);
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

std::optional<WindowId> Display::TopWindowOf(WindowId window) const {
    xcb_connection_t* c = x_->Raw();
    xcb_window_t top = window;
    for (;;) {
        auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree || tree->parent == XCB_NONE) return std::nullopt;
        if (tree->parent == x_->Root()) return top;
        top = tree->parent;
    }
}

// The area of the root's child that holds the window (its frame, or the
// window itself on a bare server).
std::optional<QRect> Display::TopWindowArea(WindowId window) const {
    xcb_connection_t* c = x_->Raw();
    const std::optional<WindowId> top = TopWindowOf(window);
    if (!top) return std::nullopt;
    auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, *top), nullptr));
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
    const std::optional<WindowId> holder = TopWindowOf(window);
    if (managerPid <= 0 || !place || !holder) return false;
    const xcb_window_t top = *holder;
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

bool Display::Hidden(WindowId window) const {
    const std::vector<uint32_t> states = x_->Numbers(window, x_->Atom("_NET_WM_STATE"));
    return std::find(states.begin(), states.end(), x_->Atom("_NET_WM_STATE_HIDDEN")) != states.end();
}

// The root's children are in stacking order, bottom first.
bool Display::StackedAbove(WindowId window, WindowId other) const {
    const std::optional<WindowId> top = TopWindowOf(window), otherTop = TopWindowOf(other);
    if (!top || !otherTop) return false;
    const std::vector<xcb_window_t> stack = ChildrenOf(x_->Raw(), x_->Root());
    const auto at = std::find(stack.begin(), stack.end(), *top);
    return at != stack.end() && std::find(stack.begin(), at, *otherTop) != at;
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

}  // namespace realx
