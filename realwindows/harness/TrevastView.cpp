/*
 * Finds the first level's board on screen by the game's own layout rule, and which of its cells
 * show the sign in a screenshot. SignCells passes each cell through Board::CellCentre and counts
 * near-white samples around that centre.
 */
#include "TrevastView.h"

#include "BoardModel.h"
#include "LevelProgress.h"

namespace trevastview {

namespace {

// Of the pixels in the middle of a cell, the share that is white on a sign.
constexpr int kSignWhitePercent = 40;

bool White(QRgb pixel) { return qRed(pixel) >= 225 && qGreen(pixel) >= 225 && qBlue(pixel) >= 225; }

}  // namespace

QPoint Board::CellCentre(QPoint cell) const {
    // Columns and rows count from 1: with cellSize 40 and origin (10,20), cell (3,2) lands at
    // (110,80).
    return origin + QPoint((cell.x() - 1) * cellSize + cellSize / 2, (cell.y() - 1) * cellSize + cellSize / 2);
}

Board FirstLevelBoard(QSize screen) {
    const int cells = trevast::BoardSizeOfLevel(0);
    const trevast::BoardGeometry g = trevast::LayOutBoard(screen.width(), screen.height(), cells);
    return {cells, g.cellSize, QPoint(g.left, g.top)};
}

std::vector<QPoint> SignCells(const QImage& shot, const Board& board) {
    std::vector<QPoint> signs;
    const int reach = board.cellSize / 4;
    for (int column = 1; column <= board.cells; ++column)
        for (int row = 1; row <= board.cells; ++row) {
            const QPoint centre = board.CellCentre({column, row});
            int white = 0, seen = 0;
            for (int dx = -reach; dx <= reach; dx += 2)
                for (int dy = -reach; dy <= reach; dy += 2) {
                    const QPoint at = centre + QPoint(dx, dy);
                    if (!shot.valid(at)) continue;
                    ++seen;
                    white += White(shot.pixel(at)) ? 1 : 0;
                }
            // With cellSize 40, 121 samples are taken, so 49 must be white; a cell with no sample
            // on the image never counts.
            if (seen > 0 && white * 100 >= seen * kSignWhitePercent) signs.push_back({column, row});
        }
    return signs;
}

}  // namespace trevastview
