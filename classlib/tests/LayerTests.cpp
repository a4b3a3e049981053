// The layer's run time and event model: conversion, text, files, the dispatch
// point, modal loops, ending the program, show and hide events, input order.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QWidget>

#include "Controls.h"
#include "Native.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "QtBridge.h"
#include "Runtime.h"
#include "StdCtrls.h"
#include "TestKit.h"

using namespace cl;

namespace {

// Each case gives a text, whether ConvertNumber accepts it, and the Value it must report. A
// rejected text still reports a value: "12a" gives 12, and "2147483648" gives 214748364, which is
// the digits read before the one that would pass 32 bits.
TEST(Conversion, FollowsTheTypedNumberRule) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    // A "$" makes the digits hexadecimal, and eight of them wrap into 32 bits, so "$FFFFFFFF" is
    // -1. Leading blanks are accepted but trailing ones are not ("7 " fails). A sign before "$" is
    // rejected.
    const Case cases[] = {
        {"12", true, 12},
        {"  7", true, 7},
        {"+5", true, 5},
        {"-5", true, -5},
        {"$1F", true, 31},
        {"$ff", true, 255},
        {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 214748364},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"12a", false, 12},
        {"-5x", false, 5},
        {"1 2", false, 1},
        {"+", false, 0},
        {"$", false, 0},
        {"$1G", false, 1},
        {"7 ", false, 7},
        {"-$5", false, 0},
        {"$100000000", false, 0x10000000},
    };
    for (const Case& c : cases) {
        NumberConversion r = ConvertNumber(c.text);
        // The text is printed inside quotes so that a failure for "" can be told apart from one
        // for "   ".
        EXPECT_EQ(r.Ok, c.ok) << '"' << c.text << '"';
        EXPECT_EQ(r.Value, c.value) << '"' << c.text << '"';
    }
    // StrToInt is the throwing form: it returns what ConvertNumber accepts, and it raises
    // EConvertError where ConvertNumber reports Ok false.
    EXPECT_EQ(StrToInt(" -12"), -12);
    EXPECT_THROW(StrToInt("x1"), EConvertError);
}

TEST(Text, Windows1252RoundTripsThroughQt) {
    // The string holds every byte from 1 to 255 except the five in 0x80–0x9F that Windows-1252
    // leaves unassigned. Converting it to QString and back must give the same bytes.
    String all;
    for (int c = 1; c < 256; ++c)
        if (c < 0x80 || c > 0x9F || (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D))
            all.push_back(static_cast<char>(c));
    EXPECT_EQ(qt::FromQt(qt::ToQt(all)), all);
    EXPECT_EQ(qt::ToQt("\x96"), QString(QChar(0x2013)));  // the en dash of the signed numbers
    EXPECT_EQ(qt::ToQt("\x97"), QString(QChar(0x2014)));
    // A character that the code page cannot hold comes back from Qt as "?".
    EXPECT_EQ(qt::FromQt(QString(QChar(0x4E00))), "?");
    // "\r", "\r\n", "\n\r" and "\n" each become one "\n". So "\n\r" counts as one line break, not
    // two.
    EXPECT_EQ(qt::ToQtMultiline("a\rb\r\nc\n\rd\ne"), QString("a\nb\nc\nd\ne"));
}

// ParamStr(0) is the program path passed to SetCommandLine, and ParamStr(1) to
// ParamStr(ParamCount) are its arguments. An index past the count gives "" rather than failing.
TEST(CommandLine, ParamStrPastTheCountIsEmpty) {
    SetCommandLine("/suite/Dovrane/Dovrane.exe", {"LCM", "5"});
    EXPECT_EQ(ParamCount(), 2);
    EXPECT_EQ(ParamStr(0), "/suite/Dovrane/Dovrane.exe");
    EXPECT_EQ(ParamStr(2), "5");
    EXPECT_EQ(ParamStr(3), "");
    // OwnFolder keeps its trailing separator. ParentFolder goes up one level and keeps the
    // separator too.
    EXPECT_EQ(OwnFolder(), "/suite/Dovrane/");
    EXPECT_EQ(ParentFolder(OwnFolder()), "/suite/");
    // ExtractFilePath also splits on backslashes, keeping the last one.
    EXPECT_EQ(ExtractFilePath("C:\\suite\\Pellix\\Pellix.exe"), "C:\\suite\\Pellix\\");
}

