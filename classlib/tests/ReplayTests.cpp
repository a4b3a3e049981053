// Replaying a run: the seed taken from the environment, and whole files
// read back byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "Runtime.h"
#include "TestKit.h"

namespace {

// Draws fifty values from cl::Random(1000); comparing two such runs stands in for comparing the
// generator's state after seeding.
std::vector<int> Draws() {
    std::vector<int> draws;
    for (int i = 0; i < 50; ++i) draws.push_back(cl::Random(1000));
    return draws;
}

// Gives the reference sequence for a known seed, against which the draws after Randomize are
// compared.
std::vector<int> DrawsAfterSeed(uint32_t seed) {
    cl::RandSeed(seed);
    return Draws();
}

// Sets the variable for one test and takes it away again.
class SeedVariable {
public:
    // Overwrites any value already set; the destructor unsets the variable rather than restoring
    // an earlier value.
    explicit SeedVariable(const char* value) { setenv(cl::RandomSeedVariable, value, 1); }
    ~SeedVariable() { unsetenv(cl::RandomSeedVariable); }
};

struct SeedCase {
    const char* name;
    const char* text;
    std::optional<uint32_t> seed;  // none: the clock seeds
};

void PrintTo(const SeedCase& c, std::ostream* out) { *out << c.name << " \"" << c.text << '"'; }

// Only a bare decimal number that fits in 32 bits is taken as a seed; "4294967296" is one past
// 4294967295, so it falls back to the clock.
const SeedCase kSeedCases[] = {
    {"Number", "4242", 4242u},
    {"Zero", "0", 0u},
    {"Largest", "4294967295", 4294967295u},
    {"TooLarge", "4294967296", std::nullopt},
    {"Empty", "", std::nullopt},
    {"TrailingLetters", "12x", std::nullopt},
    {"Signed", "-3", std::nullopt},
    {"LeadingBlank", " 7", std::nullopt},
};

class SeedFromEnvironment : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SeedFromEnvironment, SeedsWithAWholeNumberAndOtherwiseFromTheClock) {
    const SeedCase& c = GetParam();
    SeedVariable variable(c.text);
    cl::Randomize();
    const std::vector<int> drawn = Draws();
    // For a refused text, the draws must differ from those of the number strtoull would read from
    // it: "12x" reads as 12, "" as 0, and "-3" wraps to 4294967293 after the cast, so the text was
    // not used as a seed.
    if (c.seed) {
        EXPECT_EQ(drawn, DrawsAfterSeed(*c.seed));
    } else {
        // Read as a number anyway, the text would have given these draws.
        EXPECT_NE(drawn, DrawsAfterSeed(static_cast<uint32_t>(std::strtoull(c.text, nullptr, 10))));
    }
}

// Each case's name becomes the suffix of its test name, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Texts, SeedFromEnvironment, ::testing::ValuesIn(kSeedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Relies on the clock giving two different seeds to two calls in a row.
TEST(SeedFromEnvironment, WithoutTheVariableTwoStartsDrawDifferently) {
    unsetenv(cl::RandomSeedVariable);
    cl::Randomize();
    const std::vector<int> first = Draws();
    cl::Randomize();
    EXPECT_NE(Draws(), first);
}

// The bytes i*7%256 cycle through all 256 values, zero among them, so an embedded NUL or a cut at
// a block boundary would show in the comparison.
TEST(WholeFile, ReadsEveryByteOfAFileLargerThanOneBlock) {
    testkit::TempSuite suite;
    cl::String bytes;
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<char>(i * 7 % 256));
    suite.WriteFile("big.bin", bytes);
    cl::String read;
    ASSERT_TRUE(cl::ReadWholeFile(suite.Path("big.bin"), read));
    EXPECT_EQ(read, bytes);
    EXPECT_FALSE(cl::ReadWholeFile(suite.Path("missing.bin"), read));
}

}  // namespace
