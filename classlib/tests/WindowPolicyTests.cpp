// What a form's window asks of the window manager, told what the form asks
// and what the window manager answers: each case a row of steps, played on
// the policy alone, and the requests it ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "WindowPolicy.h"

using namespace cl::policy;

namespace {

// One message to the policy, from the form or from the window manager.
struct Step {
    enum Kind { Ask, AskAgainst, Show, MappedAt, Hide, FrameIs, MovedTo, ResizedTo, MainFrameIs } kind;
    int a = 0, b = 0, c = 0, d = 0;
};
Step Ask(int left, int top, int width, int height) { return {Step::Ask, left, top, width, height}; }
Step AskAgainst(int left, int top, int width, int height) { return {Step::AskAgainst, left, top, width, height}; }
Step Show() { return {Step::Show}; }
Step MappedAt(int x, int y) { return {Step::MappedAt, x, y}; }
Step Hide() { return {Step::Hide}; }
Step FrameIs(const Frame& f) { return {Step::FrameIs, f.left, f.top, f.right, f.bottom}; }
Step MovedTo(int x, int y) { return {Step::MovedTo, x, y}; }
Step ResizedTo(int width, int height) { return {Step::ResizedTo, width, height}; }
Step MainFrameIs(const Frame& f) { return {Step::MainFrameIs, f.left, f.top, f.right, f.bottom}; }

constexpr Frame kDesign{4, 30, 4, 4};
constexpr Frame kNarrow{1, 24, 1, 4};    // a light window manager's
constexpr Frame kTall{5, 41, 5, 5};      // a title bar taller than the design's
constexpr Frame kLowTitle{1, 20, 1, 1};  // one lower than the design's

// The main form that a box is placed against: at (0, 0) or (24, 24).
constexpr Reference kMainAtOrigin{{0, 0}, {442, 186}, kDesign, kTall};
constexpr Reference kMainAt24{{24, 24}, {464, 306}, kDesign, kTall};
constexpr Reference kMainLowTitle{{0, 0}, {442, 186}, kDesign, kLowTitle};
// Shown, its frame not told yet (the window manager tells it once it has
// mapped the window).
constexpr Reference kMainFrameUnknown{{0, 0}, {442, 186}, kDesign, std::nullopt};

struct Expected {
    Point client;  // of the last placement asked for
    Size size;
    bool byFrame = false;  // the last placement asked for the frame's corner (the frame unknown)
    int placedAgain = 0;
    std::optional<Point> mappedAt = std::nullopt;  // the frame's corner asked for before the last mapping
    std::optional<Size> taken = std::nullopt;      // the size the form took as the pupil's
};

struct PolicyCase {
    const char* name;
    bool fixed;
    std::optional<Reference> against;
    std::vector<Step> steps;
    Expected expected;
};

void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.name; }

// Carries the requests out as the form's window does, the queued placements
// once the message that asked for them is handled.
class Desktop {
public:
    explicit Desktop(const PolicyCase& c) : case_(c), policy_(FormKind{kDesign, c.fixed}) {}

    void Play(const Step& s) {
        switch (s.kind) {
            case Step::Ask: Carry(policy_.Place({{s.a, s.b}, {s.c, s.d}})); break;
            case Step::AskAgainst: Carry(policy_.Place({{s.a, s.b}, {s.c, s.d}}, case_.against)); break;
            case Step::Show: Carry(policy_.Showing()); break;
            case Step::MappedAt: Carry(policy_.Mapped({s.a, s.b})); break;
            case Step::Hide: Carry(policy_.Hidden()); break;
            case Step::FrameIs: Carry(policy_.FrameTold({s.a, s.b, s.c, s.d})); break;
            case Step::MovedTo: Carry(policy_.Moved({s.a, s.b})); break;
            case Step::ResizedTo: Carry(policy_.Resized({s.a, s.b})); break;
            case Step::MainFrameIs: Carry(policy_.ReferenceFrameTold({s.a, s.b, s.c, s.d})); break;
        }
        while (queued_ > 0) {
            --queued_;
            ++result.placedAgain;
            Carry(policy_.PlaceAgain());
        }
    }

    Expected result;

private:
    void Carry(const Requests& requests) {
        for (const Request& r : requests) {
            switch (r.kind) {
                case Request::Kind::Size: break;
                case Request::Kind::ClientAt:
                case Request::Kind::FrameAt:
                    result.client = r.at;
                    result.size = r.size;
                    result.byFrame = r.kind == Request::Kind::FrameAt;
                    break;
                case Request::Kind::FrameBeforeMapping:
                    result.client = r.at;
                    result.size = r.size;
                    result.byFrame = true;
                    result.mappedAt = r.at;
                    break;
                case Request::Kind::PlaceAgainSoon: ++queued_; break;
                case Request::Kind::AskFrame: break;
                case Request::Kind::TakeClientSize: result.taken = r.size; break;
                case Request::Kind::SetState:
                case Request::Kind::AnswerBound:
                case Request::Kind::Raise: break;
            }
        }
    }

    const PolicyCase& case_;
    WindowPolicy policy_;
    int queued_ = 0;
};

