// The "Find LCD" request: Dovrane started with the request, waited for, and
// its answer taken only when it is the least common denominator.
#include <filesystem>

#include "Hints.h"
#include "PellixFixture.h"
#include "Process.h"
#include "SuiteProtocol.h"

namespace pellix::testing {
namespace {

// 1/12 + 5/18 at level 6: the least common denominator is 36.
const DrawnExercise kLcd36 = Exercise({2, 3, 2, 3, 2, 3}, {1, 5}, {12, 18});
// 1/4 + 1/6 at level 1: 12.
const DrawnExercise kLcd12 = Exercise({2, 2, 3, 2}, {1, 1}, {4, 6});

// Whether the callback given to SetProcessStandIn reports that Dovrane started (Runs) or returns
// false (Fails).
enum class Start { Runs, Fails };

// One row of the answer table. Level 6 draws kLcd36 and any other level draws kLcd12. The flag and
// digits make up the answer file, lcd is the value expected in State.Lcd afterwards, and
// noMistakes is the State.NoMistakes expected after the press.
struct AnswerCase {
    const char* name;
    int level;
    Start start;
    uint8_t flag;        // Dovrane's "Return.ret": the flag,
    const char* digits;  // then these; nullptr: no file
    int32_t lcd;         // 0: nothing taken
    uint8_t noMistakes;
};

// gtest calls this to print a parameter, so listings and failures show the row's name instead of
// its raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class DovranesAnswer : public PellixTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DovranesAnswer, IsTakenOnlyWhenItIsTheLeastCommonDenominator) {
    const AnswerCase& c = GetParam();
    // Only levels 6 and 1 appear in the table, matching the levels kLcd36 and kLcd12 are written
    // for.
    StartWith(c.level, c.level == 6 ? kLcd36 : kLcd12);
    // The file holds one flag byte followed by the digits: flag 1 with "36" gives the three bytes
    // 0x01, '3', '6'. With no digits the string is empty, and the Runs callback then writes
    // nothing.
    const String answer = c.digits ? Byte(c.flag) + c.digits : "";
    if (c.start == Start::Fails) {
        // A stale answer lies there and the start fails.
        suite.WriteFile("Dovrane/Return.ret", answer);
        // The file is written before the press and the start fails, so a file already lying there
        // must not be read when Dovrane did not run. The callback records no start.
        cl::SetProcessStandIn([](const String&, const std::vector<String>&, const String&) { return false; });
    } else {
        // c and answer are copied into the callback, which runs later, inside PressFindLcd.
        cl::SetProcessStandIn(
            [this, c, answer](const String& program, const std::vector<String>& args, const String& folder) {
                dovraneStarts.push_back({program, args, folder});
                // Only rows with digits get a file, so the "no answer file" row sees Return.ret
                // absent; SetUp never writes it.
                if (c.digits) suite.WriteFile("Dovrane/Return.ret", answer);
                return true;
            });
    }
    // Read before the press so the failure branch can check that the hint text is unchanged.
    const String hint = HintText();
    PressFindLcd();
    EXPECT_EQ(State.Lcd, c.lcd);
    // NoMistakes falls to 0 only in "taken with help". A correct value with flag 0 is taken but
    // counts against the pupil, while every refused answer leaves it at 1.
    EXPECT_EQ(State.NoMistakes, c.noMistakes);
    // A refused or missing answer leaves the trainer at step 1, with the hint box up and no entry
    // edit.
    if (c.lcd == 0) {
        EXPECT_TRUE(HintShowing()) << "the box stays, and Find LCD with it";
        EXPECT_EQ(HintText(), hint);
        EXPECT_EQ(State.Phase, PhaseLcdUnknown);
        EXPECT_EQ(VisibleEdit(), 0);
        EXPECT_FALSE(Form1->den_res->Visible());
        EXPECT_EQ(Form1->Label1->Caption(), "Step 1. Find the Least Common Denominator.");
        return;
    }
    // An accepted value closes the hint, shows the value in den_res, and moves to the first factor
    // entry with the focus on it.
    EXPECT_FALSE(HintShowing());
    EXPECT_EQ(State.Phase, PhaseLcdKnown);
    EXPECT_TRUE(Form1->den_res->Visible());
    EXPECT_EQ(Form1->den_res->Caption(), cl::IntToStr(c.lcd));
    EXPECT_EQ(Form1->Label1->Caption(), "Step 2. To create the same denominators (LCD=" + cl::IntToStr(c.lcd) +
                                            ")\ra) type the correct number as a factor on the top and on the bottom "
                                            "of the first fraction");
    EXPECT_EQ(VisibleEdit(), FactorEditOf(0));
    EXPECT_TRUE(Form1->Edit(FactorEditOf(0))->Focused());
    // The factor step's layout is drawn at once.
    EXPECT_EQ(Form1->Edit(FactorEditOf(0))->Top(), 84);
    EXPECT_TRUE(Form1->X(1)->Visible());
    EXPECT_EQ(Form1->X(1)->Left(), 270);
    EXPECT_EQ(Form1->nom2->Left(), 350);
    EXPECT_EQ(Form1->den_res->Left(), 420);
    EXPECT_EQ(Form1->Width(), 490);
}

// "ten digits" is numerically 36 yet refused, and 72 is a common multiple of 12 and 18 but not the
// least; both are refused like "3x".
INSTANTIATE_TEST_SUITE_P(Answers, DovranesAnswer,
                         ::testing::Values(AnswerCase{"solved", 6, Start::Runs, 1, "36", 36, 1},
                                           AnswerCase{"not solved", 6, Start::Runs, 0, "0", 0, 1},
                                           AnswerCase{"no answer file", 6, Start::Runs, 0, nullptr, 0, 1},
                                           AnswerCase{"taken with help", 1, Start::Runs, 0, "12", 12, 0},
                                           AnswerCase{"a stale answer and a failed start", 6, Start::Fails, 1, "36", 0,
                                                      1},
                                           AnswerCase{"not digits", 6, Start::Runs, 1, "3x", 0, 1},
                                           AnswerCase{"ten digits", 6, Start::Runs, 1, "0000000036", 0, 1},
                                           AnswerCase{"not the least common multiple", 6, Start::Runs, 1, "72", 0, 1}));

// The press stops the voice, minimises, starts Dovrane and restores, in that order. The arguments
// are "LCM", a number and the sound mode, then kLcd36's six factors in slot order, then three "0".
TEST_F(PellixTest, TheRequestStopsTheVoiceMinimisesStartsDovraneAndRestores) {
    InstallVoices();
    StartWith(6, kLcd36, "SOUND");
    DovraneSolves();
    // Cleared after the start, so only the press's own entries are filtered.
    testkit::ClearJournal();
    PressFindLcd();
    std::vector<String> order;
    // Media entries count only when they are "Stop", so voices played during the press do not
    // enter the order.
    for (const auto& e : testkit::Journal())
        if (e.kind == "Minimize" || e.kind == "Process" || e.kind == "Restore" ||
            (e.kind == "Media" && e.text == "Stop"))
            order.push_back(e.kind);
    EXPECT_EQ(order, (std::vector<String>{"Media", "Minimize", "Process", "Restore"}));
    ASSERT_EQ(dovraneStarts.size(), 1u);
    EXPECT_EQ(dovraneStarts[0].program, suite.Root() + "Dovrane/Dovrane.exe");
    EXPECT_EQ(dovraneStarts[0].folder, suite.Root() + "Dovrane/");
    EXPECT_EQ(dovraneStarts[0].args,
              (std::vector<String>{"LCM", "4", "SOUND", "2", "3", "2", "3", "2", "3", "0", "0", "0"}));
    EXPECT_EQ(LastVoice(), "Step3.wav");
    EXPECT_TRUE(suite.Exists("Dovrane/Return.ret")) << "the answer is left in place";
}

// SetUp's default answer, flag 0 with "0", is refused and keeps the hint up. The second press,
// with a new answer, is taken, and both presses are recorded as starts.
TEST_F(PellixTest, FindLcdCanBePressedAgainAfterDovraneEndedWithoutAnAnswer) {
    StartWith(1, kLcd12);
    PressFindLcd();
    EXPECT_TRUE(HintShowing());
    DovraneAnswers(1, "12");
    PressFindLcd();
    EXPECT_FALSE(HintShowing());
    EXPECT_EQ(State.Lcd, 12);
    EXPECT_EQ(dovraneStarts.size(), 2u);
}

// A real child process as Dovrane: it is started from its own folder with
// the request's words, and the answer it writes is taken.
TEST_F(PellixTest, ARealDovraneIsStartedInItsFolderAndItsAnswerTaken) {
    // With no callback the request launches a real process: the testkit's child program installed
    // as Dovrane.exe.
    cl::SetProcessStandIn(nullptr);
    const String dovrane = suite.Path("Dovrane/Dovrane.exe");
    testkit::StandInPlan answers36;
    answers36.filesToWrite = {{common::AnswerFileName, Byte(1) + "36"}};
    testkit::InstallStandIn(dovrane, answers36);
    suite.WriteFile("Dovrane/Return.ret", Byte(1) + "72");  // an old answer, erased before the start
    StartWith(6, kLcd36, "SOUND");
    PressFindLcd();
    const std::vector<testkit::StandInStart> starts = testkit::StandInStarts(dovrane);
    ASSERT_EQ(starts.size(), 1u);
    // The expected folder is resolved canonically and natively, so separators or links in the
    // suite root do not affect the comparison.
    EXPECT_EQ(starts[0].folder, std::filesystem::canonical(cl::NativePath(suite.Root() + "Dovrane")).string());
    EXPECT_EQ(starts[0].args, (std::vector<String>{"LCM", "4", "SOUND", "2", "3", "2", "3", "2", "3", "0", "0", "0"}));
    // The child's answer, 36 with flag 1, is taken rather than the 72 written before the start.
    EXPECT_EQ(State.Lcd, 36);
    EXPECT_EQ(Form1->den_res->Caption(), "36");
    EXPECT_FALSE(HintShowing());
}

}  // namespace
}  // namespace pellix::testing
