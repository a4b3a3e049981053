// Small drawing helpers shared by the picture painters.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace art {

// Deterministic pseudo-random numbers, so every build draws the same pictures.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    uint32_t Next();
    double Unit() { return (Next() >> 8) / 16777216.0; }  // [0, 1)
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    int Below(int n) { return static_cast<int>(Unit() * n); }

private:
    uint32_t state_;
};

// A painter needed the colour emoji font and it is not installed.
struct MissingEmojiFont : std::runtime_error {
    MissingEmojiFont() : std::runtime_error("the colour emoji font is not installed") {}
};

QImage NewImage(int width, int height, QColor fill);
void PrepareAntialiased(QPainter& painter);

QColor Mix(QColor a, QColor b, double t);  // t = 0 gives a, 1 gives b

bool EmojiFontInstalled();
// Draws the emoji scaled to fit the box (centred, aspect kept).
// Throws MissingEmojiFont when the font is not there.
void DrawEmoji(QPainter& painter, const QRectF& box, const QString& emoji);

// A soft dark ellipse under a figure standing on the ground.
void DrawGroundShadow(QPainter& painter, const QRectF& ellipse);

// Bold text centred in the box, with a dark outline for contrast.
void DrawOutlinedText(QPainter& painter, const QRectF& box, const QString& text, int pixelSize, QColor fill,
                      QColor outline, qreal outlineWidth);

// Flattens a picture drawn on a transparent image onto a key colour: pixels
// that are (nearly) transparent become exactly the key, the others are
// blended over edgeColour, the colour the picture will mostly stand on.
// No opaque pixel is left equal to the key.
QImage FlattenOnKey(const QImage& picture, QColor key, QColor edgeColour);

// Form colours the programs' windows use, for glyph backgrounds.
inline const QColor ButtonFace(240, 240, 240);
inline const QColor InfoBackground(255, 255, 225);
// The key colour of the game pieces, drawn transparently.
inline const QColor PieceKey(255, 0, 255);

}  // namespace art
