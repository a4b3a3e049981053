// One overview picture of every generated picture, for a person to check.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace art {

struct SheetEntry {
    QString label;
    QImage picture;
};

QImage PaintContactSheet(const std::vector<SheetEntry>& entries);

}  // namespace art

namespace art {

// The pieces as the game shows them: on tiles and on a cleared background,
// their key colour left out.
QImage PaintBoardPreview(const std::vector<QImage>& pieces, const QImage& tile, const QImage& background, int cellSize);

}  // namespace art
