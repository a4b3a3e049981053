// Private to the layer: what a form's window asks of the window manager,
// decided from what the form asks and what the window manager answers. No
// toolkit and no X here: the form's window carries the form's wishes and
// the window manager's messages in, and carries the requests out.
//
// Each event is one function returning the requests to carry out, in order;
// what a window is to the desktop and how it takes the keys are decided at
// the end of this file.
// Positions are the screen's; a form's corner is its frame's corner as the
// program computed it, with the design's frame (FormKind::designFrame).
#pragma once

#include <optional>
#include <vector>

namespace cl::policy {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(Point a, Point b) { return !(a == b); }
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
    friend bool operator!=(Size a, Size b) { return !(a == b); }
};

// A frame's extents around the client area (_NET_FRAME_EXTENTS).
struct Frame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Frame& a, const Frame& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend bool operator!=(const Frame& a, const Frame& b) { return !(a == b); }
};

// What the form is.
struct FormKind {
    Frame designFrame;       // the frame its program's positions are computed with
    bool fixedSize = false;  // never takes a size from outside
    bool mainForm = false;   // the program's main form, which other forms are placed against
};

// What the form asks: its frame's corner and its client area's size.
struct Placement {
    Point corner;
    Size client;
};

// The form another one is placed against (the program's main form), shown;
// its real frame is known once the window manager has told it.
struct Reference {
    Point corner;
    Size client;
    Frame designFrame;
    std::optional<Frame> realFrame;
};

// Where a corner computed against the reference's design frame goes with
// its real frame: a point in the reference's client area keeps its place in
// that client area, one beyond its far edge its distance from that edge.
// Only a frame wider than the design's moves it: with a narrower one the
// form covers less of the reference than the design shows. Until the real
// frame is told, the corner is the design's.
Point CornerAgainst(Point designCorner, const Reference& against);

// What a shown form's window is on the desktop: on the screen, minimised,
// or withdrawn (hidden).
enum class WindowState { Normal, Minimized, Hidden };

struct Request {
    enum class Kind {
        Size,                // the window's client size, fixed or not
        ClientAt,            // the client area at `at`, the frame around it
        FrameAt,             // the frame is not known: the frame's corner at `at`
        AskFrame,            // the window manager asked for the frame it will draw, told by FrameTold if it answers
        FrameBeforeMapping,  // the unmapped window's frame's corner at `at`, whatever frame the window manager draws
        PlaceAgainSoon,      // once the current event is handled: PlaceAgain()
        TakeClientSize,      // the pupil's own size: the form takes `size` as its client size
        SetState,            // the window asked to be `state` (again, if the toolkit believes it is)
        AnswerBound,         // StateAnswerLate(`ticket`) once the desktop has had its time to answer
        Raise,               // the window above the program's others
    };
    Kind kind;
    Point at;
    Size size;
    bool fixed = false;
    WindowState state = WindowState::Normal;
    int ticket = 0;
    friend bool operator==(const Request& a, const Request& b) {
        return a.kind == b.kind && a.at == b.at && a.size == b.size && a.fixed == b.fixed && a.state == b.state &&
               a.ticket == b.ticket;
    }
};
using Requests = std::vector<Request>;

// One form's window.
class WindowPolicy {
public:
    explicit WindowPolicy(FormKind kind = {}) : kind_(kind) {}
    // A border of another kind gets another frame from the window manager.
    void SetKind(FormKind kind) {
        if (kind.designFrame != kind_.designFrame) frame_.reset();
        kind_ = kind;
    }
    const FormKind& Kind() const { return kind_; }

    // The form asks for a place and a size (placed against another form,
    // if given).
    Requests Place(const Placement& asked, const std::optional<Reference>& against = std::nullopt);
    // The window is about to be mapped; then it counts as shown. Without a
    // window manager, which would stack it, it is raised: an unmapped
    // window keeps its place in the stack, and an owner raised meanwhile
    // (when the keys came back to it) would cover the box mapped again.
    Requests Showing();
    Requests Hidden();

    // The window manager's messages.
    Requests FrameTold(const Frame& frame);
    Requests Moved(Point client);
    // The window manager has put the shown window on the screen, its client
    // area where the toolkit last heard (which tells no move to where it
    // already believed the window stood).
    Requests Mapped(Point client);
    Requests Resized(Size client);

