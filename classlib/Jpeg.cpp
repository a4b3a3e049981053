// JPEG decoding through libjpeg. libjpeg reports errors through a callback
// that must not return; it jumps back to the decoder with longjmp. The part
// between setjmp and longjmp is plain C (no object with a destructor), so the
// jump skips nothing; the QImage is built afterwards from a plain buffer.
#include <QImage>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <jerror.h>

#include "PictureDecoding.h"

namespace cl::pictures {

namespace {

struct JpegErrorManager {
    jpeg_error_mgr base;  // first, so libjpeg's pointer to it is a pointer to this
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpBack(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// libjpeg only warns about picture data that ends early or cannot be
// decoded, and shows the rest as grey; such a file is broken, so these
// warnings count as errors. Harmless ones (stray bytes between markers) pass.
constexpr int kBrokenDataWarnings[] = {JWRN_JPEG_EOF, JWRN_HIT_MARKER, JWRN_HUFF_BAD_CODE, JWRN_ARITH_BAD_CODE,
                                       JWRN_MUST_RESYNC};

void OnMessage(j_common_ptr info, int level) {
    if (level >= 0) return;
    for (int code : kBrokenDataWarnings)
        if (info->err->msg_code == code) JumpBack(info);
}

void SayNothing(j_common_ptr) {}

// The size guard's reason, when it refuses the frame, as the message.
bool WithinGuard(unsigned width, unsigned height, char* message, size_t size) {
    const String refusal = SizeRefusal(width, height);
    std::snprintf(message, size, "%s", refusal.c_str());
    return refusal.empty();
}

struct DecodedJpeg {
    unsigned char* rgb = nullptr;  // width * height * 3 bytes, from malloc
    unsigned width = 0, height = 0;
    char message[JMSG_LENGTH_MAX] = "";
};

[[gnu::noinline]] bool DecodeJpeg(const unsigned char* data, size_t size, DecodedJpeg* out) {
    jpeg_decompress_struct info{};
    JpegErrorManager manager{};
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = JumpBack;
    manager.base.emit_message = OnMessage;
    manager.base.output_message = SayNothing;
    if (setjmp(manager.jump)) {
        jpeg_destroy_decompress(&info);
        std::free(out->rgb);
        out->rgb = nullptr;
        std::snprintf(out->message, sizeof out->message, "%s", manager.message);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!WithinGuard(info.image_width, info.image_height, out->message, sizeof out->message)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    size_t stride = static_cast<size_t>(info.output_width) * 3;
    out->width = info.output_width;
    out->height = info.output_height;
    out->rgb = static_cast<unsigned char*>(std::malloc(stride * info.output_height));
    if (!out->rgb) ERREXIT(&info, JERR_OUT_OF_MEMORY);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->rgb + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

QImage ToImage(const DecodedJpeg& decoded) {
    QImage image(static_cast<int>(decoded.width), static_cast<int>(decoded.height), QImage::Format_RGB32);
    if (image.isNull()) throw EInvalidGraphic("JPEG image is too large for the memory");
    const unsigned char* from = decoded.rgb;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, from += 3) row[x] = qRgb(from[0], from[1], from[2]);
    }
    return image;
}

}  // namespace

QImage DecodeJpeg(const String& bytes) {
    DecodedJpeg decoded;
    bool ok = DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &decoded);
    std::unique_ptr<unsigned char, decltype(&std::free)> pixels(decoded.rgb, &std::free);
    if (!ok) throw EInvalidGraphic("JPEG image is not valid: " + String(decoded.message));
    return ToImage(decoded);
}

}  // namespace cl::pictures
