/*
 * Keeps one table of window managers, giving each one's name, start command and required program,
 * and answers every lookup from it. Names map both ways through that table. MissingTools checks
 * that Xvfb, xdotool and the manager's programs can be found. WriteManagerFiles writes the
 * settings that fluxbox's command reads from its folder, so it must run before that command
 * starts.
 */
#include "WindowManagers.h"

#include <QFile>
#include <QStandardPaths>
#include <vector>

namespace realx {

namespace {

const std::vector<ManagerInfo>& Managers() {
    // Built on first use; Bare stays first, since InfoOf falls back to the front entry.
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

}  // namespace

bool WriteManagerFiles(WindowManager manager, const QString& folder) {
    // Only fluxbox's command names files, so every other manager succeeds with nothing written.
    if (manager != WindowManager::Fluxbox) return true;
    QFile init(folder + "/init"), overlay(folder + "/overlay");
    if (!init.open(QIODevice::WriteOnly) || !overlay.open(QIODevice::WriteOnly)) return false;
    // The init file points fluxbox at the overlay, whose line turns off a background of its own.
    init.write(("session.styleOverlay: " + folder + "/overlay\n").toUtf8());
    overlay.write("background: none\n");
    return true;
}

const ManagerInfo& InfoOf(WindowManager manager) {
    for (const ManagerInfo& info : Managers())
        if (info.manager == manager) return info;
    // An enum value missing from the table yields the bare entry.
    return Managers().front();
}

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
    // The command's first word is checked too, so dbus-run-session must be found for xfwm4 and
    // kwin_x11.
    if (!InfoOf(manager).command.isEmpty()) tools << InfoOf(manager).command.front();
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty()) return tool + " is not installed";
    return std::nullopt;
}

}  // namespace realx
