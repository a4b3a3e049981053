// The test kit: drives the programs in-process and headless through the
// layer's real event path. Modal forms and boxes are answered by queued
// responders; a modal opening with no responder fails the test.
#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Controls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Journal.h"
#include "Runtime.h"
#include "StandInRecord.h"
#include "StdCtrls.h"

namespace testkit {

using cl::String;

// A temporary suite folder, removed at the end of the test.
class TempSuite {
public:
    TempSuite();
    // The suite in a folder of this name inside the temporary folder.
    explicit TempSuite(const String& folderName);
    ~TempSuite();
    TempSuite(const TempSuite&) = delete;
    TempSuite& operator=(const TempSuite&) = delete;

    const String& Root() const { return root_; }  // ends with "/"
    String Path(const String& relative) const { return root_ + relative; }
    void WriteFile(const String& relative, const String& bytes) const;
    String ReadFile(const String& relative) const;  // "" when missing
    bool Exists(const String& relative) const;
    void MakeFolder(const String& relative) const;
    void MakeReadOnly(const String& relative) const;
    void Remove(const String& relative) const;

private:
    String base_;  // the temporary folder, removed whole
    String root_;
};

// Folder names a pupil's or school's folder may have: accents, Cyrillic,
// CJK and blanks (UTF-8, as the file system holds them).
extern const std::vector<String> ForeignFolderNames;

// While it lives, no file of this process can grow beyond `bytes`: writes
// past it fail as on a full disk.
class FullDisk {
public:
    explicit FullDisk(size_t bytes = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    unsigned long long previous_;
};

// A file of `bytes` bytes (`first`, then zeros) that takes no room on the disk.
void MakeHugeFile(const String& path, uintmax_t bytes, char first = 'B');
// How many bytes an action reads from files (through the run time).
uint64_t BytesReadBy(const std::function<void()>& action);
// Starts a real program (headless, from the root folder, so that it must
// find its own) and waits for its end: its exit code, -1 when it did not exit.
int RunRealProgram(const String& program, const std::vector<String>& args);

// ---- the stand-in program -----------------------------------------------------

// One small real program stands in wherever a test starts a program for
// real (a game, a trainer, a program of the layer, any child): it records
// each start beside itself and does what the plan beside it says
// (StandInRecord.h).
using StandInPlan = standin::Plan;
using StandInStart = standin::Start;
// Puts the stand-in at `program` (made executable, its folder made) with this plan beside it.
void InstallStandIn(const String& program, const StandInPlan& plan = {});
// A new plan for the stand-in at `program`, for its next starts.
void PlanStandIn(const String& program, const StandInPlan& plan);
// The starts the stand-in at `program` recorded, oldest first.
std::vector<StandInStart> StandInStarts(const String& program);

// Runs a program's main block with the given executable path and
// arguments. In test mode Run shows the main form and returns, so the test
// goes on driving the program's forms afterwards.
void StartProgram(const std::function<void()>& mainBlock, const String& exePath, const std::vector<String>& args);
// Whether the program has ended (halted, or its main form closed).
bool ProgramEnded();
// Destroys the forms the program made and clears its end, so that the next
// test can start a program afresh in the same test process.
void ResetProgram();
// Every test starts with the layer as in a new process (no forms, journal,
// responders, stand-in or scripted draws; the first seed and screen size),
// also when all the tests of a binary run in one process. A program's tests
// add what the program itself keeps (its state object, its form variables):
// the reset runs before every test, after the layer's. For a namespace-scope
// `const bool registered = testkit::ResetBeforeEachTest(...);`.
bool ResetBeforeEachTest(std::function<void()> reset);

// For its lifetime the layer runs on the real host, as in a real run: Qt's
// loops and boxes answered by nobody but the user, real sleeps, ticking
// timers, real program starts and sound. The journal still records.
class RealRun {
public:
    RealRun();
    ~RealRun();
    RealRun(const RealRun&) = delete;
    RealRun& operator=(const RealRun&) = delete;
};

// ---- waits that must not come ------------------------------------------------

// Ends the test program, naming the test, when it still lives after `seconds`:
// a test whose fault would block it forever (reading a pipe nobody writes,
// waiting for a program that never ends) fails instead of hanging the run.
class Watchdog {
public:
    explicit Watchdog(int seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A child process of the test that never ends by itself; killed when this
// ends. While it runs, a wait for any child, rather than for the one just
// started, would never return.
class LingeringChild {
public:
    LingeringChild();
    ~LingeringChild();
    LingeringChild(const LingeringChild&) = delete;
    LingeringChild& operator=(const LingeringChild&) = delete;
    // Still running, and not reaped by anybody's wait.
    bool Running() const;

private:
    int pid_;
};

// ---- responders -----------------------------------------------------------

// The next message box (or error box, or message dialog) is answered so.
void AnswerNextBox(int answer);
// The next modal showing of a form runs this action (clicks, keys) on it;
// the showing ends once the form's ModalResult is set.
void OnNextModal(std::function<void(cl::TForm&)> action);
size_t UnusedResponders();

// ---- the journal ------------------------------------------------------------

const std::vector<cl::journal::Entry>& Journal();
std::vector<cl::journal::Entry> JournalOf(const String& kind);
void ClearJournal();

// The message boxes shown so far, their texts, and the last one's text ("" when none was shown).
std::vector<cl::journal::Entry> Boxes();
std::vector<String> BoxTexts();
String LastBoxText();

// Puts each of these voice files into the program's "Sounds" folder, so that
// the voices it plays show in the journal (a program started with "SOUND").
void InstallVoices(const TempSuite& suite, const String& programFolder, std::span<const char* const> voices);
// The voice files played so far, by name, and the last one ("" when none was).
std::vector<String> VoicesPlayed();
String LastVoice();

// ---- texts the programs write ---------------------------------------------------

// The lines of a text in which every line ends with CR LF; a last line
// without it fails the test.
std::vector<String> CrLfLines(const String& text);
// The lines of a memo as it shows them.
std::vector<String> MemoLines(cl::TMemo& memo);

// ---- input ------------------------------------------------------------------

void Click(cl::TControl* control);
void Click(cl::TControl* control, int x, int y);
void MouseDown(cl::TControl* control, cl::TMouseButton button, int x, int y, cl::TShiftState shift = 0);
void MouseUp(cl::TControl* control, cl::TMouseButton button, int x, int y, cl::TShiftState shift = 0);
void MouseMove(cl::TControl* control, int x, int y, cl::TShiftState buttonsHeld = 0);
// A key as a user presses it, with the text X11 gives it (Delete "\x7f",
// Ctrl+A "\x01"): key down, key press (for keys that type a character),
// insertion, change, in that order; then key up.
void PressKey(cl::TControl* control, uint16_t virtualKey, cl::TShiftState shift = 0);
void TypeText(cl::TControl* control, const String& text);
void PressEnter(cl::TControl* control);
// The clipboard's text, in the code page.
void SetClipboardText(const String& text);
String ClipboardText();
// The desktop's selection, in the code page: what the middle button pastes
// (press and release it with MouseDown and MouseUp).
void SetSelectionText(const String& text);
// A text in the code page dragged from another program and dropped at (x,
// y) of the control, as Qt delivers it: the drag enters and moves, and the
// drop comes only when the control accepted the drag. False when it did not.
bool DropText(cl::TControl* control, const String& text, int x, int y);
void Tick(cl::TTimer* timer);
void ProcessEvents();

// ---- windows and the keyboard focus ------------------------------------------

// Makes the form's window the active one, as a click on it does; false when
// the window system does not confirm it.
bool ActivateWindow(cl::TForm* form);
// Whether the control's window holds the keyboard focus.
bool HasKeyboardFocus(cl::TControl* control);
// A key as the keyboard delivers it: to whatever holds the focus.
void PressKeyOnFocus(uint16_t virtualKey, cl::TShiftState shift = 0);
// The form's client area dragged to a new size by its frame, as a user does.
void ResizeByFrame(cl::TForm* form, int clientWidth, int clientHeight);
struct WindowSize {
    int Width;
    int Height;
};
// The client size of the form's window as shown on screen.
WindowSize ShownClientSize(cl::TForm* form);

// ---- the screen -------------------------------------------------------------

// Gives the virtual display's screen this size (the headless platform's
// own screen, so the toolkit and the layer both see it).
void SetScreenSize(int width, int height);
// Whether the form's outer rectangle lies wholly on the screen.
bool WhollyOnScreen(const cl::TForm& form);
// Whether the form's shown window has the corner of its frame (not of its
// client area) at the form's Left and Top: it asks for the frame's corner
// there, or places its client area inside a frame it knows.
bool PlacedByFrameCorner(const cl::TForm& form);

// ---- pictures ---------------------------------------------------------------

QImage Grab(cl::TControl* control);         // the control as shown on screen
QImage Surface(cl::TPaintBox* box);         // what has been drawn on its canvas
QImage Picture(const cl::TBitmap& bitmap);  // the bitmap's pixels
void SaveScreenshot(cl::TControl* control, const String& path);

}  // namespace testkit
