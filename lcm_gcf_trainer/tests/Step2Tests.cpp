// Step 2: clicking the common factors. Where a click counts, the marks in
// their colours and hatches, the three refusals (which are no mistakes),
// the other button cancelling a drag, and the inverting drag outline.
#include <QImage>

#include "DovraneFixture.h"

namespace dovrane::testing {
namespace {

// Each test starts in Step 2 with an empty journal, so Boxes and voices hold only what the clicks
// produce.
class CommonFactors : public DovraneTest {
protected:
    // State.Level 0 with 6 = 2 x 3 (chips 1, 2) and 4 = 2 x 2 (chips 3, 4).
    void StartSixAndFour(const String& topic = "LCM") {
        InstallVoices();
        Start({topic, "0", "SOUND", "2", "3", "2"});
        FactoriseAll();
        // ASSERT so a failed factorisation stops the test before any click.
        ASSERT_EQ(State.ExerciseState, StateChoosingCommon);
        // Clears the boxes and voices left by factorising.
        testkit::ClearJournal();
    }
    // Chips are indexed from 1, in the order their primes were accepted.
    static cl::TColor ColorOf(int n) { return State.Chips[static_cast<size_t>(n)].Color; }
    static uint8_t PatternOf(int n) { return State.Chips[static_cast<size_t>(n)].Pattern; }
    // Checks the last box, which has an empty caption, and its voice. NoMistakes stays at 1, so a
    // refusal is no mistake. Then the journal is cleared so the next check starts fresh.
    void ExpectRefusal(const String& text, const String& voice) {
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().back().text, text);
        EXPECT_EQ(Boxes().back().caption, "");
        EXPECT_EQ(LastVoice(), voice);
        EXPECT_EQ(State.NoMistakes, 1);
        testkit::ClearJournal();
    }
};

const char* const kNotCommon = "This is not a common factor.";
const char* const kAlreadyThis = "You have already choose this factor!";
const char* const kAlreadyInNumber = "You have already choose the factor from this number!";

// The 3 of 6 is refused as not common and the 2 of 6 turns red. Clicking it again is refused, and
// marking the 2 of 4 completes the marks and opens Step 3 for LCM.
TEST_F(CommonFactors, RefusalsSaySoAndTheLastMarkOpensStepThree) {
    StartSixAndFour();
    // An IDOK answer is queued before each click expected to raise a box.
    testkit::AnswerNextBox(cl::IDOK);
    ClickChip(2);  // the 3 of 6
    ExpectRefusal(kNotCommon, "NotCommonFactor.wav");
    EXPECT_EQ(ColorOf(2), cl::clSilver);

    ClickChip(1);
    EXPECT_EQ(ColorOf(1), cl::clRed);
    EXPECT_TRUE(Boxes().empty());
    testkit::AnswerNextBox(cl::IDOK);
    ClickChip(1);
    ExpectRefusal(kAlreadyThis, "ChooseFactor.wav");

    ClickChip(3);
    EXPECT_EQ(ColorOf(3), cl::clRed);
    EXPECT_EQ(State.ExerciseState, StateBuildingAnswer);
    EXPECT_EQ(LastVoice(), "Step3_2.wav");
    EXPECT_EQ(Form1->Label16->Caption(), "LCM =");
    EXPECT_EQ(Form1->Label16->Left(), 164);
    EXPECT_TRUE(Form1->Label5->Visible());
    EXPECT_EQ(Form1->Label5->Left(), 8);
    EXPECT_EQ(Form1->Label5->Caption(),
              "Step3. To create Least Common Multiple (LCM):\ra) drag down (press and hold left mouse button) all "
              "factors of the first number\rb) drag down gray factors of the second number");
}

// In GCF only one mark per number is taken. The second 2 of 4 is refused and stays silver, and
// Step 3 waits for the 2 of 6.
TEST_F(CommonFactors, OneMarkPerNumberTheSecondTwoOfFourIsRefused) {
    StartSixAndFour("GCF");
    ClickChip(3);
    EXPECT_EQ(ColorOf(3), cl::clRed);
    testkit::AnswerNextBox(cl::IDOK);
    ClickChip(4);
    ExpectRefusal(kAlreadyInNumber, "ChooseFactor1.wav");
    EXPECT_EQ(ColorOf(4), cl::clSilver);
    EXPECT_EQ(State.ExerciseState, StateChoosingCommon);
    ClickChip(1);
    EXPECT_EQ(State.ExerciseState, StateBuildingAnswer);
    EXPECT_EQ(LastVoice(), "Step3_1.wav");
    EXPECT_EQ(Form1->Label16->Caption(), "GCF =");
    EXPECT_EQ(Form1->Label5->Caption(),
              "Step3. To create Greatest Common Factor (GCF):\rDrag down (press and hold left mouse button) common "
              "(color) factor(s).");
}

// Press and release offsets in pixels from the chip's point. `counts` tells whether the chip turns
// red.
struct ClickCase {
    int pressDx, pressDy, releaseDx, releaseDy;
    bool counts;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << "press " << c.pressDx << "," << c.pressDy << " release " << c.releaseDx << "," << c.releaseDy;
}

class ClickTolerance : public CommonFactors, public ::testing::WithParamInterface<ClickCase> {};

// Whether the click counts or not, no box is shown and the drag is reset, with the origin at
// NoPoint and DragActive at 0.
TEST_P(ClickTolerance, APressNearAChipAndAReleaseOnItCount) {
    const ClickCase& c = GetParam();
    StartSixAndFour();
    const int x = ChipX(1), y = ChipY(1);
    testkit::MouseDown(Form1->PaintBox1, cl::mbLeft, x + c.pressDx, y + c.pressDy);
    testkit::MouseUp(Form1->PaintBox1, cl::mbLeft, x + c.releaseDx, y + c.releaseDy);
    EXPECT_EQ(ColorOf(1) == cl::clRed, c.counts);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(State.DragOriginX, NoPoint);
    EXPECT_EQ(State.DragActive, 0);
}

INSTANTIATE_TEST_SUITE_P(Offsets, ClickTolerance,
                         ::testing::Values(ClickCase{0, 0, 0, 0, true}, ClickCase{12, 14, 12, 14, true},
                                           ClickCase{-12, -20, -12, -20, true},
                                           // released two rows below, but not three
                                           ClickCase{0, 0, 0, 30, true}, ClickCase{0, 0, 0, 45, false},
                                           // released two columns aside
                                           ClickCase{0, 0, 30, 0, false}, ClickCase{0, 0, -30, 0, false},
                                           // pressed beside the chip
                                           ClickCase{-30, 0, 0, 0, false}, ClickCase{0, -40, 0, 0, false}));

// Pressing the right button during a left drag cancels it. The later move no longer draws the
// outline, and releasing the right button marks nothing.
TEST_F(CommonFactors, TheOtherButtonCancelsTheDrag) {
    StartSixAndFour();
    testkit::MouseDown(Form1->PaintBox1, cl::mbLeft, ChipX(1), ChipY(1));
    EXPECT_EQ(State.DragActive, 1);
    testkit::MouseDown(Form1->PaintBox1, cl::mbRight, ChipX(1), ChipY(1));
    EXPECT_EQ(State.DragActive, 0);
    EXPECT_EQ(State.RightButtonDown, 0);
    // The surface is captured after the cancel, so any outline drawn by the move would show as a
    // difference.
    const QImage before = testkit::Surface(Form1->PaintBox1);
    testkit::MouseMove(Form1->PaintBox1, ChipX(1) + 40, ChipY(1) + 40, cl::ssLeft | cl::ssRight);
    EXPECT_EQ(testkit::Surface(Form1->PaintBox1), before) << "the outline no longer follows";
    testkit::MouseUp(Form1->PaintBox1, cl::mbRight, ChipX(1), ChipY(1));
    EXPECT_EQ(ColorOf(1), cl::clSilver);
    EXPECT_TRUE(Boxes().empty());
}

// The drag outline is drawn inverting. Drawing it changes the picture, and drawing the same
// outlines again restores the picture pixel for pixel.
TEST_F(CommonFactors, TheDragOutlineInvertsAndDrawnAgainLeavesThePictureAsItWas) {
    StartSixAndFour();
    const QImage before = testkit::Surface(Form1->PaintBox1);
    testkit::MouseDown(Form1->PaintBox1, cl::mbLeft, ChipX(1) + 5, ChipY(1) + 5);
    testkit::MouseMove(Form1->PaintBox1, 300, 200, cl::ssLeft);
    EXPECT_NE(testkit::Surface(Form1->PaintBox1), before);
    // The pixel under the pointer no longer has the button-face colour.
    EXPECT_NE(Form1->PaintBox1->Canvas()->Pixel(300, 200), cl::ColorToRGB(cl::clBtnFace));
    // Back over the chip: both outlines drawn twice.
    testkit::MouseMove(Form1->PaintBox1, ChipX(1), ChipY(1), cl::ssLeft);
    EXPECT_EQ(testkit::Surface(Form1->PaintBox1), before);
    // The release is away from the chip, which ends the drag.
    testkit::MouseUp(Form1->PaintBox1, cl::mbLeft, 300, 200);
}

// Two common 2s. The first 2 marked in a number is red and the second is lime, by order of
// marking, so marking chip 5 before chip 4 makes 5 red. Step 3 opens only after both pairs.
TEST_F(DovraneTest, TwoCommonPrimesAreMarkedRedThenLimeInEachNumber) {
    Start({"GCF", "4", "NOSOUND", "2", "2", "3", "5"});  // 12 = 2 x 2 x 3, 20 = 5 x 2 x 2
    FactoriseAll();
    // Chips 1 and 2 are the 2s of 12, and chips 4 and 5 the 2s of 20.
    const int twos[] = {1, 2, 4, 5};  // typed smallest first: 2 2 3 | 2 2 5
    ClickChip(twos[0]);
    ClickChip(twos[1]);
    EXPECT_EQ(State.Chips[1].Color, cl::clRed);
    EXPECT_EQ(State.Chips[2].Color, cl::clLime);
    // Clicking a marked chip again is refused with the same text as in the six-and-four test.
    testkit::AnswerNextBox(cl::IDOK);
    ClickChip(twos[1]);
    EXPECT_EQ(LastBoxText(), kAlreadyThis);
    ClickChip(twos[3]);
    EXPECT_EQ(State.Chips[5].Color, cl::clRed);
    EXPECT_EQ(State.ExerciseState, StateChoosingCommon);
    ClickChip(twos[2]);
    EXPECT_EQ(State.Chips[4].Color, cl::clLime);
    EXPECT_EQ(State.ExerciseState, StateBuildingAnswer);
}

TEST_F(DovraneTest, AtLevelNineTheLcmHatchesWhatTwoNumbersShare) {
    // 30 = 2 x 3 x 5, 12 = 2 x 2 x 3, 20 = 2 x 2 x 5: F1 = 2 all share; 3 the
    // first two, 5 the first and third, the other 2 the last two.
    InstallVoices();
    Start({"LCM", "9", "SOUND", "2", "3", "5", "0", "0", "2"});
    FactoriseAll();
    // Clicking chips 1 to 8 marks them: red for what all three share, silver with a hatch pattern
    // for what two share.
    ClickChips({1, 2, 3, 4, 5, 6, 7, 8});
    // Both chips of a pair carry the same pattern value. That is 5 for the 3s (chips 2, 6), 7 for
    // the later 2s (chips 5, 8) and 4 for the 5s (chips 3, 9). Chip 9 is still unmarked here, with
    // pattern 0.
    const std::vector<std::pair<cl::TColor, int>> expected = {{cl::clRed, 0}, {cl::clSilver, 5}, {cl::clSilver, 4},
                                                              {cl::clRed, 0}, {cl::clSilver, 7}, {cl::clSilver, 5},
                                                              {cl::clRed, 0}, {cl::clSilver, 7}, {cl::clSilver, 0}};
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(State.Chips[static_cast<size_t>(n)].Color, expected[static_cast<size_t>(n - 1)].first) << n;
        EXPECT_EQ(State.Chips[static_cast<size_t>(n)].Pattern, expected[static_cast<size_t>(n - 1)].second) << n;
    }
    testkit::AnswerNextBox(cl::IDOK);
    // Chip 2's 3 is already marked for this number, so the click is refused.
    ClickChip(2);
    EXPECT_EQ(LastBoxText(), kAlreadyInNumber);
    EXPECT_EQ(State.ExerciseState, StateChoosingCommon);
    ClickChip(9);
    // Marking chip 9 gives it chip 3's pattern and completes Step 2.
    EXPECT_EQ(State.Chips[9].Pattern, 4);
    EXPECT_EQ(State.ExerciseState, StateBuildingAnswer);
    EXPECT_EQ(LastVoice(), "Step3_3.wav");
    // The refusal is not counted, so NoMistakes is still 1.
    EXPECT_EQ(State.NoMistakes, 1);
}

// In GCF at level 9 only the 2s all three numbers share (chips 1, 4, 7) are marked. The 3 of 30 is
// refused as not common.
TEST_F(DovraneTest, AtLevelNineTheGcfMarksOnlyWhatAllThreeShare) {
    Start({"GCF", "9", "NOSOUND", "2", "3", "5", "0", "0", "2"});
    FactoriseAll();
    testkit::AnswerNextBox(cl::IDOK);
    ClickChip(2);  // the 3 of 30
    EXPECT_EQ(LastBoxText(), kNotCommon);
    ClickChips({1, 4, 7});
    EXPECT_EQ(State.ExerciseState, StateBuildingAnswer);
}

}  // namespace
}  // namespace dovrane::testing
