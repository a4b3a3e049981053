// A pupil at every level, through the real controls: keys into the edits,
// "Find LCD" clicked (Dovrane stood in for with the true least common
// denominator and its flag 1), the congratulation closed. Solved right the
// answer is 1; one wrong entry makes it 0.
#include "Hints.h"
#include "PellixFixture.h"

namespace pellix::testing {
namespace {

class RobotPupil : public PellixTest, public ::testing::WithParamInterface<int> {
protected:
    void FindTheCommonDenominator() {
        if (State.Level == 0) {
            TypeAndEnter(DenominatorEdit, cl::IntToStr(State.Shown.denominators[0]));
            return;
        }
        DovraneSolves();
        PressFindLcd();
        ASSERT_EQ(dovraneStarts.size(), 1u);
    }
};

TEST_P(RobotPupil, SolvesAnExerciseWithoutMistakes) {
    const int level = GetParam();
    StartSeeded(level, 11);
    EXPECT_EQ(AnswerFile(), Byte(0));
    FindTheCommonDenominator();
    SolveRight();
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_EQ(State.Phase, PhaseSolved);
    EXPECT_EQ(AnswerFile(), Byte(1));
}

TEST_P(RobotPupil, OneWrongFactorOrDenominatorGivesTheAnswerZero) {
    const int level = GetParam();
    StartSeeded(level, 21);
    if (level == 0) {
        TypeAndEnter(DenominatorEdit, cl::IntToStr(State.Shown.denominators[0] + 1));
    } else {
        DovraneSolves();
        PressFindLcd();
        const int32_t right = State.Lcd / State.Shown.denominators[0];
        PickFactorNext(right);
        TypeAndEnter(FactorEditOf(0), cl::IntToStr(right + 1));
        // The rest typed right from the second fraction on.
        ASSERT_EQ(VisibleEdit(), FactorEditOf(1));
    }
    EXPECT_EQ(State.NoMistakes, 0);
    if (level == 0) {
        FindTheCommonDenominator();
        SolveRight();
    } else {
        for (int i = 1; i < State.Shown.count; ++i)
            TypeAndEnter(FactorEditOf(i), cl::IntToStr(State.Lcd / State.Shown.denominators[static_cast<size_t>(i)]));
        const auto& a = State.Shown.numerators;
        const LevelInfo& info = LevelInfoOf(level);
        int32_t result = a[0] + (info.firstSign == Sign::Minus ? -a[1] : a[1]);
        if (State.Shown.count == 3) result += info.secondSign == Sign::Minus ? -a[2] : a[2];
        ReturnToGameNext();
        TypeAndEnter(ResultEdit, cl::IntToStr(result));
    }
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_EQ(AnswerFile(), Byte(0));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RobotPupil, ::testing::Range(0, LevelCount));

TEST_F(PellixTest, APupilWhomDovraneHelpedIsNotCountedAsSolving) {
    StartSeeded(9, 4);
    DovraneAnswers(0, cl::IntToStr(LeastCommonDenominator(State.Shown)));
    PressFindLcd();
    SolveRight();
    EXPECT_EQ(AnswerFile(), Byte(0));
}

}  // namespace
}  // namespace pellix::testing
