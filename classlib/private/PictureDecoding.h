// Private to the layer: turning the bytes of a picture file into an image,
// with one guard on the size a file declares, checked before anything is
// allocated for its pixels.
#pragma once

#include <QImage>

#include "Graphics.h"
#include "Runtime.h"

namespace cl::pictures {

// Why a picture of this size is refused ("the image is W x H pixels, more
// than ..."), or "" when it is within the guard.
String SizeRefusal(int64_t width, int64_t height);
// Raises EInvalidGraphic ("<format> image is not valid: ...") when a side or
// the area is beyond the guard or a side is not positive.
void CheckDeclaredSize(const char* format, int64_t width, int64_t height);

// The bytes of a picture file: at most what a picture within the guard can
// take. Raises EInOutError when the file cannot be read and
// EInvalidGraphic when it is longer than that (no byte of it read when its
// size tells so).
String ReadPictureFile(const String& path);

// Both raise EInvalidGraphic for data they cannot decode; the result is in
// QImage::Format_RGB32.
QImage DecodeBmp(const String& bytes);
QImage DecodeJpeg(const String& bytes);

}  // namespace cl::pictures
