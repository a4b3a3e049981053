// The drawing surface, read back pixel by pixel for a few exercise states:
// nothing while idle, the trees growing with the entry boxes, the answer row
// with its signs, chips with their values and hatches, and the links.
#include "DovraneFixture.h"

namespace dovrane::testing {
namespace {

// Pixel checks on the paint box after placing chips and setting State directly, followed by a
// repaint.
class Drawing : public DovraneTest {
protected:
    static cl::TColor At(int x, int y) { return Form1->PaintBox1->Canvas()->Pixel(x, y); }
    static void Repaint() { Form1->PaintBox1->Repaint(); }
    // How many pixels of the colour lie in the rectangle (right and bottom excluded).
    static int Count(cl::TColor color, int left, int top, int right, int bottom) {
        int n = 0;
        for (int x = left; x < right; ++x)
            for (int y = top; y < bottom; ++y)
                if (At(x, y) == color) ++n;
        return n;
    }
    // Text is drawn smoothed: its pixels are dark, not all black.
    static int CountDark(int left, int top, int right, int bottom) {
        int n = 0;
        for (int x = left; x < right; ++x)
            for (int y = top; y < bottom; ++y) {
                const auto c = static_cast<uint32_t>(At(x, y));
                // A pixel counts as dark when each of its three colour bytes is below 110.
                if ((c & 0xFF) < 110 && ((c >> 8) & 0xFF) < 110 && ((c >> 16) & 0xFF) < 110) ++n;
            }
        return n;
    }
    static void Place(int n, int col, int row, int value, cl::TColor color, uint8_t pattern = 0) {
        State.Chips[static_cast<size_t>(n)] = FactorChip{static_cast<uint8_t>(col), static_cast<uint8_t>(row),
                                                         static_cast<uint8_t>(value), color, pattern};
    }
    // State.Level 0 with 6 and 4 at the start of Step 3 (chips 1 .. 4 in the trees).
    void SixAndFourInStepThree(const String& topic = "LCM") {
        // Level 0 with the arguments 2, 3, 2 gives 6 = 2 × 3 and 4 = 2 × 2, so tree chips 1 and 3
        // are both 2s.
        Start({topic, "0", "NOSOUND", "2", "3", "2"});
        FactoriseAll();
        State.ExerciseState = StateBuildingAnswer;
    }
};

TEST_F(Drawing, NothingIsDrawnWhileIdle) {
    Start({"LCM", "0", "NOSOUND", "2", "3", "2"});
    FactoriseAll();
    State.ExerciseState = StateIdle;
    Repaint();
    const int w = Form1->PaintBox1->Width(), h = Form1->PaintBox1->Height();
    // Every pixel of the surface has the button face colour.
    EXPECT_EQ(Count(cl::ColorToRGB(cl::clBtnFace), 0, 0, w, h), w * h);
}

TEST_F(Drawing, TheFirstEntryBoxDrawsOnlyTheFirstBranch) {
    Start({"LCM", "0", "NOSOUND", "2", "3", "2"});
    EXPECT_EQ(At(220, 50), cl::clBlack);
    EXPECT_GT(Count(cl::clBlack, 195, 55, 205, 70), 0) << "the line to the first box";
    EXPECT_EQ(Count(cl::clBlack, 221, 51, 330, 80), 0) << "no other line yet";
    TypeAndEnter(1, "2");
    EXPECT_GT(Count(cl::clBlack, 221, 55, 226, 75), 0) << "the second branch comes with the second box";
}

TEST_F(Drawing, TheLcmRowOfSixAndFourWithTwoChipsShowsThreePlacesAndTheEqualsSign) {
    SixAndFourInStepThree();
    // Column 16 and row 11 put the chip's point at x 240 and y 172. Row 11 is the answer chip row
    // for layout A (150 / 15 + 1).
    Place(5, 16, 11, 2, cl::clRed);
    Place(6, 19, 11, 2, cl::clSilver);
    State.ChipCount = 6;
    Repaint();
    EXPECT_EQ(At(240, 185), cl::clRed);
    EXPECT_EQ(At(285, 185), cl::clSilver);
    // The LCM of 6 and 4 is 12 = 2 × 2 × 3, giving three places at 240, 285 and 330.
    EXPECT_EQ(At(330, 185), cl::clWhite) << "the third place is open";
    EXPECT_NE(At(375, 185), cl::clWhite) << "there is no fourth";
    for (int y : {170, 174}) {
        EXPECT_EQ(At(350, y), cl::clBlack);
        EXPECT_EQ(At(358, y), cl::clBlack);
        EXPECT_NE(At(359, y), cl::clBlack);
    }
    EXPECT_TRUE(Form1->X(5)->Visible());
    // Each sign sits 18 pixels right of its place: 240 + 18 = 258 and 285 + 18 = 303.
    EXPECT_EQ(Form1->X(5)->Left(), 258);
    EXPECT_EQ(Form1->X(5)->Top(), 206);
    EXPECT_TRUE(Form1->X(6)->Visible());
    EXPECT_EQ(Form1->X(6)->Left(), 303);
    EXPECT_FALSE(Form1->X(7)->Visible());
}

TEST_F(Drawing, TheGcfEqualsSignComesOnceTheLastPlaceIsFilled) {
    // Level 14 uses layout F {4, 6}, so the tree chips are 1 .. 10 and the three GCF places take
    // chips 11 .. 13 in row 26 (375 / 15 + 1).
    cl::ScriptRandom({0, 0, 0, 0, 1, 1, 1});  // 40 and 216: the GCF 8 has three primes
    Start({"GCF", "14", "NOSOUND"});
    FactoriseAll();
    State.ExerciseState = StateBuildingAnswer;
    Place(11, 16, 26, 2, cl::clRed);
    Place(12, 19, 26, 2, cl::clLime);
    State.ChipCount = 12;
    Repaint();
    EXPECT_EQ(At(330, 400), cl::clWhite);
    EXPECT_TRUE(Form1->X(5)->Visible());
    EXPECT_TRUE(Form1->X(6)->Visible());
    // The answer row's top plus 56, just as 206 is 150 + 56 at level 0.
    EXPECT_EQ(Form1->X(6)->Top(), 375 + 56);
    EXPECT_NE(At(350, 395), cl::clBlack);
    Place(13, 22, 26, 2, cl::clAqua);
    State.ChipCount = 13;
    Repaint();
    // The equals sign appears only once the third place, chip 13, is filled.
    EXPECT_EQ(At(350, 395), cl::clBlack);
    EXPECT_EQ(At(358, 399), cl::clBlack);
}

TEST_F(Drawing, AChipIsAnOvalWithItsValueWrittenInIt) {
    SixAndFourInStepThree();
    Place(5, 16, 11, 7, cl::clLime);
    State.ChipCount = 5;
    Repaint();
    // The chip's point is (240, 172). Lime at y 155 and 188 but not at 196, and none at x 224,
    // bound the oval's height and width.
    EXPECT_EQ(At(240, 155), cl::clLime);
    EXPECT_EQ(At(240, 188), cl::clLime);
    EXPECT_NE(At(240, 196), cl::clLime) << "45 high";
    EXPECT_NE(At(224, 172), cl::clLime) << "30 wide";
    EXPECT_GT(CountDark(237, 165, 246, 180), 0) << "the 7";
    EXPECT_EQ(CountDark(228, 165, 237, 180), 0);
    Place(5, 16, 11, 13, cl::clLime);
    Repaint();
    // The two digits of 13 start left of x 237, where the single 7 did not reach.
    EXPECT_GT(CountDark(228, 165, 237, 180), 0) << "a two-digit value starts further left";
}

TEST_F(Drawing, HatchedChipsAreGrayAtLevelsNineAndTenOnly) {
    // Level 9 reads args[3], [4], [5] and [8] into slots 1, 2, 3 and 6. Nine arguments meet its
    // least count of 9, and the two "0"s are never read.
    Start({"LCM", "9", "NOSOUND", "2", "3", "5", "0", "0", "2"});
    FactoriseAll();
    State.Chips[1].Pattern = cl::bsBDiagonal;
    Repaint();
    const int x = ChipX(1), y = ChipY(1);
    EXPECT_GT(Count(cl::clGray, x - 10, y + 8, x + 10, y + 18), 0);
    EXPECT_GT(Count(cl::ColorToRGB(cl::clBtnFace), x - 10, y + 8, x + 10, y + 18), 0) << "the hatch's gaps";
    // The same hatched chip at another level is drawn with silver instead of gray.
    State.Level = 3;
    Repaint();
    EXPECT_EQ(Count(cl::clGray, x - 10, y + 8, x + 10, y + 18), 0);
    EXPECT_GT(Count(cl::clSilver, x - 10, y + 8, x + 10, y + 18), 0);
}

TEST_F(Drawing, LinksJoinTheCommonFactorsToTheirCopiesInTheRow) {
    SixAndFourInStepThree();
    State.Chips[1].Color = State.Chips[3].Color = cl::clRed;
    Place(5, 16, 11, 2, cl::clRed);
    State.ChipCount = 5;
    Repaint();
    // The links are not drawn until ShowLinks is set.
    EXPECT_EQ(Count(cl::clRed, 205, 130, 215, 140), 0);
    State.ShowLinks = 1;
    Repaint();
    // From the lower part of chips 1 (180, 105) and 3 (270, 105) to the top of chip 5 (240, 165).
    EXPECT_GT(Count(cl::clRed, 205, 130, 215, 140), 0);
    EXPECT_GT(Count(cl::clRed, 250, 130, 260, 140), 0);
}

}  // namespace
}  // namespace dovrane::testing
