#include "Step1.h"

#include <algorithm>

#include "Hints.h"
#include "Prime.h"
#include "Table.h"
#include "TypedNumber.h"
#include "Voices.h"

namespace dovrane {

namespace {

struct Point {
    int x = 0, y = 0;
};

// What the acceptance of a box's prime opens: the next box, the sign after
// the prime and the label with the quotient left over (each where it is
// shown; none when left out).
struct Acceptance {
    Point nextBox;
    int sign = 0;
    Point signAt;
    cl::TLabel* TForm1::*quotient = nullptr;
    Point quotientAt;
};

Acceptance Opens(Point nextBox, int sign = 0, Point signAt = {}, cl::TLabel* TForm1::*quotient = nullptr,
                 Point quotientAt = {}) {
    return {nextBox, sign, signAt, quotient, quotientAt};
}

// The first two numbers of levels 4 to 10 have three primes each.
const std::vector<Acceptance> kThreePrimeRows = {
    Opens({210, 203}, 1, {198, 132}, &TForm1::Label17, {210, 128}),  // Edit1
    Opens({255, 203}, 2, {243, 207}),                                // Edit2
    Opens({300, 128}),                                               // Edit5
    Opens({345, 203}, 3, {333, 132}, &TForm1::Label18, {345, 128}),  // Edit3
    Opens({390, 203}, 4, {378, 207}),                                // Edit4
};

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
             Opens({435, 128}),                                               // Edit6
             Opens({480, 203}, 9, {468, 132}, &TForm1::Label21, {480, 128}),  // Edit7
             Opens({525, 203}, 10, {513, 207}),                               // Edit8
             Acceptance{},                                                    // Edit9
         }),
    /* E: 11-13 */
    {
        Opens({210, 203}, 1, {198, 132}, &TForm1::Label17, {210, 128}),  // Edit1
        Opens({255, 278}, 2, {243, 207}, &TForm1::Label23, {260, 203}),  // Edit2
        Opens({300, 278}, 3, {288, 282}),                                // Edit5
        Opens({345, 128}),                                               // Edit3
        Opens({390, 203}, 4, {378, 132}, &TForm1::Label21, {390, 128}),  // Edit4
        Opens({435, 278}, 9, {423, 207}, &TForm1::Label7, {440, 203}),   // Edit6
        Opens({480, 278}, 10, {468, 282}),                               // Edit7
        Acceptance{},                                                    // Edit8
    },
    /* F: 14 */
    {
        Opens({210, 173}, 1, {198, 117}, &TForm1::Label17, {210, 113}),  // Edit1
        Opens({255, 233}, 2, {243, 177}, &TForm1::Label23, {260, 173}),  // Edit2
        Opens({300, 233}, 3, {288, 237}),                                // Edit5
        Opens({345, 113}),                                               // Edit3
        Opens({390, 173}, 4, {378, 117}, &TForm1::Label21, {390, 113}),  // Edit4
        Opens({435, 233}, 9, {423, 177}, &TForm1::Label7, {440, 173}),   // Edit6
        Opens({480, 293}, 10, {468, 237}, &TForm1::Label8, {480, 233}),  // Edit7
        Opens({525, 353}, 13, {512, 297}, &TForm1::Label9, {543, 293}),  // Edit8
        Opens({570, 353}, 14, {558, 357}),                               // Edit9
        Acceptance{},                                                    // Edit10
    },
};

const Acceptance& AcceptanceOf(int level, int place) {
    return kAcceptance[static_cast<int>(LevelInfoOf(level).layout)][static_cast<size_t>(place - 1)];
}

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

int SmallestPrimeFactor(int32_t n) {
    for (int32_t d = 2; d <= n / d; ++d)
        if (n % d == 0) return d;
    return n;
}

// The smallest of the values that divides q and differs from `other`; 0 when none does.
int SmallestDividing(const std::vector<int>& values, int32_t q, int other = 0) {
    int best = 0;
    for (int v : values)
        if (v >= 2 && q % v == 0 && v != other && (best == 0 || v < best)) best = v;
    return best;
}

// s of the six-prime number: the smallest of its primes that divides q.
int SmallestSlotDividing(const std::vector<int>& slots, int32_t q) {
    const int s = SmallestDividing(slots, q);
    return s ? s : SmallestPrimeFactor(q);
}