TEST(RandomGenerator, SeededAndScripted) {
    // Seeding twice with 7 must repeat the same twenty draws.
    RandSeed(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random(10));
    RandSeed(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random(10), first[static_cast<size_t>(i)]);
    // ScriptRandom queues exact results, and the following Random calls return them in order.
    ScriptRandom({3, 0});
    EXPECT_EQ(Random(5), 3);
    EXPECT_EQ(Random(2), 0);
    ScriptRandom({9});
    // A scripted 9 is out of range for Random(5), so the call throws std::logic_error instead of
    // returning it.
    EXPECT_THROW(Random(5), std::logic_error);
}

// CanOpenReadWrite is true for the writable file and false for a read-only file, a folder and a
// missing path.
TEST(Files, ReadWriteOpenFollowsTheOwnerWriteBit) {
    testkit::TempSuite suite;
    suite.WriteFile("a.txt", "abc");
    suite.WriteFile("ro.txt", "abc");
    suite.MakeReadOnly("ro.txt");
    suite.MakeFolder("folder");
    EXPECT_TRUE(CanOpenReadWrite(suite.Path("a.txt")));
    EXPECT_FALSE(CanOpenReadWrite(suite.Path("ro.txt")));
    EXPECT_FALSE(CanOpenReadWrite(suite.Path("folder")));
    EXPECT_FALSE(CanOpenReadWrite(suite.Path("missing.txt")));
    EXPECT_EQ(suite.ReadFile("a.txt"), "abc");

    File f;
    // Opening the read-only file reports false instead of throwing, and the same File can then
    // open another path.
    EXPECT_FALSE(f.OpenRewrite(suite.Path("ro.txt")));
    ASSERT_TRUE(f.OpenRewrite(suite.Path("a.txt")));
    f.WriteLine("x");
    f.Close();
    // WriteLine ends each line with "\r\n", so the file now holds exactly three bytes.
    EXPECT_EQ(suite.ReadFile("a.txt"), "x\r\n");
    ASSERT_TRUE(f.OpenRead(suite.Path("a.txt")));
    EXPECT_EQ(f.ReadByte(), 'x');
    f.ReadByte();
    f.ReadByte();
    EXPECT_TRUE(f.Eof());
    // After the three bytes are read Eof is true, and reading a fourth byte throws EInOutError.
    EXPECT_THROW(f.ReadByte(), EInOutError);
}

// ---- the event model --------------------------------------------------------

class TwoButtonForm : public TForm {
public:
    // Fail has no ModalResult, so clicking it only runs its OnClick. Ok carries mrOk and ends a
    // modal showing with that result. The caption "Inner" is what the Unanswered failures must
    // name.
    TwoButtonForm() {
        SetCaption("Inner");
        Fail = new TButton(this);
        Fail->SetBounds(0, 0, 60, 25);
        Ok = new TButton(this);
        Ok->SetBounds(70, 0, 60, 25);
        Ok->ModalResult = mrOk;
    }
    TButton* Fail;
    TButton* Ok;
};

