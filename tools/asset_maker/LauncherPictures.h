// The launcher's game pictures and the suite's logo.
#pragma once

#include <QImage>

namespace art {

QImage PaintOpenMazeGame(int width, int height);    // needs the emoji font
QImage PaintHiddenMazeGame(int width, int height);  // needs the emoji font
QImage PaintThreeInLineGame(int width, int height);
QImage PaintLogo(int width, int height);

}  // namespace art
