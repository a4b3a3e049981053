/*
 * Turns a level and its variant into what the expression line shows, and writes a new line's
 * starting state into an Exercise. Tables hold the instruction texts per level and level 13's
 * product looks; level 14's look is computed from the variant, and levels 10 to 14 take their
 * signs from the variant bits defined in Levels. StartTwoNumberLine and StartThreeNumberLine write
 * signs, shown signs and Step 1 into Marks. Neither ever sets the first two signs shown, so a
 * continuation's line relies on ClearMarksForNewLine having shown them first.
 */
#include "ExpressionTexts.h"

#include "Levels.h"
#include "Voices.h"

namespace sarnoth {

namespace {

constexpr const char* BothMagnitudes = "Click the absolute values of the both numbers.";
constexpr const char* AnyTwoMagnitudes = "Click the absolute values of any two numbers.";
constexpr const char* BothSigns = "Click the signs of the both numbers.";
constexpr const char* SelectedSigns = "Click the signs of selected numbers.";
constexpr const char* ResultSign = "Type the correct sign of the result.";

constexpr StepTexts kOneSign{BothMagnitudes, "Click the sign of the second number.", ResultSign, Voice("Step1.wav")};
constexpr StepTexts kTwoSigns{BothMagnitudes, BothSigns, ResultSign, Voice("Step1.wav")};
constexpr StepTexts kRemoval{"Remove the parentheses. Type the correct sign of the first number.", BothSigns,
                             ResultSign, Voice("Remove.wav")};
constexpr StepTexts kThreeNumbers{AnyTwoMagnitudes, SelectedSigns, ResultSign, Voice("Step1_10.wav")};
constexpr StepTexts kFraction{"Click the absolute values of the two numbers on the top.", SelectedSigns, ResultSign,
                              Voice("Step1_14.wav")};

// Indexed by level with no bounds check, so StepTextsOf needs a level from 0 to 14. Levels 0 and 1
// ask only for the second sign because their first sign is hidden.
constexpr const StepTexts* kStepTexts[LevelCount] = {
    &kOneSign,  &kOneSign,  &kTwoSigns,     &kTwoSigns,     &kTwoSigns,     &kTwoSigns,     &kTwoSigns, &kRemoval,
    &kTwoSigns, &kTwoSigns, &kThreeNumbers, &kThreeNumbers, &kThreeNumbers, &kThreeNumbers, &kFraction,
};

const cl::String& SignText(bool minus) { return minus ? MinusText : PlusText; }

bool IsOneOf(int value, std::initializer_list<int> set) {
    for (int v : set)
        if (v == value) return true;
    return false;
}

// CrossShift recognises a bracket text only by equality with these three constants, so any other
// text gets a shift of 0.
const cl::String Spaced = ") (";
const cl::String Closing = ")  ";
const cl::String Opening = "  (";

// Level 13: a negative factor stands in parentheses with its sign; with
// exactly one negative factor one positive factor is bracketed too.
const ProductLook kLevel13[8] = {
    {true, true, true, true, true, Spaced, Spaced},     // (-a) (-b) (-c)
    {true, true, false, true, true, Spaced, Closing},   // (-a) (-b) c
    {true, false, true, true, true, Closing, Opening},  // (-a) b (-c)
    {true, false, true, true, true, Closing, Opening},  // (-a) b (+c)
    {false, true, true, true, true, Opening, Spaced},   // a (-b) (-c)
    {true, true, false, true, true, Spaced, Closing},   // (+a) (-b) c
    {false, true, true, true, true, Opening, Spaced},   // a (+b) (-c)
    {false, false, false, false, false, "", ""},        // a b c
};

}  // namespace

const StepTexts& StepTextsOf(int32_t level) { return *kStepTexts[level]; }

TwoNumberSigns TwoNumberSignsOf(int32_t level, int variant) {
    switch (level) {
        // Level 7 reads the variant: the first number is negative at variants 2, 3, 6 and 7, the
        // second at odd variants. Levels 8 and 9 use variants 0 to 3 as ++, +-, -+ and --.
        case 7: return {true, SignText(IsOneOf(variant, {2, 3, 6, 7})), SignText(variant % 2 == 1)};
        case 8:
        case 9: return {true, SignText(variant >= 2), SignText(variant == 1 || variant == 3)};
        // Levels 0 to 6 have one sign pattern each. For example, level 3 makes both numbers
        // negative, and level 1 hides its first sign and makes the second negative.
        default: return {level >= 2, SignText(IsOneOf(level, {2, 3, 4, 6})), SignText(IsOneOf(level, {1, 3, 4, 5}))};
    }
}

bool HasBrackets(int32_t level) { return level >= 4 && level <= 9; }

cl::String MiddleBracketText(int32_t level) {
    switch (level) {
        case 4:
        case 5:
        case 6: return ")+(";
        case 7: return ")" + MinusText + "(";
        case 8: return Spaced;
        case 9: return ")";
        default: return "";
    }
}

bool SecondOnTop(int32_t level, int variant) { return IsOneOf(level, {1, 2, 5, 6}) && (variant == 2 || variant == 3); }

cl::String ColumnSign(int32_t level) { return SignText(!IsOneOf(level, {0, 3, 4})); }

cl::String Bar(int dashes) { return cl::String(static_cast<size_t>(dashes), BarDash); }

// Six dashes whenever the numerator shown has two digits, so the bar is
// never shorter than the number above it.
cl::String FractionBar(const cl::String& numerator) { return Bar(numerator.size() > 1 ? 6 : 5); }

cl::String ThreeNumberSign(int variant, int number) {
    const bool positive[3] = {FirstPositive(variant), SecondPositive(variant), ThirdPositive(variant)};
    return SignText(!positive[number]);
}

ProductLook ProductLookOf(int32_t level, int variant) {
    if (level == 13) return kLevel13[variant];
    // Level 14: (±a)(±b) over ±c; the denominator stands without parentheses.
    ProductLook look;
    look.Sign1Shown = IsOneOf(variant, {0, 1, 2, 3, 5});
    look.Sign2Shown = IsOneOf(variant, {0, 1, 4, 5, 6});
    look.Sign5Shown = IsOneOf(variant, {0, 2, 3, 4, 6});
    // Bracket3Shown copies Sign2Shown, so the second number's closing bracket appears exactly when
    // its sign does. Variant 7 shows no sign and leaves Bracket2 unassigned.
    look.Bracket2Shown = variant <= 6;
    look.Bracket3Shown = look.Sign2Shown;
    if (IsOneOf(variant, {0, 1, 5}))
        look.Bracket2 = Spaced;
    else if (IsOneOf(variant, {2, 3}))
        look.Bracket2 = Closing;
    else if (IsOneOf(variant, {4, 6}))
        look.Bracket2 = Opening;
    look.Bracket3.assign(1, ')');
    return look;
}

int CrossShift(const cl::String& bracketText) {
    if (bracketText == Spaced) return 1;
    if (bracketText == Closing) return 4;
    if (bracketText == Opening) return -4;
    return 0;
}

void StartTwoNumberLine(Exercise& s) {
    Marks& m = s.Marks;
    const TwoNumberSigns signs = TwoNumberSignsOf(s.Level, s.LevelVariant);
    if (!signs.FirstShown) m.SignShown[First] = false;
    m.SignPlus[First] = signs.First == PlusText;
    m.SignPlus[Second] = signs.Second == PlusText;
    m.Shown = Instruction::Step1;
    if (s.Level == 7) m.SignEntryShown = true;
    // DecideSignClick at levels 0 to 9 requires all three numbers picked, so without this the
    // pair's sign clicks would never act.
    m.Picked[Third] = true;
    m.SignColour[Third] = cl::clRed;
    const bool secondOnTop = SecondOnTop(s.Level, s.LevelVariant);
    // Example: level 2, variant 2, Num1 35, Num2 50 puts 50 on top and 35 below, with the column
    // subtracting.
    s.ColumnTop = secondOnTop ? s.Num2 : s.Num1;
    s.ColumnBottom = secondOnTop ? s.Num1 : s.Num2;
    s.ColumnAdds = ColumnSign(s.Level) == PlusText;
}

void ClearMarksForNewLine(Exercise& s) {
    Marks& m = s.Marks;
    for (Number n : {First, Second}) {
        m.Picked[n] = false;
        m.SignPlus[n] = true;
        m.SignColour[n] = cl::clWindowText;
        m.SignShown[n] = true;
    }
    m.SignShown[Third] = false;
    m.Shown = Instruction::None;
}

void StartThreeNumberLine(Exercise& s) {
    Marks& m = s.Marks;
    // All three captions are set even where a sign stays hidden, so the rules can read any
    // number's sign from SignPlus.
    for (Number n : {First, Second, Third}) m.SignPlus[n] = ThreeNumberSign(s.LevelVariant, n) == PlusText;
    // Levels 10 to 12 show every sign. The first two are taken as already shown, as the initial
    // Marks and ClearMarksForNewLine leave them.
    if (s.Level <= 12) {
        m.SignShown[Third] = true;
    } else {
        const ProductLook look = ProductLookOf(s.Level, s.LevelVariant);
        m.SignShown = {look.Sign1Shown, look.Sign2Shown, look.Sign5Shown};
    }
    m.Shown = Instruction::Step1;
}

}  // namespace sarnoth
