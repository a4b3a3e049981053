// Small mazes written as text for the tests: one string per row (y = 1, 2,
// ...), one character per column (x = 1, 2, ...).
//   '.' Road  '#' Brick  '+' or 'E' value 2 (reached mark, Enter)
//   'X' Exit  'D' Door  'I' Item  'A' Animal
#pragma once

#include <string>
#include <vector>

#include "MazeModel.h"

namespace fixture {

inline uint8_t CellValue(char c) {
    switch (c) {
        case '#': return wimbrel::Brick;
        case '+':
        case 'E': return wimbrel::Enter;
        case 'X': return wimbrel::Exit;
        case 'D': return wimbrel::Door;
        case 'I': return wimbrel::Item;
        case 'A': return wimbrel::Animal;
        default: return wimbrel::Road;
    }
}

inline char CellChar(uint8_t value) {
    static const char kChars[] = ".#+XDIA";
    return value < 7 ? kChars[value] : '?';
}

inline wimbrel::MazeGridCells Grid(const std::vector<std::string>& rows) {
    wimbrel::MazeGridCells grid{};
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) grid[c + 1][r + 1] = CellValue(rows[r][c]);
    return grid;
}

inline std::vector<std::string> Rows(const wimbrel::MazeGridCells& grid, int n) {
    std::vector<std::string> rows;
    for (int y = 1; y <= n; ++y) {
        std::string row;
        for (int x = 1; x <= n; ++x) row += CellChar(grid[x][y]);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace fixture
