// Start-up from a game and alone, the levels that end at once, a first
// argument that is not a number; the definitions box and EXIT.
#include "Hints.h"
#include "Rules.h"
#include "Add_Tab.h"
#include "Div_Tab.h"
#include "SarnothFixture.h"
#include "Table.h"
#include "Unit2.h"

namespace sarnoth::testing {
namespace {

// One command line and what start-up should do with it. level is checked only when ends is false.
struct StartCase {
    const char* name;
    std::vector<String> args;
    bool ends;      // no exercise: the program has ended
    int32_t level;  // the exercise's level otherwise
    // When set, exactly one error box is expected and is answered with OK.
    bool errorBox;
};

// Lets the test output show a case by its name instead of its bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartUp : public SarnothTest, public ::testing::WithParamInterface<StartCase> {};

// In every case the answer file holds Byte(0) after start-up. For cases that go on, the test also
// checks that an exercise was drawn: the caption, Label3, two positive numbers and a variant below
// 8.
TEST_P(StartUp, WritesTheNotSolvedAnswerThenDrawsOrEnds) {
    const StartCase& c = GetParam();
    // The answer is queued before Start because the box appears during start-up.
    if (c.errorBox) testkit::AnswerNextBox(cl::IDOK);
    Start(c.args);
    EXPECT_EQ(AnswerFile(), Byte(0));
    EXPECT_EQ(testkit::ProgramEnded(), c.ends);
    EXPECT_EQ(testkit::JournalOf("ErrorBox").size(), c.errorBox ? 1u : 0u);
    // An ended program has no exercise state left to check.
    if (c.ends) return;
    EXPECT_EQ(State.Level, c.level);
    EXPECT_EQ(Form1->Caption(), "Signed Numbers");
    EXPECT_TRUE(Form1->Label3->Visible());
    EXPECT_GT(State.Num1, 0);
    EXPECT_GT(State.Num2, 0);
    EXPECT_LT(State.LevelVariant, 8);
}

// Levels 15 and -1 end at once. "abc" shows one error box and goes on at level 0. A third argument
// of "5" still starts level 0 with no box. Five arguments at level 13 give level 13.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartUp,
    ::testing::Values(StartCase{"from_a_game", {"9", "SOUND"}, false, 9, false},
                      StartCase{"level_15", {"15", "NOSOUND"}, true, 0, false},
                      StartCase{"level_minus_1", {"-1", "NOSOUND"}, true, 0, false},
                      StartCase{"not_a_number", {"abc", "NOSOUND"}, false, 0, true},
                      StartCase{"variant_out_of_range", {"0", "NOSOUND", "5"}, false, 0, false},
                      StartCase{"level13_five_arguments", {"13", "NOSOUND", "7", "2", "3"}, false, 13, false}),
    [](const auto& info) { return info.param.name; });

// The forms must be created in exactly this order: Form1, Form3, Form4, Form5, DefBox, Form2,
// Form6.
TEST_F(SarnothTest, TheMainBlockNamesTheProgramAndCreatesItsSevenFormsInOrder) {
    Start({"9", "NOSOUND"});
    EXPECT_EQ(cl::Application->Title, "Signed Numbers");
    const std::vector<cl::TForm*> expected = {Form1,  common::Form3, common::Form4, common::Form5,
                                              DefBox, common::Form2, Form6};
    EXPECT_EQ(cl::Application->Forms(), expected);
}

// With no arguments, Form3 opens modally. Its speed button 3 gives level 2, and answering No to
// "With sound?" gives NOSOUND. Clicking both numbers then plays no voice at all.
TEST_F(SarnothTest, AloneAsksTheLevelThenTheSoundAndNoSilencesEveryVoice) {
    InstallVoices();
    // The handler is registered before Start because the level box opens inside Start.
    testkit::OnNextModal([](cl::TForm& form) {
        ASSERT_EQ(&form, common::Form3);
        testkit::Click(common::Form3->SpeedButton(3));
    });
    testkit::AnswerNextBox(cl::IDNO);
    Start({});
    EXPECT_EQ(testkit::JournalOf("ShowModal").at(0).caption, "Select your level");
    EXPECT_EQ(Boxes().at(0).text, "With sound?");
    EXPECT_EQ(State.Level, 2);
    EXPECT_EQ(State.SoundMode, "NOSOUND");
    ClickNumber(First);
    ClickNumber(Second);
    EXPECT_TRUE(VoicesPlayed().empty());
}

// Level 0, variant 0 with numbers 40 and 50: the first number has no sign label and the second
// shows "+".
TEST_F(SarnothTest, ShowsTheGivenSumWithoutAFirstSign) {
    Start({"0", "SOUND", "0", "40", "50"});
    EXPECT_EQ(Form1->N1->Caption(), "40");
    EXPECT_EQ(Form1->N2->Caption(), "50");
    EXPECT_FALSE(Form1->Sign1->Visible());
    EXPECT_EQ(Form1->Sign2->Caption(), "+");
}

// With the first number picked, SpeedButton1 opens DefBox. Each of its four links opens one
// address through the shell, the box stays open until OK, and the pick is still there afterwards.
TEST_F(SarnothTest, DefinitionLinksOpenTheEncyclopediaAndLeaveTheStep) {
    Start({"2", "NOSOUND", "0", "75", "23"});
    ClickNumber(First);
    testkit::OnNextModal([](cl::TForm& form) {
        ASSERT_EQ(&form, DefBox);
        for (cl::TLabel* link : {DefBox->addition, DefBox->subtraction, DefBox->multiplication, DefBox->division})
            testkit::Click(link);
        EXPECT_TRUE(DefBox->Visible());
        testkit::Click(DefBox->OKBtn);
    });
    testkit::Click(Form1->SpeedButton1);
    const auto opened = testkit::JournalOf("Shell");
    ASSERT_EQ(opened.size(), 4u);
    const String address = SARNOTH_ENCYCLOPEDIA_ADDRESS;
    EXPECT_EQ(opened[0].text, address + "/wiki/Addition");
    EXPECT_EQ(opened[1].text, address + "/wiki/Subtraction");
    EXPECT_EQ(opened[2].text, address + "/wiki/Multiplication");
    EXPECT_EQ(opened[3].text, address + "/wiki/Division_(mathematics)");
    EXPECT_TRUE(Form1->Label3->Visible());
    EXPECT_TRUE(Picked(First));
    EXPECT_FALSE(Picked(Second));
}

// SpeedButton2 asks for confirmation. No keeps the program running with NoMistakes at 1; Yes ends
// it with the answer file still at 0.
TEST_F(SarnothTest, ExitAsksAndOnlyYesEnds) {
    Start({"0", "NOSOUND", "0", "40", "50"});
    testkit::AnswerNextBox(cl::IDNO);
    testkit::Click(Form1->SpeedButton2);
    EXPECT_EQ(Boxes().back().text, "Are You sure You want to exit?");
    EXPECT_EQ(Boxes().back().caption, "Confirm exit");
    EXPECT_FALSE(testkit::ProgramEnded());
    EXPECT_EQ(State.NoMistakes, 1);
    testkit::AnswerNextBox(cl::IDYES);
    testkit::Click(Form1->SpeedButton2);
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_EQ(AnswerFile(), Byte(0));
}

}  // namespace
}  // namespace sarnoth::testing
