#include "RealDisplay.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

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

void Pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (condition()) return true;
        Pause(100);
    }
    return condition();
}

// ---- window managers ----------------------------------------------------------

namespace {

struct ManagerInfo {
    WindowManager manager;
    const char* name;
    QStringList command;  // empty: none
};

const std::vector<ManagerInfo>& Managers() {
    static const std::vector<ManagerInfo> managers = {
        {WindowManager::Bare, "bare", {}},
        {WindowManager::Openbox, "openbox", {"openbox"}},
        {WindowManager::Metacity, "metacity", {"metacity", "--replace"}},
    };
    return managers;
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

std::optional<QString> MissingTools(WindowManager manager) {
    QStringList tools = {"Xvfb", "xdotool", "xwininfo", "xprop", "import"};
    if (!InfoOf(manager).command.isEmpty()) tools << InfoOf(manager).command.front();
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty()) return tool + " is not installed";
    return std::nullopt;
}

// ---- the display ------------------------------------------------------------

// The server and the window manager end with the test, even one that is
// killed (at its time-out), so that no server is left holding its display.
Display::Display(int width, int height, WindowManager manager) : width_(width), height_(height), manager_(manager) {
    for (QProcess* process : {&server_, &windowManager_})
        process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

Display::~Display() { Stop(); }

bool Display::Start() {
    // Two servers started on one number at once both fail: the one that
    // loses removes the winner's socket on its way out. So the tests take
    // their numbers one at a time.
    QLockFile choosing(QDir::tempPath() + "/suite_real_display.lock");
    if (!choosing.lock()) return false;
    for (int number = 90; number < 140; ++number) {
        if (DisplayInUse(number)) continue;
        name_ = QString(":%1").arg(number);
        const QString screen = QString("%1x%2x24").arg(width_).arg(height_);
        // Without a window manager the server has no client between two
        // programs, and a server that resets then refuses the next one.
        server_.start("Xvfb", {name_, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
        if (!server_.waitForStarted(3000)) return false;
        // Another test may have taken the number at the same time: the
        // display is ours when its lock names our server.
        const auto ours = [&] { return LockHolder(number) == server_.processId(); };
        if (WaitFor([&] { return ours() || server_.state() == QProcess::NotRunning; }, 5000) && ours() &&
            WaitFor([&] { return Run("xdotool", {"getdisplaygeometry"}).has_value(); }, 5000)) {
            choosing.unlock();
            return StartManager();
        }
        Stop();
    }
    return false;
}

// The manager has taken the screen when the root window names its check window.
bool Display::StartManager() {
    const QStringList command = InfoOf(manager_).command;
    if (command.isEmpty()) return true;
    windowManager_.setProcessEnvironment(Environment());
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());  // metacity warns of every tool window
    windowManager_.start(command.front(), command.mid(1));
    if (!windowManager_.waitForStarted(5000)) return false;
    const bool running = WaitFor(
        [&] {
            const auto root = Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
            return root && root->contains("window id");
        },
        15000);
    Pause(300);
    return running;
}

// Asked to end, the server removes its lock file; a killed one leaves it.
void Display::Stop() {
    for (QProcess* process : {&windowManager_, &server_}) {
        if (process->state() == QProcess::NotRunning) continue;
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
}

// A display is taken while its lock names a live process; the server
// itself clears a lock left by a dead one.
bool Display::DisplayInUse(int number) {
    const qint64 pid = LockHolder(number);
    return pid > 0 && kill(static_cast<pid_t>(pid), 0) == 0;
}

qint64 Display::LockHolder(int number) {
    QFile lock(QString("/tmp/.X%1-lock").arg(number));
    if (!lock.open(QIODevice::ReadOnly)) return 0;
    return lock.readAll().trimmed().toLongLong();
}

std::optional<QByteArray> Display::Run(const QString& tool, const QStringList& args) const {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(tool, args);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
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

QStringList Display::Windows(const QString& title, qint64 pid) const {
    QStringList conditions;
    if (pid > 0) conditions << "--pid" << QString::number(pid);
    return Search(conditions << "--name"
                             << "^" + QRegularExpression::escape(title) + "$");
}

QStringList Display::WindowsOf(qint64 pid) const { return Search({"--pid", QString::number(pid)}); }

QStringList Display::Search(const QStringList& conditions) const {
    const auto ids = Run("xdotool", QStringList{"search", "--all", "--onlyvisible"} + conditions);
    return ids ? QString(*ids).split('\n', Qt::SkipEmptyParts) : QStringList();
}

QString Display::TitleOf(const QString& window) const {
    const auto name = Run("xdotool", {"getwindowname", window});
    return name ? QString(*name).trimmed() : QString();
}

namespace {
int FieldOf(const QByteArray& text, const char* label) {
    const QRegularExpression field(QString(label) + ":\\s*(-?\\d+)");
    const auto match = field.match(QString(text));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}
}  // namespace

// xwininfo gives the client area; _NET_FRAME_EXTENTS (left, right, top,
// bottom) the frame a window manager drew around it.
std::optional<WindowPlace> Display::PlaceOf(const QString& window) const {
    const auto info = Run("xwininfo", {"-id", window});
    if (!info) return std::nullopt;
    WindowPlace place;
    place.client = QRect(FieldOf(*info, "Absolute upper-left X"), FieldOf(*info, "Absolute upper-left Y"),
                         FieldOf(*info, "Width"), FieldOf(*info, "Height"));
    place.frame = place.client.topLeft();
    const auto extents = Run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
    if (extents && extents->contains("=")) {
        const QStringList numbers = QString(extents->mid(extents->indexOf('=') + 1)).split(',');
        if (numbers.size() == 4) place.frame -= QPoint(numbers[0].trimmed().toInt(), numbers[2].trimmed().toInt());
    }
    return place;
}

QStringList Display::ClassOf(const QString& window) const {
    const auto text = Run("xprop", {"-id", window, "WM_CLASS"});
    if (!text || !text->contains("=")) return {};
    QStringList names;
    for (const QString& part : QString(text->mid(text->indexOf('=') + 1)).split(','))
        names << part.trimmed().remove('"');
    return names;
}

QString Display::FocusedWindow() const {
    const auto focused = Run("xdotool", {"getwindowfocus"});
    return focused ? QString(*focused).trimmed() : QString();
}

void Display::ClickAt(int x, int y) const {
    Run("xdotool", {"mousemove", QString::number(x), QString::number(y)});
    Pause(100);
    Run("xdotool", {"click", "1"});
    Pause(200);
}

// A key sent to whatever has the focus could reach a window beneath (the
// launcher, which would act on it once the game has ended).
bool Display::PressKeyIn(const QString& title, const QString& key) const {
    const QStringList ids = Windows(title);
    if (ids.isEmpty()) return false;
    if (!Run("xdotool", {"windowfocus", "--sync", ids.first()})) return false;
    Run("xdotool", {"key", "--clearmodifiers", key});
    Pause(200);
    return true;
}

bool Display::HasTheKeyboard(const QString& title) const {
    const QString focused = FocusedWindow();
    return !focused.isEmpty() && Windows(title).contains(focused);
}

QImage Display::Screenshot() const {
    const auto png = Run("import", {"-display", name_, "-window", "root", "png:-"});
    return png ? QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_RGB32) : QImage();
}

std::optional<QPoint> Display::WindowOrigin(const QString& title) const {
    const QStringList ids = Windows(title);
    if (ids.isEmpty()) return std::nullopt;
    const auto place = PlaceOf(ids.first());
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
