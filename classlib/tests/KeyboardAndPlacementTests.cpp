// The keyboard on a form (the focus order, Enter on buttons, the edit's
// selection on entry), where forms are placed on the screen, and the names
// the toolkit is given for a program's windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "Forms.h"
#include "Native.h"
#include "Process.h"
#include "StdCtrls.h"
#include "TestKit.h"

using namespace cl;

namespace {

// A form shown and active, so that the keyboard reaches it.
void ShowActive(TForm* form) {
    form->Show();
    QApplication::setActiveWindow(qt::WidgetOf(form));
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt::WidgetOf(form)));
}

QWidget* FocusedWidget() { return QApplication::focusWidget(); }

// ---- the edit's selection on entry ------------------------------------------------

TEST(AutoSelect, TypingIntoAnEditShownWithItsTextReplacesTheText) {
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    edit->SetText("Guest");
    form->SetActiveControl(edit);
    ShowActive(form);
    testkit::TypeText(edit, "Anna");
    EXPECT_EQ(edit->Text(), "Anna");
    delete form;
}

TEST(AutoSelect, EnteringByTabOrByTheProgramSelectsAClickDoesNot) {
    auto* form = new TForm();
    auto* button = new TButton(form);
    auto* edit = new TEdit(form);
    edit->SetTop(40);
    edit->SetText("Guest");
    ShowActive(form);
    button->SetFocus();

    testkit::PressKey(button, VK_TAB);
    ASSERT_EQ(FocusedWidget(), qt::WidgetOf(edit));
    EXPECT_EQ(static_cast<QLineEdit*>(qt::WidgetOf(edit))->selectedText(), "Guest");

    button->SetFocus();
    testkit::Click(edit, 100, 10);  // the caret goes where the mouse is
    EXPECT_EQ(static_cast<QLineEdit*>(qt::WidgetOf(edit))->selectedText(), "");

    button->SetFocus();
    edit->SetFocus();
    EXPECT_EQ(static_cast<QLineEdit*>(qt::WidgetOf(edit))->selectedText(), "Guest");

    button->SetFocus();
    edit->AutoSelect = false;
    edit->SetFocus();
    testkit::TypeText(edit, "s");
    EXPECT_NE(edit->Text(), "s");
    delete form;
}

// ---- Enter on buttons ---------------------------------------------------------------

struct EnterForm {
    EnterForm() {
        form = new TForm();
        edit = new TEdit(form);
        defaultButton = new TButton(form);
        defaultButton->SetTop(40);
        defaultButton->SetDefault(true);
        other = new TButton(form);
        other->SetTop(80);
        defaultButton->OnClick = [this](TObject*) { clicks.push_back("default"); };
        other->OnClick = [this](TObject*) { clicks.push_back("other"); };
    }
    ~EnterForm() { delete form; }
    TForm* form;
    TEdit* edit;
    TButton* defaultButton;
    TButton* other;
    std::vector<String> clicks;
};

TEST(EnterKey, PressesTheFocusedButtonAndTheDefaultButtonWhereNoButtonHasTheFocus) {
    EnterForm f;
    ShowActive(f.form);
    f.other->SetFocus();
    testkit::PressEnter(f.other);
    EXPECT_EQ(f.clicks, (std::vector<String>{"other"}));

    f.defaultButton->SetFocus();
    testkit::PressEnter(f.defaultButton);
    f.edit->SetFocus();
    testkit::PressEnter(f.edit);
    EXPECT_EQ(f.clicks, (std::vector<String>{"other", "default", "default"}));
}

// ---- keyboard navigation ----------------------------------------------------------

struct NavigationForm {
    NavigationForm() {
        form = new TForm();
        first = new TButton(form);
        memo = new TMemo(form);
        memo->SetTop(30);
        memo->TabStop = false;
        edit = new TEdit(form);
        edit->SetTop(130);
        panel = new TPanel(form);
        panel->SetTop(160);
        last = new TButton(panel);
    }
    ~NavigationForm() { delete form; }
    TForm* form;
    TButton* first;
    TMemo* memo;
    TEdit* edit;
    TPanel* panel;
    TButton* last;
};

struct NavigationCase {
    const char* name;
    uint16_t key;
    TShiftState shift;
    bool forward;
};

void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.name; }

