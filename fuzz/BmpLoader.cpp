// The layer's BMP decoding: the size guard on the header, then the toolkit's
// decoder. Whatever the bytes, a picture within the guard or the
// invalid-picture error.
#include <cstdint>

#include "FuzzCheck.h"
#include "PictureDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const QImage image = cl::pictures::DecodeBmp(fuzz::Bytes(data, size));
        fuzz::Check(cl::pictures::SizeRefusal(image.width(), image.height()).empty(),
                    "a decoded bitmap is within the guard");
        fuzz::Check(image.format() == QImage::Format_RGB32, "a decoded bitmap is in 32-bit pixels");
    } catch (const cl::EInvalidGraphic&) {
    }
    return 0;
}