    // Asked for by PlaceAgainSoon.
    Requests PlaceAgain();

    // The frame of the form this one was last placed against, told after
    // that placement: a frame is told only once the window is mapped, and
    // a program places its boxes from its main form's show handler.
    Requests ReferenceFrameTold(const Frame& frame);

    // The program asks the shown window to be minimised, restored or
    // hidden. While one such change is asked and not confirmed, a later one
    // waits for the desktop's answer: a window manager may carry two quick
    // requests out in another order, or act on an unmapped window's map
    // after its withdrawal. The end state is the last one asked, whatever
    // order the answers come in; without a window manager nobody answers and
    // every change is made at once.
    Requests AskState(WindowState wanted);
    // The desktop says what the window is: mapped, iconic or withdrawn.
    Requests StateTold(WindowState told);
    // The bound of AnswerBound `ticket` is reached: an answer not come by
    // then is not waited for longer, and the state is asked again.
    Requests StateAnswerLate(int ticket);
    void DesktopAnswers(bool answers) { desktopAnswers_ = answers; }

    bool Shown() const { return shown_; }
    const std::optional<Frame>& KnownFrame() const { return frame_; }
    // This form as the reference of another, once it is shown.
    std::optional<Reference> AsReference() const;

private:
    Requests AskAgain();
    Requests AskStateNow(bool awaitTheAnswer);
    Requests Geometry();
    Requests CheckPlace();
    Point Inside() const;

    FormKind kind_;
    Placement asked_;                   // the form's own numbers
    std::optional<Reference> against_;  // what they were placed against
    Point corner_;                      // where its frame's corner goes on this desktop
    std::vector<Size> sizes_;           // asked since the last confirmed one
    int corrections_ = 0;               // left for the last placement
    bool shown_ = false;
    bool mapping_ = false;  // within Showing()
    bool mapped_ = false;   // since Showing(), told by Mapped()
    bool everShown_ = false;
    std::optional<Frame> frame_;
    std::optional<Point> client_;  // where the window manager last put the shown client area

    bool desktopAnswers_ = false;               // a window manager runs and tells the states
    WindowState wanted_ = WindowState::Hidden;  // the state last asked
    std::optional<WindowState> told_;           // by the desktop, last
    std::optional<WindowState> unconfirmed_;    // asked of the desktop, its answer awaited
    std::vector<WindowState> lateAnswers_;      // asked earlier, no more awaited, maybe still answered
    int ticket_ = 0;                            // of the last AnswerBound
};

// ---- what a window is to the desktop, and how it takes the keys ----------

// A borderless form that covers the screen is the desktop's full-screen
// window, which window managers put above their panels; the program's main
// form is its one task bar entry, and every other window is left out of
// task bars and pagers.
struct DesktopRole {
    bool fullScreen = false;
    bool inTaskBar = false;
    friend bool operator==(DesktopRole a, DesktopRole b) {
        return a.fullScreen == b.fullScreen && a.inTaskBar == b.inTaskBar;
    }
};
DesktopRole RoleOf(bool borderless, bool coversTheScreen, bool mainForm);

// A state the window manager gave a form's window (from its title bar, a
// task bar or a key of its own).
struct StateTold {
    bool minimized = false;
    bool maximized = false;
    bool fullScreen = false;
};
// What the form's window does about it.
struct StateAnswer {
    bool ownStateAgain = false;   // its own state asked for again (not maximised, full screen by its role only)
    bool ownerDown = false;       // its owner minimised along with it
    bool modalBoxesBack = false;  // its minimised modal boxes restored, the one it waits for brought forward
    friend bool operator==(StateAnswer a, StateAnswer b) {
        return a.ownStateAgain == b.ownStateAgain && a.ownerDown == b.ownerDown && a.modalBoxesBack == b.modalBoxesBack;
    }
};
// A form of fixed size keeps its size and place; a modal box is never lost
// apart from its owner: it goes down with its owner's window and comes back
// with it.
StateAnswer StateChanged(const StateTold& told, bool fixedSize, const DesktopRole& role, bool modalBoxOfAShownOwner);

