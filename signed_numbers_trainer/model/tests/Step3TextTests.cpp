// Step 3's instruction, voice and the place of its red "Enter", level by
// level: the whole texts as the pupil reads them.
#include <gtest/gtest.h>

#include "AnswerRules.h"

namespace sarnoth {
namespace {

// Step 3 texts shared by several levels and compared whole, wording and capitals included.
constexpr const char* AddBoth = "Add absolute values of the both numbers.\rPress \"Enter\" when you finished.";
constexpr const char* SubtractBoth =
    "Subtract absolute values of the both numbers (from bigger to smaller).\rPress \"Enter\" when you finished.";
constexpr const char* AddSelected = "Add absolute values of selected numbers.\rPress \"Enter\" when you finished.";
constexpr const char* SubtractSelected =
    "Subtract absolute values of selected numbers (from bigger to smaller).\rPress \"Enter\" when you finished.";

// The level, whether the two signs match, and the instruction, voice and Enter position expected.
struct Step3Case {
    int32_t level;
    bool sameSigns;
    const char* instruction;
    const char* voice;
    int enterTop;
};

// Names each case by level and signs in gtest output.
void PrintTo(const Step3Case& c, std::ostream* out) {
    *out << "level " << c.level << (c.sameSigns ? " same signs" : " other signs");
}

class Step3Instruction : public ::testing::TestWithParam<Step3Case> {};

TEST_P(Step3Instruction, IsTheLevelsTextVoiceAndEnterPlace) {
    const Step3Case& c = GetParam();
    // Step3TextsOf takes only the level and whether the signs match.
    const Step3Texts texts = Step3TextsOf(c.level, c.sameSigns);
    EXPECT_EQ(cl::String(texts.Instruction), c.instruction);
    EXPECT_EQ(cl::String(texts.Voice), c.voice);
    EXPECT_EQ(texts.EnterTop, c.enterTop);
}

// Level 3 with unequal signs still adds, and level 1 with equal signs still subtracts, so at these
// levels the text follows the level. Adding texts put Enter at 96 and subtracting texts at 112,
// and level 14's five-line text also uses 112.
INSTANTIATE_TEST_SUITE_P(
    Levels, Step3Instruction,
    ::testing::Values(
        Step3Case{0, true, AddBoth, "Step3A.wav", 96}, Step3Case{3, false, AddBoth, "Step3A.wav", 96},
        Step3Case{4, true, AddBoth, "Step3A.wav", 96}, Step3Case{1, true, SubtractBoth, "Step3S.wav", 112},
        Step3Case{2, false, SubtractBoth, "Step3S.wav", 112}, Step3Case{5, true, SubtractBoth, "Step3S.wav", 112},
        Step3Case{7, true, SubtractBoth, "Step3S.wav", 112},
        Step3Case{8, true,
                  "Multiply absolute values of the both numbers. Type the answer.\rPress \"Enter\" when You finished.",
                  "Step3M.wav", 96},
        Step3Case{9, false,
                  "Divide absolute values of the both numbers. Type the answer.\rPress \"Enter\" when You finished.",
                  "Step3D.wav", 96},
        Step3Case{10, true, AddSelected, "Step3A.wav", 96}, Step3Case{12, false, SubtractSelected, "Step3S.wav", 112},
        Step3Case{13, true,
                  "Multiply absolute values of selected numbers. Type the answer.\rPress \"Enter\" when You finished.",
                  "Step3M.wav", 96},
        Step3Case{14, false,
                  "Multiply the absolute\rvalues of two numbers in the\rnumerator of the fraction.\rType the "
                  "answer.\rPress \"Enter\" when You finished.",
                  "Step3M.wav", 112}));

}  // namespace
}  // namespace sarnoth
