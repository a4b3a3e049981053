#include "Add_Tab.h"

namespace common {

TForm5* Form5 = nullptr;
int32_t AddTablePick = 0;

namespace {

constexpr int Rows = TForm5::Entries / 2;

}  // namespace

TForm5::TForm5() : TTableForm("Addition table", 379, 131, 14) {
    static constexpr CellColumn columns[] = {
        {1, {8, 192}, 40},     // first addend
        {11, {64, 248}, 40},   // second addend
        {21, {120, 304}, 40},  // sum
    };
    OnFirstUse([this] {
        BuildCells(Entries, columns);
        for (int n = 1; n <= CellCount; ++n) Cell(n)->Font().SetSize(12);
        // In each half row r has the sign 2r - 1 and the "=" 2r.
        AddRowLabels(Rows, {{1, 11}, {2, 12}, 2, {49, 233}, {105, 289}, 0, 0}, "+");
    });
}

void TForm5::SetSigns(const cl::String& sign) {
    for (int n = 1; n <= LabelCount; n += 2) Label(n)->SetCaption(sign);
}

void TForm5::CellClick(int n) {
    AddTablePick = cl::StrToInt(Cell(n)->Caption());
    Close();
}

}  // namespace common
