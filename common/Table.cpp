/*
 * Builds the multiplication table form. The constructor queues a step that makes 90 cells in three
 * columns and 60 labels, then turns the 30 sign labels into a symbol-font multiplication sign.
 * UseLcmLook queues a second step that restyles those same labels and narrows the factor cells.
 * Both steps run in queue order on the first Cell or Label call. A click stores the clicked cell's
 * number in TablePick and closes the form.
 */
#include "Table.h"

namespace common {

TForm2* Form2 = nullptr;
int32_t TablePick = 0;

namespace {

constexpr int Rows = TForm2::Entries / 2;
constexpr int SignCount = Rows * 2;        // labels 1 .. 30
constexpr int FirstSignLabel[] = {1, 16};  // left half, right half
constexpr int FirstEqualsLabel[] = {31, 46};
constexpr int LcmEqualsLeft[] = {88, 272};
constexpr int LcmFactorWidth = 25;

void SetSignLook(cl::TLabel* label, const char* caption, const char* fontName, int points, int width, int height) {
    label->SetAutoSize(false);
    label->Font().SetName(fontName);
    label->Font().SetSize(points);
    label->Font().SetStyle(cl::fsBold);
    label->SetCaption(caption);
    label->SetWidth(width);
    label->SetHeight(height);
}

}  // namespace

TForm2::TForm2() : TTableForm("Multiplication table", 381, 134, 12) {
    static constexpr CellColumn columns[] = {
        {1, {8, 192}, 30},     // first factor
        {31, {56, 240}, 30},   // second factor
        {61, {108, 292}, 50},  // product
    };
    OnFirstUse([this] {
        BuildCells(Entries, columns);
        AddRowLabels(Rows,
                     {{FirstSignLabel[0], FirstSignLabel[1]},
                      {FirstEqualsLabel[0], FirstEqualsLabel[1]},
                      1,
                      {40, 224},
                      {90, 274},
                      4,
                      14},
                     "");
        // The symbol face's "r" is the multiplication sign.
        for (int n = 1; n <= SignCount; ++n) SetSignLook(Label(n), "r", "Webdings", 10, 14, 18);
    });
}

void TForm2::UseLcmLook() {
    OnFirstUse([this] {
        // Cells 1 .. 60 are the two factor columns; the product cells 61 .. 90 keep their width of
        // 50.
        for (int n = 1; n <= 2 * Entries; ++n) Cell(n)->SetWidth(LcmFactorWidth);
        for (int row = 1; row <= Rows; ++row) {
            for (int half = 0; half < 2; ++half) {
                SetSignLook(Label(FirstSignLabel[half] + row - 1), "X", "MS Sans Serif", 10, 10, 16);
                // For row 3 of the right half, this touches sign label 16 + 2 = 18 and "=" label
                // 46 + 2 = 48.
                Label(FirstEqualsLabel[half] + row - 1)->SetLeft(LcmEqualsLeft[half]);
            }
        }
    });
}

void TForm2::CellClick(int n) {
    TablePick = cl::StrToInt(Cell(n)->Caption());
    Close();
}

}  // namespace common
