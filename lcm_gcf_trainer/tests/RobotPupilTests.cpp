// A robot pupil plays whole exercises through the real controls, at every
// level and for both topics: it types the primes into the entry boxes,
// clicks the common factors and drags the answer together with the mouse,
// and then reads "Return.ret".
#include <algorithm>
#include <numeric>

#include "DovraneFixture.h"
#include "Hints.h"
#include "Prime.h"
#include "Table.h"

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

// What a robot pupil does at each step, and what it looks at whenever a
// picker or a box opens.
class RobotSteps : public DovraneTest {
protected:
    // Called at the start and whenever a picker or a box is shown.
    std::function<void()> lookAtTheWindows = [] {};

    // Step 1, with one wrong entry when asked for: the first prime typed as
    // 1 (then picked from the prime list), the last one typed as a prime that
    // does not divide what is left (then picked from the multiplication table).
    void Factorise(const std::vector<std::vector<int>>& factors, bool wrongFirst, bool wrongLast = false) {
        size_t left = 0;
        for (const auto& primes : factors) left += primes.size();
        bool first = true;
        for (const auto& primes : factors)
            for (int prime : primes) {
                const int box = VisibleBox();
                ASSERT_NE(box, 0);
                ASSERT_TRUE(Form1->Edit(box)->Focused()) << "Edit" << box;
                const bool last = --left == 0;
                if (wrongFirst && first) {
                    PickFromPrimeListNext(prime);
                    TypeAndEnter(box, "1");
                } else if (wrongLast && last) {
                    PickFromTableNext(prime);
                    TypeAndEnter(box, prime == 2 ? "3" : "2");
                } else {
                    TypeAndEnter(box, cl::IntToStr(prime));
                }
                first = false;
            }
    }

    void PickFromPrimeListNext(int prime) {
        testkit::OnNextModal([this, prime](cl::TForm& form) {
            ASSERT_EQ(&form, Form3);
            lookAtTheWindows();
            for (int k = 1; k <= static_cast<int>(Primes.size()); ++k)
                if (Primes[static_cast<size_t>(k - 1)] == prime) testkit::Click(Form3->Button(k));
        });
    }

    // The table's multiplicand, or one of the multipliers 1 to 30.
    void PickFromTableNext(int prime) {
        testkit::OnNextModal([this, prime](cl::TForm& form) {
            ASSERT_EQ(&form, common::Form2);
            lookAtTheWindows();
            const bool multiplicand = common::Form2->Cell(1)->Caption() == cl::IntToStr(prime);
            ASSERT_TRUE(multiplicand || prime <= common::TForm2::Entries);
            testkit::Click(common::Form2->Cell(multiplicand ? 1 : common::TForm2::Entries + prime));
        });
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
                testkit::OnNextModal([this, congratulation](cl::TForm& form) {
                    ASSERT_EQ(&form, common::Form4);
                    lookAtTheWindows();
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

    // The whole exercise of a started trainer, through to its end and the
    // answer file.
    void PlayTheExercise(const String& topic, int level, bool wrongFirst, bool wrongLast) {
        const bool lcm = topic == "LCM";
        ASSERT_FALSE(testkit::ProgramEnded());
        ASSERT_EQ(AnswerFile(), Answer(0, "0"));
        lookAtTheWindows();

        const std::vector<int> numbers = Numbers();
        std::vector<std::vector<int>> factors;
        for (int n : numbers) factors.push_back(PrimeFactors(n));
        Factorise(factors, wrongFirst, wrongLast);
        ASSERT_EQ(State.ExerciseState, StateChoosingCommon);

        std::vector<int> allShare = factors[0];
        for (const auto& f : factors) allShare = Intersection(allShare, f);
        std::vector<std::vector<int>> marks(factors.size(), allShare);
        // At levels 9 and 10 the LCM also marks what only two numbers share:
        // there every factor of every number.
        if (lcm && (level == 9 || level == 10)) marks = factors;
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
        BuildAnswer(answerPrimes,
                    static_cast<int>(std::accumulate(factors.begin(), factors.end(), size_t{0},
                                                     [](size_t s, const auto& f) { return s + f.size(); })),
                    congratulation);

        EXPECT_TRUE(testkit::ProgramEnded());
        EXPECT_EQ(AnswerFile(), Answer(wrongFirst || wrongLast ? 0 : 1, cl::IntToStr(expected)));
        EXPECT_TRUE(Boxes().empty()) << Boxes().front().text;
    }
};

class RobotPupil : public RobotSteps, public ::testing::WithParamInterface<RobotCase> {};

TEST_P(RobotPupil, PlaysTheWholeExerciseAndFindsTheAnswerInReturnRet) {
    const RobotCase c = GetParam();
    StartSeeded(c.topic, c.level, c.seed);
    PlayTheExercise(c.topic, c.level, c.wrongEntry, false);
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

namespace dovrane::testing {
namespace {

// ---- the largest level on small and large screens ----------------------------------

struct ScreenCase {
    const char* name;
    int width;
    int height;
    const char* topic;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name << " " << c.topic; }

// Whatever the screen, every window the trainer shows lies wholly on it, so
// the pupil can reach every box and button and finish the exercise.
class ScreenFit : public RobotSteps, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        before = {cl::Screen->Width(), cl::Screen->Height()};
        testkit::SetScreenSize(GetParam().width, GetParam().height);
        lookAtTheWindows = [] {
            const std::pair<const char*, const cl::TForm*> windows[] = {{"the main form", Form1},
                                                                        {"the prime list", Form3},
                                                                        {"the table", common::Form2},
                                                                        {"the hint box", common::Form4}};
            for (const auto& [name, form] : windows)
                if (form && form->Visible()) {
                    EXPECT_TRUE(testkit::WhollyOnScreen(*form)) << name << " at " << form->Left() << ", " << form->Top()
                                                                << " size " << form->Width() << " x " << form->Height();
                }
        };
    }
    void TearDown() override {
        RobotSteps::TearDown();
        testkit::SetScreenSize(before.first, before.second);
    }
    std::pair<int, int> before;
};

TEST_P(ScreenFit, AtTheLargestLevelEveryWindowLiesOnTheScreenAndTheExerciseIsFinished) {
    const ScreenCase& c = GetParam();
    StartSeeded(c.topic, LevelCount - 1, 11);
    PlayTheExercise(c.topic, LevelCount - 1, true, true);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit,
                         ::testing::Values(ScreenCase{"Screen1024x768", 1024, 768, "LCM"},
                                           ScreenCase{"Screen1024x768", 1024, 768, "GCF"},
                                           ScreenCase{"Screen1366x768", 1366, 768, "LCM"},
                                           ScreenCase{"Screen1366x768", 1366, 768, "GCF"},
                                           ScreenCase{"Screen1280x1024", 1280, 1024, "LCM"},
                                           ScreenCase{"Screen1280x1024", 1280, 1024, "GCF"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.name) + "_" + info.param.topic;
                         });

}  // namespace
}  // namespace dovrane::testing
