/*
 * Works out which factor chips the answer still needs, and handles a chip dropped into the answer
 * row. WorkOutStillNeeded puts the answer's factors in slots indexed by tree chip and multiplies
 * them into the answer. It then clears one slot for each answer chip already placed.
 * DropIntoAnswerRow refreshes Factors and Answer from it and checks where the drag started and
 * where it ended. It then either refuses or explains an unneeded value, or adds a chip whose
 * colour ColourNewAnswerChip settles. FinishWhenComplete reports the end once every slot is zero
 * while the answer is being built.
 */
#include "AnswerBuilding.h"

#include <algorithm>

#include "CommonChoice.h"
#include "Voices.h"

namespace dovrane {

namespace {

// Gray means exactly clSilver; every other colour counts as coloured.
bool IsGray(const FactorChip& chip) { return chip.Color == cl::clSilver; }

// Only the chips of the given number's tree are searched, from its first chip to its last.
bool HasGrayChipOfValue(const TrainerState& state, int number, int value) {
    for (int n = FirstChipOf(state.Level, number); n <= LastChipOf(state.Level, number); ++n)
        if (IsGray(state.Chip(n)) && state.Chip(n).Value == value) return true;
    return false;
}

// Which factor chips the answer is made of, at the levels with numbers of
// three primes or more.
bool StaysInAnswer(const TrainerState& state, int n) {
    const FactorChip& chip = state.Chip(n);
    const int number = NumberOfChip(state.Level, n);
    // For GCF only the coloured chips of number 0 stay, so each common prime counts once; for LCM
    // all chips of number 0 stay, plus the gray chips of the other numbers.
    if (state.Topic == Topic::Gcf) return number == 0 && !IsGray(chip);
    if (number == 0) return true;
    if (!IsGray(chip)) return false;
    // At levels 9 and 10 a gray factor shared with an earlier number is there already.
    if (state.Level != 9 && state.Level != 10) return true;
    for (int earlier = 0; earlier < number; ++earlier)
        if (HasGrayChipOfValue(state, earlier, chip.Value)) return false;
    return true;
}

// Levels 0 to 2: one prime of the second number is the common one.
void KeepTwoPrimeAnswer(const TrainerState& state, FactorSlots& f) {
    const auto sharedWithFirst = [&](int n) {
        return state.Chip(n).Value == state.Chip(1).Value || state.Chip(n).Value == state.Chip(2).Value;
    };
    // Example: chips 2, 3 and 3, 5: chip 3 equals chip 2, so shared is 3. LCM clears slot 3,
    // leaving 2, 3, 5 (30); GCF keeps only slot 3, leaving 3.
    const int shared = sharedWithFirst(3) ? 3 : sharedWithFirst(4) ? 4 : 0;
    if (state.Topic == Topic::Lcm) {
        // With no shared prime (shared 0) nothing is cleared for LCM.
        if (shared) f[static_cast<size_t>(shared)] = 0;
        return;
    }
    for (int n = 1; n <= 4; ++n)
        if (n != shared) f[static_cast<size_t>(n)] = 0;
}

// Chips numbered after the tree chips are answer chips, so this counts those already placed.
int AnswerChipsPlaced(const TrainerState& state) { return state.ChipCount - TreeChipCount(state.Level); }

bool InAnswerBand(int level, int row) { return row >= AnswerBandFirstRow(level) && row <= AnswerBandLastRow(level); }

// Chips picked up from the answer row itself are not dragged again, except
// beyond the ignored columns of the lower levels.
bool PickedInIgnoredArea(int level, int col, int row) {
    if (!InAnswerBand(level, row)) return false;
    const int lastIgnored = ShapeOf(LevelInfoOf(level).layout).lastIgnoredColumn;
    // With lastIgnoredColumn 0 the whole answer band is ignored; otherwise only columns 8 through
    // lastIgnoredColumn are.
    return lastIgnored == 0 || (col >= 8 && col <= lastIgnored);
}

bool IsNeeded(const TrainerState& state, int value) {
    // Slot 0 is skipped, and 0 is never needed because cleared slots hold 0.
    return value != 0 && std::find(state.Factors.begin() + 1, state.Factors.end(), value) != state.Factors.end();
}

// Only answer chips placed before newChip are looked at; a value of 0 matches any value.
bool EarlierAnswerChipHas(const TrainerState& state, int newChip, cl::TColor color, int value = 0) {
    for (int j = TreeChipCount(state.Level) + 1; j < newChip; ++j)
        if (state.Chip(j).Color == color && (value == 0 || state.Chip(j).Value == value)) return true;
    return false;
}

bool FactorChipHas(const TrainerState& state, int value, cl::TColor color) {
    for (int n = 1; n <= TreeChipCount(state.Level); ++n)
        if (state.Chip(n).Value == value && state.Chip(n).Color == color) return true;
    return false;
}

// The first copy of each common colour keeps it, later copies are gray;
// where a value is marked in two or three colours, a gray copy takes a
// colour that the row does not hold yet for that value.
void ColourNewAnswerChip(TrainerState& state, int n, const FactorChip& source) {
    const int level = state.Level;
    FactorChip& chip = state.Chip(n);
    const auto grayWhenRowHasColour = [&] {
        if (EarlierAnswerChipHas(state, n, chip.Color)) chip.Color = cl::clSilver;
    };
    // First, a colour the row already holds turns the new chip gray.
    grayWhenRowHasColour();
    static constexpr int kTwoColourLevels[] = {4, 6, 7, 8, 9, 10, 12};
    // At these levels a gray chip from a red or lime source takes the other of the two when a tree
    // chip of its value has it, and turns gray again if the row already holds that colour.
    if (std::find(std::begin(kTwoColourLevels), std::end(kTwoColourLevels), level) != std::end(kTwoColourLevels)) {
        const bool redOrLime = source.Color == cl::clRed || source.Color == cl::clLime;
        const cl::TColor other = source.Color == cl::clRed ? cl::clLime : cl::clRed;
        if (IsGray(chip) && redOrLime && FactorChipHas(state, chip.Value, other)) {
            chip.Color = other;
            grayWhenRowHasColour();
        }
    }
    // At levels 13 and 14 a gray chip takes the first of red, lime and aqua that a tree chip of
    // its value has and that no earlier answer chip of its value has yet.
    if ((level == 13 || level == 14) && IsGray(chip)) {
        for (cl::TColor colour : {cl::clRed, cl::clLime, cl::clAqua})
            if (FactorChipHas(state, chip.Value, colour) && !EarlierAnswerChipHas(state, n, colour, chip.Value)) {
                chip.Color = colour;
                break;
            }
    }
}

Saying NotCommonFactor(TrainerState& state) {
    // Every refusal resets NoMistakes.
    state.NoMistakes = 0;
    return {Voice("NotCommonFactor.wav"), "This is not a common factor."};
}

// How many of p, p^2, .. p^most divide n (0 where there is no number).
int TimesDividing(int32_t n, int p, int most) {
    // Example: n 12, p 2, most 4: the powers are 2, 4, 8 and 16, of which 2 and 4 divide 12,
    // giving 2. The power is a long long so that p to the most does not overflow an int.
    if (n == 0) return 0;
    int times = 0;
    long long power = 1;
    for (int k = 1; k <= most; ++k) {
        power *= p;
        if (n % power == 0) ++times;
    }
    return times;
}

// A number that is absent reads as 0, which TimesDividing counts as having no factor.
int32_t NumberOrNone(const TrainerState& state, size_t i) { return i < state.Numbers.size() ? state.Numbers[i] : 0; }

Saying RefuseOrExplain(TrainerState& state, const FactorChip& source) {
    if (state.Topic == Topic::Lcm)
        return ExplainLcmCount(state, state.Answer, source.Value, NumberOrNone(state, 0), NumberOrNone(state, 1),
                               NumberOrNone(state, 2));
    static constexpr int kOneCommonPrime[] = {0, 1, 2, 3, 5};
    const bool oneCommonPrime =
        std::find(std::begin(kOneCommonPrime), std::end(kOneCommonPrime), state.Level) != std::end(kOneCommonPrime);
    // At levels 0, 1, 2, 3 and 5, or for a gray source, the refusal is a plain "not a common
    // factor"; otherwise the count in the GCF is explained.
    if (oneCommonPrime || IsGray(source)) return NotCommonFactor(state);
    return ExplainGcfCount(state, state.Answer, source.Value);
}

}  // namespace

StillNeeded WorkOutStillNeeded(const TrainerState& state) {
    StillNeeded need;
    FactorSlots& f = need.slots;
    const int trees = TreeChipCount(state.Level);
    // Layout A takes its slots from the first four chips only.
    if (LevelInfoOf(state.Level).layout == TreeLayout::A) {
        for (int n = 1; n <= 4; ++n) f[static_cast<size_t>(n)] = state.Chip(n).Value;
        KeepTwoPrimeAnswer(state, f);
    } else {
        for (int n = 1; n <= trees; ++n)
            if (StaysInAnswer(state, n)) f[static_cast<size_t>(n)] = state.Chip(n).Value;
    }
    // Example: slots 2, 3 and 5 give an answer of 30; empty slots are skipped.
    need.answer = 1;
    for (size_t s = 1; s < f.size(); ++s)
        if (f[s]) need.answer *= f[s];
    // Each answer chip clears the first slot of its value, so repeated primes need one chip each:
    // slots 2, 2, 3 with one 2 placed become 0, 2, 3.
    for (int j = trees + 1; j <= state.ChipCount; ++j) {
        const auto slot = std::find(f.begin() + 1, f.end(), state.Chip(j).Value);
        if (slot != f.end()) *slot = 0;
    }
    return need;
}

Saying ExplainLcmCount(TrainerState& state, int answer, int p, int32_t first, int32_t second, int32_t third) {
    static const char* const kTimes[] = {"",
                                         "",
                                         " goes into LCM only two times. ",
                                         " goes into LCM only three times. ",
                                         " goes into LCM only four times. ",
                                         " goes into LCM only five times. ",
                                         " goes into LCM only six times. "};
    static const char* const kVoices[] = {"",
                                          Voice("OnlyLCM1.wav"),
                                          Voice("OnlyLCM2.wav"),
                                          Voice("OnlyLCM3.wav"),
                                          Voice("OnlyLCM4.wav"),
                                          Voice("OnlyLCM5.wav"),
                                          Voice("OnlyLCM6.wav")};
    // Example: LCM 72, p 2, numbers 8 and 12: the total is 3, the first number gives 3 and the
    // second 2, so common is 2 and gray is 1.
    const int total = TimesDividing(answer, p, 6);
    int common = std::min(TimesDividing(first, p, 4), TimesDividing(second, p, 6));
    const int inThird = TimesDividing(third, p, 4);  // 0 also where there is no third number
    // A third number lowers common only when p divides it.
    if (inThird != 0 && inThird < common) common = inThird;
    const int gray = total - common;
    Saying saying;
    // A total of 0, or one above 6, leaves the saying empty.
    if (total == 1) {
        saying = {kVoices[1], "The common factor " + cl::IntToStr(p) + " goes into LCM only one time."};
    } else if (total >= 2 && total <= 6) {
        saying = {kVoices[total], "The factor " + cl::IntToStr(p) + kTimes[total] + cl::IntToStr(common) +
                                      " time(s) as a common (color) factor of all numbers and " + cl::IntToStr(gray) +
                                      " time(s) as a gray factor."};
    }
    state.NoMistakes = 0;
    state.ShowLinks = 1;
    // Each explanation also turns on the links, and the gray links too at levels 9 and 10.
    if (state.Level == 9 || state.Level == 10) state.ShowGrayLinks = 1;
    return saying;
}

Saying ExplainGcfCount(TrainerState& state, int answer, int p) {
    // Only p and p squared are counted; a count of 0 leaves the saying empty.
    const int times = TimesDividing(answer, p, 2);
    Saying saying;
    if (times == 1)
        saying = {Voice("OnlyGCF1.wav"), "The common factor " + cl::IntToStr(p) + " goes into GCF only one time."};
    else if (times == 2)
        saying = {Voice("OnlyGCF2.wav"), "The common factor " + cl::IntToStr(p) + " goes into GCF only two times."};
    state.NoMistakes = 0;
    state.ShowLinks = 1;
    return saying;
}

Saying DropIntoAnswerRow(TrainerState& state, int x, int y) {
    const int level = state.Level;
    // Factors and Answer are refreshed first, so any explanation uses the current answer.
    const StillNeeded need = WorkOutStillNeeded(state);
    state.Factors = need.slots;
    state.Answer = need.answer;

    const int pickedCol = GridColumn(state.DragOriginX), pickedRow = GridRow(state.DragOriginY);
    // A pick from the ignored area is dropped silently, with an empty saying.
    if (PickedInIgnoredArea(level, pickedCol, pickedRow)) return {};
    const int source = ChipAt(state, pickedCol, pickedRow, 1);
    const int col = GridColumn(x), row = GridRow(y);
    // Answer chips stand three columns apart from column 16: with two placed, nextPlace is 22 and
    // columns 21 to 23 are accepted.
    const int nextPlace = 16 + 3 * AnswerChipsPlaced(state);
    if (!source || !state.DragActive || ChipAt(state, col, row, 2) || col < nextPlace - 1 || col > nextPlace + 1 ||
        !InAnswerBand(level, row))
        return {};

    const FactorChip sourceChip = state.Chip(source);
    // An unneeded value adds no chip.
    if (!IsNeeded(state, sourceChip.Value)) return RefuseOrExplain(state, sourceChip);
    ++state.ChipCount;
    // The column snaps to 3 * (col / 3) + 1, so 21, 22 and 23 all give 22.
    state.Chip(state.ChipCount) =
        FactorChip{static_cast<uint8_t>(3 * (col / 3) + 1), static_cast<uint8_t>(AnswerChipRow(level)),
                   sourceChip.Value, sourceChip.Color, 0};
    ColourNewAnswerChip(state, state.ChipCount, sourceChip);
    // Recomputing the slots lets the new chip clear its slot; Answer stays as it was.
    state.Factors = WorkOutStillNeeded(state).slots;
    return {};
}

Finish FinishWhenComplete(const TrainerState& state) {
    Finish finish;
    if (state.ExerciseState != StateBuildingAnswer) return finish;
    // The exercise is finished only while the answer is being built and once slots 1 onward are
    // all zero.
    if (std::any_of(state.Factors.begin() + 1, state.Factors.end(), [](uint8_t f) { return f != 0; })) return finish;
    finish.finished = true;
    // Example: three answer factors put the answer at 230 + 135 = 365.
    finish.answerLeft = 230 + 45 * AnswerFactorCount(state.Level, state.Topic);
    if (state.Topic == Topic::Lcm)
        finish.congratulation = {Voice("FoundLCM.wav"),
                                 "Congratulations! You have found the Least Common Multiple! "
                                 "Now You may return to the game."};
    else
        finish.congratulation = {Voice("FoundGCF.wav"),
                                 "Congratulations! You have found the Greatest Common Factor! "
                                 "Now You may return to the game."};
    return finish;
}

}  // namespace dovrane
