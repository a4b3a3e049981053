// What the trainers' number tables share: a tool window whose scroll box
// holds rows of speed-button cells, two entries to a row, 32 pixels apart,
// and labels between them. A click on a cell hands its number to the
// table's pick variable; closing the table hides the hint box with it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Forms.h"
#include "StdCtrls.h"

namespace common {

class TTableForm : public cl::TForm {
public:
    cl::TScrollBox* ScrollBox1;

    // Cell n and label n, numbered as the table's own unit tells. The
    // first use makes the table's controls (see OnFirstUse).
    cl::TSpeedButton* Cell(int n) const {
        MakeControls();
        return cells_.at(static_cast<size_t>(n - 1));
    }
    cl::TLabel* Label(int n) const {
        MakeControls();
        return labels_.at(static_cast<size_t>(n - 1));
    }

    virtual void CellClick(int n) = 0;

    // The marking of a picker that is shown again: the result cells holding
    // the number turn red and the scroll box scrolls to the first of them,
    // its row two rows from the top. ResetMarks turns them black again and
    // scrolls back to the top.
    void MarkCells(int32_t number);
    void ResetMarks();
    void FormClose(cl::TObject* sender, cl::TCloseAction& action);

protected:
    // One kind of cell of every entry: the number of entry 1's cell (entry k
    // has cell firstCell + k - 1), its left in the left and the right half,
    // and its width.
    struct CellColumn {
        int firstCell;
        int left[2];
        int width;
    };

    TTableForm(const char* caption, int outerWidth, int outerHeight, int fontPoints);

    // A step that makes or changes the table's controls, run when a cell or
    // label is first asked for (at once after that). A table's hundred-odd
    // controls would otherwise hold back the program's first window.
    void OnFirstUse(std::function<void()> step);

    // Entry k lies in row (k + 1) div 2, in the left half when k is odd.
    static int RowOf(int entry) { return (entry + 1) / 2; }
    static int HalfOf(int entry) { return entry % 2 == 1 ? 0 : 1; }
    static int RowTop(int row) { return 8 + 32 * (row - 1); }

    // The last column holds the results, which the marking looks at.
    void BuildCells(int entries, std::span<const CellColumn> columns);
    cl::TLabel* AddLabel(int n, int left, int top, const cl::String& caption);

    // The sign and the "=" between the cells of every row. In half h the
    // row's sign is label firstSign[h] + step * (row - 1), signDrop pixels
    // below the row's top, and its "=" label firstEquals[h] + step * (row - 1)
    // in equalsPoints (0: the form's font).
    struct RowLabels {
        int firstSign[2];
        int firstEquals[2];
        int step;
        int signLeft[2];
        int equalsLeft[2];
        int signDrop;
        int equalsPoints;
    };
    void AddRowLabels(int rows, const RowLabels& layout, const cl::String& sign);

private:
    void MakeControls() const;

    mutable std::vector<std::function<void()>> pendingSteps_;
    mutable bool controlsMade_ = false;
    std::vector<cl::TSpeedButton*> cells_;
    std::vector<cl::TLabel*> labels_;
    int entries_ = 0;
    int firstResultCell_ = 0;

    cl::TSpeedButton* ResultCell(int entry) const { return Cell(firstResultCell_ + entry - 1); }
};

}  // namespace common
