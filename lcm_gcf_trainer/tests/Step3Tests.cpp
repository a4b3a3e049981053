// Step 3 and the finish: where a drop counts, the colours of the copies,
// the explanations for a factor that is not needed any more, chips that
// cannot be dragged again, and the answer written at the end.
#include <functional>

#include "AnswerRow.h"
#include "DovraneFixture.h"
#include "Hints.h"

namespace dovrane::testing {
namespace {

const String kSixAndFourLcm2 =
    "The factor 2 goes into LCM only two times. 1 time(s) as a common (color) factor of all numbers and 1 time(s) as "
    "a gray factor.";

class AnswerRow : public DovraneTest {
protected:
    // Factorises, clicks the common-factor chips and checks that Step 3 began.
    void StartAtStepThree(const std::vector<String>& args, std::initializer_list<int> commonChips) {
        InstallVoices();
        Start(args);
        FactoriseAll();
        ClickChips(commonChips);
        ASSERT_EQ(State.ExerciseState, StateBuildingAnswer);
        testkit::ClearJournal();
    }
    // State.Level 0 with 6 = 2 x 3 (chips 1, 2) and 4 = 2 x 2 (chips 3, 4), the 2s
    // of chips 1 and 3 red.
    void StartSixAndFour(const String& topic) { StartAtStepThree({topic, "0", "SOUND", "2", "3", "2"}, {1, 3}); }
    // The grid cell's reference point on the surface.
    static int X(int col) { return 15 * col; }
    static int Y(int row) { return 15 * row + 7; }
    void DropAtNextPlace(int chip) { DragChip(chip, NextPlaceX(), AnswerRowY()); }
    void ExpectFinish(const String& answer, int left, const String& voice) {
        EXPECT_TRUE(testkit::ProgramEnded());
        EXPECT_EQ(Form1->Label6->Caption(), answer);
        EXPECT_EQ(Form1->Label6->Left(), left);
        EXPECT_EQ(Form1->Label6->Top(), Form1->Label16->Top());
        EXPECT_EQ(LastVoice(), voice);
    }
    // The congratulation closed with its button; `whileShown` looks at the
    // exercise before the reset clears it.
    static void ReturnToGameNext(std::function<void()> whileShown = [] {}) {
        testkit::OnNextModal([whileShown](cl::TForm&) {
            whileShown();
            testkit::Click(common::Form4->Button2);
        });
    }
};

struct DropCase {
    int col, row;
    bool placed;
};

void PrintTo(const DropCase& c, std::ostream* out) { *out << "column " << c.col << " row " << c.row; }

class DropPlaces : public AnswerRow, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropPlaces, OnlyTheNextPlaceOfTheAnswerRowTakesAChip) {
    const DropCase& c = GetParam();
    StartSixAndFour("LCM");
    DragChip(1, X(c.col), Y(c.row));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(State.NoMistakes, 1);
    ASSERT_EQ(State.ChipCount, c.placed ? 5 : 4);
    if (!c.placed) return;
    EXPECT_EQ(State.Chips[5].Col, 16);
    EXPECT_EQ(State.Chips[5].Row, 11);
    EXPECT_EQ(State.Chips[5].Value, 2);
    EXPECT_EQ(State.Chips[5].Color, cl::clRed);
}

INSTANTIATE_TEST_SUITE_P(Cells, DropPlaces,
                         ::testing::Values(DropCase{15, 11, true}, DropCase{16, 11, true}, DropCase{17, 11, true},
                                           DropCase{16, 10, true}, DropCase{16, 13, true}, DropCase{14, 11, false},
                                           DropCase{18, 11, false},
                                           // two places to the right of the next free one
                                           DropCase{22, 11, false},
                                           // outside the answer band
                                           DropCase{16, 9, false}, DropCase{16, 14, false}));

TEST_F(AnswerRow, LcmOfSixAndFourIsBuiltExplainedAndWritten) {
    StartSixAndFour("LCM");
    DropAtNextPlace(1);
    EXPECT_EQ(State.Chips[5].Color, cl::clRed);
    DropAtNextPlace(3);
    EXPECT_EQ(State.Chips[6].Col, 19);
    EXPECT_EQ(State.Chips[6].Color, cl::clSilver) << "red is in the row already";
    // A third 2 is not needed: explained, and a mistake.
    testkit::AnswerNextBox(cl::IDOK);
    DropAtNextPlace(4);
    EXPECT_EQ(State.ChipCount, 6);
    EXPECT_EQ(LastBoxText(), kSixAndFourLcm2);
    EXPECT_EQ(LastVoice(), "OnlyLCM2.wav");
    EXPECT_EQ(State.NoMistakes, 0);
    EXPECT_EQ(State.ShowLinks, 1);
    EXPECT_EQ(State.ShowGrayLinks, 0);
    testkit::OnNextModal([](cl::TForm&) {
        EXPECT_EQ(common::Form4->Label1->Caption(),
                  "Congratulations! You have found the Least Common Multiple! Now You may return to the game.");
        EXPECT_TRUE(Form1->Label6->Visible());
        testkit::Click(common::Form4->Button2);
    });
    DropAtNextPlace(2);
    ExpectFinish("12", 365, "FoundLCM.wav");
    EXPECT_EQ(AnswerFile(), Answer(0, "12"));
}

TEST_F(AnswerRow, TheAnswerIsWrittenOnlyWhenTheCongratulationIsClosed) {
    StartSixAndFour("GCF");
    testkit::OnNextModal([this](cl::TForm&) {
        EXPECT_EQ(AnswerFile(), Answer(0, "0"));
        testkit::Click(common::Form4->Button2);
    });
    DropAtNextPlace(1);
    EXPECT_EQ(AnswerFile(), Answer(1, "2"));
}

// The box has no close box, but a window manager may offer a close all the
// same: closed that way, the exercise ends as with its button.
TEST_F(AnswerRow, TheCongratulationClosedByTheWindowManagerWritesTheAnswerAndEnds) {
    StartSixAndFour("GCF");
    testkit::OnNextModal([](cl::TForm& box) { box.CloseRequestedByUser(); });
    DropAtNextPlace(1);
    EXPECT_EQ(AnswerFile(), Answer(1, "2"));
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_FALSE(common::Form4->ClosableByDesktop) << "only the congratulation closes so";
}

TEST_F(AnswerRow, GcfOfSixAndFourRefusesTheThree) {
    StartSixAndFour("GCF");
    testkit::AnswerNextBox(cl::IDOK);
    DropAtNextPlace(2);
    EXPECT_EQ(LastBoxText(), "This is not a common factor.");
    EXPECT_EQ(LastVoice(), "NotCommonFactor.wav");
    EXPECT_EQ(State.NoMistakes, 0);
    ReturnToGameNext();
    DropAtNextPlace(1);
    ExpectFinish("2", 275, "FoundGCF.wav");
    EXPECT_EQ(AnswerFile(), Answer(0, "2"));
}

TEST_F(AnswerRow, AGrayCopyOfACommonFactorTakesTheOtherColour) {
    // 12 = 2 x 2 x 3 and 20 = 2 x 2 x 5, red and lime 2s in each.
    StartAtStepThree({"GCF", "4", "SOUND", "2", "2", "3", "5"}, {1, 2, 4, 5});
    DropAtNextPlace(1);
    ReturnToGameNext([] {
        EXPECT_EQ(State.Chips[7].Color, cl::clRed);
        EXPECT_EQ(State.Chips[8].Color, cl::clLime);
    });
    DropAtNextPlace(4);
    ExpectFinish("4", 320, "FoundGCF.wav");
    EXPECT_EQ(AnswerFile(), Answer(1, "4"));
}

TEST_F(AnswerRow, ACommonFactorNoLongerNeededIsExplainedAGrayOneRefused) {
    // 30 = 2 x 3 x 5 and 12 = 2 x 2 x 3: the GCF 6 needs one 2.
    StartAtStepThree({"GCF", "4", "SOUND", "2", "3", "5", "2"}, {1, 2, 4, 6});
    DropAtNextPlace(1);
    testkit::AnswerNextBox(cl::IDOK);
    DropAtNextPlace(4);
    EXPECT_EQ(LastBoxText(), "The common factor 2 goes into GCF only one time.");
    EXPECT_EQ(LastVoice(), "OnlyGCF1.wav");
    EXPECT_EQ(State.NoMistakes, 0);
    testkit::AnswerNextBox(cl::IDOK);
    DropAtNextPlace(5);
    EXPECT_EQ(LastBoxText(), "This is not a common factor.");
    EXPECT_EQ(State.ChipCount, 7);
}

TEST_F(AnswerRow, ThreeCopiesOfATripleCommonFactorTakeRedLimeAndAqua) {
    // State.Level 13: 24 = 2 x 2 x 2 x 3 and 40 = 2 x 2 x 2 x 5.
    StartAtStepThree({"GCF", "13", "SOUND", "2", "2", "2", "3", "0", "0", "0", "5"}, {1, 2, 3, 5, 6, 7});
    DropAtNextPlace(1);
    DropAtNextPlace(1);
    ReturnToGameNext([] {
        EXPECT_EQ(State.Chips[9].Color, cl::clRed);
        EXPECT_EQ(State.Chips[10].Color, cl::clLime);
        EXPECT_EQ(State.Chips[11].Color, cl::clAqua);
    });
    DropAtNextPlace(1);
    ExpectFinish("8", 365, "FoundGCF.wav");
}

TEST_F(AnswerRow, AtLevelsZeroToTwoAnAnswerChipBeyondColumnSixteenCanBePickedAgain) {
    StartSixAndFour("LCM");
    DropAtNextPlace(1);
    DropAtNextPlace(3);
    // The chip at column 16 lies in the ignored columns: nothing happens.
    Drag(X(16), Y(11), NextPlaceX(), AnswerRowY());
    EXPECT_TRUE(Boxes().empty());
    // The one at column 19 is a source like any other: its 2 is not needed.
    testkit::AnswerNextBox(cl::IDOK);
    Drag(X(19), Y(11), NextPlaceX(), AnswerRowY());
    EXPECT_EQ(LastBoxText(), kSixAndFourLcm2);
    EXPECT_EQ(State.ChipCount, 6);
}

TEST_F(AnswerRow, AtLevelElevenNoChipOfTheAnswerRowIsDraggedAgain) {
    // 54 = 2 x 3 x 3 x 3 and 100 = 2 x 2 x 5 x 5.
    StartAtStepThree({"LCM", "11", "NOSOUND", "2", "3", "3", "3", "0", "2", "5", "5"}, {1, 5});
    DropAtNextPlace(1);
    ASSERT_EQ(State.ChipCount, 9);
    Drag(X(16), Y(21), NextPlaceX(), AnswerRowY());
    EXPECT_EQ(State.ChipCount, 9);
    EXPECT_TRUE(Boxes().empty());
}

// ---- the explanations ---------------------------------------------------------------------

struct LcmCountCase {
    int answer, p;
    int32_t first, second, third;  // 0: no such number
    const char* voice;             // "" for none
    String message;
};

// "Lcm12Factor2": the least common multiple and the factor counted in it.
std::string NameOf(const LcmCountCase& c) { return "Lcm" + std::to_string(c.answer) + "Factor" + std::to_string(c.p); }
void PrintTo(const LcmCountCase& c, std::ostream* out) { *out << NameOf(c); }

class LcmCount : public DovraneTest, public ::testing::WithParamInterface<LcmCountCase> {};

TEST_P(LcmCount, TellsHowOftenTheFactorGoesIntoTheLcm) {
    const LcmCountCase& c = GetParam();
    InstallVoices();
    Start({"LCM", "0", "SOUND"});
    testkit::ClearJournal();
    if (!c.message.empty()) testkit::AnswerNextBox(cl::IDOK);
    State.NoMistakes = 1;
    Say(ExplainLcmCount(State, c.answer, c.p, c.first, c.second, c.third));
    EXPECT_EQ(LastBoxText(), c.message);
    EXPECT_EQ(LastVoice(), c.voice);
    EXPECT_EQ(State.NoMistakes, 0);
    EXPECT_EQ(State.ShowLinks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, LcmCount,
    ::testing::Values(LcmCountCase{12, 2, 6, 4, 0, "OnlyLCM2.wav", kSixAndFourLcm2},
                      LcmCountCase{12, 3, 6, 4, 0, "OnlyLCM1.wav", "The common factor 3 goes into LCM only one time."},
                      LcmCountCase{12, 5, 6, 4, 0, "", ""},
                      LcmCountCase{360, 2, 30, 12, 20, "OnlyLCM3.wav",
                                   "The factor 2 goes into LCM only three times. 1 time(s) as a common (color) factor "
                                   "of all numbers and 2 time(s) as a gray factor."},
                      LcmCountCase{64, 2, 8, 16, 0, "OnlyLCM6.wav",
                                   "The factor 2 goes into LCM only six times. 3 time(s) as a common (color) factor of "
                                   "all numbers and 3 time(s) as a gray factor."}),
    [](const auto& info) { return NameOf(info.param); });

TEST_F(DovraneTest, GcfCountsTellOneOrTwoTimes) {
    InstallVoices();
    Start({"GCF", "0", "SOUND"});
    testkit::AnswerNextBox(cl::IDOK);
    Say(ExplainGcfCount(State, 4, 2));
    EXPECT_EQ(LastBoxText(), "The common factor 2 goes into GCF only two times.");
    EXPECT_EQ(LastVoice(), "OnlyGCF2.wav");
    testkit::AnswerNextBox(cl::IDOK);
    Say(ExplainGcfCount(State, 6, 3));
    EXPECT_EQ(LastBoxText(), "The common factor 3 goes into GCF only one time.");
    EXPECT_EQ(LastVoice(), "OnlyGCF1.wav");
    Say(ExplainGcfCount(State, 6, 5));
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(State.NoMistakes, 0);
}

TEST_F(DovraneTest, AnExplanationAtLevelNineAlsoLinksTheGrayFactors) {
    Start({"LCM", "9", "NOSOUND"});
    testkit::AnswerNextBox(cl::IDOK);
    Say(ExplainLcmCount(State, 60, 2, 30, 12, 20));
    EXPECT_EQ(State.ShowGrayLinks, 1);
}

}  // namespace
}  // namespace dovrane::testing
