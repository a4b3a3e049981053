#include "WindowPolicy.h"

#include <algorithm>

namespace cl::policy {

namespace {

// How often a placement is asked for again when the window manager puts
// the window elsewhere: its late answers come within a few requests, and a
// window manager that keeps the window off a panel is not fought.
constexpr int kMostCorrections = 3;

// One axis of CornerAgainst: the reference spans from `start` its design
// frame's leading edge, its client area and its trailing edge.
int AlongAxis(int value, int start, int designLead, int clientLength, int realLead, int designTrail, int realTrail) {
    const int clientStart = start + designLead;
    if (value < clientStart) return value;
    const int moreLead = std::max(0, realLead - designLead);
    if (value < clientStart + clientLength) return value + moreLead;
    return value + moreLead + std::max(0, realTrail - designTrail);
}

}  // namespace

Point CornerAgainst(Point designCorner, const Reference& against) {
    if (!against.realFrame) return designCorner;
    const Frame& design = against.designFrame;
    const Frame& real = *against.realFrame;
    return {AlongAxis(designCorner.x, against.corner.x, design.left, against.client.width, real.left, design.right,
                      real.right),
            AlongAxis(designCorner.y, against.corner.y, design.top, against.client.height, real.top, design.bottom,
                      real.bottom)};
}

Requests WindowPolicy::Place(const Placement& asked, const std::optional<Reference>& against) {
    corrections_ = kMostCorrections;
    asked_ = asked;
    against_ = against;
    corner_ = against ? CornerAgainst(asked.corner, *against) : asked.corner;
    return Geometry();
}

// A hidden form takes its new corner at its next showing; a shown one is
// placed again as soon as its place on the screen shows it is not there.
Requests WindowPolicy::ReferenceFrameTold(const Frame& frame) {
    if (!against_ || against_->realFrame == frame) return {};
    against_->realFrame = frame;
    const Point corner = CornerAgainst(asked_.corner, *against_);
    if (corner == corner_) return {};
    corner_ = corner;
    corrections_ = kMostCorrections;
    return CheckPlace();
}

// Every mapping asks the window manager to put the frame's corner at the
// place (north-west gravity), so that the window is mapped where it belongs
// whatever frame it gets and whenever that frame is told: window managers
// answer a frame asked before the mapping with a normal window's frame
// (metacity, whatever the window's type), never (fluxbox) or not at all
// (kwin), and a dialog's frame may change once it is transient.
//
// The main form's frame is asked for before its first mapping all the same,
// where the window manager answers (a normal window's frame is what it
// answers with): the boxes its program shows with it, from its show
// handler, are then placed against it right at their first showing. Only
// then: the frame a window manager keeps writing for a window shown before
// is the one of its old border. And never for a borderless one (the
// games'), which has no frame, whatever a window manager answers before it
// has read that the window has no border.
Requests WindowPolicy::Showing() {
    wanted_ = WindowState::Normal;
    unconfirmed_.reset();
    lateAnswers_.clear();
    Requests requests;
    const bool framed = kind_.designFrame != Frame{};
    if (kind_.mainForm && framed && !frame_ && !everShown_) requests.push_back({Request::Kind::AskFrame, {}, {}});
    everShown_ = true;
    mapping_ = true;
    const Requests geometry = Geometry();
    requests.insert(requests.end(), geometry.begin(), geometry.end());
    mapping_ = false;
    if (!desktopAnswers_) requests.push_back({Request::Kind::Raise, {}, {}});
    shown_ = true;
    mapped_ = false;
    client_.reset();
    return requests;
}

Requests WindowPolicy::Hidden() {
    wanted_ = WindowState::Hidden;
    shown_ = false;
    mapped_ = false;
    client_.reset();
    return {};
}

// Until then the moves told are the window's own, of its unmapped window:
// asked again then, the place would go with the client area's gravity
// while the window manager still maps the window by the frame's corner.
Requests WindowPolicy::Mapped(Point client) {
    if (!shown_ || mapped_) return {};
    mapped_ = true;
    client_ = client;
    return CheckPlace();
}

// Told after the window manager's last move, the frame shows whether that
// move put the frame's corner where the form says.
Requests WindowPolicy::FrameTold(const Frame& frame) {
    const bool changed = !frame_ || *frame_ != frame;
    frame_ = frame;
    if (!shown_ || !changed) return {};
    return CheckPlace();
}

// The frame's corner must be where the form says, as far as the window
// manager lets it. A hidden window's moves are the window manager letting
// it go, not answers.
Requests WindowPolicy::Moved(Point client) {
    if (!shown_) return {};
    client_ = client;
    return CheckPlace();
}

Requests WindowPolicy::CheckPlace() {
    if (!mapped_ || !client_ || !frame_) return {};
    if (Point{client_->x - frame_->left, client_->y - frame_->top} == corner_) return {};
    return AskAgain();
}

// A window manager answers every size asked of a shown window with the size
// it gave, but its answer to an older request may come after a newer one was
// made (openbox answers a window's first showing after the show handler has
// resized it). Such a late answer is neither the pupil's size nor the
// window's last: the last placement is asked for again. A size never asked
// for is the pupil's or the window manager's own.
Requests WindowPolicy::Resized(Size client) {
    if (!shown_) return {};
    const auto answered = std::find(sizes_.begin(), sizes_.end(), client);
    if (answered == sizes_.end()) {
        sizes_.clear();
        if (kind_.fixedSize) return {};
        return {{Request::Kind::TakeClientSize, {}, client}};
    }
    if (answered + 1 == sizes_.end()) {
        sizes_.erase(sizes_.begin(), answered);  // the last size asked is confirmed
        return {};
    }
    return AskAgain();
}

Requests WindowPolicy::PlaceAgain() { return Geometry(); }

Requests WindowPolicy::AskState(WindowState wanted) {
    wanted_ = wanted;
    if (unconfirmed_) return {};
    return AskStateNow(true);
}

// A state the desktop has told already brings no answer to wait for.
Requests WindowPolicy::AskStateNow(bool awaitTheAnswer) {
    Requests requests{{Request::Kind::SetState, {}, {}, false, wanted_}};
    if (!desktopAnswers_ || !awaitTheAnswer || told_ == wanted_) return requests;
    unconfirmed_ = wanted_;
    requests.push_back({Request::Kind::AnswerBound, {}, {}, false, wanted_, ++ticket_});
    return requests;
}

// The answer to the change asked lets the last state asked go out, if it
// is another. So does a late answer to a change no more awaited: it may
// have been carried out after the changes asked since. A state nobody asked
// for is the pupil's own (from the title bar or a task bar) and is taken
// as asked.
Requests WindowPolicy::StateTold(WindowState told) {
    told_ = told;
    const bool answered = unconfirmed_ == told;
    const auto late = std::find(lateAnswers_.begin(), lateAnswers_.end(), told);
    if (!answered && late == lateAnswers_.end()) {
        const bool pupils = !unconfirmed_ && told != WindowState::Hidden && wanted_ != WindowState::Hidden;
        if (pupils) wanted_ = told;
        return {};
    }
    if (answered)
        lateAnswers_.clear();
    else
        lateAnswers_.erase(lateAnswers_.begin(), late + 1);
    unconfirmed_.reset();
    return told == wanted_ ? Requests{} : AskStateNow(true);
}

// Asked once more, and no more awaited: a desktop that never answers is
// not asked forever.
Requests WindowPolicy::StateAnswerLate(int ticket) {
    if (ticket != ticket_ || !unconfirmed_) return {};
    lateAnswers_.push_back(*unconfirmed_);
    unconfirmed_.reset();
    return AskStateNow(false);
}

std::optional<Reference> WindowPolicy::AsReference() const {
    if (!shown_) return std::nullopt;
    return Reference{asked_.corner, asked_.client, kind_.designFrame, frame_};
}

Requests WindowPolicy::AskAgain() {
    if (corrections_ <= 0) return {};
    --corrections_;
    return {{Request::Kind::PlaceAgainSoon, {}, {}}};
}

// A shown window whose frame is known has its client area placed inside
// that frame; before that the window manager is asked for the frame's
// corner, as it is before every mapping.
Requests WindowPolicy::Geometry() {
    if (!shown_) sizes_.clear();
    if (sizes_.empty() || sizes_.back() != asked_.client) sizes_.push_back(asked_.client);
    Requests requests{{Request::Kind::Size, {}, asked_.client, kind_.fixedSize}};
    if (mapping_)
        requests.push_back({Request::Kind::FrameBeforeMapping, corner_, asked_.client});
    else if (!frame_)
        requests.push_back({Request::Kind::FrameAt, corner_, asked_.client});
    else
        requests.push_back({Request::Kind::ClientAt, Inside(), asked_.client});
    return requests;
}

Point WindowPolicy::Inside() const { return {corner_.x + frame_->left, corner_.y + frame_->top}; }

DesktopRole RoleOf(bool borderless, bool coversTheScreen, bool mainForm) {
    return {borderless && coversTheScreen, mainForm};
}

StateAnswer StateChanged(const StateTold& told, bool fixedSize, const DesktopRole& role, bool modalBoxOfAShownOwner) {
    StateAnswer answer;
    answer.ownStateAgain = !told.minimized && fixedSize && (told.maximized || (told.fullScreen && !role.fullScreen));
    answer.ownerDown = told.minimized && modalBoxOfAShownOwner;
    answer.modalBoxesBack = !told.minimized;
    return answer;
}

KeysWay HowToTakeTheKeys(KeysClaim claim, const KeysFacts& facts) {
    if (!facts.exposed) return KeysWay::WhenExposed;
    if (claim == KeysClaim::Program && !facts.programActive && facts.anotherProgramHasThem)
        return KeysWay::WindowManagerDecides;
    return facts.managed ? KeysWay::AskTheWindowManager : KeysWay::TakeTheInputFocus;
}

bool HoldsTheKeys(const KeysHolding& holding) {
    if (holding.hasThem) return true;
    return holding.askedForLast && holding.programActive && !holding.anotherOfOursIsActive;
}

void ProgramPolicy::Made(WindowId window) {
    if (!Find(window)) windows_.push_back({window});
}

void ProgramPolicy::Gone(WindowId window) {
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.id == window; }),
                   windows_.end());
    for (Window& w : windows_)
        if (w.owner == window) w.owner = nullptr;
}

