/*
 * The rules of each step, working on ExerciseState alone. StartExercise begins after the draw.
 * TakeLcd (levels 1 to 14) or EnterDenominator (level 0) fixes the common denominator. CheckFactor
 * and AcceptFactor then run fraction by fraction, followed by CheckResult and then Finish. Each
 * rule sets the next instruction, the entry edit to show and the phase, and a wrong number clears
 * NoMistakes. The form then copies these values into its controls.
 */
#include "StepRules.h"

#include "Primes.h"
#include "Voices.h"

namespace pellix {

namespace {

constexpr const char* LevelZeroStep1 =
    "Step 1. Type the correct denominator of the two fractions.\rPress \"Enter\" when You finished.";
constexpr const char* FindLcdStep1 = "Step 1. Find the Least Common Denominator.";

// "two" or "three", as the texts count the fractions.
const char* FractionCount(bool three) { return three ? "three" : "two"; }

// Level 0 has no factor step, so its numerator step is step 2; the other levels call it step 3.
cl::String NumeratorStep(int step, bool threeFractions) {
    return "Step " + cl::IntToStr(step) + ". Type the correct numerator of the sum of " +
           FractionCount(threeFractions) + " fractions.\rPress \"Enter\" when You finished.";
}

// The factor step's line for each fraction.
constexpr const char* FactorLines[MaxFractions] = {
    "a) type the correct number as a factor on the top and on the bottom of the first fraction",
    "b) type the correct number as a factor on the top and on the bottom of the second fraction",
    "c) type the correct number as a factor on the top and on the bottom of the third fraction",
};

// How a family sums the numerators a: a0 + second * a1 + third * a2, the
// first two added in the addition table first, then the third (third 0:
// two fractions). The message says what was to be done.
struct ResultRule {
    ResultFamily family;
    int second;
    int third;
    const char* voice;
    const char* whatToDo;
};

// Level 0 and AddTwo compute alike and differ only in voice and message.
const ResultRule kResultRules[] = {
    {ResultFamily::SameDenominator, 1, 0, Voice("Num1.wav"),
     "if two fractions have the same denominator, You need to add numerators."},
    {ResultFamily::AddTwo, 1, 0, Voice("Num2.wav"),
     "You have to add numerators of the fractions reduced to the Least Common Denominator."},
    {ResultFamily::SubtractTwo, -1, 0, Voice("Num3.wav"),
     "You have to subtract numerators of the fractions reduced to the Least Common Denominator."},
    {ResultFamily::AddThree, 1, 1, Voice("Num5.wav"),
     "You have to add numerators of the first and the second fractions and then add numerator of the third "
     "fraction to the result obtained."},
    {ResultFamily::AddTwoSubtractOne, 1, -1, Voice("Num4.wav"),
     "You have to add numerators of the first and the second fractions and then subtract numerator of the "
     "third fraction from the result obtained."},
};

const ResultRule& ResultRuleOf(ResultFamily family) {
    for (const ResultRule& rule : kResultRules)
        if (rule.family == family) return rule;
    return kResultRules[0];
}

cl::String FractionText(const Fractions& f, int i) {
    return cl::IntToStr(f.numerators[static_cast<size_t>(i)]) + "/" +
           cl::IntToStr(f.denominators[static_cast<size_t>(i)]);
}

cl::String DenominatorText(const Fractions& f, int i) { return cl::IntToStr(f.denominators[static_cast<size_t>(i)]); }

// The division is exact, because the LCD is a multiple of each denominator; for example, an LCD of
// 12 and a denominator of 4 give 3.
int32_t RightFactor(const ExerciseState& s, int fraction) {
    return s.Lcd / s.Shown.denominators[static_cast<size_t>(fraction)];
}

// The last factor step brings every fraction over the common denominator.
void ExpandToCommonDenominator(ExerciseState& s) {
    for (int i = 0; i < s.Shown.count; ++i) {
        const size_t k = static_cast<size_t>(i);
        // The numerator is multiplied first, because RightFactor reads the denominator that the
        // next line overwrites. For example, 1/4 with an LCD of 12 becomes 3/12.
        s.Shown.numerators[k] *= RightFactor(s, i);
        s.Shown.denominators[k] = s.Lcd;
    }
    s.FactorShown = {};
    s.ShownEdit = ResultEdit;
    s.Instruction = NumeratorStep(3, s.Shown.count == 3);
}

}  // namespace

void StartExercise(ExerciseState& s, const DrawnExercise& drawn) {
    // Each exercise starts without mistakes; TakeLcd, CheckFactor and CheckResult can clear the
    // flag.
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

cl::String LcdHintText(const Fractions& f) {
    if (f.count == 3)
        return "The Least Common Denominator \rof " + FractionText(f, 0) + ", " + FractionText(f, 1) + " and " +
               FractionText(f, 2) + " is equal to the " + "\r" + "Least Common Multiple of " + DenominatorText(f, 0) +
               ", " + DenominatorText(f, 1) + " and " + DenominatorText(f, 2);
    return "The Least Common \rDenominator of " + FractionText(f, 0) + " and " + FractionText(f, 1) + " is equal to " +
           "\r" + "the Least Common Multiple of " + DenominatorText(f, 0) + " and " + DenominatorText(f, 1);
}

cl::String LcdRequest(const ExerciseState& s) {
    const int level = s.Level >= 0 && s.Level < LevelCount ? s.Level : 0;
    // The request is "LCM", the other trainer's level, the sound mode, then slots 1 to 9 with
    // unused ones as 0. Level 1 with 2, 3, 2, 2 gives "LCM 0 <mode> 2 3 2 2 0 0 0 0 0".
    cl::String text = "LCM " + cl::IntToStr(LcmKindOfLevel[static_cast<size_t>(level)]) + " " + s.SoundMode;
    for (int k = 1; k <= 9; ++k) text += " " + cl::IntToStr(s.Factors[static_cast<size_t>(k)]);
    return text;
}

bool TakeLcd(ExerciseState& s, bool started, uint8_t flag, int32_t number) {
    // The answer is refused unless the program started and the LCD is still unknown. The number
    // must also be nonzero and equal to the denominators' true least common multiple.
    if (!started || s.Phase != PhaseLcdUnknown || number == 0 || number != LeastCommonDenominator(s.Shown))
        return false;
    // Here the returned flag alone decides NoMistakes: 1 keeps it set and anything else clears it.
    s.NoMistakes = flag == 1 ? 1 : 0;
    s.Phase = PhaseLcdKnown;
    s.Lcd = number;
    s.Instruction =
        "Step 2. To create the same denominators (LCD=" + cl::IntToStr(number) + ")" + "\r" + FactorLines[0];
    s.ShownEdit = FactorEditOf(0);
    return true;
}

bool EnterDenominator(ExerciseState& s) {
    // At level 0 both denominators are equal, so the first stands for both.
    if (s.TypedDenominator != s.Shown.denominators[0]) {
        s.NoMistakes = 0;
        return false;
    }
    // Level 0 skips the factor step and goes straight to the result numerator in Edit2.
    s.ShownEdit = ResultEdit;
    s.Lcd = s.TypedDenominator;
    s.Instruction = NumeratorStep(2, false);
    s.Phase = PhaseLcdKnown;
    return true;
}

FactorCheck CheckFactor(ExerciseState& s, int fraction) {
    // The denominator and the right factor go back even for a wrong answer, so that the caller can
    // explain the correction.
    FactorCheck check{true, s.Shown.denominators[static_cast<size_t>(fraction)], RightFactor(s, fraction), ""};
    if (s.TypedValue == check.factor) return check;
    check.right = false;
    check.message = "Sorry, " + cl::IntToStr(s.TypedValue) +
                    " is not a correct factor. Please, choose the correct number from the multiplication table.";
    s.NoMistakes = 0;
    return check;
}

void AcceptFactor(ExerciseState& s, int fraction) {
    // With two fractions, fraction 0 records its factor and fraction 1 expands; with three
    // fractions, fraction 2 expands.
    if (fraction + 1 >= s.Shown.count) {
        ExpandToCommonDenominator(s);
        return;
    }
    s.FactorShown[static_cast<size_t>(fraction)] = RightFactor(s, fraction);
    s.Instruction += cl::String("\r") + FactorLines[fraction + 1];
    s.ShownEdit = FactorEditOf(fraction + 1);
}

ResultCheck CheckResult(ExerciseState& s) {
    const ResultRule& rule = ResultRuleOf(LevelInfoOf(s.Level).result);
    const auto& a = s.Shown.numerators;
    const cl::String message =
        cl::String("Sorry, ") + rule.whatToDo + " Please, choose the correct number from the table.";
    const int32_t firstTwo = a[0] + rule.second * a[1];
    // For example, AddTwoSubtractOne with numerators 6, 4 and 3 gives firstTwo = 10, expected 7,
    // and the picks 6 + 4 and 10 + (-3).
    ResultCheck check{true, firstTwo + rule.third * a[2], rule.voice, message, {{a[0], rule.second * a[1]}}};
    if (rule.third != 0) check.picks.push_back({firstTwo, rule.third * a[2]});
    check.right = s.TypedValue == check.expected;
    if (check.right) return check;
    s.NoMistakes = 0;
    // The numerators turn red only at levels 1 to 14.
    if (s.Level != 0) s.NumeratorsRed = true;
    return check;
}

Reduction Reduce(int32_t numerator, int32_t denominator) {
    Reduction r{numerator, denominator, false};
    if (numerator == 0 && denominator == 0) return r;  // every prime divides both: nothing to reduce
    for (;;) {
        int32_t common = 0;
        // Each pass divides by the last prime, in table order, that divides both. For example,
        // 6/12 becomes 2/4 by 3, then 1/2 by 2.
        for (uint8_t p : common::Primes)
            if (r.numerator % p == 0 && r.denominator % p == 0) common = p;
        if (common == 0) return r;
        r.reduced = true;
        r.numerator /= common;
        r.denominator /= common;
    }
}

void Finish(ExerciseState& s) {
    s.ShownEdit = NoEdit;
    s.NumRes = s.TypedValue;
    const Reduction r = Reduce(s.NumRes, s.Lcd);
    // Reduced records whether any prime was divided out; the unreduced result stays in NumRes.
    s.Reduced = r.reduced ? 1 : 0;
    s.Phase = PhaseSolved;
    s.NumRed = r.numerator;
    s.DenRed = r.denominator;
}

cl::String Congratulation(int level) {
    return cl::String("Congratulations!\rYou have found the sum of ") + FractionCount(ThreeFractions(level)) +
           " fractions!\rNow You may return to the game.";
}

}  // namespace pellix
