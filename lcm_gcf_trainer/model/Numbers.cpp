/*
 * Builds each level's numbers from prime factor slots. A Recipe, shared by a group of levels, says
 * which slots are drawn and from which band, which slots copy another slot so that the numbers
 * share primes, which slots are drawn after the copies, and which slots can come from command-line
 * arguments. DrawNumbers fills the slots, applies the copies and multiplies each number's slots
 * together. It then repeats the whole pass while the recipe's redraw test rejects the slots or the
 * numbers. Arguments are only tried on the first pass.
 */
#include "Numbers.h"

#include <utility>

#include "Levels.h"

namespace dovrane {

namespace {

using Numbers = std::vector<int>;
using RedrawTest = bool (*)(const FactorSlots&, const Numbers&);

// Compares every pair. An empty list or a list of one value gives false.
bool AnyTwoEqual(const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j)
            if (values[i] == values[j]) return true;
    return false;
}

bool AnyTwoSlotsEqual(const FactorSlots& f, std::initializer_list<int> slots) {
    std::vector<int> values;
    for (int s : slots) values.push_back(f[static_cast<size_t>(s)]);
    return AnyTwoEqual(values);
}

// True as soon as any slot of the first list holds the same prime as any slot of the second list.
bool AnySlotMeets(const FactorSlots& f, std::initializer_list<int> these, std::initializer_list<int> those) {
    for (int a : these)
        for (int b : those)
            if (f[static_cast<size_t>(a)] == f[static_cast<size_t>(b)]) return true;
    return false;
}

// bandOffset moves the draw by whole bands: with band {size 3, start 0}, offset 1 draws from
// Primes[3 .. 5].
struct Draw {
    int slot;
    int bandOffset;  // 1: from the band that follows the level's band
};

// How one group of levels builds its numbers.
struct Recipe {
    std::vector<int> levels;
    std::vector<Draw> draws;                     // in order
    std::vector<std::pair<int, int>> copies;     // slot := slot
    std::vector<int> drawsAfterCopies;           // from the band
    // Argument k is read from args[k - 1]. For levels 0 .. 2, the arguments "2", "3", "2" in
    // args[3 .. 5] fill slots 1 .. 3.
    std::vector<std::pair<int, int>> arguments;  // argument -> slot
    int leastArguments;                          // 0: the arguments are never read
    RedrawTest redraw;
};

// Levels 0 .. 2 as a trace: slots 1 .. 3 are drawn, slot 4 copies slot 1, and layout A {2, 2}
// multiplies slots 1 and 2 and then slots 3 and 4. So 2, 3, 2 gives 6 and 4, which share the 2.
const Recipe kRecipes[] = {
    {{0, 1, 2},
     {{1, 0}, {2, 0}, {3, 0}},
     {{4, 1}},
     {},
     {{4, 1}, {5, 2}, {6, 3}},
     6,
     [](const FactorSlots&, const Numbers& n) { return n[0] == n[1]; }},
    {{3, 5},
     {{1, 0}, {2, 0}, {4, 0}, {6, 0}},
     {{3, 1}, {5, 1}},
     {},
     {{4, 1}, {5, 2}, {7, 4}, {9, 6}},
     9,
     [](const FactorSlots&, const Numbers& n) { return AnyTwoEqual(n); }},
    {{4, 6},
     {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
     {{5, 1}, {6, 2}},
     {},
     {{4, 1}, {5, 2}, {6, 3}, {7, 4}},
     7,
     [](const FactorSlots&, const Numbers& n) { return n[0] == n[1]; }},
    {{7, 8},
     {{1, 0}, {2, 0}, {3, 0}, {6, 0}, {9, 0}},
     {{4, 1}, {5, 2}, {7, 1}, {8, 2}},
     {},
     {{4, 1}, {5, 2}, {6, 3}, {9, 6}, {12, 9}},
     12,
     [](const FactorSlots& f, const Numbers&) {
         return AnyTwoSlotsEqual(f, {3, 6, 9});
     }},
    {{9, 10},
     {{1, 0}, {2, 0}, {3, 0}, {6, 0}},
     {{4, 1}, {5, 2}, {7, 1}, {8, 3}, {9, 6}},
     {},
     {{4, 1}, {5, 2}, {6, 3}, {9, 6}},
     9,
     [](const FactorSlots& f, const Numbers&) {
         return AnyTwoSlotsEqual(f, {2, 3, 6});
     }},
    {{11},
     {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}, {7, 0}, {8, 0}},
     {{5, 1}},
     {},
     {{4, 1}, {5, 2}, {6, 3}, {7, 4}, {9, 6}, {10, 7}, {11, 8}},
     11,
     [](const FactorSlots& f, const Numbers&) {
         return AnySlotMeets(f, {6, 7, 8}, {2, 3, 4});
     }},
    {{12},
     {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {7, 0}, {8, 0}},
     {{5, 1}, {6, 2}},
     {},
     {{4, 1}, {5, 2}, {6, 3}, {7, 4}, {10, 7}, {11, 8}},
     11,
     [](const FactorSlots& f, const Numbers&) {
         return AnySlotMeets(f, {7, 8}, {3, 4});
     }},
    {{13},
     {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {8, 0}},
     {{5, 1}, {6, 2}, {7, 3}},
     {},
     {{4, 1}, {5, 2}, {6, 3}, {7, 4}, {11, 8}},
     11,
     [](const FactorSlots& f, const Numbers&) { return AnySlotMeets(f, {8}, {4}); }},
    // The first number holds one prime of the next band that the second lacks.
    {{14},
     {{1, 0}, {2, 0}, {3, 0}, {4, 1}},
     {{5, 1}, {6, 2}, {7, 3}},
     {8, 9, 10},
     {},
     0,
     [](const FactorSlots& f, const Numbers&) {
         return AnySlotMeets(f, {4}, {8, 9, 10});
     }},
};

// A level missing from every recipe gets the first recipe.
const Recipe& RecipeOf(int level) {
    for (const Recipe& r : kRecipes)
        for (int l : r.levels)
            if (l == level) return r;
    return kRecipes[0];
}

// The Primes index is start + offset × size + Random(size), so each draw stays inside the chosen
// band.
uint8_t DrawFromBand(Band band, int bandOffset) {
    return Primes[static_cast<size_t>(band.start + bandOffset * band.size + cl::Random(band.size))];
}

// The value must be a listed prime that lies between the band's first and last prime.
bool InBand(Band band, int32_t value) {
    return IsListedPrime(value) && value >= Primes[band.start] &&
           value <= Primes[static_cast<size_t>(band.start + band.size - 1)];
}

// Takes the recipe's slots from the command line; false (and the slots left
// as they were) when any of them is not a prime of the band.
bool TakeArguments(const Recipe& recipe, Band band, const std::vector<cl::String>& args, FactorSlots& factors) {
    // All the values are converted and checked before any is written, so a single rejected
    // argument leaves every slot unchanged.
    std::vector<int32_t> values;
    for (const auto& [argument, slot] : recipe.arguments)
        values.push_back(cl::StrToInt(args[static_cast<size_t>(argument - 1)]));
    for (int32_t v : values)
        if (!InBand(band, v)) return false;
    for (size_t i = 0; i < values.size(); ++i)
        factors[static_cast<size_t>(recipe.arguments[i].second)] = static_cast<uint8_t>(values[i]);
    return true;
}

}  // namespace