std::array<int, 3> Padded(std::vector<int> factors) {
    factors.resize(3, 1);
    return {factors[0], factors[1], factors[2]};
}

struct StepTwoOpening {
    const char* caption;
    const char* voice;
};

StepTwoOpening StepTwoOpeningOf(int level) {
    if (level <= 2) return {"Step2. Click the same (common) factors of both numbers.", Voice("Step2_1.wav")};
    if ((level == 9 || level == 10) && CurrentTopic() == Topic::Lcm)
        return {"Step2. 1) Click the same (common) factors of all numbers; 2) Click the same (common) factors of "
                "two numbers.",
                Voice("Step2_3.wav")};
    return {"Step2. Click the same (common) factors of all numbers.", Voice("Step2_2.wav")};
}

int32_t ExplainAndCorrect(TForm1& form, const BoxRole& role, int32_t v) {
    const cl::String number = NamedLabel(form, Level, role)->Caption();
    if (!IsListedPrime(v)) {
        PlaySoundFile(Voice("NotPrime.wav"));
        PickFromPrimeList("Sorry, " + cl::IntToStr(v) + " is not a prime number." + "\r" +
                          "Please, choose the correct prime number from the following list.");
        return common::TablePick;
    }
    const bool alreadyChosen = std::find(TypedValue.begin() + 1, TypedValue.begin() + role.prime, v) !=
                               TypedValue.begin() + role.prime;
    cl::String message;
    if (alreadyChosen) {
        PlaySoundFile(Voice("ExistedFactor.wav"));
        message = "Sorry, " + cl::IntToStr(v) +
                  " is already chosen. Please, choose the correct number from the multiplication table.";
    } else {
        PlaySoundFile(Voice("NotFactor.wav"));
        message = "Sorry, " + cl::IntToStr(v) + " is not a factor of " + number +
                  ". Please, choose the correct number from the multiplication table.";
    }
    const std::array<int, 3> factors = TableFactorsFor(Level, role);
    PickFromMultiplicationTable(static_cast<uint8_t>(factors[0]), static_cast<uint8_t>(factors[1]),
                                static_cast<uint8_t>(factors[2]), number, message);
    return common::TablePick;
}

void ShowAt(cl::TControl* control, Point at) {
    control->SetLeft(at.x);
    control->SetTop(at.y);
    control->Show();
}

// The next box, the sign after the prime and the quotient left over appear;
// the accepted box goes.
void OpenWhatFollows(TForm1& form, int box, const BoxRole& role, int32_t quotientLeft) {
    const Acceptance& a = AcceptanceOf(Level, role.place);
    if (role.place < TreeChipCount(Level)) {
        cl::TEdit* next = form.Edit(BoxOrderOf(Level)[static_cast<size_t>(role.place)]);
        ShowAt(next, a.nextBox);
        next->SetFocus();
    }
    if (a.sign) ShowAt(form.X(a.sign), a.signAt);
    if (a.quotient) {
        cl::TLabel* label = form.*a.quotient;
        label->SetCaption(cl::IntToStr(quotientLeft));
        ShowAt(label, a.quotientAt);
    }
    form.Edit(box)->Hide();
}

void OpenStepTwo(TForm1& form) {
    ExerciseState = StateChoosingCommon;
    const StepTwoOpening opening = StepTwoOpeningOf(Level);
    form.Label11->SetCaption(opening.caption);
    PlaySoundFile(opening.voice);
    form.Label11->Show();
}

void Accept(TForm1& form, int box, const BoxRole& role, int32_t v, int32_t quotient) {
    OpenWhatFollows(form, box, role, quotient / v);
    // The chip stands where the box was.
    const cl::TEdit* accepted = form.Edit(box);
    ChipCount = static_cast<uint8_t>(role.place);
    Chips[static_cast<size_t>(role.place)] =
        FactorChip{static_cast<uint8_t>((accepted->Left() + 15) / 15),
                   static_cast<uint8_t>((accepted->Top() - 38) / 15), static_cast<uint8_t>(v), cl::clSilver, 0};
    // The next number's typing starts from cleared slots.
    if (role.place == LastChipOf(Level, role.number)) std::fill(TypedValue.begin(), TypedValue.end(), 0);
    if (role.place == TreeChipCount(Level)) OpenStepTwo(form);
    form.PaintBox1->Repaint();
}

}  // namespace

