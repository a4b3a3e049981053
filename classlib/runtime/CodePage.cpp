/*
 * Converts between single bytes of a code page and Unicode: bytes 0x80..0x9F map through a table,
 * and every other byte is its own code point. PathAsText reads a path as UTF-8 and turns each
 * well-formed sequence into the byte for its code point, using DecodeUtf8 and ByteOfUnicode.
 */
#include "CodePage.h"

namespace cl {

namespace {

// 0x80..0x9F; the rest of the bytes are their own code points.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One UTF-8 sequence at text[i]: its code point and length, or length 0
// when the bytes there are not a well-formed sequence.
struct Decoded {
    char32_t codePoint = 0;
    size_t length = 0;
};

Decoded DecodeUtf8(const String& text, size_t i) {
    const auto lead = static_cast<uint8_t>(text[i]);
    size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    // Leads C0 and C1 are left out because they could only encode code points below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07u, least = 0x10000;
    } else {
        return {};
    }
    if (i + length > text.size()) return {};
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<uint8_t>(text[i + k]);
        if ((next & 0xC0u) != 0x80u) return {};
        // For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which then maps to byte 0xE9.
        value = (value << 6) | (next & 0x3Fu);
    }
    // This rejects overlong forms (below `least`), values past Unicode, and surrogates.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {value, length};
}

}  // namespace

char16_t UnicodeOfByte(uint8_t byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : static_cast<char16_t>(byte);
}

bool ByteOfUnicode(char32_t codePoint, uint8_t& byte) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<uint8_t>(codePoint);
        return true;
    }
    // Code points 0x80..0x9F and those above 0xFF can only come from the table, so they are found
    // by a linear search.
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == codePoint) {
            byte = static_cast<uint8_t>(0x80 + i);
            return true;
        }
    }
    return false;
}

String PathAsText(const String& path) {
    String text;
    text.reserve(path.size());
    for (size_t i = 0; i < path.size();) {
        const Decoded d = DecodeUtf8(path, i);
        // Only the byte that fails is copied, and decoding starts again at the next byte. A broken
        // sequence's other bytes are then copied one at a time.
        if (d.length == 0) {
            text.push_back(path[i++]);
            continue;
        }
        uint8_t byte = 0;
        text.push_back(ByteOfUnicode(d.codePoint, byte) ? static_cast<char>(byte) : '?');
        i += d.length;
    }
    return text;
}

}  // namespace cl
