/*
 * Maps a level to its Step 3 instruction and voice, and turns the numbers of an exercise into what
 * Step 3 expects: the written column that adds or subtracts two magnitudes, and the task handed to
 * a table picker with its right result. Step3TextsOf and AddsMagnitudes choose the column's
 * operation for the two-number levels, PartialColumnOf orders the column, and ColumnTask and
 * EntryTask carry the same numbers to the pickers.
 */
#include "AnswerRules.h"

#include "ExpressionTexts.h"
#include "Voices.h"

namespace sarnoth {

namespace {

constexpr Step3Texts kAddBoth{"Add absolute values of the both numbers.\rPress \"Enter\" when you finished.",
                              Voice("Step3A.wav"), 96};
constexpr Step3Texts kSubtractBoth{
    "Subtract absolute values of the both numbers (from bigger to smaller).\rPress \"Enter\" when you finished.",
    Voice("Step3S.wav"), 112};
constexpr Step3Texts kMultiplyBoth{
    "Multiply absolute values of the both numbers. Type the answer.\rPress \"Enter\" when You finished.",
    Voice("Step3M.wav"), 96};
constexpr Step3Texts kDivideBoth{
    "Divide absolute values of the both numbers. Type the answer.\rPress \"Enter\" when You finished.",
    Voice("Step3D.wav"), 96};
constexpr Step3Texts kAddSelected{"Add absolute values of selected numbers.\rPress \"Enter\" when you finished.",
                                  Voice("Step3A.wav"), 96};
constexpr Step3Texts kSubtractSelected{
    "Subtract absolute values of selected numbers (from bigger to smaller).\rPress \"Enter\" when you finished.",
    Voice("Step3S.wav"), 112};
constexpr Step3Texts kMultiplySelected{
    "Multiply absolute values of selected numbers. Type the answer.\rPress \"Enter\" when You finished.",
    Voice("Step3M.wav"), 96};
constexpr Step3Texts kMultiplyNumerator{
    "Multiply the absolute\rvalues of two numbers in the\rnumerator of the fraction.\rType the answer.\rPress \"Enter\" "
    "when You finished.",
    Voice("Step3M.wav"), 112};

}  // namespace

// Of the two-number levels that reach the default case of Step3TextsOf, only 0, 3 and 4 add; every
// other such level subtracts.
bool AddsMagnitudes(int32_t level) { return level == 0 || level == 3 || level == 4; }

const Step3Texts& Step3TextsOf(int32_t level, bool sameSigns) {
    switch (level) {
        case 8: return kMultiplyBoth;
        case 9: return kDivideBoth;
        // Levels 10 to 12 add the selected magnitudes when their signs agree and subtract them
        // when they differ; the other levels never look at sameSigns.
        case 10: case 11: case 12: return sameSigns ? kAddSelected : kSubtractSelected;
        case 13: return kMultiplySelected;
        case 14: return kMultiplyNumerator;
        default: return AddsMagnitudes(level) ? kAddBoth : kSubtractBoth;
    }
}

PartialColumn PartialColumnOf(Number clicked, Number partner, bool sameSigns, const std::array<int32_t, 3>& magnitudes) {
    PartialColumn column{};
    column.Add = sameSigns;
    if (sameSigns) {
        // The first number goes on top; without it, the one whose sign was
        // clicked first.
        column.Top = clicked == First ? clicked : partner;
        column.Bottom = column.Top == clicked ? partner : clicked;
    } else {
        const bool clickedLarger = magnitudes[clicked] > magnitudes[partner];
        column.Top = clickedLarger ? clicked : partner;
        column.Bottom = clickedLarger ? partner : clicked;
    }
    column.Expected = ColumnValue(magnitudes[column.Top], magnitudes[column.Bottom], column.Add);
    return column;
}

int32_t ColumnValue(int32_t top, int32_t bottom, bool add) { return add ? top + bottom : top - bottom; }

cl::String ColumnBar(int answerMaxLength) { return Bar(answerMaxLength == 3 ? 4 : 3); }

AnswerTask ColumnTask(int32_t top, int32_t bottom, bool add) {
    // The picker always adds, so a subtraction becomes the addition of a negated bottom: top 8,
    // bottom 3 and add false give {Addition, 8, -3, 5}.
    return {Picker::Addition, top, add ? bottom : -bottom, ColumnValue(top, bottom, add)};
}

AnswerTask EntryTask(int32_t level, const std::array<int32_t, 3>& shown, const std::array<bool, 3>& picked) {
    switch (level) {
        case 9: return {Picker::Division, shown[First], shown[Second], shown[First] / shown[Second]};
        case 13: {
            // Level 13 multiplies the first two picked numbers in First, Second, Third order. With
            // fewer than two picked, the missing factors stay 0.
            int32_t factors[2] = {0, 0};
            int found = 0;
            for (Number n : {First, Second, Third})
                if (picked[n] && found < 2) factors[found++] = shown[n];
            return {Picker::Multiplication, factors[0], factors[1], factors[0] * factors[1]};
        }
        default: return {Picker::Multiplication, shown[First], shown[Second], shown[First] * shown[Second]};
    }
}

cl::String WrongAnswerMessage(int32_t level, const cl::String& typed) {
    if (level == 13 || level == 14)
        return "Sorry, " + typed +
               " is not a correct answer.\rPlease, choose the correct multiplication of selected numbers from the table.";
    return "Sorry, " + typed + " is not a correct answer. Please, choose the correct number from the table.";
}

}  // namespace sarnoth
