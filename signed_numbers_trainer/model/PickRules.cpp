/*
 * Decides what a click on a number or a sign does in Steps 1 and 2, from the level, the variant
 * and the marks as they stand before the click. DecideNumberClick picks numbers until one has a
 * picked partner, which ends Step 1. DecideSignClick colours signs once their numbers are picked
 * and says when a pair of clicked signs sets up Step 3. Neither changes the marks; the caller
 * applies the decisions.
 */
#include "PickRules.h"

namespace sarnoth {

namespace {

bool IsTwoNumberLevel(int32_t level) { return level >= 0 && level <= 9 && level != 7; }

// The levels at which each number's and each sign's click acts.
bool NumberActs(int32_t level, Number n) {
    // The third number takes clicks only at levels 10 to 13, and level 7 takes no number clicks at
    // all.
    if (n == Third) return level >= 10 && level <= 13;
    return IsTwoNumberLevel(level) || (level >= 10 && level <= 14);
}

bool SignActs(int32_t level, Number n) {
    switch (n) {
        case First: return (level >= 2 && level <= 6) || level >= 8;
        case Second: return level != 7 && level >= 0;
        case Third: return level >= 10 && level <= 13;
    }
    return false;
}

// The numbers that may form a pair with n in Step 1.
std::vector<Number> PartnersOf(int32_t level, Number n) {
    // At levels 10 to 13 any two of the three numbers make a pair; elsewhere only the first with
    // the second.
    if (level >= 10 && level <= 13) {
        std::vector<Number> partners;
        for (Number other : {First, Second, Third})
            if (other != n) partners.push_back(other);
        return partners;
    }
    return {n == First ? Second : First};
}

bool AnyOf(const std::array<bool, 3>& flags, const std::vector<Number>& which) {
    for (Number n : which)
        if (flags[n]) return true;
    return false;
}

// The colour of a clicked two-number sign: the first is green when the
// signs differ and blue when they agree; the second is always blue.
cl::TColor TwoNumberColour(int32_t level, int variant, Number sign) {
    if (sign == Second) return cl::clBlue;
    const bool differ =
        level == 2 || level == 5 || level == 6 || ((level == 8 || level == 9) && (variant == 1 || variant == 2));
    return differ ? cl::clGreen : cl::clBlue;
}

}  // namespace

NumberClickDecision DecideNumberClick(int32_t level, const Marks& marks, Number number) {
    NumberClickDecision d;
    if (marks.SignEntryShown || marks.Picked[number] || !NumberActs(level, number)) return d;
    d.Pick = marks.Shown == Instruction::Step1;
    std::array<bool, 3> picked = marks.Picked;
    // The click's own pick counts before the pair is checked, so picking the second number of a
    // pair ends Step 1 in the same click.
    if (d.Pick) picked[number] = true;
    if (!AnyOf(picked, PartnersOf(level, number))) return d;
    d.EndStep1 = true;
    if (level >= 10 && level <= 13) {
        for (Number n : {First, Second, Third})
            if (!marks.SignShown[n] && picked[n]) d.SignsToClick.push_back(n);
    } else if (level == 14) {
        for (Number n : {First, Second})
            if (!marks.SignShown[n]) d.SignsToClick.push_back(n);
    }
    return d;
}

SignClickDecision DecideSignClick(int32_t level, int variant, const Marks& marks, Number sign) {
    SignClickDecision d;
    // Once Step 4 takes the sign, the pair's Step 3 is never set up again.
    if (marks.SignEntryShown && marks.SignEntryEnabled) return d;
    if (!SignActs(level, sign)) return d;
    const auto& picked = marks.Picked;
    bool numbersReady = false;
    // The third number is marked picked when a two-number line starts, so this asks only for both
    // shown numbers.
    if (level <= 9)
        numbersReady = picked[First] && picked[Second] && picked[Third];
    else if (level <= 13)
        numbersReady = picked[sign] && AnyOf(picked, PartnersOf(level, sign));
    else
        numbersReady = picked[First] && picked[Second];
    const bool anyUnclicked = !marks.Clicked(First) || !marks.Clicked(Second) || !marks.Clicked(Third);
    if (!numbersReady || !anyUnclicked) return d;

    d.Acts = true;
    std::array<bool, 3> clicked = marks.ClickedSigns();
    if (level <= 9) {
        d.Recolour = marks.Shown == Instruction::Steps2And3;
        d.Colour = TwoNumberColour(level, variant, sign);
        // Levels 0 and 1 hide the first sign, so clicking the second counts it as clicked and lets
        // this one click set up Step 3.
        d.HiddenFirstTurnsGreen = (level == 0 || level == 1) && sign == Second;
        if (d.HiddenFirstTurnsGreen) clicked[First] = true;
        d.SetUpStep3 = clicked[sign == First ? Second : First];
        return d;
    }
    d.Recolour = marks.Shown == Instruction::Steps2And3;
    d.Colour = marks.SignPlus[sign] ? cl::clGreen : cl::clBlue;
    if (d.Recolour) clicked[sign] = true;
    if (level == 14) {
        d.SetUpStep3 = clicked[First] && clicked[Second];
        return d;
    }
    // The first already-clicked partner, in the order first, second, third, becomes the pair.
    for (Number other : PartnersOf(level, sign))
        if (marks.Clicked(other)) {
            d.SetUpStep3 = true;
            d.Partner = other;
            break;
        }
    return d;
}

}  // namespace sarnoth