class KeyboardNavigation : public ::testing::TestWithParam<NavigationCase> {};

// Tab, Shift+Tab and the arrow keys of a button visit the same controls, and
// never one without a tab stop.
TEST_P(KeyboardNavigation, SkipsEveryControlWithoutATabStop) {
    const NavigationCase c = GetParam();
    NavigationForm f;
    ShowActive(f.form);
    ASSERT_EQ(FocusedWidget(), qt::WidgetOf(f.first)) << "the first tab stop has the focus when shown";
    const std::vector<QWidget*> forward = {qt::WidgetOf(f.first), qt::WidgetOf(f.edit), qt::WidgetOf(f.last),
                                           qt::WidgetOf(f.first)};
    const std::vector<QWidget*> backward = {qt::WidgetOf(f.edit), qt::WidgetOf(f.first), qt::WidgetOf(f.last),
                                            qt::WidgetOf(f.edit)};
    // Edits keep the arrow keys for their caret, so the walk starts on buttons.
    f.last->SetFocus();
    std::vector<QWidget*> visited;
    for (int i = 0; i < 4; ++i) {
        QWidget* from = FocusedWidget();
        if (c.key != VK_TAB && from == qt::WidgetOf(f.edit)) {
            visited.push_back(c.forward ? qt::WidgetOf(f.last) : qt::WidgetOf(f.first));
            (c.forward ? f.last : f.first)->SetFocus();
            continue;
        }
        QTest::keyClick(from,
                        c.key == VK_TAB     ? Qt::Key_Tab
                        : c.key == VK_LEFT  ? Qt::Key_Left
                        : c.key == VK_UP    ? Qt::Key_Up
                        : c.key == VK_RIGHT ? Qt::Key_Right
                                            : Qt::Key_Down,
                        c.shift & ssShift ? Qt::ShiftModifier : Qt::NoModifier);
        testkit::ProcessEvents();
        EXPECT_NE(FocusedWidget(), qt::WidgetOf(f.memo)) << c.name << " step " << i;
        visited.push_back(FocusedWidget());
    }
    EXPECT_EQ(visited, c.forward ? forward : backward) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardNavigation,
    ::testing::Values(NavigationCase{"Tab", VK_TAB, 0, true}, NavigationCase{"ShiftTab", VK_TAB, ssShift, false},
                      NavigationCase{"Right", VK_RIGHT, 0, true}, NavigationCase{"Down", VK_DOWN, 0, true},
                      NavigationCase{"Left", VK_LEFT, 0, false}, NavigationCase{"Up", VK_UP, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyboardNavigationOrder, FollowsTabOrderAndAControlWithoutATabStopCanStillBeClicked) {
    auto* form = new TForm();
    auto* a = new TButton(form);
    auto* b = new TButton(form);
    b->SetTop(30);
    auto* memo = new TMemo(form);
    memo->SetTop(60);
    memo->TabStop = false;
    a->TabOrder = 1;
    b->TabOrder = 0;
    ShowActive(form);
    EXPECT_EQ(FocusedWidget(), qt::WidgetOf(b));
    testkit::PressKey(b, VK_TAB);
    EXPECT_EQ(FocusedWidget(), qt::WidgetOf(a));
    testkit::Click(memo);
    EXPECT_EQ(FocusedWidget(), qt::WidgetOf(memo));
    testkit::PressKey(memo, VK_TAB);  // Tab leaves a memo
    EXPECT_EQ(FocusedWidget(), qt::WidgetOf(b));
    delete form;
}

// ---- the keys after a box, a modal form or a started program ---------------------

// Another window takes the keys meanwhile (the trainer's, or none at all
// when a window manager gives them to nobody); afterwards the program's
// window is active again and its active control has the keys.
class KeysComeBack : public ::testing::Test {
protected:
    void SetUp() override {
        main = new TForm();
        edit = new TEdit(main);
        main->SetActiveControl(edit);
        ShowActive(main);
        elsewhere = new QWidget();
        elsewhere->show();
    }
    void TearDown() override {
        cl::SetProcessStandIn(nullptr);
        delete elsewhere;
        delete main;
    }
    void TakeTheKeysElsewhere() {
        elsewhere->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(elsewhere));
        ASSERT_NE(QApplication::activeWindow(), qt::WidgetOf(main));
    }
    void ExpectTheKeysBack() {
        // The wait only gives the keys time to come; the expectations say whether they did.
        static_cast<void>(QTest::qWaitForWindowActive(qt::WidgetOf(main), 1000));
        EXPECT_EQ(QApplication::activeWindow(), qt::WidgetOf(main));
        EXPECT_EQ(FocusedWidget(), qt::WidgetOf(edit));
    }
    TForm* main = nullptr;
    TEdit* edit = nullptr;
    QWidget* elsewhere = nullptr;
};

TEST_F(KeysComeBack, AfterAStartedProgramEnds) {
    cl::SetProcessStandIn([this](const String&, const std::vector<String>&, const String&) {
        TakeTheKeysElsewhere();
        return true;
    });
    ASSERT_TRUE(cl::StartProgramAndWait("/suite/Dovrane/Dovrane.exe", {"LCM"}));
    ExpectTheKeysBack();
}

TEST_F(KeysComeBack, AfterAModalFormCloses) {
    auto* box = new TForm();
    auto* ok = new TButton(box);
    ok->ModalResult = mrOk;
    testkit::OnNextModal([this, ok](TForm&) {
        TakeTheKeysElsewhere();
        testkit::Click(ok);
    });
    EXPECT_EQ(box->ShowModal(), mrOk);
    ExpectTheKeysBack();
    delete box;
}

// ---- placement on the screen --------------------------------------------------

struct ScreenCase {
    const char* name;
    int width;
    int height;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class Placement : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override { testkit::SetScreenSize(GetParam().width, GetParam().height); }
};

TEST_P(Placement, TheDefaultPositionIsNearTheTopLeftCorner) {
    auto* form = new TForm();
    form->Position = poDefault;
    form->SetBounds(300, 300, 600, 400);
    form->Show();
    EXPECT_EQ(form->Left(), 24);
    EXPECT_EQ(form->Top(), 24);
    EXPECT_EQ(form->Width(), 600);
    delete form;
}

TEST_P(Placement, AFormThatWouldCrossAnEdgeIsMovedInsideKeepingItsSize) {
    const int w = GetParam().width, h = GetParam().height;
    struct Case {
        TPosition position;
        int left, top, width, height;
    };
    const Case cases[] = {
        {poDesigned, w - 100, h - 50, 360, 250},  // beyond the bottom right corner
        {poDesigned, -40, -30, 360, 250},         // beyond the top left corner
        {poDefault, 0, 0, 700, h + 100},          // taller than the screen: its top on the screen's
        {poScreenCenter, 0, 0, w + 50, 300},      // wider than the screen
    };
    for (const Case& c : cases) {
        auto* form = new TForm();
        form->Position = c.position;
        form->SetBounds(c.left, c.top, c.width, c.height);
        form->Show();
        EXPECT_EQ(form->Width(), c.width);
        EXPECT_EQ(form->Height(), c.height);
        EXPECT_GE(form->Left(), 0);
        EXPECT_GE(form->Top(), 0);
        if (c.width <= w) {
            EXPECT_LE(form->Left() + c.width, w) << c.left;
        }
        if (c.height <= h) {
            EXPECT_LE(form->Top() + c.height, h) << c.top;
        }
        EXPECT_EQ(qt::WidgetOf(form)->pos(), QPoint(form->Left(), form->Top()));
        delete form;
    }
}

TEST_P(Placement, AShownFormThatIsMovedOrGrownStaysOnTheScreen) {
    const int w = GetParam().width, h = GetParam().height;
    auto* form = new TForm();
    form->SetBounds(w - 400, h - 300, 300, 200);
    form->Show();
    ASSERT_TRUE(testkit::WhollyOnScreen(*form));
    form->SetHeight(280);
    form->SetWidth(380);
    EXPECT_TRUE(testkit::WhollyOnScreen(*form));
    EXPECT_EQ(form->Height(), 280);
    form->SetLeft(w - 10);
    EXPECT_TRUE(testkit::WhollyOnScreen(*form));
    EXPECT_EQ(form->Left(), w - 380);
    delete form;
}

// Left and Top are the corner of the frame. A window manager tells the
// frame's size only a little after the showing, so a shown form that is
// moved or grown meanwhile (a program sizing its form when it is first shown)
// must ask for its frame's corner there, or its title bar lands above the
// screen's edge.
TEST_P(Placement, AShownFormThatIsMovedOrGrownIsPlacedByTheCornerOfItsFrame) {
    auto* form = new TForm();
    form->SetBounds(0, 0, 300, 200);
    form->Show();
    const auto placedByFrame = [form] { return testkit::PlacedByFrameCorner(*form); };
    EXPECT_TRUE(placedByFrame()) << "at the showing";
    form->SetClientHeight(260);
    EXPECT_TRUE(placedByFrame()) << "grown";
    form->SetBounds(40, 30, 320, 240);
    EXPECT_TRUE(placedByFrame()) << "moved";
    EXPECT_EQ(qt::WidgetOf(form)->windowHandle()->framePosition(), QPoint(40, 30));
    delete form;
}

// A window manager answers every size asked of a shown window, but its
// answer to an older size may come after a newer one was asked (the size at
// the showing, after the show handler has resized the form). Such a late
// answer is not the pupil's: the form keeps its size and asks for it again.
// A size the layer never asked for is the pupil's own, on a sizeable form.
TEST_P(Placement, ALateAnswerOfTheWindowManagerNeitherResizesTheFormNorStays) {
    struct Case {
        TFormBorderStyle style;
        bool takesOtherSizes;
    };
    for (Case c : {Case{bsDialog, false}, Case{bsSizeable, true}, Case{bsSizeToolWin, true}}) {
        auto* form = new TForm();
        form->SetBorderStyle(c.style);
        form->SetClientWidth(312);
        form->SetClientHeight(206);
        form->Show();
        form->SetClientWidth(442);  // as a show handler does: the width, then the height
        form->SetClientHeight(126);
        for (QSize late : {QSize(312, 206), QSize(442, 206)}) {
            testkit::ResizeByFrame(form, late.width(), late.height());
            testkit::ProcessEvents();
            EXPECT_EQ(form->ClientWidth(), 442) << c.style;
            EXPECT_EQ(form->ClientHeight(), 126) << c.style;
            EXPECT_EQ(testkit::ShownClientSize(form).Width, 442) << c.style;
            EXPECT_EQ(testkit::ShownClientSize(form).Height, 126) << c.style;
        }
        testkit::ResizeByFrame(form, 500, 300);
        testkit::ProcessEvents();
        EXPECT_EQ(form->ClientWidth(), c.takesOtherSizes ? 500 : 442) << c.style;
        delete form;
    }
}

// A box shown again and again, each time somewhere else: a hidden form
// moved while hidden shows at its new place, not where it was shown last.
TEST_P(Placement, AFormMovedWhileHiddenShowsAtItsNewPlace) {
    auto* form = new TForm();
    form->SetBounds(100, 100, 300, 200);
    form->Show();
    form->Hide();
    form->SetLeft(300);
    form->SetTop(220);
    form->Show();
    EXPECT_EQ(qt::WidgetOf(form)->pos(), QPoint(300, 220));
    EXPECT_EQ(qt::WidgetOf(form)->windowHandle()->framePosition(), QPoint(300, 220));
    delete form;
}

INSTANTIATE_TEST_SUITE_P(Screens, Placement,
                         ::testing::Values(ScreenCase{"Screen1024x768", 1024, 768},
                                           ScreenCase{"Screen1366x768", 1366, 768},
                                           ScreenCase{"Screen1280x1024", 1280, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the toolkit's name for the windows ---------------------------------------

// A program's windows are named by their captions alone: the toolkit falls
// back on its application names for an empty caption, so a real run gives
// it none, and none of the program's arguments either.
TEST(ProgramHostNames, TheToolkitHasNoNameToPutIntoAnEmptyCaption) {
    testkit::TempSuite suite;
    const String program = suite.Path("Dovrane/Dovrane.exe");
    testkit::StandInPlan plan;
    plan.programOfTheLayer = true;
    testkit::InstallStandIn(program, plan);
    ASSERT_EQ(testkit::RunRealProgram(program, {"-style", "windows", "LCM"}), 0);
    const std::vector<testkit::StandInStart> starts = testkit::StandInStarts(program);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].toolkitName, "");
    EXPECT_EQ(starts[0].toolkitDisplayName, "");
    EXPECT_EQ(starts[0].params, (std::vector<String>{program, "-style", "windows", "LCM"}));
}

}  // namespace
