// The window managers the tests run under, how each is started, and what
// it must have installed.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace realx {

// The window managers the tests run under; "bare" is an X server alone.
// CI runs the first four; the others are for trials by hand (their
// packages and D-Bus sessions are heavy for a test run).
enum class WindowManager { Bare, Openbox, Metacity, Icewm, Fluxbox, Xfwm4, Kwin };
std::optional<WindowManager> WindowManagerNamed(const QString& name);
QString NameOf(WindowManager manager);
// The names of all of them, for a usage text.
QString ManagerNames();
// Why the tools for this window manager are not installed, or nothing.
std::optional<QString> MissingTools(WindowManager manager);

struct ManagerInfo {
    WindowManager manager;
    const char* name;
    QStringList command;  // empty: none; "%files" stands for a folder of its own settings
    const char* tool;     // the program that must be installed
    // It lists _NET_REQUEST_FRAME_EXTENTS among what it supports, but
    // never answers one (fluxbox).
    bool leavesFrameRequestsUnanswered = false;
};
const ManagerInfo& InfoOf(WindowManager manager);
// The settings a window manager's command names, written into the folder.
bool WriteManagerFiles(WindowManager manager, const QString& folder);

}  // namespace realx