void ProgramPolicy::Shown(WindowId window, WindowId owner) {
    if (Window* w = Find(window)) *w = {window, true, owner};
}

void ProgramPolicy::Hidden(WindowId window) {
    if (Window* w = Find(window)) w->shown = false;
}

bool ProgramPolicy::IsShown(WindowId window) const {
    const Window* w = Find(window);
    return w && w->shown;
}

WindowId ProgramPolicy::WithTheKeys(WindowId active) const {
    if (active && Find(active)) return active;
    for (const Window& w : windows_)
        if (w.shown) return w.id;
    return nullptr;
}

WindowId ProgramPolicy::OwnerOf(WindowId window, WindowId asked, WindowId mainForm) const {
    if (asked != window && IsShown(asked)) return asked;
    return mainForm != window && IsShown(mainForm) ? mainForm : nullptr;
}

WindowRequests ProgramPolicy::Closed(WindowId window, bool hadTheKeys) const {
    const Window* w = Find(window);
    if (!hadTheKeys || !w || !IsShown(w->owner)) return {};
    return {{WindowRequest::Kind::TakeTheKeys, w->owner}};
}

WindowRequests ProgramPolicy::KeysBack(WindowId window, KeysClaim claim) const {
    if (!IsShown(window)) return {};
    WindowRequests requests{{WindowRequest::Kind::Raise, window}};
    if (!desktopAnswers_)
        for (const Window& w : windows_)
            if (w.shown && w.owner == window) requests.push_back({WindowRequest::Kind::Raise, w.id});
    requests.push_back({WindowRequest::Kind::TakeTheKeys, window, claim});
    return requests;
}

WindowRequests ProgramPolicy::GiveTheKeys(WindowId window, WindowId active) const {
    if (window == active) return {};
    return {{WindowRequest::Kind::TakeTheKeys, window}};
}

WindowRequests ProgramPolicy::Forward(WindowId box) const {
    return {{WindowRequest::Kind::Raise, box}, {WindowRequest::Kind::TakeTheKeys, box}};
}

const ProgramPolicy::Window* ProgramPolicy::Find(WindowId window) const {
    const auto found = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.id == window; });
    return found == windows_.end() ? nullptr : &*found;
}

ProgramPolicy::Window* ProgramPolicy::Find(WindowId window) {
    return const_cast<Window*>(static_cast<const ProgramPolicy*>(this)->Find(window));
}

}  // namespace cl::policy
