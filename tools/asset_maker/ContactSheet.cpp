/*
 * Lays out generated pictures for a person to check: PaintContactSheet places each labelled
 * picture in a grid of fixed cells, and PaintBoardPreview shows game pieces as the game would,
 * over tiles and over a bare background. WithoutKeyColour clears each piece's key colour before it
 * is drawn onto the board preview.
 */
#include "ContactSheet.h"

#include "Drawing.h"

#include <QFont>
#include <algorithm>

namespace art {

namespace {
// Each cell is 190 wide, with a 160-pixel box for the picture and 30 pixels for the label, eight
// cells per row.
constexpr int Columns = 8, CellWidth = 190, PictureBox = 160, LabelHeight = 30;
}

QImage PaintContactSheet(const std::vector<SheetEntry>& entries) {
    // Rounds up, so 17 entries need 3 rows; an empty list gives 0 rows, which std::max below turns
    // into one empty row so the image is never zero-sized.
    const int rows = (static_cast<int>(entries.size()) + Columns - 1) / Columns;
    const int cellHeight = PictureBox + LabelHeight + 10;
    QImage sheet = NewImage(Columns * CellWidth, std::max(1, rows) * cellHeight, QColor(70, 70, 76));
    QPainter p(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    p.setFont(font);
    for (size_t i = 0; i < entries.size(); ++i) {
        const int x = static_cast<int>(i % Columns) * CellWidth, y = static_cast<int>(i / Columns) * cellHeight;
        const QImage& picture = entries[i].picture;
        // Small pictures are enlarged in whole steps so their pixels stay visible.
        const double fit = std::min(double(PictureBox) / picture.width(), double(PictureBox) / picture.height());
        // A 48-pixel picture gives fit 3.33 and is drawn at 3 × 48 = 144; a 320 x 240 picture
        // gives fit 0.5 and is shrunk smoothly.
        const double scale = fit >= 1 ? std::floor(fit) : fit;
        const QSize size(int(picture.width() * scale), int(picture.height() * scale));
        const QRect target(x + (CellWidth - size.width()) / 2, y + 5 + (PictureBox - size.height()) / 2, size.width(),
                           size.height());
        // Smoothing only when shrinking keeps enlarged pixels sharp.
        p.setRenderHint(QPainter::SmoothPixmapTransform, fit < 1);
        p.drawImage(target, picture);
        p.setPen(QColor(235, 235, 235));
        p.drawText(QRect(x, y + PictureBox + 8, CellWidth, LabelHeight), Qt::AlignHCenter | Qt::TextWordWrap,
                   entries[i].label);
    }
    return sheet;
}

}  // namespace art

namespace art {

namespace {
// Takes the top-left pixel as the key colour and makes every pixel equal to it fully transparent,
// so pieces must have the key in that corner.
QImage WithoutKeyColour(const QImage& piece) {
    QImage image = piece.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == key) image.setPixel(x, y, 0);
    return image;
}
}  // namespace

QImage PaintBoardPreview(const std::vector<QImage>& pieces, const QImage& tile, const QImage& background,
                         int cellSize) {
    const int columns = static_cast<int>(pieces.size());
    // The background is stretched, aspect ignored, to a board of one column per piece and two
    // rows.
    QImage board = background.scaled(columns * cellSize, 2 * cellSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&board);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int column = 0; column < columns; ++column) {
        const QImage piece = WithoutKeyColour(pieces[column]);
        // Centres the piece in its cell; a piece larger than the cell gets a negative offset and
        // overlaps its neighbours.
        const int offset = (cellSize - piece.width()) / 2;
        // The tile is inset 2 pixels on each side so neighbouring tiles show a thin gap.
        p.drawImage(QRect(column * cellSize + 2, 2, cellSize - 4, cellSize - 4), tile);  // row 1: on tiles
        p.drawImage(column * cellSize + offset, offset, piece);
        p.drawImage(column * cellSize + offset, cellSize + offset, piece);  // row 2: background cleared
    }
    return board;
}

}  // namespace art
