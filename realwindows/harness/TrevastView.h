// The three-in-line game's first level as the real-window tests see it:
// where its board lies in the full-screen game window (laid out by the
// game's own rule), and which cells show the "?" sign in a screenshot.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>

namespace trevastview {

struct Board {
    int cells;      // on a side
    int cellSize;   // pixels
    QPoint origin;  // of the first cell, on the screen
    // The centre of a cell (column, row from 1, as the game counts) on the screen.
    QPoint CellCentre(QPoint cell) const;
};

// The first level's board in a game window that fills the screen.
Board FirstLevelBoard(QSize screen);

// The cells that show the "?" sign: a white disc, where every other piece
// is a coloured ball with a small white light.
std::vector<QPoint> SignCells(const QImage& shot, const Board& board);

}  // namespace trevastview
