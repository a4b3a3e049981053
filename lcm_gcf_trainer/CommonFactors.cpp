#include "CommonFactors.h"

#include <cmath>
#include <cstdlib>

#include "AnswerRow.h"
#include "Voices.h"

namespace dovrane {

namespace {

// How many of the slots F1, F2, F3 all the numbers of a level share.
constexpr int kSharedSlots[LevelCount] = {1, 1, 1, 1, 2, 1, 2, 2, 2, 1, 1, 1, 2, 3, 3};
constexpr cl::TColor kCommonColours[] = {cl::clRed, cl::clLime, cl::clAqua};

// Levels 9 and 10 for the LCM: besides F1, each pair of numbers shares one
// slot (F2 the first two, F3 the first and third, F6 the last two), marked
// with a hatch on gray.
const Mark kAllShare = {1, cl::clRed, 0};
const Mark kFirstTwo = {2, cl::clSilver, cl::bsBDiagonal};
const Mark kFirstAndThird = {3, cl::clSilver, cl::bsFDiagonal};
const Mark kLastTwo = {6, cl::clSilver, cl::bsDiagCross};
const std::vector<Mark> kPairMarks[] = {
    {kAllShare, kFirstTwo, kFirstAndThird},
    {kAllShare, kFirstTwo, kLastTwo},
    {kAllShare, kFirstAndThird, kLastTwo},
};

bool MarksPairs(int level, Topic topic) { return (level == 9 || level == 10) && topic == Topic::Lcm; }

// Every distinct mark of the level.
std::vector<Mark> AllMarks(int level, Topic topic) {
    if (MarksPairs(level, topic)) return {kAllShare, kFirstTwo, kFirstAndThird, kLastTwo};
    return MarksFor(level, topic, 0);
}

bool NumberCarries(int number, const Mark& mark) {
    for (int n = FirstChipOf(Level, number); n <= LastChipOf(Level, number); ++n)
        if (CarriesMark(Chips[static_cast<size_t>(n)], mark)) return true;
    return false;
}

void Give(FactorChip& chip, const Mark& mark) {
    if (mark.pattern) chip.Pattern = mark.pattern;
    else chip.Color = mark.color;
}

void SayAlreadyChosenInNumber() {
    PlaySoundFile(Voice("ChooseFactor1.wav"));
    ShowMessage("You have already choose the factor from this number!");
}

bool GiveFirstFittingMark(FactorChip& chip, int number) {
    for (const Mark& mark : MarksFor(Level, CurrentTopic(), number)) {
        if (chip.Value != Factors[static_cast<size_t>(mark.slot)] || NumberCarries(number, mark)) continue;
        Give(chip, mark);
        return true;
    }
    return false;
}

void StartStep3(TForm1& form) {
    form.PaintBox1->Repaint();
    ExerciseState = StateBuildingAnswer;
    form.Label5->Show();
    form.Label16->Show();
    form.Label5->SetLeft(8);
    form.Label16->SetLeft(164);
    if (CurrentTopic() == Topic::Gcf) {
        form.Label5->SetCaption(
            "Step3. To create Greatest Common Factor (GCF):\rDrag down (press and hold left mouse button) common "
            "(color) factor(s).");
        PlaySoundFile(Voice("Step3_1.wav"));
        form.Label16->SetCaption("GCF =");
        return;
    }
    if (NumberCount(Level) == 3) {
        form.Label5->SetCaption(
            "Step3. To create Least Common Multiple (LCM):\ra) drag down (press and hold left mouse button) all "
            "factors of the first number\rb) drag down gray factors of the 2nd and 3rd numbers");
        PlaySoundFile(Voice("Step3_3.wav"));
    } else {
        form.Label5->SetCaption(
            "Step3. To create Least Common Multiple (LCM):\ra) drag down (press and hold left mouse button) all "
            "factors of the first number\rb) drag down gray factors of the second number");
        PlaySoundFile(Voice("Step3_2.wav"));
    }
    form.Label16->SetCaption("LCM =");
}

}  // namespace

int GridColumn(int x) { return static_cast<int>(std::lround(x / 15.0)); }
int GridRow(int y) { return static_cast<int>(std::lround(y / 15.0)); }

int ChipAt(int col, int row, int rowTolerance) {
    int hit = 0;
    for (int n = 1; n <= ChipCount; ++n) {
        const FactorChip& chip = Chips[static_cast<size_t>(n)];
        if (std::abs(chip.Col - col) <= 1 && std::abs(chip.Row - row) <= rowTolerance) hit = n;
    }
    return hit;
}

std::vector<Mark> MarksFor(int level, Topic topic, int number) {
    if (MarksPairs(level, topic)) return kPairMarks[number];
    std::vector<Mark> marks;
    const int shared = topic == Topic::Gcf && (level == 9 || level == 10) ? 1 : kSharedSlots[level];
    for (int i = 0; i < shared; ++i) marks.push_back({i + 1, kCommonColours[i], 0});
    return marks;
}

bool CarriesMark(const FactorChip& chip, const Mark& mark) {
    return mark.pattern ? chip.Pattern == mark.pattern : chip.Color == mark.color;
}

bool IsCommonValue(int level, Topic topic, int value) {
    if (MarksPairs(level, topic)) return true;
    for (const Mark& mark : MarksFor(level, topic, 0))
        if (Factors[static_cast<size_t>(mark.slot)] == value) return true;
    return false;
}

int MarksGiven(int level, Topic topic) {
    int given = 0;
    for (const Mark& mark : AllMarks(level, topic))
        for (int n = 1; n <= ChipCount; ++n) {
            const FactorChip& chip = Chips[static_cast<size_t>(n)];
            if (chip.Value == Factors[static_cast<size_t>(mark.slot)] && CarriesMark(chip, mark)) ++given;
        }
    return given;
}

int MarksNeeded(int level, Topic topic) {
    if (MarksPairs(level, topic)) return 9;
    return static_cast<int>(MarksFor(level, topic, 0).size()) * NumberCount(level);
}

bool IsCommonColour(cl::TColor color) {
    return color == cl::clRed || color == cl::clLime || color == cl::clAqua;
}

// A press of the other button while one is held cancels the drag.
void PressOnSurface(cl::TMouseButton button, int x, int y) {
    if (button == cl::mbRight) RightButtonDown = 1;
    if (button == cl::mbLeft) DragActive = 1;
    if (RightButtonDown && DragActive) RightButtonDown = DragActive = 0;
    const int hit = ChipAt(GridColumn(x), GridRow(y), 1);
    if (!hit) {
        DragActive = 0;
        return;
    }
    const FactorChip& chip = Chips[static_cast<size_t>(hit)];
    DragOriginX = DragX = 15 * chip.Col;
    DragOriginY = DragY = 15 * chip.Row + 7;
}

// Drawn inverting, so each outline drawn again over itself disappears.
void DragOutline(TForm1& form, int x, int y) {
    if (!DragActive) return;
    cl::TCanvas& canvas = *form.PaintBox1->Canvas();
    canvas.Pen.Mode = cl::pmNotXor;
    canvas.Ellipse(DragX - 15, DragY - 22, DragX + 15, DragY + 23);
    canvas.Ellipse(x - 15, y - 22, x + 15, y + 23);
    DragX = x;
    DragY = y;
}

// Refusals here are no mistakes: NoMistakes stays as it is.
void ChooseCommonFactor(TForm1& form, int x, int y) {
    const int n = ChipAt(GridColumn(DragOriginX), GridRow(DragOriginY), 1);
    if (!n) return;
    FactorChip& chip = Chips[static_cast<size_t>(n)];
    if (std::abs(chip.Col - GridColumn(x)) > 1 || std::abs(chip.Row - GridRow(y)) > 2 || !DragActive) return;
    const Topic topic = CurrentTopic();
    if (!IsCommonValue(Level, topic, chip.Value)) {
        PlaySoundFile(Voice("NotCommonFactor.wav"));
        ShowMessage("This is not a common factor.");
        return;
    }
    if (IsCommonColour(chip.Color)) {
        PlaySoundFile(Voice("ChooseFactor.wav"));
        ShowMessage("You have already choose this factor!");
        return;
    }
    if (!GiveFirstFittingMark(chip, NumberOfChip(Level, n))) {
        SayAlreadyChosenInNumber();
        return;
    }
    if (MarksGiven(Level, topic) == MarksNeeded(Level, topic)) StartStep3(form);
}

void EndRelease(TForm1& form) {
    RightButtonDown = 0;
    DragActive = 0;
    DragOriginX = DragOriginY = NoPoint;
    form.PaintBox1->Repaint();
    FinishWhenComplete(form);
}

}  // namespace dovrane
