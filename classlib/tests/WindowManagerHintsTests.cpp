// What a form tells the window manager: the frame's buttons and actions and
// the kind of window for each border style the programs use, the window it
// stands in front of, and what a close request from the window manager does.
// The forms a test makes are the test kit's to destroy before the next test,
// also when an assertion ends the test early.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "DesktopWindow.h"
#include "Forms.h"
#include "Native.h"
#include "TestKit.h"

using namespace cl;
using namespace cl::qt;

namespace {

struct HintsCase {
    const char* name;
    TFormBorderStyle style;
    TBorderIcons icons;
    unsigned decorations;
    unsigned functions;
    Qt::WindowType type;
};

constexpr TBorderIcons kAllIcons = biSystemMenu | biMinimize | biMaximize;
constexpr unsigned kFrame = kDecorBorder | kDecorTitle;
constexpr unsigned kSizeableFrame = kFrame | kDecorResizeHandle;

const HintsCase kHintsCases[] = {
    // Dialogs have a close box at most; without the system menu nothing.
    {"DialogWithSystemMenu", bsDialog, kAllIcons, kFrame | kDecorMenu, kFuncMove | kFuncClose, Qt::Dialog},
    {"DialogWithMinimiseAndMaximiseIconsOnly", bsDialog, biMinimize | biMaximize, kFrame, kFuncMove, Qt::Dialog},
    {"DialogWithoutIcons", bsDialog, 0, kFrame, kFuncMove, Qt::Dialog},
    // Tool windows: no minimise or maximise box whatever the icons say.
    {"ToolWindowWithoutIcons", bsToolWindow, 0, kFrame, kFuncMove, Qt::Tool},
    {"SizeableToolWindowWithoutIcons", bsSizeToolWin, 0, kSizeableFrame, kFuncMove | kFuncResize, Qt::Tool},
    {"SizeableToolWindowWithMinimiseAndMaximiseIcons", bsSizeToolWin, biMinimize | biMaximize, kSizeableFrame,
     kFuncMove | kFuncResize, Qt::Tool},
    // A single border is of fixed size: never maximised.
    {"SingleWithoutIcons", bsSingle, 0, kFrame, kFuncMove, Qt::Window},
    {"SingleWithAllIcons", bsSingle, kAllIcons, kFrame | kDecorMenu | kDecorMinimize,
     kFuncMove | kFuncClose | kFuncMinimize, Qt::Window},
    {"SizeableWithAllIcons", bsSizeable, kAllIcons, kSizeableFrame | kDecorMenu | kDecorMinimize | kDecorMaximize,
     kFuncMove | kFuncResize | kFuncClose | kFuncMinimize | kFuncMaximize, Qt::Window},
    // No frame at all: the window manager may still close and minimise it.
    {"NoBorderWithSystemMenuAndMinimise", bsNone, biSystemMenu | biMinimize, 0, kFuncClose | kFuncMinimize, Qt::Window},
};

void PrintTo(const HintsCase& c, std::ostream* out) { *out << c.name; }

class FrameHintsOfBorderStyles : public ::testing::TestWithParam<HintsCase> {};

TEST_P(FrameHintsOfBorderStyles, GiveTheFramesButtonsActionsAndWindowType) {
    const HintsCase& c = GetParam();
    const FrameHints hints = FrameHintsOf(c.style, c.icons);
    EXPECT_EQ(hints.decorations, c.decorations);
    EXPECT_EQ(hints.functions, c.functions);
    TForm form;
    form.SetBorderStyle(c.style);
    form.SetBorderIcons(c.icons);
    EXPECT_EQ(WidgetOf(&form)->windowType(), c.type);
}

INSTANTIATE_TEST_SUITE_P(Forms, FrameHintsOfBorderStyles, ::testing::ValuesIn(kHintsCases),
                         [](const ::testing::TestParamInfo<HintsCase>& info) { return std::string(info.param.name); });

QWindow* OwnerWindowOf(TForm* form) { return WidgetOf(form)->windowHandle()->transientParent(); }

// A trainer's main form has a dialog border, yet it is the program's window
// in the task bar: a normal window, while its other dialog-border forms are
// dialogs.
TEST(FormKind, TheMainFormIsANormalWindowWhateverItsBorder) {
    struct DialogForm : TForm {
        DialogForm() { SetBorderStyle(bsDialog); }
    };
    DialogForm *main = nullptr, *box = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(box);
    EXPECT_EQ(WidgetOf(main)->windowType(), Qt::Window);
    EXPECT_EQ(WidgetOf(box)->windowType(), Qt::Dialog);
}

TEST(FormOwner, AShownFormStandsInFrontOfTheMainFormAndAModalOneInFrontOfTheFormThatHadTheKeys) {
    TForm *main = nullptr, *box = nullptr, *modal = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(box);
    Application->CreateForm(modal);
    main->Show();
    EXPECT_EQ(OwnerWindowOf(main), nullptr);
    box->Show();
    EXPECT_EQ(OwnerWindowOf(box), WidgetOf(main)->windowHandle());
    box->SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(box)));
    QWindow* modalOwner = nullptr;
    testkit::OnNextModal([&](TForm& shown) {
        modalOwner = OwnerWindowOf(&shown);
        shown.SetModalResult(mrOk);
    });
    modal->ShowModal();
    EXPECT_EQ(modalOwner, WidgetOf(box)->windowHandle());
}

