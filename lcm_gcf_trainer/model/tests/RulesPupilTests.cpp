// The rules played without a window: a pupil who makes no mistake factorises
// the numbers box by box, chooses the common factors chip by chip and drags
// the needed factors into the answer row, at every level and for both
// topics, and the rules finish with the right answer and no mistake.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "AnswerBuilding.h"
#include "CommonChoice.h"
#include "Factorising.h"

namespace dovrane {
namespace {

struct PupilCase {
    int level;
    Topic topic;
};

// Produces names such as "Level3_GCF", used both for the test names and for printing a failing
// case.
std::string NameOf(const PupilCase& c) {
    return "Level" + std::to_string(c.level) + (c.topic == Topic::Lcm ? "_LCM" : "_GCF");
}
std::string Name(const ::testing::TestParamInfo<PupilCase>& info) { return NameOf(info.param); }
void PrintTo(const PupilCase& c, std::ostream* out) { *out << NameOf(c); }

// Trial division up to the square root, returning n itself when nothing divides it. 35 gives 5, 13
// gives 13, and 1 gives 1.
int SmallestPrimeFactor(int n) {
    for (int d = 2; d <= n / d; ++d)
        if (n % d == 0) return d;
    return n;
}

// A chip's point on the 15-pixel grid: x is its column times 15, and y sits 7 pixels into its row.
int ChipCentreX(const TrainerState& s, int n) { return s.Chip(n).Col * 15; }
int ChipCentreY(const TrainerState& s, int n) { return s.Chip(n).Row * 15 + 7; }

class RulesPupil : public ::testing::TestWithParam<PupilCase> {
protected:
    void SetUp() override {
        // The seed depends on the level, so each level replays the same exercise every run. Taking
        // each value modulo the band size keeps every scripted draw inside the band, and 500
        // values leave room for redraws.
        std::mt19937 generator(static_cast<uint32_t>(GetParam().level) * 7 + 3);
        const LevelInfo& info = LevelInfoOf(GetParam().level);
        std::vector<int> draws;
        for (int i = 0; i < 500; ++i) draws.push_back(static_cast<int>(generator() % info.bandSize));
        cl::ScriptRandom(draws);
        s.Level = GetParam().level;
        s.Topic = GetParam().topic;
        // Three arguments are fewer than any recipe needs, so the numbers always come from the
        // scripted draws.
        BeginExercise(s, Band{info.bandSize, info.bandStart}, {"LCM", cl::IntToStr(s.Level), "NOSOUND"});
    }
    // Uses up the scripted draws left over, so that the next test does not start with them.
    void TearDown() override {
        while (cl::ScriptedRandomLeft() > 0) cl::Random(1 << 30);
    }

    void Factorise() {
        // OpenBox gives 0 once no box is open. The smallest prime factor of the quotient so far
        // always divides it, so every typed prime is right.
        for (int box = OpenBox(s); box != 0; box = OpenBox(s)) {
            const BoxRole role = RoleOf(s.Level, box);
            const int32_t v = SmallestPrimeFactor(QuotientBefore(s, role));
            s.TypedValue[static_cast<size_t>(role.prime)] = v;
            AcceptPrime(s, role, v);
        }
    }

    // Presses on the chip, then hands the release point to Step 2 or to Step 3, according to the
    // state the press left.
    void Release(int n, int x, int y) {
        PressOnSurface(s, true, false, ChipCentreX(s, n), ChipCentreY(s, n));
        if (s.ExerciseState == StateChoosingCommon)
            ChooseCommonFactor(s, x, y);
        else
            DropIntoAnswerRow(s, x, y);
        EndDrag(s);
    }

    // Every chip clicked in turn until the last mark is given; a refused
    // click is no mistake.
    void ChooseCommonFactors() {
        const int trees = TreeChipCount(s.Level);
        // Up to three passes over every tree chip, stopping as soon as Step 2 ends.
        for (int round = 0; round < 3 && s.ExerciseState == StateChoosingCommon; ++round)
            for (int n = 1; n <= trees && s.ExerciseState == StateChoosingCommon; ++n)
                Release(n, ChipCentreX(s, n), ChipCentreY(s, n));
    }

