// Start-up from the command line and the life of "Return.ret"; the hint-box
// driver's geometry; the definitions box and the EXIT button.
#include "DovraneFixture.h"
#include "Hints.h"
#include "Prime.h"
#include "Rules.h"
#include "Table.h"

namespace dovrane::testing {
namespace {

// Text expected in the single box that ends a start with fewer than three arguments.
constexpr const char* kAlone = "This program is a part of the ZENTIVO software. It can not run by itself.";
// Expected contents of Return.ret while the exercise is unsolved. It is built with String(1, '\0')
// because a string literal would stop at the zero character.
const String kNotSolved = String(1, '\0') + "0";

// When ends is true, caption and numbers are never checked. writesAnswer means Return.ret must
// hold kNotSolved; when it is false, the file must not exist at all.
struct StartCase {
    std::vector<String> args;
    bool ends;
    bool writesAnswer;    // the not-solved answer
    const char* caption;  // of the main form, when it runs
    int numbers;          // shown when it runs
};

// Prints each argument in quotes so a failing case is named by its command line; the empty command
// line prints nothing.
void PrintTo(const StartCase& c, std::ostream* out) {
    for (const String& a : c.args) *out << '"' << a << "\" ";
}

class StartUp : public DovraneTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUp, EndsOrRunsAndWritesTheAnswerFileAsItShould) {
    const StartCase& c = GetParam();
    // Only a start with fewer than three arguments shows a box. Its answer is queued before Start,
    // so the box is already answered when Start shows it.
    const bool tooFew = c.args.size() < 3;
    if (tooFew) testkit::AnswerNextBox(cl::IDOK);
    Start(c.args);
    EXPECT_EQ(testkit::ProgramEnded(), c.ends);
    // Levels 15, 255, -1 and 256 end the program but still leave the not-solved file. With fewer
    // than three arguments the program ends before writing it.
    if (c.writesAnswer)
        EXPECT_EQ(AnswerFile(), kNotSolved);
    else
        EXPECT_FALSE(suite.Exists("Dovrane/Return.ret"));
    if (tooFew) {
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, kAlone);
        EXPECT_EQ(Boxes()[0].caption, "Program termination");
    } else {
        EXPECT_TRUE(Boxes().empty());
    }
    // The checks below apply only to a trainer that keeps running: a fresh exercise waiting in the
    // first entry box.
    if (c.ends) return;
    EXPECT_EQ(Form1->Caption(), c.caption);
    EXPECT_EQ(static_cast<int>(Numbers().size()), c.numbers);
    EXPECT_EQ(State.ExerciseState, StateFactorising);
    EXPECT_TRUE(Form1->Edit(1)->Visible());
    EXPECT_TRUE(Form1->Edit(1)->Focused());
}

// The cases cover no arguments and two arguments (ended, no file) and out-of-range levels (ended,
// file written). They also cover levels 5 and 0 with LCM and GCF, which run with 3 and 2 numbers.
// "05" runs exactly as level 5. Lowercase "lcm" still runs with three numbers at level 7, but the
// caption is a single space.
INSTANTIATE_TEST_SUITE_P(CommandLines, StartUp,
                         ::testing::Values(StartCase{{}, true, false, "", 0},
                                           StartCase{{"LCM", "5"}, true, false, "", 0},
                                           StartCase{{"LCM", "15", "SOUND"}, true, true, "", 0},
                                           StartCase{{"GCF", "255", "SOUND"}, true, true, "", 0},
                                           StartCase{{"LCM", "-1", "SOUND"}, true, true, "", 0},
                                           StartCase{{"LCM", "256", "SOUND"}, true, true, "", 0},
                                           StartCase{{"LCM", "5", "SOUND"}, false, true, "Least Common Multiple", 3},
                                           StartCase{{"GCF", "0", "NOSOUND"}, false, true, "Greatest Common Factor", 2},
                                           // A level written another way is that level.
                                           StartCase{{"LCM", "05", "SOUND"}, false, true, "Least Common Multiple", 3},
                                           StartCase{{"lcm", "7", "SOUND"}, false, true, " ", 3}));

// Application->Forms() must list the five forms in this creation order.
TEST_F(DovraneTest, TheMainBlockNamesTheProgramAndCreatesItsFormsInOrder) {
    Start({"LCM", "0", "NOSOUND"});
    EXPECT_EQ(cl::Application->Title, "GCF & LCM");
    const std::vector<cl::TForm*> expected = {Form1, common::Form2, Form3, common::Form4, DefBox};
    EXPECT_EQ(cl::Application->Forms(), expected);
    EXPECT_EQ(common::Form2->Label(1)->Caption(), "X") << "the table in this trainer's look";
    EXPECT_FALSE(Form1->SpeedButton1->Glyph().Empty()) << "the definitions glyph is built in";
}

// "014" must give level 14's layout: a 630 x 525 form. Its second number has six prime factors.
TEST_F(DovraneTest, ALevelWrittenWithALeadingZeroIsLaidOutAsThatLevel) {
    Start({"LCM", "014", "NOSOUND"});
    EXPECT_EQ(Form1->Height(), 525);
    EXPECT_EQ(Form1->Width(), 630);
    EXPECT_EQ(Form1->Edit(1)->Top(), 113);
    EXPECT_EQ(PrimeFactors(Numbers()[1]).size(), 6u);
}

