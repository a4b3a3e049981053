// Start-up from the command line or by hand, the life of "Return.ret", the
// presence check for Dovrane, the main block, the hint-box driver, the
// definitions box and EXIT.
#include "Add_Tab.h"
#include "Hints.h"
#include "PellixFixture.h"
#include "Process.h"
#include "Rules.h"
#include "Table.h"
#include "Unit2.h"

namespace pellix::testing {
namespace {

// The answer file's content when the exercise is not solved: a single zero byte.
const String kNotSolved = String(1, '\0');

// How Dovrane.exe is left before the start: in place, removed, or made read-only.
enum class Dovrane { Present, Missing, ReadOnly };

// ends is whether the program has finished when Start returns. writesAnswer is whether
// Pellix/Return.ret then holds kNotSolved rather than being absent. level is the level expected
// while the program keeps running.
struct StartCase {
    const char* name;
    std::vector<String> args;
    Dovrane dovrane;
    bool ends;
    bool writesAnswer;
    int level;  // when it runs
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartUp : public PellixTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUp, EndsOrRunsAndWritesTheAnswerFileAsItShould) {
    const StartCase& c = GetParam();
    if (c.dovrane == Dovrane::Missing) suite.Remove("Dovrane/Dovrane.exe");
    if (c.dovrane == Dovrane::ReadOnly) suite.MakeReadOnly("Dovrane/Dovrane.exe");
    // Both failed checks show a message box, so an OK answer is queued before the start; TearDown
    // fails if it goes unused.
    if (c.dovrane != Dovrane::Present) testkit::AnswerNextBox(cl::IDOK);
    Start(c.args);
    EXPECT_EQ(testkit::ProgramEnded(), c.ends);
    if (c.writesAnswer)
        EXPECT_EQ(AnswerFile(), kNotSolved);
    else
        EXPECT_FALSE(suite.Exists("Pellix/Return.ret"));
    if (c.dovrane != Dovrane::Present) {
        ASSERT_EQ(Boxes().size(), 1u);
        // The message joins the suite root with a backslash path, whatever separator the root
        // itself uses.
        EXPECT_EQ(Boxes()[0].text, "File " + suite.Root() +
                                       "Dovrane\\Dovrane.exe can not be found. Please check "
                                       "name, path and be sure that the file exist. Then try again.");
        EXPECT_EQ(Boxes()[0].caption, "Program termination");
        EXPECT_EQ(cl::Application->Forms().size(), 1u) << "no other form is made";
    } else {
        EXPECT_TRUE(Boxes().empty());
    }
    if (c.ends) return;
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(Form1->Caption(), "Fractions");
    EXPECT_EQ(State.Level, c.level);
    // The second command-line word is kept, as given, as the sound mode.
    EXPECT_EQ(State.SoundMode, c.args[1]);
    EXPECT_TRUE(HintShowing());
    EXPECT_EQ(common::Form4->Button2->Caption(), "Find LCD");
    EXPECT_EQ(VisibleEdit(), 0);
}

// Levels 15 and -1 still write the answer file before ending, while a failed Dovrane check ends
// the program before it writes one. A read-only Dovrane.exe is reported exactly like a missing
// one. With no arguments, the missing Dovrane ends the program with no other question asked.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartUp,
    ::testing::Values(StartCase{"from a game", cl::SplitCommandLine(" 7 SOUND"), Dovrane::Present, false, true, 7},
                      StartCase{"level 15", {"15", "NOSOUND"}, Dovrane::Present, true, true, 0},
                      StartCase{"level -1", {"-1", "NOSOUND"}, Dovrane::Present, true, true, 0},
                      StartCase{"Dovrane missing", {"7", "SOUND"}, Dovrane::Missing, true, false, 0},
                      StartCase{"Dovrane read-only", {"7", "SOUND"}, Dovrane::ReadOnly, true, false, 0},
                      StartCase{"Dovrane missing, alone", {}, Dovrane::Missing, true, false, 0}));

TEST_F(PellixTest, AGamesArgumentsArriveAsTwoWords) {
    // The leading space of a game's command line gives no empty first word.
    EXPECT_EQ(cl::SplitCommandLine(" 7 SOUND"), (std::vector<String>{"7", "SOUND"}));
}

TEST_F(PellixTest, ALevelThatIsNoNumberIsReportedAndALevelZeroExerciseRuns) {
    suite.Remove("Dovrane/Dovrane.exe");  // the presence check is skipped with the rest
    // This OK is used by the error box, journaled as "ErrorBox" and not among Boxes(). SoundMode
    // then stays empty, the level falls to 0, and the level-0 layout appears with its denominator
    // edit.
    testkit::AnswerNextBox(cl::IDOK);
    Start({"abc", "NOSOUND"});
    EXPECT_FALSE(testkit::ProgramEnded());
    EXPECT_EQ(testkit::JournalOf("ErrorBox").size(), 1u);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(State.SoundMode, "");
    EXPECT_EQ(State.Level, 0);
    EXPECT_EQ(AnswerFile(), kNotSolved);
    EXPECT_EQ(VisibleEdit(), DenominatorEdit);
    EXPECT_EQ(Form1->Width(), 450);
    EXPECT_EQ(Form1->Height(), 160);
}

// The buttons run one above the level: button 4 gives level 3, button 1 gives 0, and button 15
// gives 14.
struct AloneCase {
    const char* name;
    int button;  // of the level dialog
    int answer;  // to "With sound?"
    int level;
    const char* sound;
};

void PrintTo(const AloneCase& c, std::ostream* out) { *out << c.name; }

class Alone : public PellixTest, public ::testing::WithParamInterface<AloneCase> {};

TEST_P(Alone, AsksTheLevelThenTheSound) {
    const AloneCase& c = GetParam();
    InstallVoices();
    // Both responders are queued before Start, because the level dialog and then the sound
    // question come up while the program starts.
    testkit::OnNextModal([&c](cl::TForm& form) {
        ASSERT_EQ(&form, common::Form3);
        testkit::Click(common::Form3->SpeedButton(c.button));
    });
    testkit::AnswerNextBox(c.answer);
    Start({});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "With sound?");
    EXPECT_EQ(Boxes()[0].caption, "");
    const auto modals = testkit::JournalOf("ShowModal");
    ASSERT_FALSE(modals.empty());
    EXPECT_EQ(modals[0].caption, "Select your level");
    EXPECT_EQ(State.Level, c.level);
    EXPECT_EQ(State.SoundMode, c.sound);
    EXPECT_EQ(AnswerFile(), kNotSolved);
    // Answering No silences even the voices InstallVoices put in place: the journal holds no Media
    // entry at all.
    if (c.answer == cl::IDNO)
        EXPECT_TRUE(testkit::JournalOf("Media").empty()) << "No silences every voice";
    else
        EXPECT_FALSE(VoicesPlayed().empty());
}