// The exception from Fail's handler is caught at the dispatch point and shown in an error box,
// which AnswerNextBox answers. The modal loop keeps running, so the later Ok click still ends
// ShowModal with mrOk.
TEST(Dispatch, AFailingHandlerIsAbandonedAndTheModalLoopGoesOn) {
    auto* form = new TwoButtonForm();
    bool afterThrow = false;
    form->Fail->OnClick = [&](TObject*) {
        throw EConvertError("'x' is not a valid integer value");
        afterThrow = true;
    };
    testkit::AnswerNextBox(IDOK);  // the error box
    testkit::OnNextModal([&](TForm&) {
        testkit::Click(form->Fail);
        EXPECT_TRUE(form->Visible());  // still open after the error
        testkit::Click(form->Ok);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    // The handler is abandoned at the throw and never resumed.
    EXPECT_FALSE(afterThrow);
    auto errors = testkit::JournalOf("ErrorBox");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "'x' is not a valid integer value");
    // Every queued box answer and modal responder must have been used up.
    EXPECT_EQ(testkit::UnusedResponders(), 0u);
    delete form;
}

// Halt in inner's handler unwinds through both nested ShowModal calls and through main's click
// handler. That is why neither outerGoesOn nor mainGoesOn is ever set.
TEST(Dispatch, HaltFromTwoModalLevelsDeepEndsTheProgram) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    auto outer = std::make_unique<TwoButtonForm>();
    auto inner = std::make_unique<TwoButtonForm>();
    bool outerGoesOn = false, mainGoesOn = false;
    auto* start = new TButton(main);
    start->OnClick = [&](TObject*) {
        outer->ShowModal();
        mainGoesOn = true;
    };
    outer->Fail->OnClick = [&](TObject*) {
        inner->ShowModal();
        outerGoesOn = true;
    };
    inner->Fail->OnClick = [&](TObject*) { Halt(); };
    // Responders are used in order of queueing: this one runs when outer's modal loop starts, and
    // the next when inner's loop starts.
    testkit::OnNextModal([&](TForm&) { testkit::Click(outer->Fail); });
    testkit::OnNextModal([&](TForm&) { testkit::Click(inner->Fail); });
    main->Show();
    testkit::Click(start);
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_FALSE(outerGoesOn);
    EXPECT_FALSE(mainGoesOn);
    // The Halt is journalled once, even though it passes through two modal levels.
    EXPECT_EQ(testkit::JournalOf("Halt").size(), 1u);
}

class HaltingForm : public TForm {
public:
    // OnCreate is set in the constructor, so it runs while CreateForm builds the form. It shows a
    // box and halts before the form can ever be shown.
    HaltingForm() {
        OnCreate = [](TObject*) {
            Application->MessageBox("stop", "Program termination", MB_OK);
            Halt();
        };
        OnShow = [this](TObject*) { shown = true; };
    }
    bool shown = false;
};

// CreateForm has already assigned form when Halt runs. The second CreateForm and Run never happen,
// so second stays null and the first form's OnShow never fires.
TEST(Dispatch, HaltInOnCreateEndsBeforeAnyWindowShows) {
    HaltingForm* form = nullptr;
    TForm* second = nullptr;
    testkit::AnswerNextBox(IDOK);
    testkit::StartProgram(
        [&] {
            Application->CreateForm(form);
            Application->CreateForm(second);
            Application->Run();
        },
        "/x/Prog.exe", {});
    EXPECT_TRUE(testkit::ProgramEnded());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->shown);
    EXPECT_FALSE(qt::WidgetOf(form)->isVisible());
    EXPECT_EQ(second, nullptr);
}

// Minimising and restoring, whether through Application or by the window itself, fire no OnShow or
// OnHide. Only the program's own Show and Hide calls count, giving 2 shows and 1 hide.
TEST(Forms, ShowAndHideEventsFollowOnlyTheProgramsOwnChanges) {
    auto* form = new TForm();
    int shows = 0, hides = 0;
    form->OnShow = [&](TObject*) { ++shows; };
    form->OnHide = [&](TObject*) { ++hides; };
    form->Show();
    Application->Minimize();
    Application->Restore();
    qt::WidgetOf(form)->showMinimized();  // what the desktop does on a real minimise
    qt::WidgetOf(form)->showNormal();
    testkit::ProcessEvents();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 0);
    form->Hide();
    EXPECT_EQ(hides, 1);
    form->Show();
    EXPECT_EQ(shows, 2);
    // Only Application->Minimize is journalled, not the window's own showMinimized.
    EXPECT_EQ(testkit::JournalOf("Minimize").size(), 1u);
    delete form;
}