// A level that is no number shows the error box but leaves the program open and idle, with the
// answer file already written. Only EXIT, answered Yes, then ends it.
TEST_F(DovraneTest, ALevelThatIsNoNumberShowsTheErrorAndLeavesTheWindowIdle) {
    testkit::AnswerNextBox(cl::IDOK);
    Start({"LCM", "five", "SOUND"});
    EXPECT_FALSE(testkit::ProgramEnded());
    EXPECT_EQ(testkit::JournalOf("ErrorBox").size(), 1u);
    EXPECT_EQ(AnswerFile(), kNotSolved);
    EXPECT_EQ(State.ExerciseState, StateIdle);
    EXPECT_FALSE(Form1->Edit(1)->Visible());

    testkit::AnswerNextBox(cl::IDYES);
    testkit::Click(Form1->SpeedButton2);
    EXPECT_TRUE(testkit::ProgramEnded());
}

// The level-3 layout, 350 high, is already applied when the "x" among the factors raises the
// error. So the window keeps that size but has no exercise.
TEST_F(DovraneTest, AFactorArgumentThatIsNoNumberLeavesTheLayoutButNoExercise) {
    testkit::AnswerNextBox(cl::IDOK);
    Start({"LCM", "3", "SOUND", "2", "x", "0", "5", "0", "3"});
    EXPECT_EQ(testkit::JournalOf("ErrorBox").size(), 1u);
    EXPECT_EQ(Form1->Height(), 350);
    EXPECT_EQ(State.ExerciseState, StateIdle);
    EXPECT_FALSE(Form1->Label3->Visible());
}

// Only the step-one voice is expected; nothing else plays at start.
TEST_F(DovraneTest, StartingPlaysTheStepOneVoiceOnlyWithSound) {
    InstallVoices();
    Start({"LCM", "0", "SOUND"});
    EXPECT_EQ(VoicesPlayed(), std::vector<String>{"Step1.wav"});
}

TEST_F(DovraneTest, NoSoundPlaysNothing) {
    InstallVoices();
    Start({"LCM", "0", "NOSOUND"});
    EXPECT_TRUE(testkit::JournalOf("Media").empty());
}

// ---- the hint-box driver ----------------------------------------------------------------

TEST_F(DovraneTest, ModelessHintBoxWithoutButtonsIsCentredAboveTheMainForm) {
    Start({"LCM", "0", "NOSOUND"});
    // The box is 85 high, so a main form at 200 leaves room and the box's top is 200 - 85 = 115.
    Form1->SetTop(200);  // the main form opens near the top; room above it
    ShowHintBox(false, false, "Sorry.", "", "");
    const common::TForm4& box = *common::Form4;
    EXPECT_TRUE(box.Visible());
    EXPECT_FALSE(box.Button1->Visible());
    EXPECT_FALSE(box.Button2->Visible());
    EXPECT_EQ(box.Width(), 260);
    EXPECT_EQ(box.Height(), 85);
    // Centred horizontally: a 500-wide main form would put the 260-wide box 120 pixels right of
    // the form's left edge.
    EXPECT_EQ(box.Left(), Form1->Left() + (Form1->Width() - 260) / 2);
    ASSERT_GT(Form1->Top(), 85);
    EXPECT_EQ(box.Top(), Form1->Top() - 85);
}

TEST_F(DovraneTest, ModelessHintBoxOpensBelowTheMainFormWhenThereIsNoRoomAbove) {
    Start({"LCM", "0", "NOSOUND"});
    // With the main form at 40 there is no room for 85 pixels above, so the box's top is the main
    // form's bottom edge.
    Form1->SetTop(40);
    ShowHintBox(false, false, "Sorry.", "", "");
    EXPECT_EQ(common::Form4->Top(), 40 + Form1->Height());
}

TEST_F(DovraneTest, ALongExplanationMakesTheModelessBoxTallEnoughForAllOfIt) {
    Start({"LCM", "0", "NOSOUND"});
    const String shortText = "Sorry.";
    const String longText =
        "Sorry, 5 is not a factor of 12. Please, choose the correct number from the multiplication table.";
    Form1->SetTop(300);  // room above the main form for the tall box
    ShowHintBox(false, false, shortText, "", "");
    // The short text keeps the 85-pixel height. The long one makes the box taller but never wider,
    // and it still sits directly above the main form.
    const int shortHeight = common::Form4->Height();
    common::Form4->Hide();
    ShowHintBox(false, false, longText, "", "");
    EXPECT_EQ(shortHeight, 85);
    EXPECT_GT(common::Form4->Height(), 85);
    EXPECT_EQ(common::Form4->Width(), 260);
    EXPECT_EQ(common::Form4->Top(), Form1->Top() - common::Form4->Height());
    // Hidden, it goes back to its design look.
    common::Form4->Hide();
    // Hiding restores the 140-pixel design height, so each showing sizes the box afresh.
    EXPECT_EQ(common::Form4->Height(), 140);
}