    // Each factor still needed, from a tree chip of its value, into the next place.
    bool BuildAnswer() {
        const int trees = TreeChipCount(s.Level);
        const int y = ShapeOf(LevelInfoOf(s.Level).layout).answerRowTop + 22;
        // Twelve steps are more than any answer needs, since the largest factor count in kLevels
        // is 7.
        for (int step = 0; step < 12; ++step) {
            if (FinishWhenComplete(s).finished) return true;
            const StillNeeded need = WorkOutStillNeeded(s);
            int value = 0;
            // Takes the first nonzero value still needed, starting from index 1.
            for (size_t k = 1; k < need.slots.size() && !value; ++k) value = need.slots[k];
            int source = 0;
            for (int n = 1; n <= trees && !source; ++n)
                if (s.Chip(n).Value == value) source = n;
            if (!source) return false;
            // Places are 45 pixels apart from x 240. With two answer chips already placed, the
            // drop lands at 330.
            Release(source, 240 + 45 * (s.ChipCount - trees), y);
        }
        return FinishWhenComplete(s).finished;
    }

    TrainerState s;
};

TEST_P(RulesPupil, FindsTheAnswerWithoutAMistake) {
    Factorise();
    ASSERT_EQ(s.ExerciseState, StateChoosingCommon);
    ASSERT_EQ(s.ChipCount, TreeChipCount(s.Level));
    ChooseCommonFactors();
    ASSERT_EQ(s.ExerciseState, StateBuildingAnswer) << "Step 2 never ended";
    ASSERT_TRUE(BuildAnswer()) << "the answer row was never complete";
    // The LCM starts from 1 and the GCD from 0, since gcd(0, n) is n. For 6 and 4 this gives 12
    // and 2.
    int expected = s.Topic == Topic::Lcm ? 1 : 0;
    for (int number : s.Numbers)
        expected = s.Topic == Topic::Lcm ? std::lcm(expected, number) : std::gcd(expected, number);
    EXPECT_EQ(s.Answer, expected);
    EXPECT_EQ(s.NoMistakes, 1);
    // One chip for each tree prime plus one for each factor of the answer.
    EXPECT_EQ(s.ChipCount, TreeChipCount(s.Level) + AnswerFactorCount(s.Level, s.Topic));
}

// 15 levels times two topics give 30 cases.
std::vector<PupilCase> EveryLevelAndTopic() {
    std::vector<PupilCase> cases;
    for (int level = 0; level < LevelCount; ++level)
        for (Topic topic : {Topic::Lcm, Topic::Gcf}) cases.push_back({level, topic});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RulesPupil, ::testing::ValuesIn(EveryLevelAndTopic()), Name);

// What the pupil sees is told by the rules, not read back from a window.
TEST(Rules, TheNumberABoxBreaksUpIsTheQuotientShownLast) {
    TrainerState s;
    s.Level = 11;
    // Level 11 uses layout E {4, 4}, so slots 1 .. 4 make 2 × 3 × 5 × 7 = 210.
    s.Factors = {0, 2, 3, 5, 7, 2, 11, 13, 17};  // 210 and 2 x 11 x 13 x 17
    BoxRole first = RoleOf(s.Level, 1);
    EXPECT_EQ(ShownNumber(s, first), 210);
    s.TypedValue[1] = 2;
    AcceptPrime(s, first, 2);
    s.TypedValue[2] = 3;
    const BoxRole second = RoleOf(s.Level, 2);
    EXPECT_EQ(ShownNumber(s, second), 105);
    AcceptPrime(s, second, 3);
    // After 2 and 3 are taken out, box 5 breaks up 210 / 2 / 3 = 35. Since 11 does not divide 35,
    // the correction points to the multiplication table.
    EXPECT_EQ(ShownNumber(s, RoleOf(s.Level, 5)), 35);
    const CorrectionStep wrong = CorrectionFor(s, RoleOf(s.Level, 5), 11);
    EXPECT_EQ(wrong.picker, Correction::FromTable);
    EXPECT_EQ(wrong.saying.text,
              "Sorry, 11 is not a factor of 35. Please, choose the correct number from the multiplication table.");
    EXPECT_EQ(wrong.shownNumber, 35);
}

TEST(Rules, TheOpenBoxIsTheNextPlacesBoxWhileStepOneLasts) {
    TrainerState s;
    s.Level = 4;
    s.ExerciseState = StateFactorising;
    // At level 4 (layout C {3, 3}), the open box follows the number of chips already placed rather
    // than the box numbers.
    const int expected[] = {1, 2, 5, 3, 4, 6};
    for (int placed = 0; placed < 6; ++placed) {
        s.ChipCount = static_cast<uint8_t>(placed);
        EXPECT_EQ(OpenBox(s), expected[placed]) << placed;
    }
    s.ChipCount = 6;
    // Once all six chips are placed, no box is open, and no box is open outside Step 1 either.
    EXPECT_EQ(OpenBox(s), 0);
    s.ChipCount = 2;
    s.ExerciseState = StateChoosingCommon;
    EXPECT_EQ(OpenBox(s), 0);
}

}  // namespace
}  // namespace dovrane
