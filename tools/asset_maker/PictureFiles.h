// Writers of the picture files the programs read.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// An uncompressed 24-bit Windows bitmap (bottom-up rows, BITMAPINFOHEADER).
void WriteBmp24(const QImage& image, const QString& path);

// A baseline JPEG through libjpeg's compressor.
void WriteJpeg(const QImage& image, const QString& path, int quality);

}  // namespace art
