// The three-in-line game's pieces, tile, banners and side-panel pictures.
#pragma once

#include <QColor>
#include <QImage>

namespace art {

// Pieces: square, on the piece key colour (drawn transparently by the game).
QImage PaintColourCircle(int colourIndex, int size);  // colours 1..9
QImage PaintUnknownSign(int size);
QImage PaintRegularBomb(int size);
QImage PaintNuclearBomb(int size);
QImage PaintColourBombOverlay(int size);
QImage PaintTimePiece(int size);

QImage PaintTile(int width, int height);
QImage PaintLevelBanner(int width, int height);
QImage PaintGameOverBanner(int width, int height);

// Side-panel pictures on the form's colour.
QImage PaintTilesLeftPicture(int size);
QImage PaintAnswersPicture(int size);
QImage PaintBombStockPicture(int size);

}  // namespace art
