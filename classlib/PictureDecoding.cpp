#include "PictureDecoding.h"

#include "CodePage.h"

namespace cl::pictures {

namespace {

// The largest file a picture within the guard makes: 32-bit pixels and the
// biggest headers and colour table.
constexpr size_t kMaxPictureFileBytes = static_cast<size_t>(MaxPictureArea) * 4 + 64 * 1024;

uint32_t LittleEndian(const String& bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

// An uncompressed bitmap whose file ends inside its pixel rows cannot be
// decoded: the decoder would show the rows that are there over a blank
// rest. Compressed rows have no fixed length and are left to the decoder.
void CheckPixelRows(const String& bytes, int64_t width, int64_t height, uint32_t bitCount, uint32_t compression) {
    constexpr uint32_t kUncompressed = 0, kBitFields = 3;
    if (compression != kUncompressed && compression != kBitFields) return;
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
    if (bytes.size() < LittleEndian(bytes, 10, 4) + rowBytes * static_cast<uint64_t>(height))
        throw EInvalidGraphic("Bitmap image is not valid");
}

// The size in the bitmap's header: the old 12-byte header holds 16-bit
// sides, every later one signed 32-bit sides (a negative height means rows
// from the top).
void CheckBmpHeader(const String& bytes) {
    constexpr size_t kFileHeader = 14;
    if (bytes.size() < kFileHeader + 12 || bytes.compare(0, 2, "BM") != 0)
        throw EInvalidGraphic("Bitmap image is not valid");
    const uint32_t infoSize = LittleEndian(bytes, kFileHeader, 4);
    if (infoSize == 12) {
        CheckDeclaredSize("Bitmap", LittleEndian(bytes, 18, 2), LittleEndian(bytes, 20, 2));
        CheckPixelRows(bytes, LittleEndian(bytes, 18, 2), LittleEndian(bytes, 20, 2), LittleEndian(bytes, 24, 2), 0);
        return;
    }
    if (infoSize < 40 || bytes.size() < kFileHeader + 40) throw EInvalidGraphic("Bitmap image is not valid");
    const auto width = static_cast<int32_t>(LittleEndian(bytes, 18, 4));
    const auto height = static_cast<int32_t>(LittleEndian(bytes, 22, 4));
    const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
    CheckDeclaredSize("Bitmap", width, rows);
    CheckPixelRows(bytes, width, rows, LittleEndian(bytes, 28, 2), LittleEndian(bytes, 30, 4));
}

QImage AsRgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

String SizeRefusal(int64_t width, int64_t height) {
    const String size = "the image is " + IntToStr(width) + " x " + IntToStr(height) + " pixels";
    if (width <= 0 || height <= 0) return size;
    if (width > MaxPictureSide || height > MaxPictureSide)
        return size + ", more than " + IntToStr(MaxPictureSide) + " a side";
    if (width * height > MaxPictureArea) return size + ", more than " + IntToStr(MaxPictureArea) + " in all";
    return "";
}

void CheckDeclaredSize(const char* format, int64_t width, int64_t height) {
    const String refusal = SizeRefusal(width, height);
    if (!refusal.empty()) throw EInvalidGraphic(String(format) + " image is not valid: " + refusal);
}

String ReadPictureFile(const String& path) {
    String bytes;
    switch (ReadFileWithin(path, kMaxPictureFileBytes, bytes)) {
        case FileRead::Read: return bytes;
        case FileRead::TooLarge: throw EInvalidGraphic("The picture file \"" + PathAsText(path) + "\" is too large");
        case FileRead::Failed: break;
    }
    throw EInOutError("Cannot open file \"" + PathAsText(path) + "\"");
}

QImage DecodeBmp(const String& bytes) {
    CheckBmpHeader(bytes);
    QImage image;
    if (!image.loadFromData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), "BMP"))
        throw EInvalidGraphic("Bitmap image is not valid");
    return AsRgb32(image);
}

}  // namespace cl::pictures
