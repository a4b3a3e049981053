// A robot pupil plays whole exercises through the real controls, at every
// level and for both topics: it types the primes into the entry boxes,
// clicks the common factors and drags the answer together with the mouse,
// and then reads "Return.ret".
#include <algorithm>
#include <numeric>

#include "DovraneFixture.h"
#include "Hints.h"

namespace dovrane::testing {
namespace {

struct RobotCase {
    int level;
    const char* topic;
    uint32_t seed;
    bool wrongEntry;  // the first prime typed as 1, then picked from the prime list
};

void PrintTo(const RobotCase& c, std::ostream* out) {
    *out << "level " << c.level << " " << c.topic << " seed " << c.seed << (c.wrongEntry ? " one wrong entry" : "");
}

std::vector<int> Intersection(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

std::vector<int> Union(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> out;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

class RobotPupil : public DovraneTest, public ::testing::WithParamInterface<RobotCase> {
protected:
    // Step 1, with one wrong entry when asked for.
    void Factorise(const std::vector<std::vector<int>>& factors, bool wrongEntry) {
        bool first = true;
        for (const auto& primes : factors)
            for (int prime : primes) {
                const int box = VisibleBox();
                ASSERT_NE(box, 0);
                ASSERT_TRUE(Form1->Edit(box)->Focused()) << "Edit" << box;
                if (wrongEntry && first) {
                    PickPrimeNext(prime);
                    TypeAndEnter(box, "1");
                } else {
                    TypeAndEnter(box, cl::IntToStr(prime));
                }
                first = false;
            }
    }

    // Step 2: in every number, one chip for each prime it must have marked.
    void ClickCommonFactors(const std::vector<std::vector<int>>& factors, const std::vector<std::vector<int>>& marks) {
        int firstChip = 1;
        for (size_t i = 0; i < factors.size(); ++i) {
            std::vector<bool> clicked(factors[i].size(), false);
            for (int prime : marks[i]) {
                for (size_t c = 0; c < factors[i].size(); ++c) {
                    const int n = firstChip + static_cast<int>(c);
                    if (clicked[c] || State.Chips[static_cast<size_t>(n)].Value != prime) continue;
                    clicked[c] = true;
                    ClickChip(n);
                    break;
                }
            }
            firstChip += static_cast<int>(factors[i].size());
        }
    }

    // Step 3: one factor chip of each prime of the answer into the next place.
    void BuildAnswer(const std::vector<int>& answerPrimes, int trees, const String& congratulation) {
        for (size_t i = 0; i < answerPrimes.size(); ++i) {
            int source = 0;
            for (int n = 1; n <= trees && !source; ++n)
                if (State.Chips[static_cast<size_t>(n)].Value == answerPrimes[i]) source = n;
            ASSERT_NE(source, 0);
            const bool last = i + 1 == answerPrimes.size();
            if (last) {
                testkit::OnNextModal([congratulation](cl::TForm& form) {
                    ASSERT_EQ(&form, common::Form4);
                    EXPECT_EQ(common::Form4->Label1->Caption(), congratulation);
                    EXPECT_EQ(common::Form4->Button2->Caption(), "Return to game");
                    testkit::Click(common::Form4->Button2);
                });
            }
            const int placed = State.ChipCount;
            DragChip(source, NextPlaceX(), AnswerRowY());
            if (!last) {
                ASSERT_EQ(State.ChipCount, placed + 1) << "the drop of " << answerPrimes[i] << " was refused";
            }
        }
    }
};

TEST_P(RobotPupil, PlaysTheWholeExerciseAndFindsTheAnswerInReturnRet) {
    const RobotCase c = GetParam();
    const bool lcm = String(c.topic) == "LCM";
    StartSeeded(c.topic, c.level, c.seed);
    ASSERT_FALSE(testkit::ProgramEnded());
    ASSERT_EQ(AnswerFile(), Answer(0, "0"));

    const std::vector<int> numbers = Numbers();
    std::vector<std::vector<int>> factors;
    for (int n : numbers) factors.push_back(PrimeFactors(n));
    Factorise(factors, c.wrongEntry);
    ASSERT_EQ(State.ExerciseState, StateChoosingCommon);

    std::vector<int> allShare = factors[0], anyTwoShare;
    for (const auto& f : factors) allShare = Intersection(allShare, f);
    std::vector<std::vector<int>> marks(factors.size(), allShare);
    // At levels 9 and 10 the LCM also marks what only two numbers share:
    // there every factor of every number.
    if (lcm && (c.level == 9 || c.level == 10)) marks = factors;
    ClickCommonFactors(factors, marks);
    ASSERT_EQ(State.ExerciseState, StateBuildingAnswer);

    std::vector<int> answerPrimes = allShare;
    if (lcm) {
        answerPrimes.clear();
        for (const auto& f : factors) answerPrimes = Union(answerPrimes, f);
    }
    int expected = 1;
    for (int p : answerPrimes) expected *= p;
    EXPECT_EQ(expected, lcm ? std::lcm(numbers[0], std::lcm(numbers[1], numbers.size() > 2 ? numbers[2] : 1))
                            : std::gcd(numbers[0], std::gcd(numbers[1], numbers.size() > 2 ? numbers[2] : 0)));
    const String congratulation =
        lcm ? "Congratulations! You have found the Least Common Multiple! Now You may return to the game."
            : "Congratulations! You have found the Greatest Common Factor! Now You may return to the game.";
    BuildAnswer(answerPrimes, static_cast<int>(std::accumulate(factors.begin(), factors.end(), size_t{0},
                                                                [](size_t s, const auto& f) { return s + f.size(); })),
                congratulation);

    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_EQ(AnswerFile(), Answer(c.wrongEntry ? 0 : 1, cl::IntToStr(expected)));
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().text;
}

std::vector<RobotCase> AllLevels() {
    std::vector<RobotCase> cases;
    for (int level = 0; level < LevelCount; ++level)
        for (const char* topic : {"LCM", "GCF"}) {
            for (uint32_t seed : {11u, 12u}) cases.push_back({level, topic, seed, false});
            cases.push_back({level, topic, 13u, true});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RobotPupil, ::testing::ValuesIn(AllLevels()),
                         [](const ::testing::TestParamInfo<RobotCase>& info) {
                             const RobotCase& c = info.param;
                             return "Level" + std::to_string(c.level) + "_" + c.topic + "_Seed" +
                                    std::to_string(c.seed) + (c.wrongEntry ? "_OneWrongEntry" : "");
                         });

}  // namespace
}  // namespace dovrane::testing
