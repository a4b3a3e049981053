/*
 * Defines each level's variants, magnitude ranges and acceptance rule, and draws an exercise from
 * them. Levels are grouped into families. DrawsOf gives a family's ranges per variant,
 * DrawAtRandom and WithinGivenRanges both read those ranges, and Accepted applies the family's
 * rule. DrawExercise picks the variant, tries the command line's magnitudes once, then draws at
 * random until Accepted holds. Finally it turns levels 9 and 14 into divisions that come out even.
 */
#include "Levels.h"

#include <array>
#include <cstdlib>

namespace sarnoth {

namespace {

// A magnitude drawn as First + Random(Span): First .. First + Span - 1.
struct Draw {
    int32_t First;
    int32_t Span;
    int32_t Last() const { return First + Span - 1; }
};

constexpr Draw TwoDigits{10, 80};
constexpr Draw SmallFactor{2, 15};

enum class Family { Sum, Difference, Removal, Product, ThreeSum, ThreeProduct };

Family FamilyOf(int32_t level) {
    switch (level) {
        case 0:
        case 3:
        case 4: return Family::Sum;
        case 1:
        case 2:
        case 5:
        case 6: return Family::Difference;
        case 7: return Family::Removal;
        case 8:
        case 9: return Family::Product;
        case 10:
        case 11:
        case 12: return Family::ThreeSum;
        default: return Family::ThreeProduct;
    }
}

struct Draws {
    std::array<Draw, 3> each;
    int count;
};

Draws DrawsOf(int32_t level, int variant) {
    switch (FamilyOf(level)) {
        case Family::Sum: {
            // Indexed by variant, so a Sum level needs variant 0, 1 or 2. Variant 1 draws 100 to
            // 399 and 10 to 99; variant 2 draws both from 100 to 299.
            static constexpr std::array<Draw, 3> first = {TwoDigits, Draw{100, 300}, Draw{100, 200}};
            static constexpr std::array<Draw, 3> second = {TwoDigits, Draw{10, 90}, Draw{100, 200}};
            return {{first[variant], second[variant], {}}, 2};
        }
        case Family::Difference:
            if (variant % 2 == 0) return {{TwoDigits, TwoDigits, {}}, 2};
            return {{Draw{100, 400}, Draw{100, 300}, {}}, 2};
        case Family::Removal:
            if (variant < 4) return {{TwoDigits, TwoDigits, {}}, 2};
            return {{Draw{100, 400}, Draw{100, 300}, {}}, 2};
        case Family::Product: return {{SmallFactor, SmallFactor, {}}, 2};
        case Family::ThreeSum: {
            // M = (Level - 10) * 200 + 89; each is 10 + Random(M - 9).
            const Draw each{10, (level - 10) * 200 + 80};
            return {{each, each, each}, 3};
        }
        case Family::ThreeProduct: return {{SmallFactor, SmallFactor, SmallFactor}, 3};
    }
    return {{}, 0};
}

int32_t Take(const Draw& d) { return d.First + cl::Random(d.Span); }

// A command-line number: 1000 (out of every range) when it is not a number.
int32_t GivenNumber(const std::vector<cl::String>& args, size_t index) {
    const cl::String text = index < args.size() ? args[index] : cl::String();
    const cl::NumberConversion n = cl::ConvertNumber(text);
    return n.Ok ? n.Value : 1000;
}

bool CommandLineNumbersGiven(int32_t level, const std::vector<cl::String>& args) {
    // Levels 10 to 12 need the argument at index 5 before given numbers are used; the other levels
    // need only index 4.
    return args.size() > (IsPartialSumLevel(level) ? 5u : 4u);
}

uint8_t DrawVariant(int32_t level, const std::vector<cl::String>& args) {
    const int count = VariantCount(level);
    int value = 100;
    if (args.size() > 2) {
        const cl::NumberConversion n = cl::ConvertNumber(args[2]);
        value = static_cast<uint8_t>(n.Ok ? n.Value : 100);
    } else {
        value = cl::Random(count);
    }
    // A variant the level does not have is drawn like 100: otherwise the
    // exercise would keep zero magnitudes.
    if (value == 100 || value >= count) value = cl::Random(count);
    return static_cast<uint8_t>(value);
}

}  // namespace

int VariantCount(int32_t level) {
    switch (FamilyOf(level)) {
        case Family::Sum: return 3;
        case Family::Difference:
        case Family::Product: return 4;
        // Removal, ThreeSum and ThreeProduct have eight variants, matching the three sign bits
        // used at levels 10 to 14.
        default: return 8;
    }
}

Magnitudes DrawAtRandom(int32_t level, int variant) {
    const Draws d = DrawsOf(level, variant);
    Magnitudes m;
    m.a = Take(d.each[0]);
    m.b = Take(d.each[1]);
    if (d.count == 3) m.c = Take(d.each[2]);
    return m;
}

bool WithinGivenRanges(int32_t level, int variant, const Magnitudes& m) {
    const Draws d = DrawsOf(level, variant);
    // The given numbers of levels 10 to 12 may reach 10 further.
    const int32_t reach = FamilyOf(level) == Family::ThreeSum ? 10 : 0;
    const int32_t values[3] = {m.a, m.b, m.c};
    // Only as many values as the family draws are checked, so c is ignored at levels 0 to 9.
    for (int i = 0; i < d.count; ++i)
        if (values[i] < d.each[static_cast<size_t>(i)].First ||
            values[i] > d.each[static_cast<size_t>(i)].Last() + reach)
            return false;
    return true;
}

bool FirstPositive(int variant) { return (variant & 4) != 0; }
bool SecondPositive(int variant) { return (variant & 2) != 0; }
bool ThirdPositive(int variant) { return (variant & 1) != 0; }

int32_t SignedTotal(int variant, const Magnitudes& m) {
    return (FirstPositive(variant) ? m.a : -m.a) + (SecondPositive(variant) ? m.b : -m.b) +
           (ThirdPositive(variant) ? m.c : -m.c);
}

bool Accepted(int32_t level, int variant, const Magnitudes& m) {
    switch (FamilyOf(level)) {
        case Family::Sum: return m.a + m.b < (variant == 0 ? 100 : 500);
        case Family::Difference: {
            const int32_t difference = variant < 2 ? m.a - m.b : m.b - m.a;
            // Variants 0 and 1 need the first magnitude larger, 2 and 3 the second. Even variants
            // need a margin over 10, odd ones over 100; for example, variant 3 with a 150 and b
            // 300 gives 150 and is accepted.
            return difference > (variant % 2 == 0 ? 10 : 100);
        }
        case Family::Removal:
            if (variant < 4) return m.a - m.b > 10 && m.a + m.b < 100;
            return m.a - m.b > 100;
        case Family::Product: return m.a * m.b < 100;
        case Family::ThreeSum: {
            const int32_t total = SignedTotal(variant, m);
            // Magnitudes more than 10 apart keep every signed sum of two of them away from zero.
            // The total must also be nonzero and below 1000 in size.
            return std::abs(m.a - m.b) > 10 && std::abs(m.b - m.c) > 10 && std::abs(m.a - m.c) > 10 && total != 0 &&
                   std::abs(total) < 1000;
        }
        case Family::ThreeProduct: return m.a * m.b * m.c < 100;
    }
    return false;
}

void DrawExercise(Exercise& s, const std::vector<cl::String>& args) {
    // Both flags are set even when the level is out of range and nothing is drawn.
    s.ArgsPending = 1;
    s.NoMistakes = 1;
    if (s.Level < 0 || s.Level >= LevelCount) return;
    s.LevelVariant = DrawVariant(s.Level, args);
    const int variant = s.LevelVariant;
    Magnitudes m;
    for (;;) {
        bool taken = false;
        // ArgsPending is cleared on the first pass, so the command line's numbers are tried at
        // most once per call. A rejected set falls back to random draws.
        if (s.ArgsPending == 1 && CommandLineNumbersGiven(s.Level, args)) {
            s.ArgsPending = 0;
            Magnitudes given{GivenNumber(args, 3), GivenNumber(args, 4), 0};
            if (HasThreeNumbers(s.Level)) given.c = GivenNumber(args, 5);
            // The ranges are checked first, so a huge number is never multiplied.
            if (WithinGivenRanges(s.Level, variant, given) && Accepted(s.Level, variant, given)) {
                m = given;
                taken = true;
            }
        }
        if (!taken) m = DrawAtRandom(s.Level, variant);
        if (Accepted(s.Level, variant, m)) break;
    }
    s.Num1 = m.a;
    s.Num2 = m.b;
    s.Num3 = m.c;
    // Level 9 divides Num1 by Num2, so Num1 becomes the product: a 6 and b 7 give 42 and 7.
    if (s.Level == 9) s.Num1 = m.a * m.b;
    if (s.Level == 14) {
        // Level 14 multiplies one of the top two magnitudes by c, so the product on top divides
        // evenly by the denominator.
        if (cl::Random(2) == 1)
            s.Num1 = m.a * m.c;
        else
            s.Num2 = m.b * m.c;
    }
}

}  // namespace sarnoth