// The expected figures show the frame sizes. A tool window 140 high has a client height of 106, so
// its frame takes 34 pixels of height. bsNone has no frame. bsSingle with a client width of 488 is
// 496 wide, so its frame takes 8 pixels of width.
TEST(Forms, OuterAndClientSizesDifferByTheFixedFrame) {
    auto* form = new TForm();
    form->SetBorderStyle(bsToolWindow);
    form->SetBounds(0, 0, 324, 140);
    EXPECT_EQ(form->ClientHeight(), 106);
    form->SetBorderStyle(bsNone);
    EXPECT_EQ(form->ClientHeight(), 140);
    form->SetBorderStyle(bsSingle);
    form->SetClientWidth(488);
    EXPECT_EQ(form->Width(), 496);
    delete form;
}

// Close during ShowModal ends the showing with mrCancel, fires OnClose exactly once, and leaves
// the form hidden.
TEST(Forms, CloseOnAModalFormGivesCancelAndFiresOnClose) {
    auto* form = new TwoButtonForm();
    int closes = 0;
    form->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    form->Fail->OnClick = [&](TObject*) { form->Close(); };
    testkit::OnNextModal([&](TForm&) { testkit::Click(form->Fail); });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form->Visible());
    delete form;
}

// The ticks are fired from inside the modal responder, so the timer's events must be delivered
// while ShowModal's loop runs.
TEST(Forms, TimerTicksArriveInsideAModalShowing) {
    auto* form = new TwoButtonForm();
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    testkit::OnNextModal([&](TForm&) {
        testkit::Tick(&timer);
        testkit::Tick(&timer);
        testkit::Click(form->Ok);
    });
    form->ShowModal();
    EXPECT_EQ(ticks, 2);
    delete form;
}

// A program that opens the same form or box again until it is answered would
// loop for ever in a test: the first unanswered opening fails the test with
// the form's name and ends the program.
struct UnansweredCase {
    // name labels the test instance, and open performs one opening of the form or box.
    const char* name;
    std::function<void(TForm& form)> open;
    const char* named;  // what the failure names
};

void PrintTo(const UnansweredCase& c, std::ostream* os) { *os << c.name; }

class Unanswered : public ::testing::TestWithParam<UnansweredCase> {
protected:
    // The ended program is reset in the destructor so that it does not carry into the next test.
    // This runs even when an assertion in the body returns early.
    ~Unanswered() override { testkit::ResetProgram(); }
};

// The fake reporter collects failures for this thread so the test can inspect them instead of
// failing. The loop allows 100 openings, but the first unanswered one must stop it, so openings
// ends at 1.
TEST_P(Unanswered, FailsAtOnceWithTheNameAndEndsTheProgram) {
    auto form = std::make_unique<TwoButtonForm>();
    int openings = 0;
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        Dispatch([&] {
            for (int i = 0; i < 100; ++i) {
                ++openings;
                GetParam().open(*form);
            }
        });
    }
    // Exactly one failure is expected: the unanswered opening, and nothing from the openings after
    // it.
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_FALSE(form->Visible());
}

// The modal form is named by its class and caption. The MessageDlg case expects "Confirm" in the
// failure, even though no caption is passed for the mtConfirmation box.
INSTANTIATE_TEST_SUITE_P(
    Openings, Unanswered,
    ::testing::Values(
        UnansweredCase{"ModalForm", [](TForm& form) { form.ShowModal(); }, "TwoButtonForm \"Inner\""},
        UnansweredCase{"MessageBox", [](TForm&) { Application->MessageBox("Once more?", "Again", MB_YESNO); },
                       "\"Again\""},
        UnansweredCase{"MessageDlg", [](TForm&) { MessageDlg("Sure?", mtConfirmation, mbYes | mbNo); }, "\"Confirm\""}),
    [](const ::testing::TestParamInfo<UnansweredCase>& info) { return std::string(info.param.name); });

TEST(MessageBoxes, AreJournalledWithTheirButtons) {
    testkit::AnswerNextBox(IDNO);
    EXPECT_EQ(Application->MessageBox("Are You sure You want to exit?", "Confirm exit", MB_YESNO | MB_ICONQUESTION),
              IDNO);
    auto boxes = testkit::JournalOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Confirm exit");
    // The detail holds the box's flags as a decimal string made by IntToStr.
    EXPECT_EQ(boxes[0].detail, IntToStr(MB_YESNO | MB_ICONQUESTION));
}