TEST_F(DovraneTest, ModalCongratulationBoxStandsBelowTheAnswerRowCaption) {
    Start({"LCM", "0", "NOSOUND"});
    testkit::OnNextModal([](cl::TForm& form) {
        const common::TForm4& box = *common::Form4;
        EXPECT_EQ(&form, &box);
        EXPECT_TRUE(box.Image1->Visible());
        EXPECT_FALSE(box.Button1->Visible());
        EXPECT_TRUE(box.Button2->Visible());
        // In the modal box, Button2 runs from 220 to 338 within the 358-wide box, and the label is
        // 238 wide.
        EXPECT_EQ(box.Button2->Left(), 220);
        EXPECT_EQ(box.Button2->Width(), 118);
        EXPECT_EQ(box.Width(), 358);
        EXPECT_EQ(box.Label1->Width(), 238);
        // The box is placed 5 pixels right of and 70 pixels below Label16, measured on screen
        // through the main form's position.
        EXPECT_EQ(box.Left(), Form1->Left() + Form1->Label16->Left() + 5);
        EXPECT_EQ(box.Top(), Form1->Top() + Form1->Label16->Top() + 70);
        testkit::Click(box.Button2);
    });
    ShowHintBox(true, true, "Congratulations!", "", "Return to game");
    // HintButton records that the second button closed the box.
    EXPECT_EQ(common::HintButton, 2);
    EXPECT_FALSE(common::Form4->Visible());
}

TEST_F(DovraneTest, APictureBoxWithoutButtonsLeavesTheLabelAHundredAndFortyWide) {
    Start({"LCM", "0", "NOSOUND"});
    ShowHintBox(false, true, "Hi", "", "");
    EXPECT_EQ(common::Form4->Width(), 260);
    // With the picture shown but no buttons, the label keeps 140 of the box's 260 pixels.
    EXPECT_EQ(common::Form4->Label1->Width(), 140);
}

// ---- definitions and EXIT ------------------------------------------------------------------

TEST_F(DovraneTest, TheDefinitionsBoxChangesNothing) {
    Start({"LCM", "0", "NOSOUND"});
    // Level 0 with its drawn numbers gives four chips after factorising, for example 2·2 and 2·3.
    // These four must survive the definitions box unchanged.
    FactoriseAll();
    const auto chips = State.Chips;
    testkit::OnNextModal([](cl::TForm& form) {
        EXPECT_EQ(&form, DefBox);
        EXPECT_EQ(DefBox->Caption(), "Definitions");
        testkit::Click(DefBox->OKBtn);
    });
    testkit::Click(Form1->SpeedButton1);
    EXPECT_EQ(State.ExerciseState, StateChoosingCommon);
    EXPECT_EQ(State.ChipCount, 4);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(State.Chips[static_cast<size_t>(n)].Value, chips[static_cast<size_t>(n)].Value);
    EXPECT_EQ(AnswerFile(), kNotSolved);
    EXPECT_FALSE(testkit::ProgramEnded());
}

TEST_F(DovraneTest, ExitAnsweredNoGoesOnWithTheExercise) {
    Start({"LCM", "0", "NOSOUND"});
    // No keeps both the program and the exercise as they were; the confirmation box is the only
    // box shown.
    testkit::AnswerNextBox(cl::IDNO);
    testkit::Click(Form1->SpeedButton2);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Are You sure You want to exit?");
    EXPECT_EQ(Boxes()[0].caption, "Confirm exit");
    EXPECT_FALSE(testkit::ProgramEnded());
    EXPECT_EQ(State.ExerciseState, StateFactorising);
    EXPECT_TRUE(Form1->Edit(1)->Visible());
}

TEST_F(DovraneTest, ExitAfterAMistakeEndsAndLeavesTheNotSolvedAnswer) {
    // Slots 2 3 2 give the numbers 6 and 4. So the entries are 2 and 3 for 6, then 2 and 2 for 4.
    // The first entry is typed as 1, and the queued prime-list pick supplies the 2.
    Start({"LCM", "0", "NOSOUND", "2", "3", "2"});
    PickPrimeNext(2);
    TypeAndEnter(1, "1");
    // A single mistake clears NoMistakes. EXIT then leaves the not-solved answer even though every
    // factor was entered.
    EXPECT_EQ(State.NoMistakes, 0);
    TypeAndEnter(2, "3");
    TypeAndEnter(3, "2");
    TypeAndEnter(4, "2");
    ASSERT_EQ(State.ExerciseState, StateChoosingCommon);
    testkit::AnswerNextBox(cl::IDYES);
    testkit::Click(Form1->SpeedButton2);
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_EQ(AnswerFile(), kNotSolved);
    // The reset has left the idle look.
    EXPECT_EQ(State.ExerciseState, StateIdle);
    EXPECT_EQ(State.ChipCount, 0);
    EXPECT_FALSE(Form1->Label3->Visible());
    // "L15" is the label's idle caption, showing that exiting reset the form to its idle look.
    EXPECT_EQ(Form1->Label15->Caption(), "L15");
}

}  // namespace
}  // namespace dovrane::testing
