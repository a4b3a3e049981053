/*
 * Writes images either as 24-bit BMP files assembled byte by byte in memory or as JPEG files
 * through libjpeg. Both writers first convert the image to packed 8-bit RGB, and both throw
 * std::runtime_error when the file cannot be opened or completed.
 */
#include "PictureFiles.h"

#include <cstdio>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace art {

namespace {
// Appends the low bytes of value, least significant first; 54 in 4 bytes becomes 0x36, 0, 0, 0.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WriteWholeFile(const QString& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path.toStdString(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A single check after writing also catches a failed open, since writing to an unopened stream
    // sets its fail state.
    if (!file) throw std::runtime_error("cannot write " + path.toStdString());
}
}  // namespace

void WriteBmp24(const QImage& image, const QString& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width(), height = rgb.height();
    // Each BMP row is padded to a multiple of 4 bytes: width 5 needs 15 bytes, and (15 + 3) & ~3
    // gives 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    const uint32_t pixelBytes = static_cast<uint32_t>(rowBytes) * height;
    std::vector<uint8_t> out;
    out.reserve(54 + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header.
    PutLittleEndian(out, 54 + pixelBytes, 4);  // file size
    PutLittleEndian(out, 0, 4);                // reserved
    PutLittleEndian(out, 54, 4);               // offset of the pixels
    PutLittleEndian(out, 40, 4);               // BITMAPINFOHEADER
    PutLittleEndian(out, width, 4);
    PutLittleEndian(out, height, 4);  // positive: bottom-up
    PutLittleEndian(out, 1, 2);       // planes
    PutLittleEndian(out, 24, 2);      // bits per pixel
    PutLittleEndian(out, 0, 4);       // BI_RGB
    PutLittleEndian(out, pixelBytes, 4);
    PutLittleEndian(out, 2835, 4);  // 72 dpi
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    // Starts from the image's last row to match the positive height, and closes each row with zero
    // padding up to rowBytes.
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            out.push_back(row[3 * x + 2]);  // blue, green, red
            out.push_back(row[3 * x + 1]);
            out.push_back(row[3 * x]);
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    WriteWholeFile(path, out);
}

void WriteJpeg(const QImage& image, const QString& path, int quality) {
    // Format_RGB888 rows hold width * 3 bytes in R, G, B order, the layout that input_components 3
    // and JCS_RGB declare, so each scan line is passed without copying.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path.toStdString());
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);  // a libjpeg error exits the tool
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so it must come after that is set. quality then
    // replaces the default tables, and TRUE keeps them baseline-compatible.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The cast only fits libjpeg's non-const row type; the compressor reads the row.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // fclose flushes what libjpeg buffered through stdio, so its result is the final write check.
    const bool closed = std::fclose(file) == 0;
    if (!closed) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace art