INSTANTIATE_TEST_SUITE_P(ByHand, Alone,
                         ::testing::Values(AloneCase{"level 3 with sound", 4, cl::IDYES, 3, "SOUND"},
                                           AloneCase{"level 0 without sound", 1, cl::IDNO, 0, "NOSOUND"},
                                           AloneCase{"level 14 without sound", 15, cl::IDNO, 14, "NOSOUND"}));

TEST_F(PellixTest, TheMainBlockNamesTheProgramAndCreatesItsFormsInOrder) {
    Start({"0", "NOSOUND"});
    EXPECT_EQ(cl::Application->Title, "Fractions");
    // The application's forms in creation order, starting with Form1.
    const std::vector<cl::TForm*> expected = {Form1,         common::Form4, common::Form2,
                                              common::Form3, common::Form5, DefBox};
    EXPECT_EQ(cl::Application->Forms(), expected);
    EXPECT_NE(common::Form2->Label(1)->Caption(), "X") << "the table in its standard look";
    EXPECT_FALSE(Form1->SpeedButton1->Glyph().Empty()) << "the definitions glyph is built in";
}

struct SizeCase {
    int level, width, height;
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << "level " << c.level; }

class WindowSize : public PellixTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WindowSize, FollowsTheNumberOfFractions) {
    const SizeCase& c = GetParam();
    StartSeeded(c.level, 3);
    EXPECT_EQ(Form1->Width(), c.width);
    EXPECT_EQ(Form1->Height(), c.height);
    // A height of 270 marks the three-fraction layout. Only there is nom3 shown and the result
    // edit moved from 370 to 442.
    EXPECT_EQ(Form1->nom3->Visible(), c.height == 270);
    EXPECT_EQ(Form1->Edit(ResultEdit)->Left(), c.height == 270 ? 442 : 370);
}