// ---- input ------------------------------------------------------------------

TEST(Edit, KeysArriveAsDownPressInsertionChangeInOrder) {
    // Each key gives OnKeyDown with its key code (49 for '1', 88 for 'x'), then OnKeyPress with
    // the character, then OnChange if the text changed. Setting the key to 0 drops 'x' with no
    // change, and setting it to 'b' inserts 'b' instead of 'a'.
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    form->Show();
    std::vector<String> order;
    edit->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { order.push_back("down " + IntToStr(key)); };
    edit->OnKeyPress = [&](TObject*, char& key) {
        order.push_back(String("press ") + key);
        if (key == 'x') key = 0;    // swallowed
        if (key == 'a') key = 'b';  // replaced
    };
    edit->OnChange = [&](TObject*) { order.push_back("change " + edit->Text()); };
    testkit::TypeText(edit, "1xa");
    const std::vector<String> expected = {"down 49", "press 1", "change 1", "down 88",
                                          "press x", "down 65", "press a",  "change 1b"};
    EXPECT_EQ(order, expected);
    order.clear();
    testkit::PressEnter(edit);
    // Enter produces key down 13 and the character "\r", with no change event and no change to the
    // text.
    EXPECT_EQ(order, (std::vector<String>{"down 13", "press \r"}));
    EXPECT_EQ(edit->Text(), "1b");
    delete form;
}

// SetMaxLength does not cut text already present ("12345" stays), but it limits typing, so "789"
// becomes "78". Setting the same text again fires no OnChange, so only "9" counts.
TEST(Edit, MaxLengthLimitsTypingAndKeepsTheText) {
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    form->Show();
    edit->SetText("12345");
    edit->SetMaxLength(2);
    EXPECT_EQ(edit->Text(), "12345");
    edit->SetText("");
    testkit::TypeText(edit, "789");
    EXPECT_EQ(edit->Text(), "78");
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->SetText("78");  // no change
    edit->SetText("9");
    EXPECT_EQ(changes, 1);
    delete form;
}

// Column typing: a handler that puts the caret back to the start after
// every change makes each new digit go in front of the ones before.
TEST(Edit, CaretPutBackToTheStartInOnChangeTypesRightToLeft) {
    // Typing "4" gives "4", and the handler puts the caret back to 0. Typing "3" at 0 gives "34",
    // and the caret goes back to 0 again. With no handler and the caret at 1, typing "5" gives
    // "354", leaving the caret after it at 2.
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    form->Show();
    edit->SetFocus();
    edit->OnChange = [&](TObject*) { edit->SetSelStart(0); };
    testkit::TypeText(edit, "4");
    EXPECT_EQ(edit->SelStart(), 0);
    testkit::TypeText(edit, "3");
    EXPECT_EQ(edit->Text(), "34");
    EXPECT_EQ(edit->SelStart(), 0);
    edit->OnChange = nullptr;
    edit->SetSelStart(1);
    testkit::TypeText(edit, "5");
    EXPECT_EQ(edit->Text(), "354");
    EXPECT_EQ(edit->SelStart(), 2);
    delete form;
}

// The MessageBox opened inside OnChange runs its answered modal showing and returns. The typed "a"
// that triggered it stays in the edit.
TEST(Edit, AModalBoxInsideOnChangeWorks) {
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    form->Show();
    edit->OnChange = [&](TObject*) {
        if (!ConvertNumber(edit->Text()).Ok) Application->MessageBox("You must enter only digits.", "Hint", MB_OK);
    };
    testkit::AnswerNextBox(IDOK);
    testkit::TypeText(edit, "a");
    EXPECT_EQ(testkit::JournalOf("MessageBox").size(), 1u);
    EXPECT_EQ(edit->Text(), "a");
    delete form;
}

