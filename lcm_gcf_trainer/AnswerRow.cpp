#include "AnswerRow.h"

#include <algorithm>

#include "CommonFactors.h"
#include "Voices.h"

namespace dovrane {

namespace {

const FactorChip& Chip(int n) { return Chips[static_cast<size_t>(n)]; }

bool IsGray(const FactorChip& chip) { return chip.Color == cl::clSilver; }

bool HasGrayChipOfValue(int level, int number, int value) {
    for (int n = FirstChipOf(level, number); n <= LastChipOf(level, number); ++n)
        if (IsGray(Chip(n)) && Chip(n).Value == value) return true;
    return false;
}

// Which factor chips the answer is made of, at the levels with numbers of
// three primes or more.
bool StaysInAnswer(int level, Topic topic, int n) {
    const FactorChip& chip = Chip(n);
    const int number = NumberOfChip(level, n);
    if (topic == Topic::Gcf) return number == 0 && !IsGray(chip);
    if (number == 0) return true;
    if (!IsGray(chip)) return false;
    // At levels 9 and 10 a gray factor shared with an earlier number is there already.
    if (level != 9 && level != 10) return true;
    for (int earlier = 0; earlier < number; ++earlier)
        if (HasGrayChipOfValue(level, earlier, chip.Value)) return false;
    return true;
}

// Levels 0 to 2: one prime of the second number is the common one.
void KeepTwoPrimeAnswer(Topic topic, FactorSlots& f) {
    const auto sharedWithFirst = [](int n) { return Chip(n).Value == Chip(1).Value || Chip(n).Value == Chip(2).Value; };
    const int shared = sharedWithFirst(3) ? 3 : sharedWithFirst(4) ? 4 : 0;
    if (topic == Topic::Lcm) {
        if (shared) f[static_cast<size_t>(shared)] = 0;
        return;
    }
    for (int n = 1; n <= 4; ++n)
        if (n != shared) f[static_cast<size_t>(n)] = 0;
}

int AnswerChipsPlaced(int level) { return ChipCount - TreeChipCount(level); }

bool InAnswerBand(int level, int row) { return row >= AnswerBandFirstRow(level) && row <= AnswerBandLastRow(level); }

// Chips picked up from the answer row itself are not dragged again, except
// beyond the ignored columns of the lower levels.
bool PickedInIgnoredArea(int level, int col, int row) {
    if (!InAnswerBand(level, row)) return false;
    const int lastIgnored = ShapeOf(LevelInfoOf(level).layout).lastIgnoredColumn;
    return lastIgnored == 0 || (col >= 8 && col <= lastIgnored);
}

bool IsNeeded(int value) { return value != 0 && std::find(Factors.begin() + 1, Factors.end(), value) != Factors.end(); }

bool EarlierAnswerChipHas(int level, int newChip, cl::TColor color, int value = 0) {
    for (int j = TreeChipCount(level) + 1; j < newChip; ++j)
        if (Chip(j).Color == color && (value == 0 || Chip(j).Value == value)) return true;
    return false;
}

bool FactorChipHas(int level, int value, cl::TColor color) {
    for (int n = 1; n <= TreeChipCount(level); ++n)
        if (Chip(n).Value == value && Chip(n).Color == color) return true;
    return false;
}

// The first copy of each common colour keeps it, later copies are gray;
// where a value is marked in two or three colours, a gray copy takes a
// colour that the row does not hold yet for that value.
void ColourNewAnswerChip(int level, int n, const FactorChip& source) {
    FactorChip& chip = Chips[static_cast<size_t>(n)];
    const auto grayWhenRowHasColour = [&] {
        if (EarlierAnswerChipHas(level, n, chip.Color)) chip.Color = cl::clSilver;
    };
    grayWhenRowHasColour();
    static constexpr int kTwoColourLevels[] = {4, 6, 7, 8, 9, 10, 12};
    if (std::find(std::begin(kTwoColourLevels), std::end(kTwoColourLevels), level) != std::end(kTwoColourLevels)) {
        const bool redOrLime = source.Color == cl::clRed || source.Color == cl::clLime;
        const cl::TColor other = source.Color == cl::clRed ? cl::clLime : cl::clRed;
        if (IsGray(chip) && redOrLime && FactorChipHas(level, chip.Value, other)) {
            chip.Color = other;
            grayWhenRowHasColour();
        }
    }
    if ((level == 13 || level == 14) && IsGray(chip)) {
        for (cl::TColor colour : {cl::clRed, cl::clLime, cl::clAqua})
            if (FactorChipHas(level, chip.Value, colour) && !EarlierAnswerChipHas(level, n, colour, chip.Value)) {
                chip.Color = colour;
                break;
            }
    }
}

void SayNotCommonFactor() {
    PlaySoundFile(Voice("NotCommonFactor.wav"));
    ShowMessage("This is not a common factor.");
    NoMistakes = 0;
}

// How many of p, p^2, .. p^most divide the number (0 for a text that is not one).
int TimesDividing(const cl::String& number, int p, int most) {
    const cl::NumberConversion n = cl::ConvertNumber(number);
    if (!n.Ok) return 0;
    int times = 0;
    long long power = 1;
    for (int k = 1; k <= most; ++k) {
        power *= p;
        if (n.Value % power == 0) ++times;
    }
    return times;
}

void RefuseOrExplain(TForm1& form, int level, const FactorChip& source) {
    const int answer = cl::StrToInt(form.Label6->Caption());
    if (CurrentTopic() == Topic::Lcm) {
        ExplainLcmCount(answer, source.Value, form.Label3->Caption(), form.Label4->Caption(),
                        form.Label15->Caption());
        return;
    }
    static constexpr int kOneCommonPrime[] = {0, 1, 2, 3, 5};
    const bool oneCommonPrime =
        std::find(std::begin(kOneCommonPrime), std::end(kOneCommonPrime), level) != std::end(kOneCommonPrime);
    if (oneCommonPrime || IsGray(source)) SayNotCommonFactor();
    else ExplainGcfCount(answer, source.Value);
}

}  // namespace

StillNeeded WorkOutStillNeeded(int level, Topic topic) {
    StillNeeded need;
    FactorSlots& f = need.slots;
    if (LevelInfoOf(level).layout == TreeLayout::A) {
        for (int n = 1; n <= 4; ++n) f[static_cast<size_t>(n)] = Chip(n).Value;
        KeepTwoPrimeAnswer(topic, f);
    } else {
        for (int n = 1; n <= TreeChipCount(level); ++n)
            if (StaysInAnswer(level, topic, n)) f[static_cast<size_t>(n)] = Chip(n).Value;
    }
    need.answer = 1;
    for (size_t s = 1; s < f.size(); ++s)
        if (f[s]) need.answer *= f[s];
    for (int j = TreeChipCount(level) + 1; j <= ChipCount; ++j) {
        const auto slot = std::find(f.begin() + 1, f.end(), Chip(j).Value);
        if (slot != f.end()) *slot = 0;
    }
    return need;
}

void ExplainLcmCount(int answer, int p, const cl::String& first, const cl::String& second, const cl::String& third) {
    static const char* const kTimes[] = {
        "", "", " goes into LCM only two times. ", " goes into LCM only three times. ",
        " goes into LCM only four times. ", " goes into LCM only five times. ", " goes into LCM only six times. "};
    static const char* const kVoices[] = {"",
                                          Voice("OnlyLCM1.wav"),
                                          Voice("OnlyLCM2.wav"),
                                          Voice("OnlyLCM3.wav"),
                                          Voice("OnlyLCM4.wav"),
                                          Voice("OnlyLCM5.wav"),
                                          Voice("OnlyLCM6.wav")};
    const int total = TimesDividing(cl::IntToStr(answer), p, 6);
    int common = std::min(TimesDividing(first, p, 4), TimesDividing(second, p, 6));
    const int inThird = TimesDividing(third, p, 4);  // 0 also where there is no third number
    if (inThird != 0 && inThird < common) common = inThird;
    const int gray = total - common;
    if (total == 1) {
        PlaySoundFile(kVoices[1]);
        ShowMessage("The common factor " + cl::IntToStr(p) + " goes into LCM only one time.");
    } else if (total >= 2) {
        PlaySoundFile(kVoices[total]);
        ShowMessage("The factor " + cl::IntToStr(p) + kTimes[total] + cl::IntToStr(common) +
                    " time(s) as a common (color) factor of all numbers and " + cl::IntToStr(gray) +
                    " time(s) as a gray factor.");
    }
    NoMistakes = 0;
    ShowLinks = 1;
    if (Level == 9 || Level == 10) ShowGrayLinks = 1;
}

void ExplainGcfCount(int answer, int p) {
    const int times = TimesDividing(cl::IntToStr(answer), p, 2);
    if (times == 1) {
        PlaySoundFile(Voice("OnlyGCF1.wav"));
        ShowMessage("The common factor " + cl::IntToStr(p) + " goes into GCF only one time.");
    } else if (times == 2) {
        PlaySoundFile(Voice("OnlyGCF2.wav"));
        ShowMessage("The common factor " + cl::IntToStr(p) + " goes into GCF only two times.");
    }
    NoMistakes = 0;
    ShowLinks = 1;
}

void DropIntoAnswerRow(TForm1& form, int x, int y) {
    const Topic topic = CurrentTopic();
    const StillNeeded need = WorkOutStillNeeded(Level, topic);
    Factors = need.slots;
    form.Label6->SetCaption(cl::IntToStr(need.answer));

    const int pickedCol = GridColumn(DragOriginX), pickedRow = GridRow(DragOriginY);
    if (PickedInIgnoredArea(Level, pickedCol, pickedRow)) return;
    const int source = ChipAt(pickedCol, pickedRow, 1);
    const int col = GridColumn(x), row = GridRow(y);
    const int nextPlace = 16 + 3 * AnswerChipsPlaced(Level);
    if (!source || !DragActive || ChipAt(col, row, 2) || col < nextPlace - 1 || col > nextPlace + 1 ||
        !InAnswerBand(Level, row))
        return;

    const FactorChip sourceChip = Chip(source);
    if (!IsNeeded(sourceChip.Value)) {
        RefuseOrExplain(form, Level, sourceChip);
        return;
    }
    ++ChipCount;
    Chips[ChipCount] = FactorChip{static_cast<uint8_t>(3 * (col / 3) + 1), static_cast<uint8_t>(AnswerChipRow(Level)),
                                  sourceChip.Value, sourceChip.Color, 0};
    ColourNewAnswerChip(Level, ChipCount, sourceChip);
    Factors = WorkOutStillNeeded(Level, topic).slots;
}

void FinishWhenComplete(TForm1& form) {
    if (ExerciseState != StateBuildingAnswer) return;
    if (std::any_of(Factors.begin() + 1, Factors.end(), [](uint8_t f) { return f != 0; })) return;
    const Topic topic = CurrentTopic();
    form.Label6->Show();
    form.Label6->SetTop(form.Label16->Top());
    form.Label6->SetLeft(230 + 45 * AnswerFactorCount(Level, topic));
    if (topic == Topic::Lcm) {
        PlaySoundFile(Voice("FoundLCM.wav"));
        ShowHintBox(true, true,
                    "Congratulations! You have found the Least Common Multiple! Now You may return to the game.", "",
                    "Return to game");
    } else {
        PlaySoundFile(Voice("FoundGCF.wav"));
        ShowHintBox(true, true,
                    "Congratulations! You have found the Greatest Common Factor! Now You may return to the game.", "",
                    "Return to game");
    }
    WriteReturnFileWithAnswer(NoMistakes, form.Label6->Caption());
    form.FormHide(&form);
    form.Close();
}

}  // namespace dovrane