// A window manager maps the window with its frame's corner where asked,
// then tells the frame and the client area's place (a move) in either order.
const PolicyCase kCases[] = {
    {"AnsweredAtOnce",
     true,
     std::nullopt,
     {Ask(100, 100, 312, 206), Show(), MappedAt(101, 124), FrameIs(kNarrow), ResizedTo(312, 206), MovedTo(101, 124)},
     {{100, 100}, {312, 206}, true, 0, Point{100, 100}}},
    // The show handler resizes the box before the window manager answers
    // its first showing: the answers to the older sizes come late.
    {"LateAnswersOfAFixedForm",
     true,
     std::nullopt,
     {Ask(0, 0, 312, 206), Show(), MappedAt(1, 24), FrameIs(kNarrow), Ask(0, 0, 442, 206), Ask(0, 0, 442, 126),
      ResizedTo(312, 206), ResizedTo(442, 206), ResizedTo(442, 126)},
     {{1, 24}, {442, 126}, false, 2, Point{0, 0}}},
    {"LateAnswersOfASizeableForm",
     false,
     std::nullopt,
     {Ask(0, 0, 312, 206), Show(), MappedAt(1, 24), FrameIs(kNarrow), Ask(0, 0, 442, 206), Ask(0, 0, 442, 126),
      ResizedTo(312, 206), ResizedTo(442, 206), ResizedTo(442, 126)},
     {{1, 24}, {442, 126}, false, 2, Point{0, 0}}},
    {"AnswersOutOfOrder",
     false,
     std::nullopt,
     {Ask(0, 0, 312, 206), Show(), MappedAt(1, 24), FrameIs(kNarrow), Ask(0, 0, 442, 206), Ask(0, 0, 442, 126),
      ResizedTo(442, 206), ResizedTo(312, 206), ResizedTo(442, 126)},
     {{1, 24}, {442, 126}, false, 2, Point{0, 0}}},
    // Only the older of two sizes answered: the last one is asked again.
    {"OnlyTheOlderOfTwoSizesAnswered",
     true,
     std::nullopt,
     {Ask(0, 0, 312, 206), Show(), MappedAt(1, 24), FrameIs(kNarrow), Ask(0, 0, 442, 126), ResizedTo(312, 206)},
     {{1, 24}, {442, 126}, false, 1, Point{0, 0}}},
    {"ThePupilsOwnSizeOnASizeableForm",
     false,
     std::nullopt,
     {Ask(0, 0, 312, 206), Show(), MappedAt(0, 0), ResizedTo(312, 206), ResizedTo(500, 300)},
     {{0, 0}, {312, 206}, true, 0, Point{0, 0}, Size{500, 300}}},
    {"NoSizeFromOutsideOnAFixedForm",
     true,
     std::nullopt,
     {Ask(0, 0, 312, 206), Show(), MappedAt(0, 0), ResizedTo(312, 206), ResizedTo(500, 300)},
     {{0, 0}, {312, 206}, true, 0, Point{0, 0}}},
    // A window manager that ignores the gravity and puts the client area
    // where the frame belongs: told the frame after that move, the window
    // is placed again by the frame it has.
    {"ClientAtTheFramesCornerFrameToldAfterTheMove",
     true,
     std::nullopt,
     {Ask(100, 100, 312, 206), Show(), MappedAt(100, 100), MovedTo(100, 100), ResizedTo(312, 206), FrameIs(kNarrow)},
     {{101, 124}, {312, 206}, false, 1, Point{100, 100}}},
    {"ClientAtTheFramesCornerFrameToldBeforeTheMapping",
     true,
     std::nullopt,
     {Ask(100, 100, 312, 206), Show(), FrameIs(kNarrow), MappedAt(100, 100), MovedTo(101, 124)},
     {{101, 124}, {312, 206}, false, 1, Point{100, 100}}},
    // Mapped inside its frame where asked, and told so.
    {"FrameToldAfterTheMapping",
     true,
     std::nullopt,
     {Ask(100, 100, 312, 206), Show(), MappedAt(101, 124), FrameIs(kNarrow)},
     {{100, 100}, {312, 206}, true, 0, Point{100, 100}}},
    {"MovedElsewhereOnceThenWhereAsked",
     true,
     std::nullopt,
     {Ask(100, 100, 312, 206), Show(), MappedAt(101, 124), FrameIs(kNarrow), MovedTo(40, 40), MovedTo(101, 124)},
     {{101, 124}, {312, 206}, false, 1, Point{100, 100}}},
    // A window manager keeping the window off its panel is not fought.
    {"KeptOffAPanel",
     true,
     std::nullopt,
     {Ask(100, 600, 312, 206), Show(), MappedAt(101, 516), FrameIs(kNarrow), MovedTo(101, 516), MovedTo(101, 516),
      MovedTo(101, 516), MovedTo(101, 516), MovedTo(101, 516)},
     {{101, 624}, {312, 206}, false, 3, Point{100, 600}}},
    // The first showing is mapped with its frame's corner at the place,
    // whatever frame the window manager then draws: a title bar taller
    // than the design's, or none on a bare server.
    {"FirstShowingWithATallTitle",
     true,
     std::nullopt,
     {Ask(231, 303, 300, 200), Show(), MappedAt(236, 344), FrameIs(kTall), ResizedTo(300, 200), MovedTo(236, 344)},
     {{231, 303}, {300, 200}, true, 0, Point{231, 303}}},
    {"FirstShowingOnABareServer",
     true,
     std::nullopt,
     {Ask(231, 303, 300, 200), Show(), MappedAt(231, 303), FrameIs(Frame{}), ResizedTo(300, 200), MovedTo(231, 303)},
     {{231, 303}, {300, 200}, true, 0, Point{231, 303}}},
    // Shown again after the window manager let it go at its frame's corner:
    // mapped by its frame's corner at its new place, and the move that let
    // it go was no answer.
    {"ShownAgainMappedWhereItBelongs",
     true,
     std::nullopt,
     {Ask(100, 100, 312, 206), Show(), MappedAt(101, 124), FrameIs(kNarrow), ResizedTo(312, 206), MovedTo(101, 124),
      Hide(), MovedTo(100, 100), Ask(300, 220, 312, 206), Show(), MappedAt(301, 244), MovedTo(301, 244)},
     {{300, 220}, {312, 206}, true, 0, Point{300, 220}}},
    // The window's own move of its unmapped window, told before the window
    // manager has mapped it, is no answer: asked again then, the place
    // would go with the client area's gravity while the window manager
    // still maps the window by the frame's corner.
    {"OwnMoveBeforeTheMappingIsNoAnswer",
     true,
     std::nullopt,
     {Ask(100, 100, 312, 206), Show(), MappedAt(101, 124), FrameIs(kNarrow), MovedTo(101, 124), Hide(),
      Ask(300, 220, 312, 206), Show(), MovedTo(300, 220)},
     {{300, 220}, {312, 206}, true, 0, Point{300, 220}}},
    {"OwnMoveThenTheWindowManagersBeforeTheExposure",
     true,
     std::nullopt,
     {Ask(100, 100, 312, 206), Show(), MappedAt(101, 124), FrameIs(kNarrow), MovedTo(101, 124), Hide(),
      Ask(300, 220, 312, 206), Show(), MovedTo(300, 220), MovedTo(301, 244), MappedAt(301, 244)},
     {{300, 220}, {312, 206}, true, 0, Point{300, 220}}},
    {"WrongPlaceToldBeforeTheExposureAskedAgainOnceMapped",
     true,
     std::nullopt,
     {Ask(100, 100, 312, 206), Show(), MappedAt(101, 124), FrameIs(kNarrow), MovedTo(101, 124), Hide(),
      Ask(300, 220, 312, 206), Show(), MovedTo(300, 220), MappedAt(300, 220)},
     {{301, 244}, {312, 206}, false, 1, Point{300, 220}}},
    // A window manager that maps by the client area: the toolkit tells no
    // move to where it already believed the window stood, so the place it
    // believes at the mapping is checked once the frame is told.
    {"ClientAtTheFramesCornerNoMoveTold",
     true,
     std::nullopt,
     {Ask(24, 24, 464, 306), Show(), MappedAt(24, 24), FrameIs(kNarrow)},
     {{25, 48}, {464, 306}, false, 1, Point{24, 24}}},
    // Placed while shown, the client area goes inside the frame told.
    {"PlacedWhileShownInsideItsFrame",
     true,
     std::nullopt,
     {Ask(100, 100, 312, 206), Show(), MappedAt(101, 124), FrameIs(kNarrow), MovedTo(101, 124), Ask(300, 220, 312, 206),
      MovedTo(301, 244)},
     {{301, 244}, {312, 206}, false, 0, Point{100, 100}}},
    // A box placed against the main form by the design's frame covers no
    // more of its client area with a taller title bar.
    {"TallerTitleABoxOverTheClientArea",
     true,
     kMainAtOrigin,
     {AskAgainst(5, 144, 300, 120), Show()},
     {{6, 155}, {300, 120}, true, 0, Point{6, 155}}},
    {"TallerTitleABoxBelowTheForm",
     true,
     kMainAt24,
     {AskAgainst(60, 24 + 306 + 34, 300, 120), Show()},
     {{60 + 1, 364 + 11 + 1}, {300, 120}, true, 0, Point{61, 376}}},
    {"TallerTitleABoxAboveTheForm",
     true,
     kMainAt24,
     {AskAgainst(60, 0, 300, 20), Show()},
     {{61, 0}, {300, 20}, true, 0, Point{61, 0}}},
    {"TallerTitleABoxBesideTheForm",
     true,
     kMainAtOrigin,
     {AskAgainst(450, 144, 300, 120), Show()},
     {{452, 144 + 11}, {300, 120}, true, 0, Point{452, 155}}},
    {"LowerTitleTheDesignsNumbers",
     true,
     kMainLowTitle,
     {AskAgainst(5, 144, 300, 120), Show()},
     {{5, 144}, {300, 120}, true, 0, Point{5, 144}}},
    // The box is shown before the main form's frame is told: mapped by the
    // design's numbers, then moved as the taller title bar asks once told,
    // before or after its own frame.
    {"TallerTitleToldAfterTheBoxsOwnFrame",
     true,
     kMainFrameUnknown,
     {AskAgainst(5, 144, 300, 120), Show(), MappedAt(10, 185), FrameIs(kTall), MainFrameIs(kTall), MovedTo(11, 196)},
     {{11, 196}, {300, 120}, false, 1, Point{5, 144}}},
    {"TallerTitleToldBeforeTheBoxsOwnFrame",
     true,
     kMainFrameUnknown,
     {AskAgainst(5, 144, 300, 120), Show(), MappedAt(10, 185), MainFrameIs(kTall), FrameIs(kTall), MovedTo(11, 196)},
     {{11, 196}, {300, 120}, false, 1, Point{5, 144}}},
    // The window manager kept the box elsewhere until the box's corrections
    // were spent; the main form's frame told then is a new placement,
    // with corrections of its own.
    {"MainFormsFrameToldAfterTheCorrectionsAreSpent",
     true,
     kMainFrameUnknown,
     {AskAgainst(5, 144, 300, 120), Show(), MappedAt(10, 185), FrameIs(kTall), MovedTo(40, 40), MovedTo(40, 40),
      MovedTo(40, 40), MovedTo(40, 40), MainFrameIs(kTall), MovedTo(11, 196)},
     {{11, 196}, {300, 120}, false, 4, Point{5, 144}}},
    {"TallerTitleToldWhileTheBoxIsHidden",
     true,
     kMainFrameUnknown,
     {AskAgainst(5, 144, 300, 120), MainFrameIs(kTall), Show()},
     {{6, 155}, {300, 120}, true, 0, Point{6, 155}}},
    {"MainFormsFrameMovesNoFormPlacedOnItsOwn",
     true,
     std::nullopt,
     {Ask(5, 144, 300, 120), Show(), MappedAt(10, 185), FrameIs(kTall), MainFrameIs(kTall)},
     {{5, 144}, {300, 120}, true, 0, Point{5, 144}}},
};

