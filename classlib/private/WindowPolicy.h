// Private to the layer: what a form's window asks of the window manager,
// decided from what the form asks and what the window manager answers. No
// toolkit and no X here: the form's window carries the form's wishes and
// the window manager's messages in, and carries the requests out.
//
// Each event is one function returning the requests to carry out, in order.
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
};

// What the form asks: its frame's corner and its client area's size.
struct Placement {
    Point corner;
    Size client;
};

// The form another one is placed against (the program's main form), shown
// with a frame the window manager has told.
struct Reference {
    Point corner;
    Size client;
    Frame designFrame;
    Frame realFrame;
};

// Where a corner computed against the reference's design frame goes with
// its real frame: a point in the reference's client area keeps its place in
// that client area, one beyond its far edge its distance from that edge.
// Only a frame wider than the design's moves it: with a narrower one the
// form covers less of the reference than the design shows.
Point CornerAgainst(Point designCorner, const Reference& against);

struct Request {
    enum class Kind {
        Size,                 // the window's client size, fixed or not
        ClientAt,             // the client area at `at`, the frame around it
        FrameAt,              // the frame is not known: the frame's corner at `at`
        ClientBeforeMapping,  // the unmapped window's client area at `at`, whatever the toolkit believes
        AskFrame,             // before the first mapping: ask the window manager for the frame it will draw
        PlaceAgainSoon,       // once the current event is handled: PlaceAgain()
        TakeClientSize,       // the pupil's own size: the form takes `size` as its client size
    };
    Kind kind;
    Point at;
    Size size;
    bool fixed = false;
    friend bool operator==(const Request& a, const Request& b) {
        return a.kind == b.kind && a.at == b.at && a.size == b.size && a.fixed == b.fixed;
    }
};
using Requests = std::vector<Request>;

// One form's window.
class WindowPolicy {
public:
    explicit WindowPolicy(FormKind kind = {}) : kind_(kind) {}
    void SetKind(FormKind kind) { kind_ = kind; }
    const FormKind& Kind() const { return kind_; }

    // The form asks for a place and a size (placed against another form,
    // if given).
    Requests Place(const Placement& asked, const std::optional<Reference>& against = std::nullopt);
    // The window is about to be mapped; then it counts as shown.
    Requests Showing();
    Requests Hidden();

    // The window manager's messages.
    Requests FrameTold(const Frame& frame);
    Requests FrameNotTold();  // asked before mapping and not answered
    Requests Moved(Point client);
    Requests Resized(Size client);

    // Asked for by PlaceAgainSoon.
    Requests PlaceAgain();

    bool Shown() const { return shown_; }
    const std::optional<Frame>& KnownFrame() const { return frame_; }
    // This form as the reference of another, once its frame is told.
    std::optional<Reference> AsReference() const;

private:
    Requests AskAgain();
    Requests Geometry();
    Point Inside() const;

    FormKind kind_;
    Placement asked_;          // the form's own numbers
    Point corner_;             // where its frame's corner goes on this desktop
    std::vector<Size> sizes_;  // asked since the last confirmed one
    int corrections_ = 0;      // left for the last placement
    bool shown_ = false;
    bool mapping_ = false;  // within Showing()
    std::optional<Frame> frame_;
};

}  // namespace cl::policy