// A modal box minimised by the window manager takes its owner down with it,
// and comes back when the owner is restored.
TEST(FormOwner, AModalBoxIsMinimisedAndRestoredWithItsOwner) {
    TForm *main = nullptr, *box = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(box);
    main->Show();
    bool ownerWentDown = false, boxCameBack = false;
    testkit::OnNextModal([&](TForm& shown) {
        WidgetOf(&shown)->showMinimized();
        shown.WindowStateChangedByDesktop(true, false, false);
        ownerWentDown = WidgetOf(main)->isMinimized();
        WidgetOf(main)->showNormal();
        main->WindowStateChangedByDesktop(false, false, false);
        boxCameBack = !WidgetOf(&shown)->isMinimized();
        shown.SetModalResult(mrOk);
    });
    box->ShowModal();
    EXPECT_TRUE(ownerWentDown);
    EXPECT_TRUE(boxCameBack);
}

// A close request from the window manager: a form with a close box closes;
// one without ignores it unless the program has made it closable so.
struct CloseCase {
    const char* name;
    TBorderIcons icons;
    bool closableByDesktop;
    bool closes;
};

const CloseCase kCloseCases[] = {
    {"WithACloseBox", biSystemMenu, false, true},
    {"WithoutACloseBox", 0, false, false},
    {"WithoutACloseBoxButClosableByTheDesktop", 0, true, true},
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class CloseRequestFromTheDesktop : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseRequestFromTheDesktop, EndsAModalShowingAsCloseDoes) {
    const CloseCase& c = GetParam();
    TForm form;
    form.SetBorderStyle(bsToolWindow);
    form.SetBorderIcons(c.icons);
    form.ClosableByDesktop = c.closableByDesktop;
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    bool stillOpen = false;
    testkit::OnNextModal([&](TForm& shown) {
        shown.CloseRequestedByUser();
        stillOpen = shown.Visible() && shown.ModalResult() == mrNone;
        if (stillOpen) shown.SetModalResult(mrOk);
    });
    const TModalResult result = form.ShowModal();
    EXPECT_EQ(!stillOpen, c.closes);
    EXPECT_EQ(result, c.closes ? mrCancel : mrOk);
    EXPECT_EQ(closes, 1);  // the OnClose of the close, or of the end of the showing
}

INSTANTIATE_TEST_SUITE_P(Forms, CloseRequestFromTheDesktop, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace

// The program minimises its windows and restores them (a game while its
// trainer runs): each comes back in the state it had, the desktop's
// full-screen window (as the layer makes a borderless form the screen's
// size on X11) as one, not as a normal window the screen's size that panels
// stand above.
struct RestoreCase {
    const char* name;
    TFormBorderStyle style;
    TWindowState state;
    bool fullScreen;
};

const RestoreCase kRestoreCases[] = {
    {"FullScreen", bsNone, wsMaximized, true},
    {"Borderless", bsNone, wsNormal, false},
    {"FramedTheScreensSize", bsSingle, wsMaximized, false},
};

void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.name; }

class RestoredByTheProgram : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(RestoredByTheProgram, ComesBackInTheStateItHad) {
    const RestoreCase& c = GetParam();
    TForm* form = nullptr;
    Application->CreateForm(form);
    form->SetBorderStyle(c.style);
    form->SetWindowState(c.state);
    form->Show();
    if (c.fullScreen) WidgetOf(form)->setWindowState(Qt::WindowFullScreen);
    form->Minimize();
    ASSERT_TRUE(WidgetOf(form)->isMinimized());
    form->Restore();
    EXPECT_FALSE(WidgetOf(form)->isMinimized());
    EXPECT_EQ(c.fullScreen, WidgetOf(form)->isFullScreen());
}

INSTANTIATE_TEST_SUITE_P(Forms, RestoredByTheProgram, ::testing::ValuesIn(kRestoreCases),
                         [](const auto& info) { return std::string(info.param.name); });