class WindowPolicyCases : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(WindowPolicyCases, AskTheWindowManagerForThePlaceTheFormAsked) {
    const PolicyCase& c = GetParam();
    Desktop desktop(c);
    for (const Step& step : c.steps) desktop.Play(step);
    const Expected& got = desktop.result;
    const Expected& want = c.expected;
    EXPECT_EQ(got.client, want.client) << c.name << ": placed at (" << got.client.x << ", " << got.client.y << ")";
    EXPECT_EQ(got.size, want.size) << c.name << ": sized " << got.size.width << " x " << got.size.height;
    EXPECT_EQ(got.byFrame, want.byFrame) << c.name;
    EXPECT_EQ(got.placedAgain, want.placedAgain) << c.name;
    EXPECT_EQ(got.mappedAt.has_value(), want.mappedAt.has_value()) << c.name << ": placed before the mapping";
    if (got.mappedAt && want.mappedAt) {
        EXPECT_EQ(*got.mappedAt, *want.mappedAt)
            << c.name << ": mapped at (" << got.mappedAt->x << ", " << got.mappedAt->y << ")";
    }
    EXPECT_EQ(got.taken.has_value(), want.taken.has_value()) << c.name << ": a size taken as the pupil's";
    if (got.taken && want.taken) {
        EXPECT_EQ(*got.taken, *want.taken) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, WindowPolicyCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

bool AsksTheFrame(const Requests& requests) {
    return std::any_of(requests.begin(), requests.end(),
                       [](const Request& r) { return r.kind == Request::Kind::AskFrame; });
}

// The main form's frame is asked for before its first mapping, ahead of the
// mapping itself, so that the boxes shown with it are placed against the
// frame it gets; a box's is not, and a frame once told is not asked again.
// A form given a border (the games' game-over windows) is checked by the
// frame it gets then, not by the one it had without.
TEST(BorderChanged, TheFrameOfTheOldBorderIsForgotten) {
    WindowPolicy game(FormKind{Frame{}, true, true});
    game.Place({{0, 0}, {1024, 768}});
    game.Showing();
    game.FrameTold(Frame{});
    game.Mapped({0, 0});
    game.Hidden();
    game.SetKind(FormKind{kDesign, true, true});
    game.Place({{321, 156}, {382, 456}});
    const Requests shown = game.Showing();
    EXPECT_FALSE(AsksTheFrame(shown)) << "a window shown before keeps the frame its window manager writes";
    EXPECT_TRUE(game.Mapped({322, 180}).empty()) << "checked by the frame of its old border";
    const Requests told = game.FrameTold(kNarrow);
    EXPECT_TRUE(told.empty()) << "its frame's corner is where the form says";
}

TEST(MainFormFrame, AskedBeforeTheFirstMappingOnly) {
    WindowPolicy main(FormKind{kDesign, true, true});
    main.DesktopAnswers(true);  // a window manager, which answers the frame asked
    main.Place({{0, 0}, {442, 186}});
    const Requests first = main.Showing();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front().kind, Request::Kind::AskFrame) << "the main form's first showing";
    EXPECT_EQ(first.back().kind, Request::Kind::FrameBeforeMapping) << "the main form's first showing";
    main.FrameTold(kTall);
    ASSERT_TRUE(main.AsReference().has_value());
    EXPECT_EQ(main.AsReference()->realFrame, kTall);
    main.Hidden();
    EXPECT_FALSE(AsksTheFrame(main.Showing())) << "the main form shown again";

    WindowPolicy box(FormKind{kDesign, true, false});
    box.DesktopAnswers(true);
    box.Place({{5, 144}, {300, 120}}, main.AsReference());
    const Requests boxShown = box.Showing();
    EXPECT_FALSE(AsksTheFrame(boxShown)) << "a box's first showing";
    EXPECT_EQ(boxShown.back().at, (Point{6, 155})) << "the box placed against the main form's told frame";

    WindowPolicy game(FormKind{Frame{}, true, true});
    game.Place({{0, 0}, {1024, 768}});
    EXPECT_FALSE(AsksTheFrame(game.Showing())) << "a borderless main form's first showing";
}

// A main form hidden (a trainer's while the program is minimised and shown
// again) is no reference: a box placed meanwhile takes the design's numbers.
TEST(MainFormFrame, AHiddenMainFormIsNoReference) {
    WindowPolicy main(FormKind{kDesign, true, true});
    main.DesktopAnswers(true);
    main.Place({{0, 0}, {442, 186}});
    main.Showing();
    main.FrameTold(kTall);
    main.Hidden();
    EXPECT_FALSE(main.AsReference().has_value());
    WindowPolicy box(FormKind{kDesign, true, false});
    box.DesktopAnswers(true);
    box.Place({{5, 144}, {300, 120}}, main.AsReference());
    EXPECT_EQ(box.Showing().back().at, (Point{5, 144})) << "the box placed by the design's numbers";
}

}  // namespace

