// Private to the layer: what a form's window tells the window manager beyond
// Qt's own flags, and how a window takes the keyboard focus. Off an X11
// desktop (headless, for instance) the window manager's part does nothing
// and Qt's own activation is used.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "Forms.h"
#include "WindowPolicy.h"

namespace cl::qt {

// The Motif window-manager hints: which parts of a frame the window manager
// draws and which of its actions it offers (each bit allows one).
enum : unsigned {
    kDecorBorder = 1u << 1,
    kDecorResizeHandle = 1u << 2,
    kDecorTitle = 1u << 3,
    kDecorMenu = 1u << 4,
    kDecorMinimize = 1u << 5,
    kDecorMaximize = 1u << 6,
};
enum : unsigned {
    kFuncResize = 1u << 1,
    kFuncMove = 1u << 2,
    kFuncMinimize = 1u << 3,
    kFuncMaximize = 1u << 4,
    kFuncClose = 1u << 5,
};
struct FrameHints {
    unsigned decorations;
    unsigned functions;
};

// What a border style and its icons give: a framed form can be moved; a
// sizeable one resized; the system menu brings the close box; dialogs and
// tool windows have no minimise or maximise box, and a form of fixed size
// never offers maximise.
FrameHints FrameHintsOf(TFormBorderStyle style, TBorderIcons icons);
bool IsFixedSize(TFormBorderStyle style);

// Writes the hints on the window (made if need be).
void ApplyFrameHints(QWidget* window, FrameHints hints);

// What a window is to the desktop beyond its frame. The window that stands
// for the program has its task bar entry, captioned with the program's
// title; every other window is left out of task bars and pagers. A
// full-screen window is the desktop's own (`_NET_WM_STATE_FULLSCREEN`),
// which window managers put above their panels.
struct DesktopRole {
    bool fullScreen = false;
    bool inTaskBar = false;
    QString taskBarCaption;  // of the window in the task bar
};

// Tells the role: before the window is mapped in its state, and a change
// of the full-screen state of a shown window through the window manager.
void ApplyDesktopRole(QWidget* window, const DesktopRole& role);

// Tells that the window is about to be hidden: the full-screen windows it
// stood in front of take their own place among the panels again.
void LeavesTheScreen(QWidget* window);

// Whether the window has the keys: it is the active window, or it holds
// the X input focus (asked for and not yet told to the toolkit), or they
// were last asked for it and are still on their way (policy::HoldsTheKeys).
bool HasTheKeys(QWidget* window);

// Who asks for the keys (decided by the window policy).
using policy::KeysClaim;

// Makes the window the active one, so that its focus widget gets the next
// key. Under a window manager with focus-stealing prevention the request
// carries the server's current time; without a window manager the window
// takes the input focus itself.
void TakeTheKeys(QWidget* window, KeysClaim claim);

// The frame the window manager says it will draw around the unmapped
// window (_NET_REQUEST_FRAME_EXTENTS); none on a bare X server; nothing when
// the window manager does not answer soon, or off X11.
std::optional<policy::Frame> FrameBeforeMapping(QWidget* window);

// Calls `told` with a window and its frame whenever the window manager
// writes the frame extents of one of the program's windows.
void WhenFrameTold(std::function<void(WId window, const policy::Frame& frame)> told);

// Whether a window manager runs, which answers every change of a window's
// state (WM_STATE).
bool DesktopAnswersStates();

// Calls `told` with a window and its state whenever the window manager
// writes the state (WM_STATE) of one of the program's windows.
void WhenStateTold(std::function<void(WId window, policy::WindowState state)> told);

// Asks the window manager for a state the toolkit believes the window is
// in already, so that the toolkit itself would ask nothing.
void AskStateAgain(QWidget* window, policy::WindowState state);

// Puts the unmapped window at the frame's place (its corner, the client
// size), so that the window manager maps its frame there; on X11 once the
// window manager has let the window go since its last showing (its own
// move of the window back to the root would come after, and the window be
// mapped where that put it).
void PlaceBeforeMapping(QWidget* window, const QRect& frame);

}  // namespace cl::qt
