#include "Div_Tab.h"

#include "TableFill.h"

namespace sarnoth {

TForm6* Form6 = nullptr;
int32_t DivTablePick = 0;

namespace {

constexpr int Rows = TForm6::Entries / 2;
constexpr int FirstSignLabel[] = {1, 16};  // left half, right half
constexpr int FirstEqualsLabel[] = {31, 46};
constexpr int SignLeft[] = {40, 216};
constexpr int EqualsLeft[] = {82, 258};
constexpr int SignBelowCellTop = 4;

}  // namespace

TForm6::TForm6() : TTableForm("Division table", 363, 134, 12) {
    static constexpr CellColumn columns[] = {
        {1, {8, 184}, 30},     // dividend
        {31, {48, 224}, 30},   // divisor
        {61, {100, 276}, 50},  // quotient
    };
    BuildCells(Entries, columns);
    for (int row = 1; row <= Rows; ++row) {
        for (int half = 0; half < 2; ++half) {
            const int n = FirstSignLabel[half] + row - 1;
            cl::TLabel* sign = AddLabel(n, SignLeft[half], RowTop(row) + SignBelowCellTop, "/");
            // The first two signs of the right half keep the form's font.
            if (n != 16 && n != 17) {
                sign->Font().SetName("Arial");
                sign->Font().SetSize(16);
                sign->Font().SetStyle(0);
            }
            cl::TLabel* equals = AddLabel(FirstEqualsLabel[half] + row - 1, EqualsLeft[half], RowTop(row), "=");
            equals->Font().SetSize(14);
        }
    }
}

void TForm6::CellClick(int n) {
    DivTablePick = DivisionCellValue(Cell(n)->Caption());
    Close();
}

}  // namespace sarnoth