const std::vector<int>& BoxOrderOf(int level) {
    static const std::vector<int> twoPrimeNumbers = {1, 2, 3, 4};
    static const std::vector<int> others = {1, 2, 5, 3, 4, 6, 7, 8, 9, 10};
    return LevelInfoOf(level).layout == TreeLayout::A ? twoPrimeNumbers : others;
}

BoxRole RoleOf(int level, int box) {
    const std::vector<int>& order = BoxOrderOf(level);
    const auto at = std::find(order.begin(), order.end(), box);
    if (at == order.end()) return {};
    const int place = static_cast<int>(at - order.begin()) + 1;
    if (place > TreeChipCount(level)) return {};
    const int number = NumberOfChip(level, place);
    return {place, number, place - FirstChipOf(level, number) + 1};
}

bool IsPrimeFactorOf(int32_t v, int32_t quotient) {
    return v >= 2 && quotient % v == 0 && SmallestPrimeFactor(v) == v;
}

int32_t NumberOf(int level, const BoxRole& role) { return ProductOfSlots(Factors, SlotsOfNumber(level, role.number)); }

int32_t QuotientBefore(int level, const BoxRole& role) {
    int32_t q = NumberOf(level, role);
    for (int k = 1; k < role.prime; ++k)
        if (TypedValue[static_cast<size_t>(k)] != 0) q /= TypedValue[static_cast<size_t>(k)];
    return q;
}

std::array<int, 3> TableFactorsFor(int level, const BoxRole& role) {
    std::vector<int> slots;
    for (int s : SlotsOfNumber(level, role.number)) slots.push_back(Factors[static_cast<size_t>(s)]);
    const int32_t q = QuotientBefore(level, role);
    const int previous = TypedValue[static_cast<size_t>(std::max(0, role.prime - 1))];
    switch (RulesForNumberOf(static_cast<int>(slots.size()))[static_cast<size_t>(role.prime - 1)]) {
        case R::NumberSlots:
            slots.resize(std::min<size_t>(slots.size(), 3));
            return Padded(slots);
        case R::LessFirstPick: {
            const auto first = std::find(slots.begin(), slots.end(), TypedValue[1]);
            if (first != slots.end()) slots.erase(first);
            return Padded(slots);
        }
        case R::TwoPrimesOfQuotient: return Padded({SmallestPrimeFactor(q), q / SmallestPrimeFactor(q)});
        case R::PreviousAndQuotient: return Padded({previous, q});
        case R::SmallestAndNext: {
            const int s = SmallestSlotDividing(slots, q);
            const int r = SmallestDividing(slots, q / s, s);
            return Padded({s, r ? r : q / s});
        }
        case R::SmallestAndRest: {
            const int s = SmallestSlotDividing(slots, q);
            return Padded({s, q / s});
        }
    }
    return {1, 1, 1};
}

cl::TLabel* NamedLabel(TForm1& form, int level, const BoxRole& role) {
    for (int place = role.place - 1; place >= FirstChipOf(level, role.number); --place)
        if (const Acceptance& a = AcceptanceOf(level, place); a.quotient) return form.*a.quotient;
    cl::TLabel* numbers[] = {form.Label3, form.Label4, form.Label15};
    return numbers[role.number];
}

void EntryChanged(TForm1& form, int box) {
    const BoxRole role = RoleOf(Level, box);
    if (!role.place) return;
    const cl::NumberConversion typed = common::ConvertTypedNumber(form.Edit(box)->Text(), PlaySoundFile);
    TypedValue[static_cast<size_t>(role.prime)] = typed.Value;
}

// The handler keeps control until the prime is accepted: every picker is
// modal inside it.
void EntryKeyPress(TForm1& form, int box, char& key) {
    if (box == 1 || box == 7) common::Form4->Hide();
    if (key != '\r') return;
    const BoxRole role = RoleOf(Level, box);
    if (!role.place) return;
    const int32_t quotient = QuotientBefore(Level, role);
    int32_t& v = TypedValue[static_cast<size_t>(role.prime)];
    while (!IsPrimeFactorOf(v, quotient)) v = ExplainAndCorrect(form, role, v);
    Accept(form, box, role, v, quotient);
}

}  // namespace dovrane
