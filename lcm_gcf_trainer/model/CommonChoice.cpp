/*
 * Decides Step 2's marks and handles the pointer on the chip surface. A press picks the chip under
 * the pointer on the 15-pixel grid and records its centre as the drag origin, and each move
 * reports the old and new outline bounds. A release finds the chip again from that origin and
 * gives it the first mark its number still lacks whose slot holds its value. Marks are counted
 * over all chips after each one is given, and reaching the level's need starts Step 3. EndDrag
 * resets the origin after a release.
 */
#include "CommonChoice.h"

#include <cmath>
#include <cstdlib>

#include "Voices.h"

namespace dovrane {

namespace {

// How many of the slots F1, F2, F3 all the numbers of a level share.
constexpr int kSharedSlots[LevelCount] = {1, 1, 1, 1, 2, 1, 2, 2, 2, 1, 1, 1, 2, 3, 3};
// Mark i (0-based) of an ordinary level pairs slot i + 1 with colour i; the largest count in
// kSharedSlots is three, one for each colour.
constexpr cl::TColor kCommonColours[] = {cl::clRed, cl::clLime, cl::clAqua};

// Levels 9 and 10 for the LCM: besides F1, each pair of numbers shares one
// slot (F2 the first two, F3 the first and third, F6 the last two), marked
// with a hatch on gray.
const Mark kAllShare = {1, cl::clRed, 0};
const Mark kFirstTwo = {2, cl::clSilver, HatchBDiagonal};
const Mark kFirstAndThird = {3, cl::clSilver, HatchFDiagonal};
const Mark kLastTwo = {6, cl::clSilver, HatchDiagCross};
// Indexed by the 0-based number: each list holds F1 and the two pair hatches that number takes
// part in.
const std::vector<Mark> kPairMarks[] = {
    {kAllShare, kFirstTwo, kFirstAndThird},
    {kAllShare, kFirstTwo, kLastTwo},
    {kAllShare, kFirstAndThird, kLastTwo},
};

bool MarksPairs(int level, Topic topic) { return (level == 9 || level == 10) && topic == Topic::Lcm; }

// Every distinct mark of the level.
std::vector<Mark> AllMarks(int level, Topic topic) {
    // Each of the four marks once, so MarksGiven counts a chip once per mark it carries.
    if (MarksPairs(level, topic)) return {kAllShare, kFirstTwo, kFirstAndThird, kLastTwo};
    // Outside the pair levels every number tries the same marks, so number 0 stands for all.
    return MarksFor(level, topic, 0);
}

// Checks by colour or hatch, as CarriesMark does, not by value.
bool NumberCarries(const TrainerState& state, int number, const Mark& mark) {
    for (int n = FirstChipOf(state.Level, number); n <= LastChipOf(state.Level, number); ++n)
        if (CarriesMark(state.Chip(n), mark)) return true;
    return false;
}

// A hatch sets only the pattern and leaves the chip gray, so IsCommonColour stays false for it.
void Give(FactorChip& chip, const Mark& mark) {
    if (mark.pattern)
        chip.Pattern = mark.pattern;
    else
        chip.Color = mark.color;
}

// Gives the first mark whose slot holds the chip's value and that no chip of the number carries
// yet. Example: with F1 and F2 both 3, a number's first 3 gets red, its second lime. False when
// every fitting mark is taken.
bool GiveFirstFittingMark(TrainerState& state, FactorChip& chip, int number) {
    for (const Mark& mark : MarksFor(state.Level, state.Topic, number)) {
        if (chip.Value != state.Factors[static_cast<size_t>(mark.slot)] || NumberCarries(state, number, mark)) continue;
        Give(chip, mark);
        return true;
    }
    return false;
}

void BeginStepThree(TrainerState& state, CommonChoice& choice) {
    state.ExerciseState = StateBuildingAnswer;
    choice.stepThree = true;
    if (state.Topic == Topic::Gcf) {
        choice.stepThreeSaying = {Voice("Step3_1.wav"),
                                  "Step3. To create Greatest Common Factor (GCF):\rDrag down (press and hold left "
                                  "mouse button) common (color) factor(s)."};
        choice.answerCaption = "GCF =";
        return;
    }
    if (NumberCount(state.Level) == 3)
        choice.stepThreeSaying = {Voice("Step3_3.wav"),
                                  "Step3. To create Least Common Multiple (LCM):\ra) drag down (press and hold left "
                                  "mouse button) all factors of the first number\rb) drag down gray factors of the "
                                  "2nd and 3rd numbers"};
    else
        choice.stepThreeSaying = {Voice("Step3_2.wav"),
                                  "Step3. To create Least Common Multiple (LCM):\ra) drag down (press and hold left "
                                  "mouse button) all factors of the first number\rb) drag down gray factors of the "
                                  "second number"};
    choice.answerCaption = "LCM =";
}

}  // namespace

// Rounds to the nearest cell: x = 172 gives 11.47, column 11; x = 173 gives 11.53, column 12. A
// centre at 15 * Col maps back to Col, and y = 15 * Row + 7 maps back to Row.
int GridColumn(int x) { return static_cast<int>(std::lround(x / 15.0)); }
int GridRow(int y) { return static_cast<int>(std::lround(y / 15.0)); }

// Every counted chip is scanned and the last hit kept, so among overlapping chips the highest
// number wins.
int ChipAt(const TrainerState& state, int col, int row, int rowTolerance) {
    int hit = 0;
    for (int n = 1; n <= state.ChipCount; ++n) {
        const FactorChip& chip = state.Chip(n);
        if (std::abs(chip.Col - col) <= 1 && std::abs(chip.Row - row) <= rowTolerance) hit = n;
    }
    return hit;
}

std::vector<Mark> MarksFor(int level, Topic topic, int number) {
    if (MarksPairs(level, topic)) return kPairMarks[number];
    std::vector<Mark> marks;
    // The GCF at levels 9 and 10 uses one mark whatever kSharedSlots holds.
    const int shared = topic == Topic::Gcf && (level == 9 || level == 10) ? 1 : kSharedSlots[level];
    for (int i = 0; i < shared; ++i) marks.push_back({i + 1, kCommonColours[i], 0});
    return marks;
}

bool CarriesMark(const FactorChip& chip, const Mark& mark) {
    return mark.pattern ? chip.Pattern == mark.pattern : chip.Color == mark.color;
}

bool IsCommonValue(const TrainerState& state, int value) {
    // No value is refused at the pair levels; GiveFirstFittingMark decides instead.
    if (MarksPairs(state.Level, state.Topic)) return true;
    for (const Mark& mark : MarksFor(state.Level, state.Topic, 0))
        if (state.Factors[static_cast<size_t>(mark.slot)] == value) return true;
    return false;
}

// Counts chip and mark pairs: a chip counts when its value equals the mark's slot and it carries
// the mark.
int MarksGiven(const TrainerState& state) {
    int given = 0;
    for (const Mark& mark : AllMarks(state.Level, state.Topic))
        for (int n = 1; n <= state.ChipCount; ++n) {
            const FactorChip& chip = state.Chip(n);
            if (chip.Value == state.Factors[static_cast<size_t>(mark.slot)] && CarriesMark(chip, mark)) ++given;
        }
    return given;
}

int MarksNeeded(int level, Topic topic) {
    // Three numbers with three marks each: 3 × 3 = 9.
    if (MarksPairs(level, topic)) return 9;
    // One mark per shared slot in each number, e.g. two shared slots and two numbers need 4.
    return static_cast<int>(MarksFor(level, topic, 0).size()) * NumberCount(level);
}

bool IsCommonColour(cl::TColor color) { return color == cl::clRed || color == cl::clLime || color == cl::clAqua; }

void PressOnSurface(TrainerState& state, bool leftButton, bool rightButton, int x, int y) {
    if (rightButton) state.RightButtonDown = 1;
    if (leftButton) state.DragActive = 1;
    // A second button while the first is held clears both flags; the origin below is still set.
    if (state.RightButtonDown && state.DragActive) state.RightButtonDown = state.DragActive = 0;
    const int hit = ChipAt(state, GridColumn(x), GridRow(y), 1);
    if (!hit) {
        state.DragActive = 0;
        return;
    }
    const FactorChip& chip = state.Chip(hit);
    // Both the origin and the current point start at the chip's centre.
    state.DragOriginX = state.DragX = 15 * chip.Col;
    state.DragOriginY = state.DragY = 15 * chip.Row + 7;
}

OutlineMove MoveOutline(TrainerState& state, int x, int y) {
    OutlineMove move;
    if (!state.DragActive) return move;
    // The ellipse is 30 pixels wide and 45 tall, 22 above and 23 below the point; the old one
    // comes from the last DragX and DragY.
    move = {true,  state.DragX - 15, state.DragY - 22, state.DragX + 15, state.DragY + 23, x - 15, y - 22, x + 15,
            y + 23};
    state.DragX = x;
    state.DragY = y;
    return move;
}

// Refusals here are no mistakes: NoMistakes stays as it is.
CommonChoice ChooseCommonFactor(TrainerState& state, int x, int y) {
    CommonChoice choice;
    // The chip is found from the press origin, not the release point; after EndDrag the origin is
    // NoPoint and nothing is found.
    const int n = ChipAt(state, GridColumn(state.DragOriginX), GridRow(state.DragOriginY), 1);
    if (!n) return choice;
    FactorChip& chip = state.Chip(n);
    // A release more than one column or two rows from the chip, or after a cancelled drag, is
    // ignored with nothing said.
    if (std::abs(chip.Col - GridColumn(x)) > 1 || std::abs(chip.Row - GridRow(y)) > 2 || !state.DragActive)
        return choice;
    if (!IsCommonValue(state, chip.Value)) {
        choice.refusal = {Voice("NotCommonFactor.wav"), "This is not a common factor."};
        return choice;
    }
    if (IsCommonColour(chip.Color)) {
        choice.refusal = {Voice("ChooseFactor.wav"), "You have already choose this factor!"};
        return choice;
    }
    if (!GiveFirstFittingMark(state, chip, NumberOfChip(state.Level, n))) {
        choice.refusal = {Voice("ChooseFactor1.wav"), "You have already choose the factor from this number!"};
        return choice;
    }
    // Checked after each mark, so the last one starts Step 3 in the same release.
    if (MarksGiven(state) == MarksNeeded(state.Level, state.Topic)) BeginStepThree(state, choice);
    return choice;
}

void EndDrag(TrainerState& state) {
    state.RightButtonDown = 0;
    state.DragActive = 0;
    state.DragOriginX = state.DragOriginY = NoPoint;
}

}  // namespace dovrane
