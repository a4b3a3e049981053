/*
 * Holds the layout and marking that the number tables share. A derived form queues build steps
 * with OnFirstUse, and Cell, Label, MarkCells and ResetMarks call MakeControls, which runs that
 * queue once. So BuildCells and AddRowLabels fill cells_ and labels_ only at that point. Cells are
 * indexed by their number minus one, and the last column given to BuildCells is the one MarkCells
 * and ResetMarks read.
 */
#include "TableForm.h"

#include <utility>

#include <algorithm>

#include "Hints.h"

namespace common {

namespace {
constexpr int CellHeight = 25;
// Equals the row spacing in RowTop, so a scroll of RowPitch moves exactly one row.
constexpr int RowPitch = 32;
}  // namespace

TTableForm::TTableForm(const char* caption, int outerWidth, int outerHeight, int fontPoints) {
    SetCaption(caption);
    SetBorderStyle(cl::bsSizeToolWin);
    SetBorderIcons(0);
    // No close box, but closed by the window manager it is closed as from
    // the keyboard: the hint box goes with it and the picker asks again.
    ClosableByDesktop = true;
    SetBounds(0, 0, outerWidth, outerHeight);
    Font().SetSize(fontPoints);
    Font().SetStyle(cl::fsBold);

    ScrollBox1 = new cl::TScrollBox(this);
    ScrollBox1->SetAlign(cl::alClient);

    OnClose = [this](cl::TObject* s, cl::TCloseAction& a) { FormClose(s, a); };
}

void TTableForm::OnFirstUse(std::function<void()> step) {
    if (controlsMade_) return step();
    pendingSteps_.push_back(std::move(step));
}

void TTableForm::MakeControls() const {
    if (controlsMade_) return;
    // Set before the steps run, so a step's own Cell or Label calls do not run the queue again.
    controlsMade_ = true;
    // The queue is emptied before use, and the steps run in the order they were queued.
    for (const auto& step : std::exchange(pendingSteps_, {})) step();
}

void TTableForm::BuildCells(int entries, std::span<const CellColumn> columns) {
    // Sized entries times columns, so each column's firstCell range must fit inside it or at()
    // throws.
    cells_.assign(static_cast<size_t>(entries) * columns.size(), nullptr);
    entries_ = entries;
    firstResultCell_ = columns.empty() ? 0 : columns.back().firstCell;
    for (int k = 1; k <= entries; ++k) {
        for (const CellColumn& column : columns) {
            const int n = column.firstCell + k - 1;
            auto* cell = new cl::TSpeedButton(ScrollBox1);
            // Entry 4 lies in row 2, in the right half, with its top at 8 + 32 = 40.
            cell->SetBounds(column.left[HalfOf(k)], RowTop(RowOf(k)), column.width, CellHeight);
            cell->OnClick = [this, n](cl::TObject*) { CellClick(n); };
            cells_.at(static_cast<size_t>(n - 1)) = cell;
        }
    }
}

cl::TLabel* TTableForm::AddLabel(int n, int left, int top, const cl::String& caption) {
    auto* label = new cl::TLabel(ScrollBox1);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    // Labels may be added in any order; slots not yet added stay null.
    if (labels_.size() < static_cast<size_t>(n)) labels_.resize(static_cast<size_t>(n), nullptr);
    labels_[static_cast<size_t>(n - 1)] = label;
    return label;
}

void TTableForm::AddRowLabels(int rows, const RowLabels& layout, const cl::String& sign) {
    for (int row = 1; row <= rows; ++row) {
        for (int half = 0; half < 2; ++half) {
            const int offset = layout.step * (row - 1);
            AddLabel(layout.firstSign[half] + offset, layout.signLeft[half], RowTop(row) + layout.signDrop, sign);
            cl::TLabel* equals = AddLabel(layout.firstEquals[half] + offset, layout.equalsLeft[half], RowTop(row), "=");
            if (layout.equalsPoints != 0) equals->Font().SetSize(layout.equalsPoints);
        }
    }
}

void TTableForm::MarkCells(int32_t number) {
    MakeControls();
    const cl::String caption = cl::IntToStr(number);
    bool scrolled = false;
    for (int k = 1; k <= entries_; ++k) {
        cl::TSpeedButton* cell = ResultCell(k);
        if (cell->Caption() != caption) continue;
        cell->Font().SetColor(cl::clRed);
        if (scrolled) continue;
        // If the first match is entry 7, it lies in row 4; scrolling to 32 * 2 = 64 puts its top
        // at 104 - 64 = 40, the second row's place. Rows 1 and 2 clamp to 0.
        ScrollBox1->SetVertScrollPosition(RowPitch * std::max(0, RowOf(k) - 2));
        scrolled = true;
    }
}

void TTableForm::ResetMarks() {
    MakeControls();
    ScrollBox1->SetVertScrollPosition(0);
    for (int k = 1; k <= entries_; ++k) ResultCell(k)->Font().SetColor(cl::clBlack);
}

void TTableForm::FormClose(cl::TObject*, cl::TCloseAction&) {
    if (Form4) Form4->Hide();
}

}  // namespace common