INSTANTIATE_TEST_SUITE_P(Levels, WindowSize,
                         ::testing::Values(SizeCase{0, 450, 160}, SizeCase{1, 450, 220}, SizeCase{5, 520, 270},
                                           SizeCase{11, 520, 270}, SizeCase{14, 450, 220}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(PellixTest, StartingPlaysTheFirstVoice) {
    InstallVoices();
    StartSeeded(0, 1, "SOUND");
    EXPECT_EQ(VoicesPlayed(), std::vector<String>{"Step1.wav"});
    testkit::ClearJournal();
    // The exit question is answered Yes to end the program; the queued answer must be used, or
    // TearDown fails.
    testkit::AnswerNextBox(cl::IDYES);
    testkit::Click(Form1->SpeedButton2);
}

TEST_F(PellixTest, TheFindLcdHintNamesTheFractionsAndStandsBelowTheWindowsCorner) {
    InstallVoices();
    // The same exercise as kLcd12. At level 1 the first voice is Step2.wav, where level 0 plays
    // Step1.wav.
    StartWith(1, Exercise({2, 2, 3, 2}, {1, 1}, {4, 6}), "SOUND");
    EXPECT_EQ(VoicesPlayed(), std::vector<String>{"Step2.wav"});
    EXPECT_EQ(Form1->Label1->Caption(), "Step 1. Find the Least Common Denominator.");
    EXPECT_FALSE(Form1->Enter->Visible());
    const common::TForm4& box = *common::Form4;
    EXPECT_EQ(HintText(),
              "The Least Common \rDenominator of 1/4 and 1/6 is equal to \rthe Least Common Multiple of 4 and 6");
    EXPECT_FALSE(box.Button1->Visible());
    EXPECT_TRUE(box.Button2->Visible());
    EXPECT_FALSE(box.Image1->Visible());
    EXPECT_GE(box.Height(), 140);
    // The hint box stands 5 pixels right of Form1's left edge and 144 below its top.
    EXPECT_EQ(box.Left(), Form1->Left() + 5);
    EXPECT_EQ(box.Top(), Form1->Top() + 144);
}

// ---- definitions and EXIT ------------------------------------------------------------------

TEST_F(PellixTest, TheDefinitionsBoxOpensAndClosesWhileFindLcdShows) {
    StartSeeded(3, 5);
    // The definitions box is modal, so this responder checks its texts and closes it with OK from
    // inside.
    testkit::OnNextModal([](cl::TForm& form) {
        ASSERT_EQ(&form, DefBox);
        EXPECT_EQ(DefBox->Caption(), "Definitions");
        EXPECT_EQ(DefBox->LCM->Caption(), "Least Common Denominator (LCD)");
        EXPECT_EQ(DefBox->LCMDef->Caption(),
                  "The smallest whole number that can be used as a denominator for two or more fractions.  The least "
                  "common denominator is the least common multiple of the original denominators.");
        testkit::Click(DefBox->OKBtn);
    });
    testkit::Click(Form1->SpeedButton1);
    // After the box closes, the hint and its Find LCD button are as before, and the request still
    // works.
    EXPECT_TRUE(HintShowing());
    EXPECT_EQ(common::Form4->Button2->Caption(), "Find LCD");
    DovraneSolves();
    PressFindLcd();
    EXPECT_EQ(VisibleEdit(), FactorEditOf(0));
}

TEST_F(PellixTest, ExitAnsweredNoChangesNothingAndYesLeavesTheAnswerNotSolved) {
    StartSeeded(4, 9);
    const String hint = HintText();
    // No leaves the program running with the same hint. The later Yes, given after one factor,
    // ends it with the answer still not solved.
    testkit::AnswerNextBox(cl::IDNO);
    testkit::Click(Form1->SpeedButton2);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Are You sure You want to exit?");
    EXPECT_EQ(Boxes()[0].caption, "Confirm exit");
    EXPECT_FALSE(testkit::ProgramEnded());
    EXPECT_TRUE(HintShowing());
    EXPECT_EQ(HintText(), hint);
    EXPECT_EQ(common::Form4->Button2->Caption(), "Find LCD");

    DovraneSolves();
    PressFindLcd();
    TypeAndEnter(FactorEditOf(0), cl::IntToStr(State.Lcd / State.Shown.denominators[0]));
    testkit::AnswerNextBox(cl::IDYES);
    testkit::Click(Form1->SpeedButton2);
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_EQ(AnswerFile(), kNotSolved);
}

}  // namespace
}  // namespace pellix::testing
