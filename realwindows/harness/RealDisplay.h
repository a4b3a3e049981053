// What the real-window tests share: a virtual X display of a given size,
// with or without a window manager, and what a pupil sees of a window there,
// read through the X tools (xdotool, xwininfo, xprop).
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace realx {

constexpr int kPass = 0, kFail = 1, kSkip = 77;

struct Failure {
    QString what;
};

void Check(bool ok, const QString& what);
void Say(const QString& text);
// Says why and gives the exit code of a skipped test.
int Skip(const QString& why);
void Pause(int ms);
// Polls until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

// The window managers the tests run under; "bare" is an X server alone.
enum class WindowManager { Bare, Openbox, Metacity };
std::optional<WindowManager> WindowManagerNamed(const QString& name);
QString NameOf(WindowManager manager);
// Why the tools for this window manager are not installed, or nothing.
std::optional<QString> MissingTools(WindowManager manager);

// A shown top-level window as the pupil sees it.
struct WindowPlace {
    QRect client;  // on the screen
    QPoint frame;  // the frame's top left corner (the client's on a bare server)
};

class Display {
public:
    Display(int width, int height, WindowManager manager);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The server on the first free display number, and the window manager
    // once it has taken the screen; false when either could not start.
    bool Start();
    void Stop();

    const QString& Name() const { return name_; }
    QSize Size() const { return {width_, height_}; }
    WindowManager Manager() const { return manager_; }

    // Runs a tool against the display; its output, or nothing when it failed.
    std::optional<QByteArray> Run(const QString& tool, const QStringList& args) const;
    // The environment of a program shown on this display (no random seed).
    QProcessEnvironment Environment() const;

    // The shown windows of this title, of any program or of one process.
    QStringList Windows(const QString& title, qint64 pid = 0) const;
    QStringList WindowsOf(qint64 pid) const;
    QString TitleOf(const QString& window) const;
    bool WindowShown(const QString& title) const { return !Windows(title).isEmpty(); }
    std::optional<WindowPlace> PlaceOf(const QString& window) const;
    // The window's WM_CLASS: instance and class name.
    QStringList ClassOf(const QString& window) const;
    QString FocusedWindow() const;

    void ClickAt(int x, int y) const;
    // A key for the window of this title, given the keyboard first.
    bool PressKeyIn(const QString& title, const QString& key) const;
    // Whether the window of this title holds the keyboard focus, with no
    // click or focus request from outside: what a pupil who just types has.
    bool HasTheKeyboard(const QString& title) const;
    QImage Screenshot() const;
    // The top left of the window's inside on the screen.
    std::optional<QPoint> WindowOrigin(const QString& title) const;

private:
    bool StartManager();
    QStringList Search(const QStringList& conditions) const;
    static bool DisplayInUse(int number);
    static qint64 LockHolder(int number);  // the server's process, 0 for none

    int width_, height_;
    WindowManager manager_;
    QProcess server_;
    QProcess windowManager_;
    QString name_;
};

// ---- files and processes -----------------------------------------------------

bool CopyTree(const QString& from, const QString& to);
QByteArray ReadFile(const QString& path);
// The first child process of a process, from /proc.
std::optional<qint64> ChildOf(qint64 parent);
QStringList CommandLineOf(qint64 pid);
QString FolderOf(qint64 pid);

}  // namespace realx
