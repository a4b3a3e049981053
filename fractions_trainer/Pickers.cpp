/*
 * Places the addition or multiplication table near an edit of the main form and fills its cells
 * from the exercise's fill. It then repeats a cycle of hint, modal showing and cell marking until
 * the pick variable holds the wanted number, and clears the marks at the end.
 */
#include "Pickers.h"

#include <array>

#include "Add_Tab.h"
#include "Hints.h"
#include "Table.h"
#include "TableFills.h"
#include "Unit1.h"

namespace pellix {

namespace {

// The multiplication table stands beside the entry edit in use.
void PlaceBesideEntryEdit(cl::TForm& table) {
    // With no entry edit shown, the table keeps its last position.
    if (State.ShownEdit == NoEdit) return;
    const cl::TEdit* edit = Form1->Edit(State.ShownEdit);
    // The edit's position is relative to the main form, so the form's screen position is added to
    // it; the offsets put the table just right of and below the edit.
    table.SetLeft(Form1->Left() + edit->Left() + 4);
    table.SetTop(Form1->Top() + edit->Top() + 54);
}

// Entry k of a table: the first number every entry shares, the second
// numbers and the results by entry.
template <size_t Entries>
void FillEntries(common::TTableForm& table, int32_t first, const std::array<int32_t, Entries>& second,
                 const std::array<int32_t, Entries>& result) {
    // Cells form three blocks of Entries each, numbered from 1: the first numbers, then the second
    // numbers, then the results. With ten entries, entry 3 fills cells 3, 13 and 23 from index 2
    // of each array.
    constexpr int entries = static_cast<int>(Entries);
    for (int k = 1; k <= entries; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        table.Cell(k)->SetCaption(cl::IntToStr(first));
        table.Cell(entries + k)->SetCaption(cl::IntToStr(second[i]));
        table.Cell(2 * entries + k)->SetCaption(cl::IntToStr(result[i]));
    }
}

}  // namespace

void PickFromAdditionTable(int32_t x, int32_t y, const cl::String& message) {
    common::TForm5& table = *common::Form5;
    const cl::TEdit* resultEdit = Form1->Edit(ResultEdit);
    table.SetLeft(Form1->Left() + resultEdit->Left() + 25);
    table.SetTop(Form1->Top() + resultEdit->Top() + 58);
    const AdditionFill fill = FillAdditionTable(x, y);
    table.SetSigns(fill.sign);
    static_assert(std::tuple_size_v<decltype(fill.sum)> == common::TForm5::Entries);
    FillEntries(table, fill.firstAddend, fill.second, fill.sum);
    // Clearing the pick before the first showing keeps a pick left from an earlier exercise from
    // ending the loop.
    common::AddTablePick = 0;
    do {
        ShowHintBox(false, false, message, "", "%");
        table.ShowModal();
        table.MarkCells(fill.rightSum);
    } while (common::AddTablePick != fill.rightSum);
    table.ResetMarks();
}

void PickFromMultiplicationTable(int32_t denominator, int32_t factor, const cl::String& productText,
                                 const cl::String& message) {
    common::TForm2& table = *common::Form2;
    PlaceBesideEntryEdit(table);
    const MultiplicationFill fill = FillMultiplicationTable(denominator, factor);
    static_assert(std::tuple_size_v<decltype(fill.product)> == common::TForm2::Entries);
    FillEntries(table, fill.first, fill.second, fill.product);
    // The products equal to the least common denominator are marked, but the loop ends only when
    // the factor itself is picked.
    const int32_t product = cl::StrToInt(productText);
    common::TablePick = 0;
    do {
        ShowHintBox(false, false, message, "", "");
        table.ShowModal();
        table.MarkCells(product);
    } while (common::TablePick != factor);
    table.ResetMarks();
}

}  // namespace pellix
