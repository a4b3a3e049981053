/*
 * Builds the division table's cells and labels on first use rather than in the constructor. A
 * click turns the clicked cell's caption into DivTablePick and then closes the form, which ends
 * its modal showing.
 */
#include "Div_Tab.h"

#include "TableFill.h"

namespace sarnoth {

TForm6* Form6 = nullptr;
int32_t DivTablePick = 0;

namespace {

constexpr int Rows = TForm6::Entries / 2;
constexpr int SignCount = Rows * 2;  // labels 1 .. 30

}  // namespace

TForm6::TForm6() : TTableForm("Division table", 363, 134, 12) {
    static constexpr CellColumn columns[] = {
        {1, {8, 184}, 30},     // dividend
        {31, {48, 224}, 30},   // divisor
        {61, {100, 276}, 50},  // quotient
    };
    OnFirstUse([this] {
        BuildCells(Entries, columns);
        AddRowLabels(Rows, {{1, 16}, {31, 46}, 1, {40, 216}, {82, 258}, 4, 14}, "/");
        for (int n = 1; n <= SignCount; ++n) {
            // The first two signs of the right half keep the form's font.
            if (n == 16 || n == 17) continue;
            Label(n)->Font().SetName("Arial");
            Label(n)->Font().SetSize(16);
            Label(n)->Font().SetStyle(0);
        }
    });
}

void TForm6::CellClick(int n) {
    // The pick comes from the caption, not from the cell number n.
    DivTablePick = DivisionCellValue(Cell(n)->Caption());
    Close();
}

}  // namespace sarnoth
