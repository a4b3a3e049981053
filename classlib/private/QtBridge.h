// Private to the layer: the places where its values meet Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "Graphics.h"
#include "Runtime.h"

namespace cl::qt {

// Windows-1252 <-> Unicode: every byte round-trips; a character with no
// single-byte code becomes "?".
QString ToQt(const String& text);
String FromQt(const QString& text);
// Texts use "\r" as line break ("\r\n", "\n\r" and "\n" too): all become "\n".
QString ToQtMultiline(const String& text);

// Paths are the file system's bytes and are never converted as text.
QString PathToQt(const String& path);
String PathFromQt(const QString& path);

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
// Texts drawn in a font that maps a character (Webdings "r") to another.
QString MapFontText(const TFont& font, const String& text);

// A copy of the image in which the pixels of one colour are transparent.
QImage WithoutColour(const QImage& image, QRgb key);

}  // namespace cl::qt
