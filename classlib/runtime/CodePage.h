// The single-byte code page of the programs' text (Windows-1252) and its
// meeting with Unicode and with the file system's UTF-8 names.
#pragma once

#include <cstdint>

#include "Runtime.h"

namespace cl {

// The code point of a byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control code points of the
// same value, so that every byte has one and comes back unchanged.
char16_t UnicodeOfByte(uint8_t byte);
// The byte of a code point; false when the code page has none for it.
bool ByteOfUnicode(char32_t codePoint, uint8_t& byte);

// A path as the file system holds it (UTF-8) turned into text to show:
// characters the code page lacks become "?", and bytes that are not UTF-8
// are taken as they are. Paths themselves are never converted.
String PathAsText(const String& path);

}  // namespace cl
