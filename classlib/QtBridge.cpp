/*
 * Converts between the program's single-byte code-page strings and Qt's Unicode strings, one
 * character per byte through UnicodeOfByte and ByteOfUnicode. Multi-line text first has each CR,
 * LF, CR LF or LF CR turned into one LF. Paths skip the code page and use Qt's local file-name
 * encoding. WithoutColour makes every pixel of one colour transparent.
 */
#include "QtBridge.h"

#include <QFile>

#include "CodePage.h"

namespace cl::qt {

QString ToQt(const String& text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (unsigned char c : text) out.append(QChar(UnicodeOfByte(c)));
    return out;
}

// A character outside the code page (a pair of surrogates counts as one)
// becomes a single "?".
String FromQt(const QString& text) {
    String out;
    out.reserve(static_cast<size_t>(text.size()));
    // toUcs4 joins a surrogate pair into one code point, so the pair yields one byte.
    for (char32_t u : text.toUcs4()) {
        uint8_t byte = '?';
        ByteOfUnicode(u, byte);
        out.push_back(static_cast<char>(byte));
    }
    return out;
}

QString ToQtMultiline(const String& text) {
    String unified;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            char next = i + 1 < text.size() ? text[i + 1] : '\0';
            // A repeated break such as "\r\r" is two lines, because the pair is only taken when
            // the second character differs from the first.
            if ((next == '\r' || next == '\n') && next != c) ++i;  // a CR LF or LF CR pair
            unified.push_back('\n');
        } else {
            unified.push_back(c);
        }
    }
    return ToQt(unified);
}

QString PathToQt(const String& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

String PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

QImage WithoutColour(const QImage& image, QRgb key) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // Pixels of the ARGB32 copy carry full alpha, so the key is made opaque too; a key of
    // 0x00FF00FF then matches pixels of 0xFFFF00FF.
    key |= 0xFF000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    return out;
}

}  // namespace cl::qt
