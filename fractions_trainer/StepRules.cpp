/*
 * Holds the exercise's rules apart from the window: each function reads and updates an
 * ExerciseState (phase, shown edit, instruction, mistake marker) and returns what the caller must
 * show. After StartExercise, level 0 goes through EnterDenominator straight to the result. Other
 * levels go through TakeLcd, then CheckFactor and AcceptFactor for each fraction in turn. Every
 * exercise ends with CheckResult and Finish. The last AcceptFactor rewrites the fractions over the
 * common denominator.
 */
#include "StepRules.h"

#include "Primes.h"
#include "Voices.h"

namespace pellix {

namespace {

constexpr const char* LevelZeroStep1 =
    "Step 1. Type the correct denominator of the two fractions.\rPress \"Enter\" when You finished.";
constexpr const char* FindLcdStep1 = "Step 1. Find the Least Common Denominator.";
constexpr const char* LevelZeroStep2 =
    "Step 2. Type the correct numerator of the sum of two fractions.\rPress \"Enter\" when You finished.";
constexpr const char* Step3OfTwo =
    "Step 3. Type the correct numerator of the sum of two fractions.\rPress \"Enter\" when You finished.";
constexpr const char* Step3OfThree =
    "Step 3. Type the correct numerator of the sum of three fractions.\rPress \"Enter\" when You finished.";

// The factor step's line for each fraction.
constexpr const char* FactorLines[MaxFractions] = {
    "a) type the correct number as a factor on the top and on the bottom of the first fraction",
    "b) type the correct number as a factor on the top and on the bottom of the second fraction",
    "c) type the correct number as a factor on the top and on the bottom of the third fraction",
};

// Ties each result family to the voice and the message used when the typed numerator is wrong.
struct ResultRule {
    ResultFamily family;
    const char* voice;
    const char* message;
};

const ResultRule kResultRules[] = {
    {ResultFamily::SameDenominator, Voice("Num1.wav"),
     "Sorry, if two fractions have the same denominator, You need to add numerators. Please, choose the correct "
     "number from the table."},
    {ResultFamily::AddTwo, Voice("Num2.wav"),
     "Sorry, You have to add numerators of the fractions reduced to the Least Common Denominator. Please, choose "
     "the correct number from the table."},
    {ResultFamily::SubtractTwo, Voice("Num3.wav"),
     "Sorry, You have to subtract numerators of the fractions reduced to the Least Common Denominator. Please, "
     "choose the correct number from the table."},
    {ResultFamily::AddThree, Voice("Num5.wav"),
     "Sorry, You have to add numerators of the first and the second fractions and then add numerator of the third "
     "fraction to the result obtained. Please, choose the correct number from the table."},
    {ResultFamily::AddTwoSubtractOne, Voice("Num4.wav"),
     "Sorry, You have to add numerators of the first and the second fractions and then subtract numerator of the "
     "third fraction from the result obtained. Please, choose the correct number from the table."},
};

// A family without a row falls back to the first, same-denominator rule.
const ResultRule& ResultRuleOf(ResultFamily family) {
    for (const ResultRule& rule : kResultRules)
        if (rule.family == family) return rule;
    return kResultRules[0];
}

cl::String FractionText(const Fractions& f, int i) {
    return cl::IntToStr(f.numerators[static_cast<size_t>(i)]) + "/" + cl::IntToStr(f.denominators[static_cast<size_t>(i)]);
}

cl::String DenominatorText(const Fractions& f, int i) { return cl::IntToStr(f.denominators[static_cast<size_t>(i)]); }

// Integer division, exact only when Lcd is a multiple of the denominator; for example, LCD 12 over
// denominator 4 gives 3.
int32_t RightFactor(const ExerciseState& s, int fraction) {
    return s.Lcd / s.Shown.denominators[static_cast<size_t>(fraction)];
}

// The last factor step brings every fraction over the common denominator.
void ExpandToCommonDenominator(ExerciseState& s) {
    // The numerator is multiplied before the denominator is overwritten, because RightFactor
    // divides by the current denominator and would give 1 afterwards. For example, with LCD 12,
    // 1/4 becomes 3/12.
    for (int i = 0; i < s.Shown.count; ++i) {
        const size_t k = static_cast<size_t>(i);
        s.Shown.numerators[k] *= RightFactor(s, i);
        s.Shown.denominators[k] = s.Lcd;
    }
    s.FactorShown = {};
    s.ShownEdit = ResultEdit;
    s.Instruction = s.Shown.count == 3 ? Step3OfThree : Step3OfTwo;
}

}  // namespace

// Level 0 asks for the shared denominator in its own edit; other levels show no edit until TakeLcd
// accepts the LCD.
void StartExercise(ExerciseState& s, const DrawnExercise& drawn) {
    s.NoMistakes = 1;
    s.Factors = drawn.factors;
    s.Shown = drawn.fractions;
    if (s.Level == 0) {
        s.ShownEdit = DenominatorEdit;
        s.Instruction = LevelZeroStep1;
    } else {
        s.ShownEdit = NoEdit;
        s.Instruction = FindLcdStep1;
    }
}

// Only a count of 3 takes the three-fraction wording; any other count names just the first two
// fractions.
cl::String LcdHintText(const Fractions& f) {
    if (f.count == 3)
        return "The Least Common Denominator \rof " + FractionText(f, 0) + ", " + FractionText(f, 1) + " and " +
               FractionText(f, 2) + " is equal to the " + "\r" + "Least Common Multiple of " + DenominatorText(f, 0) +
               ", " + DenominatorText(f, 1) + " and " + DenominatorText(f, 2);
    return "The Least Common \rDenominator of " + FractionText(f, 0) + " and " + FractionText(f, 1) +
           " is equal to " + "\r" + "the Least Common Multiple of " + DenominatorText(f, 0) + " and " +
           DenominatorText(f, 1);
}

// The level falls back to 0 when out of range. Factors is read at indices 1 to 9, so it needs at
// least ten entries.
cl::String LcdRequest(const ExerciseState& s) {
    const int level = s.Level >= 0 && s.Level < LevelCount ? s.Level : 0;
    cl::String text = "LCM " + cl::IntToStr(LcmKindOfLevel[static_cast<size_t>(level)]) + " " + s.SoundMode;
    for (int k = 1; k <= 9; ++k) text += " " + cl::IntToStr(s.Factors[static_cast<size_t>(k)]);
    return text;
}

// Anything but a non-zero number equal to the computed LCD, while started and still in the
// LCD-unknown phase, returns false and leaves the state unchanged.
bool TakeLcd(ExerciseState& s, bool started, uint8_t flag, int32_t number) {
    if (!started || s.Phase != PhaseLcdUnknown || number == 0 || number != LeastCommonDenominator(s.Shown))
        return false;
    // From here the flag alone sets the marker: 1 keeps it at 1, and any other value clears it.
    s.NoMistakes = flag == 1 ? 1 : 0;
    s.Phase = PhaseLcdKnown;
    s.Lcd = number;
    s.Instruction = "Step 2. To create the same denominators (LCD=" + cl::IntToStr(number) + ")" + "\r" + FactorLines[0];
    s.ShownEdit = FactorEditOf(0);
    return true;
}

// Only the first fraction's denominator is compared. A right one becomes the LCD and leads
// straight to the result edit, with no factor steps.
bool EnterDenominator(ExerciseState& s) {
    if (s.TypedDenominator != s.Shown.denominators[0]) {
        s.NoMistakes = 0;
        return false;
    }
    s.ShownEdit = ResultEdit;
    s.Lcd = s.TypedDenominator;
    s.Instruction = LevelZeroStep2;
    s.Phase = PhaseLcdKnown;
    return true;
}

// The denominator and the right factor are returned even when the value is wrong, so the caller
// can open the multiplication picker with them.
FactorCheck CheckFactor(ExerciseState& s, int fraction) {
    FactorCheck check{true, s.Shown.denominators[static_cast<size_t>(fraction)], RightFactor(s, fraction), ""};
    if (s.TypedValue == check.factor) return check;
    check.right = false;
    check.message = "Sorry, " + cl::IntToStr(s.TypedValue) +
                    " is not a correct factor. Please, choose the correct number from the multiplication table.";
    s.NoMistakes = 0;
    return check;
}

// Called after a factor check, right or not. After the last fraction it expands them all;
// otherwise it records the factor, appends the next fraction's line and moves to its edit.
void AcceptFactor(ExerciseState& s, int fraction) {
    if (fraction + 1 >= s.Shown.count) {
        ExpandToCommonDenominator(s);
        return;
    }
    s.FactorShown[static_cast<size_t>(fraction)] = RightFactor(s, fraction);
    s.Instruction += cl::String("\r") + FactorLines[fraction + 1];
    s.ShownEdit = FactorEditOf(fraction + 1);
}

ResultCheck CheckResult(ExerciseState& s) {
    const ResultFamily family = LevelInfoOf(s.Level).result;
    const ResultRule& rule = ResultRuleOf(family);
    const auto& a = s.Shown.numerators;
    // picks lists the additions walked through in the addition table, each as x + y, with y
    // negated for a subtraction.
    ResultCheck check{true, 0, rule.voice, rule.message, {}};
    switch (family) {
        case ResultFamily::SameDenominator:
        case ResultFamily::AddTwo:
            check.expected = a[0] + a[1];
            check.picks = {{a[0], a[1]}};
            break;
        case ResultFamily::SubtractTwo:
            check.expected = a[0] - a[1];
            check.picks = {{a[0], -a[1]}};
            break;
        case ResultFamily::AddThree:
            check.expected = a[0] + a[1] + a[2];
            check.picks = {{a[0], a[1]}, {a[0] + a[1], a[2]}};
            break;
        // For example, numerators 3, 4 and 2 give an expected value of 5 and the picks 3 + 4, then
        // 7 + (-2).
        case ResultFamily::AddTwoSubtractOne:
            check.expected = a[0] + a[1] - a[2];
            check.picks = {{a[0], a[1]}, {a[0] + a[1], -a[2]}};
            break;
    }
    check.right = s.TypedValue == check.expected;
    if (check.right) return check;
    s.NoMistakes = 0;
    if (s.Level != 0) s.NumeratorsRed = true;
    return check;
}

// Divides out primes of common::Primes shared by both numbers until none is left; for example,
// 12/18 loses 2 and 3 and ends as 2/3.
Reduction Reduce(int32_t numerator, int32_t denominator) {
    Reduction r{numerator, denominator, false};
    if (numerator == 0 && denominator == 0) return r;  // every prime divides both: nothing to reduce
    for (;;) {
        int32_t common = 0;
        for (uint8_t p : common::Primes)
            if (r.numerator % p == 0 && r.denominator % p == 0) common = p;
        if (common == 0) return r;
        r.reduced = true;
        r.numerator /= common;
        r.denominator /= common;
    }
}

// Reduced is 1 only if some prime was divided out; the form shows the reduced fraction only then.
void Finish(ExerciseState& s) {
    s.ShownEdit = NoEdit;
    s.NumRes = s.TypedValue;
    const Reduction r = Reduce(s.NumRes, s.Lcd);
    s.Reduced = r.reduced ? 1 : 0;
    s.Phase = PhaseSolved;
    s.NumRed = r.numerator;
    s.DenRed = r.denominator;
}

cl::String Congratulation(int level) {
    return ThreeFractions(level)
               ? "Congratulations!\rYou have found the sum of three fractions!\rNow You may return to the game."
               : "Congratulations!\rYou have found the sum of two fractions!\rNow You may return to the game.";
}

}  // namespace pellix
