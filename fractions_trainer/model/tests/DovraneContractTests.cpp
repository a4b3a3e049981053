// The request to Dovrane against Dovrane's own draw: started with the
// request's words, Dovrane must draw exactly our denominators on its first
// pass, so the kind and the slots match its level groups and bands.
#include <gtest/gtest.h>

#include <sstream>

#include "Generator.h"
#include "StepRules.h"
#include "lcm_gcf_trainer/model/Levels.h"
#include "lcm_gcf_trainer/model/Numbers.h"

namespace pellix::testing {
namespace {

using cl::String;

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, DovraneDrawsTheDenominatorsFromTheRequest) {
    const int level = GetParam();
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        cl::RandSeed(seed);
        ExerciseState s;
        s.Level = level;
        s.SoundMode = "NOSOUND";
        StartExercise(s, DrawExercise(level, LevelInfoOf(level).band));
        std::vector<String> words;
        std::istringstream in(LcdRequest(s));
        for (String w; in >> w;) words.push_back(w);
        ASSERT_EQ(words.size(), 12u);
        const int kind = LcmKindOfLevel[static_cast<size_t>(level)];
        const dovrane::LevelInfo& info = dovrane::LevelInfoOf(kind);
        const uint64_t before = cl::RandomCallCount();
        const dovrane::DrawnNumbers theirs = dovrane::DrawNumbers(kind, {info.bandSize, info.bandStart}, words);
        EXPECT_EQ(cl::RandomCallCount(), before) << "Dovrane drew instead of taking the request's slots";
        std::vector<int> ours(s.Shown.denominators.begin(), s.Shown.denominators.begin() + s.Shown.count);
        EXPECT_EQ(theirs.numbers, ours) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(AskingLevels, EveryLevel, ::testing::Range(1, LevelCount));

}  // namespace
}  // namespace pellix::testing
