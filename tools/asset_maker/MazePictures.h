// The maze game's cell pictures and side-panel face.
#pragma once

#include <QImage>
#include <functional>
#include <map>
#include <string>

namespace art {

using CellPainter = std::function<QImage(int size)>;

// Painters of the cell pictures by file name; each draws a square cell.
const std::map<std::string, CellPainter>& MazeCellPainters();

// A yellow smiling face on a plain background colour.
QImage PaintSmilingFace(int width, int height, QColor background);

}  // namespace art
