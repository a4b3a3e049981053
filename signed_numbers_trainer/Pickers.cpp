/*
 * Shows a modal table form beside the exercise's answer entry, filled with entries around the
 * exercise's operands. The showing repeats until the pick that the table sets equals the right
 * result. Each Pick function places and fills its table, then hands the table, its pick variable
 * and the right result to PickUntilRight.
 */
#include "Pickers.h"

#include "Add_Tab.h"
#include "Div_Tab.h"
#include "StepsOneTwo.h"
#include "Table.h"
#include "TableFill.h"
#include "Unit1.h"

namespace sarnoth {

namespace {

// Beside the first visible of the controls; none visible: where it was.
void PlaceBeside(cl::TForm& table, std::initializer_list<const cl::TControl*> controls, int dx, int dy) {
    for (const cl::TControl* c : controls) {
        if (!c->Visible()) continue;
        table.SetLeft(Form1->Left() + c->Left() + dx);
        table.SetTop(Form1->Top() + c->Top() + dy);
        return;
    }
}

void FillCells(common::TTableForm& table, const std::vector<TableEntry>& entries) {
    const int count = static_cast<int>(entries.size());
    // Cells are numbered by column: with 30 entries, entry k fills cells k, 30 + k and 60 + k, as
    // the division table expects.
    for (int k = 1; k <= count; ++k) {
        const TableEntry& e = entries[static_cast<size_t>(k - 1)];
        table.Cell(k)->SetCaption(e.First);
        table.Cell(count + k)->SetCaption(e.Second);
        table.Cell(2 * count + k)->SetCaption(e.Result);
    }
}

// Shows the table until its pick is the right result; from the second
// showing on, the right result is marked.
void PickUntilRight(common::TTableForm& table, int32_t& pick, int32_t right, const cl::String& message,
                    const cl::String& button2) {
    // Clearing the pick first stops a pick left over from an earlier exercise from ending the loop
    // after a showing with no new click.
    pick = 0;
    do {
        ShowHintBox(false, false, message, "", button2);
        table.ShowModal();
        table.MarkCells(right);
    } while (pick != right);
    table.ResetMarks();
}

void PickFromProductTable(common::TTableForm& table, int32_t& pick, const std::vector<TableEntry>& entries,
                          int32_t right, const cl::String& message) {
    // The product tables go beside the sign entry; when it is hidden, beside the answer entry, and
    // when that is hidden too, beside Edit2.
    PlaceBeside(table, {Form1->Edit3, Form1->AnswerEdit, Form1->Edit2}, 4, 64);
    FillCells(table, entries);
    const PickerHint hint = PickerHintFor(message);
    PickUntilRight(table, pick, right, hint.Message, hint.Button2);
}

}  // namespace

void PickFromAdditionTable(int32_t first, int32_t second, const cl::String& message) {
    common::TForm5& table = *common::Form5;
    PlaceBeside(table, {Form1->AnswerEdit, Form1->Edit2}, 50, -20);
    const AdditionTable fill = FillAdditionTable(first, second);
    FillCells(table, fill.Entries);
    table.SetSigns(fill.Sign);
    // With a negative second operand the right result is the difference: 8 and -3 expect 5.
    PickUntilRight(table, common::AddTablePick, first + second, message, "");
}

void PickFromMultiplicationTable(int32_t factor, int32_t other, const cl::String& message) {
    PickFromProductTable(*common::Form2, common::TablePick, FillMultiplicationTable(factor, other), factor * other,
                         message);
}

void PickFromDivisionTable(int32_t dividend, int32_t divisor, const cl::String& message) {
    PickFromProductTable(*Form6, DivTablePick, FillDivisionTable(dividend, divisor), dividend / divisor, message);
}

}  // namespace sarnoth
