// The three-in-line game's ten level backgrounds.
#pragma once

#include <QImage>

namespace art {

constexpr int BackgroundCount = 10;
QImage PaintBackground(int index, int width, int height);  // index 0..9

}  // namespace art
