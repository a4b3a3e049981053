// Pictures built into the programs: the hint box face, button glyphs and the
// three-in-line side panel. None of them needs the emoji font.
#pragma once

#include <QImage>
#include <functional>
#include <map>
#include <string>

namespace art {

using PicturePainter = std::function<QImage(int width, int height)>;

// Painters by the built-in picture's name.
const std::map<std::string, PicturePainter>& EmbeddedPicturePainters();

}  // namespace art
