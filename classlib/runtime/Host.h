// What the layer asks of the machine it runs on: boxes and modal showings,
// the main loop, sleeps, starting programs, the desktop, clocks and sound.
// A real run uses the real host that the window layer installs; the test kit
// installs a host of its own that answers boxes and forms from its queues,
// records sleeps and never ticks by itself.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Runtime.h"

namespace cl {

class TForm;

namespace media {
// The sound output of one media player.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void Open(const char* absolutePath) = 0;  // ends what was playing
    virtual void Play() = 0;                          // again from the start after the end
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
};
}  // namespace media

// A message box, error box or message dialog as the layer asks for it.
struct BoxCall {
    String kind;  // "MessageBox", "MessageDlg", "ErrorBox"
    String caption;
    String text;
    unsigned flags;     // MB_... for boxes; the mb... buttons for a dialog
    unsigned icon = 0;  // MB_ICON...
};

// The ticks of one timer.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void Start(int milliseconds) = 0;  // again from now when running
    virtual void Stop() = 0;
};

class Host {
public:
    virtual ~Host() = default;

    // The answer in the Windows numbers: IDOK, IDCANCEL, IDYES, IDNO for a
    // box, mrOk, mrCancel, mrYes, mrNo for a dialog.
    virtual int ShowBox(const BoxCall& call) = 0;
    // Lets the user work with a modal form until its ModalResult is set, it
    // is hidden or the program ends; may return early (it is asked again).
    virtual void RunModal(TForm& form) = 0;
    // The main loop, once the main form shows; returns when the program ends.
    virtual void RunMainLoop() = 0;
    // Minimises (or restores) every window of the program.
    virtual void SetMinimized(bool minimized) = 0;

    virtual void Sleep(int milliseconds) = 0;
    // Starts the program with its arguments in the folder and waits for its
    // end; false when it could not be started.
    virtual bool StartProgram(const String& program, const std::vector<String>& args, const String& folder) = 0;
    // Hands a web or mail link to the desktop.
    virtual void OpenWithDesktop(const String& link) = 0;
    // The text the desktop pastes with the middle mouse button (the X
    // selection: what was last selected in any program), in UTF-8 as the
    // desktop holds it; "" where the desktop has no such selection.
    virtual String DesktopSelection() { return String(); }

    virtual std::unique_ptr<Clock> MakeClock(std::function<void()> tick) = 0;
    // The output of one media player; null when no sound can be played.
    virtual std::unique_ptr<media::Backend> MakeSoundOutput() = 0;
};

// The host the layer calls.
Host& TheHost();
// Puts a host in place (the test kit's); null brings back the default one.
void SetHost(Host* host);
// The window layer's real host, installed when the layer is linked in.
void SetDefaultHost(Host* host);

}  // namespace cl
