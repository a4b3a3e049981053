/*
 * Runs Step 1, where the pupil types each number's primes into boxes shown one at a time. A box's
 * place in BoxOrderOf's order is also the chip it makes, the number it breaks up and which prime
 * of it; per-layout tables say where the next box, sign and quotient label appear after each
 * acceptance. A typed value is judged against the quotient left after dividing the number by the
 * TypedValue slots filled so far. A wrong prime goes to the prime list, a wrong factor to the
 * multiplication table, and the last acceptance starts Step 2.
 */
#include "Factorising.h"

#include <algorithm>

#include "Voices.h"

namespace dovrane {

namespace {

// What the acceptance of a box's prime opens: the next box, the sign after
// the prime and the label (by its number) with the quotient left over, each
// where it is shown; none when left out.
struct Acceptance {
    // Where the following box appears; left at (0, 0) in the last row of a layout.
    Point nextBox;
    // The sign's label number; 0 when no sign is shown.
    int sign = 0;
    Point signAt;
    // The label number showing the quotient left over; 0 when none is shown.
    int quotient = 0;
    Point quotientAt;
};

// The defaults leave out the sign and quotient, so a one-point row only opens the next box.
Acceptance Opens(Point nextBox, int sign = 0, Point signAt = {}, int quotient = 0, Point quotientAt = {}) {
    return {nextBox, sign, signAt, quotient, quotientAt};
}

// The first two numbers of levels 4 to 10 have three primes each.
const std::vector<Acceptance> kThreePrimeRows = {
    Opens({210, 203}, 1, {198, 132}, 17, {210, 128}),  // Edit1
    Opens({255, 203}, 2, {243, 207}),                  // Edit2
    Opens({300, 128}),                                 // Edit5
    Opens({345, 203}, 3, {333, 132}, 18, {345, 128}),  // Edit3
    Opens({390, 203}, 4, {378, 207}),                  // Edit4
};

// Takes rows by value so the shared kThreePrimeRows stays as it is while the copy grows.
std::vector<Acceptance> Then(std::vector<Acceptance> rows, const std::vector<Acceptance>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Per tree layout, one row per box in the order they are used.
const std::vector<Acceptance> kAcceptance[] = {
    /* A: 0-2 */
    {
        Opens({210, 128}, 1, {198, 132}),  // Edit1
        Opens({255, 128}),                 // Edit2
        Opens({300, 128}, 3, {288, 132}),  // Edit3
        Acceptance{},                      // Edit4
    },
    /* B: 3, 5 */
    {
        Opens({210, 128}, 1, {198, 132}),  // Edit1
        Opens({255, 128}),                 // Edit2
        Opens({300, 128}, 3, {288, 132}),  // Edit5
        Opens({345, 128}),                 // Edit3
        Opens({390, 128}, 4, {378, 132}),  // Edit4
        Acceptance{},                      // Edit6
    },
    /* C: 4, 6 */
    Then(kThreePrimeRows, {Acceptance{}}),  // Edit6
    /* D: 7-10 */
    Then(kThreePrimeRows,
         {
             Opens({435, 128}),                                 // Edit6
             Opens({480, 203}, 9, {468, 132}, 21, {480, 128}),  // Edit7
             Opens({525, 203}, 10, {513, 207}),                 // Edit8
             Acceptance{},                                      // Edit9
         }),
    /* E: 11-13 */
    {
        Opens({210, 203}, 1, {198, 132}, 17, {210, 128}),  // Edit1
        Opens({255, 278}, 2, {243, 207}, 23, {260, 203}),  // Edit2
        Opens({300, 278}, 3, {288, 282}),                  // Edit5
        Opens({345, 128}),                                 // Edit3
        Opens({390, 203}, 4, {378, 132}, 21, {390, 128}),  // Edit4
        Opens({435, 278}, 9, {423, 207}, 7, {440, 203}),   // Edit6
        Opens({480, 278}, 10, {468, 282}),                 // Edit7
        Acceptance{},                                      // Edit8
    },
    /* F: 14 */
    {
        Opens({210, 173}, 1, {198, 117}, 17, {210, 113}),  // Edit1
        Opens({255, 233}, 2, {243, 177}, 23, {260, 173}),  // Edit2
        Opens({300, 233}, 3, {288, 237}),                  // Edit5
        Opens({345, 113}),                                 // Edit3
        Opens({390, 173}, 4, {378, 117}, 21, {390, 113}),  // Edit4
        Opens({435, 233}, 9, {423, 177}, 7, {440, 173}),   // Edit6
        Opens({480, 293}, 10, {468, 237}, 8, {480, 233}),  // Edit7
        Opens({525, 353}, 13, {512, 297}, 9, {543, 293}),  // Edit8
        Opens({570, 353}, 14, {558, 357}),                 // Edit9
        Acceptance{},                                      // Edit10
    },
};

// Row place - 1 of the layout's table; the layout's enum value must follow the table's order, A to
// F.
const Acceptance& AcceptanceOf(int level, int place) {
    return kAcceptance[static_cast<int>(LevelInfoOf(level).layout)][static_cast<size_t>(place - 1)];
}

// The first box's design place.
constexpr int FirstBoxLeft = 165;
// Used when the level gives the first box no top of its own (edit1Top 0).
constexpr int EditTop = 128;

// Which factors the multiplication table offers for the p-th prime of a
// number of n primes.
enum class TableRule {
    NumberSlots,          // the number's first three slots
    LessFirstPick,        // the number's slots less the first equal to the first prime accepted
    TwoPrimesOfQuotient,  // the quotient is a product of two primes
    PreviousAndQuotient,  // the prime accepted before and the (prime) quotient
    SmallestAndNext,      // s and r of the six-prime number
    SmallestAndRest,      // s and the quotient divided by s
};
using R = TableRule;

// Any prime count other than 2, 3 or 4 gets the six-prime rules; the list is indexed by prime - 1.
const std::vector<TableRule>& RulesForNumberOf(int primes) {
    static const std::vector<TableRule> two = {R::NumberSlots, R::NumberSlots};
    static const std::vector<TableRule> three = {R::NumberSlots, R::LessFirstPick, R::LessFirstPick};
    static const std::vector<TableRule> four = {R::NumberSlots, R::LessFirstPick, R::TwoPrimesOfQuotient,
                                                R::PreviousAndQuotient};
    static const std::vector<TableRule> six = {R::NumberSlots,     R::SmallestAndNext, R::SmallestAndRest,
                                               R::SmallestAndRest, R::SmallestAndRest, R::PreviousAndQuotient};
    switch (primes) {
        case 2: return two;
        case 3: return three;
        case 4: return four;
        default: return six;
    }
}

// Trial division up to the square root, written d <= n / d so d * d cannot overflow. E.g. 35: 2, 3
// and 4 fail, 5 divides, so 5. A prime, and any n below 4, comes back as itself.
int SmallestPrimeFactor(int32_t n) {
    for (int32_t d = 2; d <= n / d; ++d)
        if (n % d == 0) return d;
    return n;
}

// The smallest of the values that divides q and differs from `other`; 0 when none does.
int SmallestDividing(const std::vector<int>& values, int32_t q, int other = 0) {
    // Values below 2, such as padding 1s, are skipped.
    int best = 0;
    for (int v : values)
        if (v >= 2 && q % v == 0 && v != other && (best == 0 || v < best)) best = v;
    return best;
}

// s of the six-prime number: the smallest of its primes that divides q.
int SmallestSlotDividing(const std::vector<int>& slots, int32_t q) {
    // When no slot divides q, falls back to q's own smallest prime factor.
    const int s = SmallestDividing(slots, q);
    return s ? s : SmallestPrimeFactor(q);
}

// Pads with 1 to three factors and drops any beyond the third: {3, 5} becomes {3, 5, 1}.
std::array<int, 3> Padded(std::vector<int> factors) {
    factors.resize(3, 1);
    return {factors[0], factors[1], factors[2]};
}

Saying StepTwoSaying(int level, Topic topic) {
    if (level <= 2) return {Voice("Step2_1.wav"), "Step2. Click the same (common) factors of both numbers."};
    if ((level == 9 || level == 10) && topic == Topic::Lcm)
        return {Voice("Step2_3.wav"),
                "Step2. 1) Click the same (common) factors of all numbers; 2) Click the same (common) factors of "
                "two numbers."};
    return {Voice("Step2_2.wav"), "Step2. Click the same (common) factors of all numbers."};
}

// The role of whichever box is used at a place, for walking back through a number's places.
BoxRole RoleAtPlace(int level, int place) { return RoleOf(level, BoxOrderOf(level)[static_cast<size_t>(place - 1)]); }

}  // namespace

// Layout A uses boxes 1 to 4 in turn; every other layout uses box 5 third, between boxes 2 and 3.
const std::vector<int>& BoxOrderOf(int level) {
    static const std::vector<int> twoPrimeNumbers = {1, 2, 3, 4};
    static const std::vector<int> others = {1, 2, 5, 3, 4, 6, 7, 8, 9, 10};
    return LevelInfoOf(level).layout == TreeLayout::A ? twoPrimeNumbers : others;
}

BoxRole RoleOf(int level, int box) {
    const std::vector<int>& order = BoxOrderOf(level);
    const auto at = std::find(order.begin(), order.end(), box);
    // A box missing from the order, or beyond the level's chip count, gets place 0.
    if (at == order.end()) return {};
    const int place = static_cast<int>(at - order.begin()) + 1;
    if (place > TreeChipCount(level)) return {};
    const int number = NumberOfChip(level, place);
    // Example: in the longer order box 5 is place 3; if its number's chips start at 1, it takes
    // that number's third prime.
    return {place, number, place - FirstChipOf(level, number) + 1};
}

Point BoxPlace(int level, int place) {
    // Box p stands where the acceptance of place p - 1 opened it, so both come from one table row.
    if (place > 1) return AcceptanceOf(level, place - 1).nextBox;
    const int top = LevelInfoOf(level).edit1Top;
    return {FirstBoxLeft, top ? top : EditTop};
}

// ChipCount holds the primes accepted so far, which is also the 0-based index of the next place:
// with 2 accepted, the longer order shows box 5.
int OpenBox(const TrainerState& state) {
    if (state.ExerciseState != StateFactorising || state.ChipCount >= TreeChipCount(state.Level)) return 0;
    return BoxOrderOf(state.Level)[state.ChipCount];
}

// v must be its own smallest prime factor and divide the quotient; 4 into 12 is refused, since its
// smallest prime factor is 2.
bool IsPrimeFactorOf(int32_t v, int32_t quotient) { return v >= 2 && quotient % v == 0 && SmallestPrimeFactor(v) == v; }

int32_t NumberOf(const TrainerState& state, const BoxRole& role) {
    return ProductOfSlots(state.Factors, SlotsOfNumber(state.Level, role.number));
}

// Divides out each nonzero slot below this prime: 60 with 2 and 2 typed leaves 15 for the third
// prime.
int32_t QuotientBefore(const TrainerState& state, const BoxRole& role) {
    int32_t q = NumberOf(state, role);
    for (int k = 1; k < role.prime; ++k)
        if (state.TypedValue[static_cast<size_t>(k)] != 0) q /= state.TypedValue[static_cast<size_t>(k)];
    return q;
}

// Walks back over the number's earlier places; the nearest one showing a quotient label gives the
// quotient after its prime, which is the quotient before the place that follows it.
int32_t ShownNumber(const TrainerState& state, const BoxRole& role) {
    for (int place = role.place - 1; place >= FirstChipOf(state.Level, role.number); --place)
        if (AcceptanceOf(state.Level, place).quotient)
            return QuotientBefore(state, RoleAtPlace(state.Level, place + 1));
    return NumberOf(state, role);
}

std::array<int, 3> TableFactorsFor(const TrainerState& state, const BoxRole& role) {
    std::vector<int> slots;
    for (int s : SlotsOfNumber(state.Level, role.number)) slots.push_back(state.Factors[static_cast<size_t>(s)]);
    const int32_t q = QuotientBefore(state, role);
    // The prime typed just before this one; only the rules for later primes use it.
    const int previous = state.TypedValue[static_cast<size_t>(std::max(0, role.prime - 1))];
    // The rule comes from the number's prime count, taken as its slot count, and from which prime
    // the box takes.
    switch (RulesForNumberOf(static_cast<int>(slots.size()))[static_cast<size_t>(role.prime - 1)]) {
        case R::NumberSlots: slots.resize(std::min<size_t>(slots.size(), 3)); return Padded(slots);
        case R::LessFirstPick: {
            // Only the first slot equal to the first accepted prime is removed, so repeats stay:
            // {2, 2, 5} with 2 first gives {2, 5, 1}.
            const auto first = std::find(slots.begin(), slots.end(), state.TypedValue[1]);
            if (first != slots.end()) slots.erase(first);
            return Padded(slots);
        }
        // E.g. q = 15 gives {3, 5, 1}.
        case R::TwoPrimesOfQuotient: return Padded({SmallestPrimeFactor(q), q / SmallestPrimeFactor(q)});
        case R::PreviousAndQuotient: return Padded({previous, q});
        case R::SmallestAndNext: {
            // Slots {2, 2, 3, 3, 5, 7} with 2 typed first: q = 630, s = 2, and 315's smallest slot
            // divisor other than 2 is 3, giving {2, 3, 1}; with no such slot, q / s is offered.
            const int s = SmallestSlotDividing(slots, q);
            const int r = SmallestDividing(slots, q / s, s);
            return Padded({s, r ? r : q / s});
        }
        case R::SmallestAndRest: {
            // Same slots with q = 315 give s = 3 and {3, 105, 1}.
            const int s = SmallestSlotDividing(slots, q);
            return Padded({s, q / s});
        }
    }
    return {1, 1, 1};
}

CorrectionStep CorrectionFor(const TrainerState& state, const BoxRole& role, int32_t v) {
    CorrectionStep step;
    step.shownNumber = ShownNumber(state, role);
    const cl::String number = cl::IntToStr(step.shownNumber);
    // A value outside the prime list keeps the default picker, the prime list, and gets no table
    // factors.
    if (!IsListedPrime(v)) {
        step.saying = {Voice("NotPrime.wav"), "Sorry, " + cl::IntToStr(v) + " is not a prime number." + "\r" +
                                                  "Please, choose the correct prime number from the following list."};
        return step;
    }
    step.picker = Correction::FromTable;
    const auto typedBefore = state.TypedValue.begin() + role.prime;
    // Searches slots 1 .. prime - 1, the primes already accepted for this number.
    if (std::find(state.TypedValue.begin() + 1, typedBefore, v) != typedBefore)
        step.saying = {Voice("ExistedFactor.wav"),
                       "Sorry, " + cl::IntToStr(v) +
                           " is already chosen. Please, choose the correct number from the multiplication table."};
    else
        step.saying = {Voice("NotFactor.wav"),
                       "Sorry, " + cl::IntToStr(v) + " is not a factor of " + number +
                           ". Please, choose the correct number from the multiplication table."};
    step.tableFactors = TableFactorsFor(state, role);
    return step;
}

Opening AcceptPrime(TrainerState& state, const BoxRole& role, int32_t v) {
    const int level = state.Level;
    const Acceptance& a = AcceptanceOf(level, role.place);
    Opening opening;
    // The level's last place opens no box; nextBox stays 0.
    if (role.place < TreeChipCount(level)) {
        opening.nextBox = BoxOrderOf(level)[static_cast<size_t>(role.place)];
        opening.nextBoxAt = a.nextBox;
    }
    opening.sign = a.sign;
    opening.signAt = a.signAt;
    opening.quotientLabel = a.quotient;
    // Taken before the slots may be cleared below, since QuotientBefore reads them: 15 before and
    // v = 3 leaves 5.
    opening.quotient = QuotientBefore(state, role) / v;
    opening.quotientAt = a.quotientAt;
    // The chip stands where the box was.
    const Point box = BoxPlace(level, role.place);
    // Set to the place rather than incremented, so it stays the count of accepted primes that
    // OpenBox reads.
    state.ChipCount = static_cast<uint8_t>(role.place);
    // The box's corner becomes grid cells: a box at (165, 128) gives Col 12 and Row 6, so the
    // chip's centre is at (180, 97).
    state.Chip(role.place) =
        FactorChip{static_cast<uint8_t>((box.x + 15) / 15), static_cast<uint8_t>((box.y - 38) / 15),
                   static_cast<uint8_t>(v), cl::clSilver, 0};
    // The next number's typing starts from cleared slots.
    if (role.place == LastChipOf(level, role.number)) std::fill(state.TypedValue.begin(), state.TypedValue.end(), 0);
    // Only the level's last chip ends Step 1.
    if (role.place == TreeChipCount(level)) {
        state.ExerciseState = StateChoosingCommon;
        opening.stepTwo = true;
        opening.stepTwoSaying = StepTwoSaying(level, state.Topic);
    }
    return opening;
}

}  // namespace dovrane
