/*
 * Step 3's rules, with no access to the form: the instructions and voices, the column of a partial
 * sum, the right value and correcting table of each task, and the sorry message. Each instruction
 * is built as a verb, a fixed middle, the numbers' words, an order phrase and an ending, so four
 * operations share one pattern, and level 14's fraction text stands on its own. The tasks go to
 * CorrectIfWrong, which compares the typed value with Right and passes First and Second to the
 * chosen table.
 */
#include "AnswerRules.h"

#include "ExpressionTexts.h"
#include "Voices.h"

namespace sarnoth {

namespace {

// An operation's words in "<verb> absolute values of <numbers><order><end>".
struct OperationWords {
    const char* verb;
    const char* order;
    const char* end;
    const char* voice;
    int enterTop;  // a longer first part puts "Enter" on a lower line
};
// "\r" breaks a caption's line.
constexpr const char* PressEnter = ".\rPress \"Enter\" when you finished.";
constexpr const char* TypeAndPressEnter = ". Type the answer.\rPress \"Enter\" when You finished.";
constexpr OperationWords kAdd{"Add", "", PressEnter, Voice("Step3A.wav"), 96};
constexpr OperationWords kSubtract{"Subtract", " (from bigger to smaller)", PressEnter, Voice("Step3S.wav"), 112};
constexpr OperationWords kMultiply{"Multiply", "", TypeAndPressEnter, Voice("Step3M.wav"), 96};
constexpr OperationWords kDivide{"Divide", "", TypeAndPressEnter, Voice("Step3D.wav"), 96};

constexpr const char* BothNumbers = "the both numbers";
constexpr const char* SelectedNumbers = "selected numbers";

// For example, kSubtract with SelectedNumbers gives "Subtract absolute values of selected numbers
// (from bigger to smaller).", then a line break and "Press "Enter" when you finished.", with
// "Enter" at 112.
Step3Texts TextsOf(const OperationWords& op, const char* numbers) {
    return {cl::String(op.verb) + " absolute values of " + numbers + op.order + op.end, op.voice, op.enterTop};
}

// A cl::String, so it is a const built at start-up rather than constexpr; it is used only for
// level 14.
const Step3Texts kMultiplyNumerator{
    "Multiply the absolute\rvalues of two numbers in the\rnumerator of the fraction.\rType the answer.\rPress "
    "\"Enter\" "
    "when You finished.",
    Voice("Step3M.wav"), 112};

}  // namespace

// Every level not listed here subtracts the magnitudes in Step3TextsOf's default case.
bool AddsMagnitudes(int32_t level) { return level == 0 || level == 3 || level == 4; }

Step3Texts Step3TextsOf(int32_t level, bool sameSigns) {
    switch (level) {
        case 8: return TextsOf(kMultiply, BothNumbers);
        case 9: return TextsOf(kDivide, BothNumbers);
        case 10:
        case 11:
        case 12: return TextsOf(sameSigns ? kAdd : kSubtract, SelectedNumbers);
        case 13: return TextsOf(kMultiply, SelectedNumbers);
        case 14: return kMultiplyNumerator;
        default: return TextsOf(AddsMagnitudes(level) ? kAdd : kSubtract, BothNumbers);
    }
}

PartialColumn PartialColumnOf(Number clicked, Number partner, bool sameSigns,
                              const std::array<int32_t, 3>& magnitudes) {
    PartialColumn column{};
    column.Add = sameSigns;
    if (sameSigns) {
        // The first number goes on top; without it, the one whose sign was
        // clicked first.
        column.Top = clicked == First ? clicked : partner;
        // For example, a clicked Second with partner First puts First on top, while a clicked
        // Second with partner Third keeps Second on top.
        column.Bottom = column.Top == clicked ? partner : clicked;
    } else {
        // The larger magnitude goes on top, so the difference is never negative; for example, 7
        // and 12 give 12 - 7 = 5. With equal magnitudes the partner goes on top and the expected
        // value is 0.
        const bool clickedLarger = magnitudes[clicked] > magnitudes[partner];
        column.Top = clickedLarger ? clicked : partner;
        column.Bottom = clickedLarger ? partner : clicked;
    }
    column.Expected = ColumnValue(magnitudes[column.Top], magnitudes[column.Bottom], column.Add);
    return column;
}

int32_t ColumnValue(int32_t top, int32_t bottom, bool add) { return add ? top + bottom : top - bottom; }

// A limit of 3 gives the longer bar; any other limit gives the shorter one.
cl::String ColumnBar(int answerMaxLength) { return Bar(answerMaxLength == 3 ? 4 : 3); }

AnswerTask ColumnTask(int32_t top, int32_t bottom, bool add) {
    // A difference is passed to the addition table as a sum with a negated second argument; for
    // example, 12 - 7 becomes 12 and -7, with a right value of 5.
    return {Picker::Addition, top, add ? bottom : -bottom, ColumnValue(top, bottom, add)};
}

AnswerTask EntryTask(int32_t level, const std::array<int32_t, 3>& shown, const std::array<bool, 3>& picked) {
    switch (level) {
        // Integer division, so Right is the quotient truncated toward zero.
        case 9: return {Picker::Division, shown[First], shown[Second], shown[First] / shown[Second]};
        case 13: {
            int32_t factors[2] = {0, 0};
            int found = 0;
            // The first two picked numbers are taken in the order First, Second, Third; for
            // example, picked 4 and 6 give 24. A factor that is not found stays 0.
            for (Number n : {First, Second, Third})
                if (picked[n] && found < 2) factors[found++] = shown[n];
            return {Picker::Multiplication, factors[0], factors[1], factors[0] * factors[1]};
        }
        // Levels 8 and 14 multiply the first two numbers shown.
        default: return {Picker::Multiplication, shown[First], shown[Second], shown[First] * shown[Second]};
    }
}

cl::String WrongAnswerMessage(int32_t level, const cl::String& typed) {
    // Levels 13 and 14 ask for the multiplication of the selected numbers; every other level gets
    // the general message.
    if (level == 13 || level == 14)
        return "Sorry, " + typed +
               " is not a correct answer.\rPlease, choose the correct multiplication of selected numbers from the "
               "table.";
    return "Sorry, " + typed + " is not a correct answer. Please, choose the correct number from the table.";
}

}  // namespace sarnoth