// ---- what a window is to the desktop, and how it takes the keys ----------

namespace {

struct RoleCase {
    const char* name;
    bool borderless, coversTheScreen, mainForm;
    DesktopRole expected;
};

void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.name; }

const RoleCase kRoleCases[] = {
    // A game: above the desktop's panels, and the program's entry.
    {"ABorderlessMainFormCoveringTheScreen", true, true, true, {true, true}},
    {"ABorderlessFormCoveringTheScreenNotTheMain", true, true, false, {true, false}},
    {"ABorderlessFormSmallerThanTheScreen", true, false, true, {false, true}},
    {"AFramedFormOfTheScreensSize", false, true, true, {false, true}},
    // A box, a table, a hint: no entry of its own.
    {"ABoxOfTheProgram", false, false, false, {false, false}},
};

class DesktopRoleCases : public ::testing::TestWithParam<RoleCase> {};

TEST_P(DesktopRoleCases, FullScreenAboveThePanelsAndOneTaskBarEntry) {
    const RoleCase& c = GetParam();
    const DesktopRole got = RoleOf(c.borderless, c.coversTheScreen, c.mainForm);
    EXPECT_EQ(got.fullScreen, c.expected.fullScreen) << c.name << ": full screen";
    EXPECT_EQ(got.inTaskBar, c.expected.inTaskBar) << c.name << ": in the task bar";
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopRoleCases, ::testing::ValuesIn(kRoleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Names a table's test by its row.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

// A shown window's state changes, asked by the program and answered by the
// desktop (or not): each row a sequence of steps and the states each step
// asks for ("-" none), so that a change asked too early shows.
struct StateStep {
    enum Kind { Ask, Told, BoundReached, Hide, Show } kind;
    WindowState state = WindowState::Normal;
};
StateStep AskFor(WindowState s) { return {StateStep::Ask, s}; }
StateStep Told(WindowState s) { return {StateStep::Told, s}; }
StateStep BoundReached() { return {StateStep::BoundReached}; }
StateStep HideIt() { return {StateStep::Hide}; }
StateStep ShowIt() { return {StateStep::Show}; }
constexpr WindowState kNormal = WindowState::Normal;
constexpr WindowState kMinimized = WindowState::Minimized;
constexpr WindowState kHidden = WindowState::Hidden;

struct StateChangeCase {
    const char* name;
    bool desktopAnswers;
    std::vector<StateStep> steps;
    const char* asked;  // per step, separated by " | ": the states asked, "raised"
};

void PrintTo(const StateChangeCase& c, std::ostream* os) { *os << c.name; }

const char* NameOf(WindowState s) {
    switch (s) {
        case WindowState::Normal: return "normal";
        case WindowState::Minimized: return "minimised";
        case WindowState::Hidden: return "hidden";
    }
    return "?";
}

// What each step asked, the bound reached for the last wait asked.
std::string PlayStates(const StateChangeCase& c) {
    WindowPolicy policy(FormKind{kDesign, true});
    policy.DesktopAnswers(c.desktopAnswers);
    policy.Place({{0, 0}, {312, 206}});
    policy.Showing();
    int ticket = 0;
    std::string asked;
    for (const StateStep& step : c.steps) {
        Requests requests;
        switch (step.kind) {
            case StateStep::Ask: requests = policy.AskState(step.state); break;
            case StateStep::Told: requests = policy.StateTold(step.state); break;
            case StateStep::BoundReached: requests = policy.StateAnswerLate(ticket); break;
            case StateStep::Hide: requests = policy.Hidden(); break;
            case StateStep::Show: requests = policy.Showing(); break;
        }
        std::string these;
        for (const Request& r : requests) {
            if (r.kind == Request::Kind::AnswerBound) ticket = r.ticket;
            if (r.kind == Request::Kind::SetState || r.kind == Request::Kind::Raise)
                these += (these.empty() ? "" : ",") +
                         std::string(r.kind == Request::Kind::Raise ? "raised" : NameOf(r.state));
        }
        asked += (asked.empty() ? "" : " | ") + (these.empty() ? std::string("-") : these);
    }
    return asked;
}

const StateChangeCase kStateChangeCases[] = {
    // A game's question minimises and restores the program back to back;
    // the window manager carries the minimise out last.
    {"MinimisedAndRestoredBackToBack",
     true,
     {AskFor(kMinimized), AskFor(kNormal), Told(kMinimized), Told(kNormal)},
     "minimised | - | normal | -"},
    // The trainer's answer restores the program and its box is closed at
    // once: the window manager maps the box after its withdrawal.
    {"ABoxRestoredAndClosedAtOnce",
     true,
     {AskFor(kMinimized), Told(kMinimized), AskFor(kNormal), AskFor(kHidden), Told(kNormal), Told(kHidden)},
     "minimised | - | normal | - | hidden | -"},
    {"HiddenWhileItsMinimiseIsUnanswered",
     true,
     {AskFor(kMinimized), AskFor(kHidden), Told(kMinimized), Told(kHidden)},
     "minimised | - | hidden | -"},
    // Asked again once the bound is reached; the answer to the first
    // request, coming after, is carried out over the second: the last
    // state asked goes out once more.
    {"TheAnswerAfterTheBound",
     true,
     {AskFor(kMinimized), AskFor(kNormal), BoundReached(), Told(kMinimized), Told(kNormal)},
     "minimised | - | normal | normal | -"},
    {"NoAnswerEver",
     true,
     {AskFor(kMinimized), AskFor(kNormal), BoundReached(), BoundReached(), AskFor(kMinimized)},
     "minimised | - | normal | - | minimised"},
    // Three asked while the first is unanswered: only the last goes out.
    {"OnlyTheLastOfSeveralWaits",
     true,
     {AskFor(kMinimized), AskFor(kNormal), AskFor(kMinimized), AskFor(kNormal), Told(kMinimized), Told(kNormal)},
     "minimised | - | - | - | normal | -"},
    // Restored where the desktop says it is on the screen already: no
    // answer comes, and none is waited for.
    {"RestoredWhereItIsAlready", true, {Told(kNormal), AskFor(kNormal), AskFor(kHidden)}, "- | normal | hidden"},
    {"ThePupilsOwnMinimiseIsTakenAsAsked",
     true,
     {Told(kMinimized), Told(kNormal), Told(kMinimized), AskFor(kNormal)},
     "- | - | - | normal"},
    // A withdrawal nobody asked for leaves the wish as it was.
    {"AWithdrawalNotAskedFor",
     true,
     {AskFor(kMinimized), Told(kMinimized), Told(kHidden), AskFor(kNormal)},
     "minimised | - | - | normal"},
    // On a bare server the layer's own stacking is what the pupil sees: a
    // box shown again is above the owner raised while it was hidden. A
    // window manager stacks the windows it maps itself.
    {"ABoxShownAgainOnABareServer", false, {HideIt(), ShowIt()}, "- | raised"},
    {"ABoxShownAgainUnderAWindowManager", true, {HideIt(), ShowIt()}, "- | -"},
    // On a bare server nobody answers: every change goes out at once.
    {"BareServer", false, {AskFor(kMinimized), AskFor(kNormal), AskFor(kHidden)}, "minimised | normal | hidden"},
};

class StateChangeCases : public ::testing::TestWithParam<StateChangeCase> {};

TEST_P(StateChangeCases, TheLastStateAskedHoldsWhateverOrderTheAnswersCome) {
    const StateChangeCase& c = GetParam();
    EXPECT_EQ(PlayStates(c), c.asked) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Desktop, StateChangeCases, ::testing::ValuesIn(kStateChangeCases), CaseName());

struct StateCase {
    const char* name;
    StateTold told;
    bool fixedSize;
    bool fullScreenRole;
    bool modalBoxOfAShownOwner;
    StateAnswer expected;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

const StateCase kStateCases[] = {
    {"AFixedFormMaximisedKeepsItsSize", {false, true, false}, true, false, false, {true, false, true}},
    {"AFixedFormMadeFullScreenKeepsItsSize", {false, false, true}, true, false, false, {true, false, true}},
    {"AGameFullScreenByItsOwnBounds", {false, false, true}, true, true, false, {false, false, true}},
    {"ASizeableFormMaximised", {false, true, false}, false, false, false, {false, false, true}},
    {"AModalBoxMinimisedTakesItsOwnerDown", {true, false, false}, true, false, true, {false, true, false}},
    {"AModalBoxMinimisedWithItsOwner", {true, false, false}, true, false, false, {false, false, false}},
    {"AFixedFormMinimisedWhileMaximised", {true, true, false}, true, false, false, {false, false, false}},
    {"RestoredBringsItsModalBoxesBack", {false, false, false}, true, false, false, {false, false, true}},
};

class StateCases : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateCases, TheFormsOwnStateAndItsModalBoxes) {
    const StateCase& c = GetParam();
    const StateAnswer got = StateChanged(c.told, c.fixedSize, {c.fullScreenRole, false}, c.modalBoxOfAShownOwner);
    EXPECT_EQ(got.ownStateAgain, c.expected.ownStateAgain) << c.name << ": its own state asked again";
    EXPECT_EQ(got.ownerDown, c.expected.ownerDown) << c.name << ": its owner minimised";
    EXPECT_EQ(got.modalBoxesBack, c.expected.modalBoxesBack) << c.name << ": its modal boxes back";
}

INSTANTIATE_TEST_SUITE_P(Desktop, StateCases, ::testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct KeysCase {
    const char* name;
    KeysClaim claim;
    KeysFacts facts;
    KeysWay expected;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

const KeysCase kKeysCases[] = {
    {"NotOnTheScreenYet", KeysClaim::Program, {false, true, true, false}, KeysWay::WhenExposed},
    {"AskedOfTheWindowManager", KeysClaim::Program, {true, true, true, false}, KeysWay::AskTheWindowManager},
    // A game-over window on a bare server takes the focus itself.
    {"TakenOnABareServer", KeysClaim::Program, {true, false, true, false}, KeysWay::TakeTheInputFocus},
    {"TakenOnABareServerByAnInactiveProgram",
     KeysClaim::Program,
     {true, false, false, false},
     KeysWay::TakeTheInputFocus},
    // The pupil gave the keys to another program: not taken from it.
    {"AnotherProgramHasThem", KeysClaim::Program, {true, true, false, true}, KeysWay::WindowManagerDecides},
    {"NobodysWhileTheProgramIsInactive", KeysClaim::Program, {true, true, false, false}, KeysWay::AskTheWindowManager},
    // The program it started has ended: the keys come back.
    {"BackAfterTheStartedProgram",
     KeysClaim::AfterStartedProgram,
     {true, true, false, true},
     KeysWay::AskTheWindowManager},
    {"BackAfterTheStartedProgramOnABareServer",
     KeysClaim::AfterStartedProgram,
     {true, false, false, true},
     KeysWay::TakeTheInputFocus},
};

class KeysCases : public ::testing::TestWithParam<KeysCase> {};

TEST_P(KeysCases, HowTheWindowTakesTheKeys) {
    const KeysCase& c = GetParam();
    EXPECT_EQ(static_cast<int>(HowToTakeTheKeys(c.claim, c.facts)), static_cast<int>(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Desktop, KeysCases, ::testing::ValuesIn(kKeysCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct HoldingCase {
    const char* name;
    KeysHolding holding;
    bool holds;
};

void PrintTo(const HoldingCase& c, std::ostream* os) { *os << c.name; }

const HoldingCase kHoldingCases[] = {
    {"HasThem", {true, false, false, true}, true},
    {"HasThemWhileTheToolkitStillCountsTheProgramInactive", {true, false, false, false}, true},
    // A box has just closed and the keys were asked back for the game; the
    // window manager has not handed them over yet (icewm: the X focus is
    // on the box's frame, the toolkit has no active window).
    {"OnTheirWayAfterABoxClosed", {false, true, false, true}, true},
    {"AskedForButAnotherOfOursHasThem", {false, true, true, true}, false},
    // The pupil went to another program since.
    {"AskedForButTheProgramIsInactive", {false, true, false, false}, false},
    {"AskedForAnotherWindow", {false, false, false, true}, false},
};

class HoldingCases : public ::testing::TestWithParam<HoldingCase> {};

TEST_P(HoldingCases, WhetherTheWindowHoldsTheKeys) {
    const HoldingCase& c = GetParam();
    EXPECT_EQ(HoldsTheKeys(c.holding), c.holds) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Desktop, HoldingCases, ::testing::ValuesIn(kHoldingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- all of a program's windows ---------------------------------------------

// Each row a sequence of what the program's windows do, and what the last
// step answers: the requests ("raise main, keys main", "-" none) or the
// window named ("is box", "is none").
const char kMain[] = "main";
const char kBox[] = "box";
const char kHint[] = "hint";

struct ProgramStep {
    enum Kind { Shown, Hidden, Gone, Closed, KeysBack, GiveTheKeys, WithTheKeys, OwnerOf } kind;
    const char* window = nullptr;
    const char* other = nullptr;  // the owner shown with, the active window, the owner asked for
    bool hadTheKeys = false;
};
ProgramStep ShownOver(const char* w, const char* owner) { return {ProgramStep::Shown, w, owner}; }
ProgramStep Shown(const char* w) { return {ProgramStep::Shown, w}; }
ProgramStep HiddenStep(const char* w) { return {ProgramStep::Hidden, w}; }
ProgramStep GoneStep(const char* w) { return {ProgramStep::Gone, w}; }
ProgramStep ClosedWithTheKeys(const char* w) { return {ProgramStep::Closed, w, nullptr, true}; }
ProgramStep ClosedWithout(const char* w) { return {ProgramStep::Closed, w, nullptr, false}; }
ProgramStep KeysBackTo(const char* w) { return {ProgramStep::KeysBack, w}; }
ProgramStep GiveTheKeysTo(const char* w, const char* active) { return {ProgramStep::GiveTheKeys, w, active}; }
ProgramStep WithTheKeys(const char* active) { return {ProgramStep::WithTheKeys, nullptr, active}; }
ProgramStep OwnerOf(const char* w, const char* asked) { return {ProgramStep::OwnerOf, w, asked}; }

struct ProgramCase {
    const char* name;
    bool desktopAnswers;
    std::vector<ProgramStep> steps;
    const char* answer;  // of the last step
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

std::string NameOfWindow(WindowId w) { return w ? static_cast<const char*>(w) : "none"; }

std::string Rendered(const WindowRequests& requests) {
    std::string text;
    for (const WindowRequest& r : requests)
        text += (text.empty() ? "" : ", ") + std::string(r.kind == WindowRequest::Kind::Raise ? "raise " : "keys ") +
                NameOfWindow(r.window);
    return text.empty() ? "-" : text;
}

std::string PlayProgram(const ProgramCase& c) {
    ProgramPolicy program;
    program.DesktopAnswers(c.desktopAnswers);
    for (const char* w : {kMain, kBox, kHint}) program.Made(w);
    std::string answer;
    for (const ProgramStep& s : c.steps) {
        switch (s.kind) {
            case ProgramStep::Shown: program.Shown(s.window, s.other); break;
            case ProgramStep::Hidden: program.Hidden(s.window); break;
            case ProgramStep::Gone: program.Gone(s.window); break;
            case ProgramStep::Closed: answer = Rendered(program.Closed(s.window, s.hadTheKeys)); break;
            case ProgramStep::KeysBack: answer = Rendered(program.KeysBack(s.window, KeysClaim::Program)); break;
            case ProgramStep::GiveTheKeys: answer = Rendered(program.GiveTheKeys(s.window, s.other)); break;
            case ProgramStep::WithTheKeys: answer = "is " + NameOfWindow(program.WithTheKeys(s.other)); break;
            case ProgramStep::OwnerOf: answer = "is " + NameOfWindow(program.OwnerOf(s.window, s.other, kMain)); break;
        }
    }
    return answer;
}

const ProgramCase kProgramCases[] = {
    {"ABoxClosedWithTheKeysGivesThemToItsOwner",
     true,
     {Shown(kMain), ShownOver(kBox, kMain), HiddenStep(kBox), ClosedWithTheKeys(kBox)},
     "keys main"},
    {"ABoxClosedWithoutTheKeys", true, {Shown(kMain), ShownOver(kBox, kMain), ClosedWithout(kBox)}, "-"},
    {"ABoxClosedWhileItsOwnerIsHidden",
     true,
     {Shown(kMain), ShownOver(kBox, kMain), HiddenStep(kMain), ClosedWithTheKeys(kBox)},
     "-"},
    {"ABoxClosedAfterItsOwnerIsGone",
     true,
     {Shown(kMain), ShownOver(kBox, kMain), GoneStep(kMain), ClosedWithTheKeys(kBox)},
     "-"},
    // After a started program, without a window manager: the hint box shown
    // over the main form stays above it.
    {"KeysBackOnABareServerTheBoxesStayAbove",
     false,
     {Shown(kMain), ShownOver(kHint, kMain), ShownOver(kBox, kMain), HiddenStep(kBox), KeysBackTo(kMain)},
     "raise main, raise hint, keys main"},
    {"KeysBackUnderAWindowManager",
     true,
     {Shown(kMain), ShownOver(kHint, kMain), KeysBackTo(kMain)},
     "raise main, keys main"},
    {"KeysBackToAHiddenWindow", true, {Shown(kMain), HiddenStep(kMain), KeysBackTo(kMain)}, "-"},
    {"KeysGivenToTheWindowThatHasThem", true, {Shown(kMain), GiveTheKeysTo(kMain, kMain)}, "-"},
    {"KeysGivenToABox", true, {Shown(kMain), ShownOver(kBox, kMain), GiveTheKeysTo(kBox, kMain)}, "keys box"},
    {"TheActiveWindowHasTheKeys", true, {Shown(kMain), ShownOver(kBox, kMain), WithTheKeys(kBox)}, "is box"},
    // Nobody's active (the keys are another program's): the first made of
    // the shown windows.
    {"ElseTheFirstShown", true, {ShownOver(kHint, kMain), Shown(kMain), WithTheKeys(nullptr)}, "is main"},
    {"ElseTheOnlyOneShown",
     true,
     {Shown(kMain), ShownOver(kHint, kMain), HiddenStep(kMain), WithTheKeys(nullptr)},
     "is hint"},
    {"AnOwnerAskedForWhileShown", true, {Shown(kMain), Shown(kHint), OwnerOf(kBox, kHint)}, "is hint"},
    {"ElseTheMainForm", true, {Shown(kMain), OwnerOf(kBox, nullptr)}, "is main"},
    {"AHiddenOwnerAskedForIsTheMainForm", true, {Shown(kMain), OwnerOf(kBox, kHint)}, "is main"},
    {"NoOwnerWhileTheMainFormIsHidden", true, {Shown(kHint), HiddenStep(kMain), OwnerOf(kBox, nullptr)}, "is none"},
    {"TheMainFormHasNoOwner", true, {Shown(kMain), OwnerOf(kMain, kMain)}, "is none"},
};

class ProgramCases : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramCases, WhatOneWindowsChangeDoesToTheOthers) {
    const ProgramCase& c = GetParam();
    EXPECT_EQ(PlayProgram(c), c.answer) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramCases, ::testing::ValuesIn(kProgramCases), CaseName());

}  // namespace
