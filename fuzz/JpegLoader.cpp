// The layer's JPEG decoding through libjpeg: the size guard on the frame
// header, errors and broken-data warnings jumping back. Whatever the bytes,
// a picture within the guard or the invalid-picture error.
#include <cstdint>

#include "FuzzCheck.h"
#include "PictureDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const QImage image = cl::pictures::DecodeJpeg(fuzz::Bytes(data, size));
        fuzz::Check(cl::pictures::SizeRefusal(image.width(), image.height()).empty(),
                    "a decoded JPEG is within the guard");
        fuzz::Check(image.format() == QImage::Format_RGB32, "a decoded JPEG is in 32-bit pixels");
    } catch (const cl::EInvalidGraphic&) {
    }
    return 0;
}