// Who asks for the keys. The program itself takes them only while they are
// its own (one of its windows or nobody's has them); when a program it
// started has ended, the keys the pupil gave to that program come back.
enum class KeysClaim { Program, AfterStartedProgram };
struct KeysFacts {
    bool exposed = false;                // the window is on the screen
    bool managed = false;                // a window manager runs
    bool programActive = false;          // one of the program's windows is the active one
    bool anotherProgramHasThem = false;  // a window of another program holds the keys
};
enum class KeysWay {
    WhenExposed,  // once the window is on the screen: a window manager forgets a request for a window it has not shown
    WindowManagerDecides,  // asked as any window asks, without the time of the pupil's input
    AskTheWindowManager,   // _NET_ACTIVE_WINDOW with the server's time, which it compares with the holder's
    TakeTheInputFocus,     // no window manager: the window takes the focus itself
};
KeysWay HowToTakeTheKeys(KeysClaim claim, const KeysFacts& facts);

// Whether a window holds the keys as far as its program can tell, so that
// it takes them back when it is shown again (after a border change). A
// window manager hands the keys over a moment after it is asked: until
// then neither the toolkit nor the X focus names the window, nor any other
// of the program's, while the program is still the active one.
struct KeysHolding {
    bool hasThem = false;                // the toolkit's active window, or the X focus
    bool askedForLast = false;           // the program's latest request for the keys was for this window
    bool anotherOfOursIsActive = false;  // another window of the program is the toolkit's active one
    bool programActive = false;          // the toolkit counts the program active (also while the keys change hands)
};
bool HoldsTheKeys(const KeysHolding& holding);

// ---- all of a program's windows --------------------------------------------

// A window of the program, named by the one that carries the requests out.
using WindowId = const void*;

struct WindowRequest {
    enum class Kind {
        Raise,        // the window above the others
        TakeTheKeys,  // the window asks for the keys (HowToTakeTheKeys decides the way)
    };
    Kind kind;
    WindowId window;
    KeysClaim claim = KeysClaim::Program;
    friend bool operator==(const WindowRequest& a, const WindowRequest& b) {
        return a.kind == b.kind && a.window == b.window && a.claim == b.claim;
    }
};
using WindowRequests = std::vector<WindowRequest>;

// What one window's change does to the program's other windows: who gets
// the keys, and what stands above what where no window manager stacks the
// windows. Told every window made, shown, hidden and gone, in the order
// the program made them.
class ProgramPolicy {
public:
    void DesktopAnswers(bool answers) { desktopAnswers_ = answers; }
    void Made(WindowId window);
    void Gone(WindowId window);
    // `owner` is the window it stands in front of (none for the main form).
    void Shown(WindowId window, WindowId owner);
    void Hidden(WindowId window);

    // The window that has the keys (`active`, if one of the program's), or
    // else the first shown: the one a box or a started program takes them
    // from and gives them back to.
    WindowId WithTheKeys(WindowId active) const;
    // The window a window shown now stands in front of: the one asked for
    // while it is shown, else the main form while it is.
    WindowId OwnerOf(WindowId window, WindowId asked, WindowId mainForm) const;

    // A window closed with the keys gives them to its owner, as a window
    // manager hands them on; without one they would stay with nobody.
    WindowRequests Closed(WindowId window, bool hadTheKeys) const;
    // The keys come back to a window after a box or a started program: it
    // is raised and takes them. Without a window manager its shown boxes
    // are raised after it, so that a box shown stays above its owner.
    WindowRequests KeysBack(WindowId window, KeysClaim claim) const;
    // The program gives the keys to a window (its showing as a modal box,
    // the program's own SetFocus): asked unless the window has them.
    WindowRequests GiveTheKeys(WindowId window, WindowId active) const;
    // The modal box a window waits for comes forward with the keys.
    WindowRequests Forward(WindowId box) const;

    bool IsShown(WindowId window) const;

private:
    struct Window {
        WindowId id;
        bool shown = false;
        WindowId owner = nullptr;
    };
    const Window* Find(WindowId window) const;
    Window* Find(WindowId window);

    std::vector<Window> windows_;  // in the order made
    bool desktopAnswers_ = false;
};

}  // namespace cl::policy
