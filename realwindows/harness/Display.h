// The virtual X display of a given size, with or without a window
// manager, and what a pupil sees of a window there. The display reads the
// windows through the harness's own X connection and waits for the X
// events that change what it checks; the pointer and the keys go through
// xdotool.
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "WindowManagers.h"

namespace realx {

// The display numbers the tests may take: "first-last", or one number.
constexpr const char* kDisplayRangeVariable = "SUITE_X_DISPLAYS";
std::optional<std::pair<int, int>> DisplayRange(const QString& text);

using WindowId = uint32_t;

// A shown top-level window as the pupil sees it.
struct WindowPlace {
    QRect client;  // on the screen
    QPoint frame;  // the frame's top left corner (the client's on a bare server)
    bool operator==(const WindowPlace&) const = default;
};

// The ICCCM state a window manager gives a client window.
enum class WindowState { None, Normal, Iconic };
QString NameOf(WindowState state);

class Connection;

class Display {
public:
    Display(int width, int height, WindowManager manager);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The server on a display number it finds free itself (within the
    // range of SUITE_X_DISPLAYS when it is set), and the window manager once
    // it has taken the screen; false when either could not start.
    bool Start();
    void Stop();

    const QString& Name() const { return name_; }
    QSize Size() const { return {width_, height_}; }
    WindowManager Manager() const { return manager_; }

    // Runs a tool against the display; its output, or nothing when it failed.
    std::optional<QByteArray> Run(const QString& tool, const QStringList& args) const;
    // The environment of a program shown on this display (no random seed).
    QProcessEnvironment Environment() const;

    // Waits until the condition holds, looking again after every X event
    // (and now and then, for what the server does not tell).
    bool WaitFor(const std::function<bool()>& condition, int timeoutMs) const;

    // The shown windows of the programs (not the window manager's own, such
    // as a panel), of this title, of any program or of one process.
    std::vector<WindowId> Windows(const QString& title, qint64 pid = 0) const;
    std::vector<WindowId> WindowsOf(qint64 pid) const;
    // The first shown window of this title, once it shows.
    std::optional<WindowId> WaitForWindow(const QString& title, qint64 pid, int timeoutMs) const;
    bool WindowShown(const QString& title) const { return !Windows(title).empty(); }
    QString TitleOf(WindowId window) const;
    std::optional<WindowPlace> PlaceOf(WindowId window) const;
    // Where the pupil sees the window: its place while it and its frame are
    // mapped and the frame holds the whole client area, nothing while a
    // window manager still holds it unmapped or hidden.
    std::optional<WindowPlace> SeenPlaceOf(WindowId window) const;
    // How often the window has been mapped, as far as the events heard so
    // far tell: a window shown again counts once more.
    uint64_t Mappings(WindowId window) const;
    // The window's place once the program and the window manager have
    // answered everything asked before: mapped (and in the Normal state
    // under a window manager), and rounds of answers (the program's to a
    // ping, the manager's to a frame request) that change nothing.
    std::optional<WindowPlace> SettledPlace(WindowId window, int timeoutMs) const;
    // The window's WM_CLASS: instance and class name.
    QStringList ClassOf(WindowId window) const;
    WindowState StateOf(WindowId window) const;
    // Whether the window manager tells the window hidden (_NET_WM_STATE_HIDDEN):
    // minimised, or on no desktop the pupil sees.
    bool Hidden(WindowId window) const;
    // Whether the window (its frame, under a window manager) stands above
    // the other one in the server's stacking order.
    bool StackedAbove(WindowId window, WindowId other) const;
    // Whether a window of the window manager's own (a panel) that overlaps
    // the window stands above it.
    bool PanelOver(WindowId window) const;
    WindowId FocusedWindow() const;

    void ClickAt(int x, int y) const;
    // A key for the window of this title, given the keyboard first.
    bool PressKeyIn(const QString& title, const QString& key) const;
    // A key to whatever has the keyboard.
    void PressKey(const QString& key) const;
    // Whether the window of this title holds the keyboard focus, with no
    // click or focus request from outside: what a pupil who just types has.
    bool HasTheKeyboard(const QString& title) const;
    // As the title bar's button asks (WM_CHANGE_STATE), and as a task bar
    // brings a window back (_NET_ACTIVE_WINDOW).
    void Minimise(WindowId window) const;
    void Activate(WindowId window) const;
    QImage Screenshot() const;
    // The top left of the window's inside on the screen.
    std::optional<QPoint> WindowOrigin(const QString& title, qint64 pid = 0) const;

private:
    bool StartServer();
    // A server on this display (":5"), or on any free one.
    bool StartServerOn(const QStringList& display);
    bool StartManager();
    bool ManagerAnswered(int timeoutMs) const;
    std::optional<QRect> TopWindowArea(WindowId window) const;
    // The root's child that holds the window (its frame, or itself).
    std::optional<WindowId> TopWindowOf(WindowId window) const;

    int width_, height_;
    WindowManager manager_;
    QProcess server_;
    QProcess windowManager_;
    qint64 managerGroup_ = 0;     // the window manager's process group, while it runs
    QTemporaryDir managerFiles_;  // a window manager's own settings
    QString name_;
    std::unique_ptr<Connection> x_;
    bool answersFrameRequests_ = false;
};

}  // namespace realx