// The slots of a number are its chip numbers. At level 0, number 1 has slots 3 and 4.
std::vector<int> SlotsOfNumber(int level, int number) {
    std::vector<int> slots;
    for (int s = FirstChipOf(level, number); s <= LastChipOf(level, number); ++s) slots.push_back(s);
    return slots;
}

// An empty slot list gives the product 1.
int ProductOfSlots(const FactorSlots& factors, const std::vector<int>& slots) {
    int product = 1;
    for (int s : slots) product *= factors[static_cast<size_t>(s)];
    return product;
}

DrawnNumbers DrawNumbers(int level, Band band, const std::vector<cl::String>& args) {
    const Recipe& recipe = RecipeOf(level);
    DrawnNumbers drawn;
    FactorSlots& f = drawn.factors;
    // Arguments are used only for a recipe that reads them (leastArguments above 0), and only when
    // args holds at least that many entries.
    bool argumentsPending = recipe.leastArguments > 0 && static_cast<int>(args.size()) >= recipe.leastArguments;
    for (;;) {
        // A rejected argument is as good as none: the numbers are drawn.
        const bool fromArguments = argumentsPending && TakeArguments(recipe, band, args, f);
        // Cleared after the first pass, so that every redraw draws at random, even when the
        // arguments were rejected.
        argumentsPending = false;
        if (!fromArguments)
            for (const Draw& d : recipe.draws) f[static_cast<size_t>(d.slot)] = DrawFromBand(band, d.bandOffset);
        // The copies run after both drawing and arguments, so copied slots always repeat the
        // values that were actually taken.
        for (const auto& [to, from] : recipe.copies) f[static_cast<size_t>(to)] = f[static_cast<size_t>(from)];
        for (int slot : recipe.drawsAfterCopies) f[static_cast<size_t>(slot)] = DrawFromBand(band, 0);
        drawn.numbers.clear();
        for (int i = 0; i < NumberCount(level); ++i)
            drawn.numbers.push_back(ProductOfSlots(f, SlotsOfNumber(level, i)));
        // Levels 0 .. 2, for example, draw again whenever the two numbers come out equal.
        if (!recipe.redraw(f, drawn.numbers)) return drawn;
    }
}

}  // namespace dovrane