// Even after BringToFront, the label stays earlier in the form's children than the edit.
TEST(Controls, GraphicControlsLieBelowWindowedOnes) {
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    auto* label = new TLabel(form);
    form->Show();
    label->BringToFront();
    const auto children = qt::WidgetOf(form)->children();
    const int labelIndex = static_cast<int>(children.indexOf(qt::WidgetOf(label)));
    const int editIndex = static_cast<int>(children.indexOf(qt::WidgetOf(edit)));
    EXPECT_LT(labelIndex, editIndex);  // Qt stacks later children on top
    delete form;
}

// Visible reports the control's own flag: a label on a hidden form still says true. A label hidden
// before its form is shown stays hidden until its own Show.
TEST(Controls, VisibleIsTheControlsOwnFlag) {
    auto* form = new TForm();
    auto* label = new TLabel(form);
    EXPECT_TRUE(label->Visible());
    EXPECT_FALSE(form->Visible());
    label->Hide();
    form->Show();
    EXPECT_FALSE(qt::WidgetOf(label)->isVisible());
    label->Show();
    EXPECT_TRUE(qt::WidgetOf(label)->isVisible());
    delete form;
}

// Captions are rendered as plain text, so "<b>x</b>" is more than three times as wide as "x". A
// "\r" starts a second line, which grows the height past 20.
TEST(Controls, LabelsShowPlainTextAndAutoSize) {
    auto* form = new TForm();
    auto* label = new TLabel(form);
    label->SetCaption("<b>x</b>");
    const int wide = label->Width();
    label->SetCaption("x");
    EXPECT_GT(wide, label->Width() * 3);  // the tags count as text
    label->SetCaption("one\rtwo");
    EXPECT_GT(label->Height(), 20);
    delete form;
}

// On a graphic control, OnClick comes between mouse down and mouse up. The coordinates are local
// to the box.
TEST(Controls, ClickOnAGraphicControlComesBeforeItsMouseUp) {
    auto* form = new TForm();
    auto* box = new TPaintBox(form);
    box->SetBounds(0, 0, 50, 50);
    form->Show();
    std::vector<String> order;
    box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        order.push_back("down " + IntToStr(x) + "," + IntToStr(y));
    };
    box->OnClick = [&](TObject*) { order.push_back("click"); };
    box->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { order.push_back("up"); };
    testkit::Click(box, 10, 20);
    EXPECT_EQ(order, (std::vector<String>{"down 10,20", "click", "up"}));
    delete form;
}

// Repaint runs OnPaint at once, exactly one time, and the canvas shows its fill at (5,5). (15,15)
// lies outside the filled rectangle.
TEST(PaintBox, RepaintRunsOnPaintOnItsSurface) {
    auto* form = new TForm();
    auto* box = new TPaintBox(form);
    box->SetBounds(0, 0, 40, 40);
    int paints = 0;
    box->OnPaint = [&](TObject*) {
        ++paints;
        box->Canvas()->Brush.Color = clRed;
        box->Canvas()->FillRect(Rect(0, 0, 10, 10));
    };
    form->Show();
    testkit::ProcessEvents();
    const int before = paints;
    box->Repaint();
    EXPECT_EQ(paints, before + 1);
    EXPECT_EQ(box->Canvas()->Pixel(5, 5), clRed);
    EXPECT_EQ(box->Canvas()->Pixel(15, 15), 0xF0F0F0);  // the form's button-face colour
    delete form;
}

TEST(Sleep, IsOnlyRecordedInTests) {
    // In tests, Sleep is journalled with its milliseconds as the entry's text.
    Sleep(100);
    auto sleeps = testkit::JournalOf("Sleep");
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_EQ(sleeps[0].text, "100");
}

}  // namespace

namespace {

// Clicking the speed button runs OnClick once and leaves the focus on the edit that had it.
TEST(Controls, ASpeedButtonClicksOncePerClickAndNeverTakesTheFocus) {
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    auto* button = new TSpeedButton(form);
    button->SetBounds(100, 0, 50, 25);
    form->Show();
    edit->SetFocus();
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    testkit::Click(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(edit->Focused());
    delete form;
}

}  // namespace
