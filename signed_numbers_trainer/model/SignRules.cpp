/*
 * Judges the signs a pupil types and says at which level a finished part continues. Each check
 * returns a verdict that carries nothing when the key is right, and otherwise a voice file and a
 * message built from the rule broken. Level 7's parenthesis removal continues at levels 0 to 3, as
 * do the partial sums of levels 10 to 12. The partial products of levels 13 and 14 continue at
 * level 8 or 9, with variants coded as in ExpressionTexts.
 */
#include "SignRules.h"

#include "Exercise.h"
#include "Voices.h"

namespace sarnoth {

namespace {

constexpr const char* KeepNumbers = "numbers.";
constexpr const char* KeepBigger = "number with the bigger absolute value.";

const char* const WrongPlus = "Sorry, \"+\" is not a correct sign. \r";
const char* const WrongMinus = "Sorry, \"-\" is not a correct sign. \r";

SignVerdict Verdict(bool right, const char* voice, const cl::String& message) {
    if (right) return {true, "", ""};
    return {false, voice, message};
}

// ExpectPlusSign and ExpectMinusSign of a two-number sum or difference.
SignVerdict KeepSign(bool plusIsRight, char key, const char* rule) {
    // The message names the sign that was wrong: when plus is right, any key but '+' is judged as
    // the minus.
    const cl::String wrong = plusIsRight ? WrongMinus : WrongPlus;
    return Verdict((key == '+') == plusIsRight, Voice("Sorry2.wav"),
                   wrong + "You have to keep the sign of the " + rule);
}

struct ProductRule {
    const char* voice;
    const char* explanation;
};
// Wrong signs of a product (level 8) and a quotient (level 9): for a
// negative result, a result of two positive and of two negative numbers.
constexpr ProductRule kProductRules[2][3] = {
    {{Voice("Sorry6.wav"), "The product of positive and negative numbers is a negative number."},
     {Voice("Sorry21.wav"), "The product of two positive numbers is a positive number."},
     {Voice("Sorry7.wav"), "The product of two negative numbers is a positive number."}},
    {{Voice("Sorry8.wav"), "The quotient of positive and negative numbers is a negative number."},
     {Voice("Sorry22.wav"), "The quotient of two positive numbers is a positive number."},
     {Voice("Sorry9.wav"), "The quotient of two negative numbers is a positive number."}},
};

enum ProductCase { MixedSigns = 0, BothPositive = 1, BothNegative = 2 };

SignVerdict CheckProductSign(int table, ProductCase c, char key) {
    const ProductRule& rule = kProductRules[table][c];
    // Only mixed signs give a negative result; for example, level 8 variant 2 (negative times
    // positive) wants '-'.
    const bool negative = c == MixedSigns;
    return Verdict((key == '-') == negative, rule.voice,
                   cl::String(negative ? WrongPlus : WrongMinus) + rule.explanation);
}

// Variant 0 is ++, 3 is --, and 1 and 2 have one negative number, matching the signs shown at
// levels 8 and 9.
ProductCase ProductCaseOf(int variant) {
    if (variant == 0) return BothPositive;
    if (variant == 3) return BothNegative;
    return MixedSigns;
}

int32_t Magnitude(int32_t value) { return value < 0 ? -value : value; }

}  // namespace

bool IsSignKey(char key) { return key == '+' || key == '-'; }

cl::String SignOfKey(char key) { return key == '-' ? MinusText : PlusText; }

SignVerdict CheckResultSign(int32_t level, int variant, char key) {
    const bool firstLarger = variant < 2;
    switch (level) {
        case 0: return KeepSign(true, key, KeepNumbers);
        case 1:
        // Levels 1 and 5 have the negative number second, so the result is positive only when the
        // first magnitude is larger.
        case 5: return KeepSign(firstLarger, key, KeepBigger);
        case 2:
        case 6: return KeepSign(!firstLarger, key, KeepBigger);
        case 3:
        case 4: return KeepSign(false, key, KeepNumbers);
        case 8: return CheckProductSign(0, ProductCaseOf(variant), key);
        case 9: return CheckProductSign(1, ProductCaseOf(variant), key);
        // Level 7 and the three-number levels have no result sign here and get a
        // default-constructed verdict.
        default: return {};
    }
}

SignVerdict CheckFirstRemovedSign(int variant, char key) {
    const bool firstPlus = variant == 0 || variant == 1 || variant == 4 || variant == 5;
    return Verdict(
        (key == '+') == firstPlus, Voice("Sorry5.wav"),
        "Sorry, \"" + cl::String(1, key) + "\" is not a correct sign. \rYou have to keep the sign of the first number");
}

SignVerdict CheckSecondRemovedSign(int variant, char key) {
    // Odd variants show a negative second number after the minus between the brackets, as in a -
    // (-b), so the removed sign is '+'.
    const bool secondNegative = variant % 2 == 1;
    if (secondNegative)
        return Verdict(key == '+', Voice("Sorry3.wav"),
                       "Sorry, \"-\" is not a correct sign.\rThe opposite of a negative number is a positive number.");
    return Verdict(key == '-', Voice("Sorry4.wav"),
                   "Sorry, \"+\" is not a correct sign.\rThe opposite of a positive number is a negative number.");
}

Continuation AfterRemoval(int variant) {
    // Variants 0 and 4: a - b; 1, 5: a + b; 2, 6: -a - b; 3, 7: -a + b.
    static constexpr int32_t kLevelOf[4] = {1, 0, 3, 2};
    return {kLevelOf[variant % 4], 0};
}

int32_t PartialSum(const std::array<int32_t, 3>& magnitudes, const std::array<bool, 3>& picked,
                   const std::array<bool, 3>& plus) {
    int32_t sum = 0;
    for (Number n : {First, Second, Third})
        if (picked[n]) sum += plus[n] ? magnitudes[n] : -magnitudes[n];
    return sum;
}

SignVerdict CheckPartialSumSign(int32_t partialSum, char key) {
    return Verdict((partialSum > 0 && key == '+') || (partialSum < 0 && key == '-'), Voice("Sorry2.wav"),
                   "\rSorry, this is not a correct sign. \rYou have to keep the sign of the number with the bigger "
                   "absolute value.");
}

TwoNumberExercise AfterPartialSum(int32_t partialSum, const std::array<int32_t, 3>& magnitudes,
                                  const std::array<bool, 3>& picked, const std::array<bool, 3>& plus) {
    TwoNumberExercise e{};
    // The number left out of the partial sum becomes the second one.
    e.Num2 = magnitudes[Second];
    e.SecondPlus = plus[Second];
    if (!picked[First]) {
        e.Num2 = magnitudes[First];
        e.SecondPlus = plus[First];
    }
    if (!picked[Third]) {
        e.Num2 = magnitudes[Third];
        e.SecondPlus = plus[Third];
    }
    e.Num1 = Magnitude(partialSum);
    e.FirstPlus = partialSum > 0;
    // Example: a partial sum of -35 with +50 left out gives level 2, Num1 35, Num2 50 and variant
    // 2, since the second magnitude is larger.
    e.Level = e.FirstPlus ? (e.SecondPlus ? 0 : 1) : (e.SecondPlus ? 2 : 3);
    e.LevelVariant = (e.Level == 1 || e.Level == 2) && e.Num2 > e.Num1 ? 2 : 0;
    return e;
}

bool PartialProductNegative(int32_t level, int variant, const std::array<bool, 3>& clicked,
                            const std::array<bool, 3>& plus) {
    // At level 14 the partial product is of the two top numbers, negative when exactly one is
    // negative: variants 2 to 5 by the sign bits.
    if (level == 14) return variant >= 2 && variant <= 5;
    int d = 1;
    for (Number n : {First, Second, Third})
        if (clicked[n] && !plus[n]) d = -d;
    return d == -1;
}

SignVerdict CheckPartialProductSign(bool negative, bool bothNegative, char key) {
    return CheckProductSign(0, negative ? MixedSigns : bothNegative ? BothNegative : BothPositive, key);
}

Continuation AfterPartialProduct(int32_t level, bool negative, bool remainingPlus) {
    // Variants are coded as at level 8 (0 ++, 1 +-, 2 -+, 3 --): the partial product's sign comes
    // first, the remaining number's sign second.
    const uint8_t variant = negative ? (remainingPlus ? 2 : 3) : (remainingPlus ? 0 : 1);
    return {level == 14 ? 9 : 8, variant};
}

}  // namespace sarnoth
