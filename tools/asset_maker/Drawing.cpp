/*
 * Holds the drawing helpers shared by the painters: image creation, painter setup, colour mixing,
 * emoji, ground shadows, outlined text, key-colour flattening and the seeded Rng. Emoji are
 * rendered once at the font's own bitmap size, trimmed to their visible pixels and then scaled
 * into the target box. FlattenOnKey turns a transparent drawing into an opaque picture where the
 * key colour marks exactly the transparent parts.
 */
#include "Drawing.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QTransform>
#include <QPainterPath>
#include <algorithm>

namespace art {

namespace {
const char* const EmojiFamily = "Noto Color Emoji";
constexpr int EmojiRenderPixels = 109;  // the font's own bitmap size

// The emoji drawn at its natural size, cut to its visible pixels.
QImage RenderEmoji(const QString& emoji) {
    // The canvas is twice the glyph size so the centred glyph fits whole before trimming.
    QImage canvas(EmojiRenderPixels * 2, EmojiRenderPixels * 2, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        QFont font(EmojiFamily);
        font.setPixelSize(EmojiRenderPixels);
        p.setFont(font);
        p.drawText(canvas.rect(), Qt::AlignCenter, emoji);
    }
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Pixels with alpha above 8 count as visible, so faint antialiasing fringes are cut
            // away.
            if (qAlpha(row[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Nothing visible means the font drew no glyph for this text, reported as the missing font.
    if (right < 0) throw MissingEmojiFont();
    return canvas.copy(left, top, right - left + 1, bottom - top + 1);
}
}  // namespace

// A xorshift step with shifts 13, 17 and 5; each call advances the shared state, so the order of
// calls fixes every later value.
uint32_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

QImage NewImage(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void PrepareAntialiased(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

QColor Mix(QColor a, QColor b, double t) {
    // Rounds to the nearest integer per channel, alpha included; halfway from 0 to 255 gives 128.
    auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

bool EmojiFontInstalled() { return QFontDatabase::families().contains(EmojiFamily); }

void DrawEmoji(QPainter& painter, const QRectF& box, const QString& emoji) {
    if (!EmojiFontInstalled()) throw MissingEmojiFont();
    const QImage glyph = RenderEmoji(emoji);
    // The scale keeps the glyph's aspect and fits the box in the tighter direction, enlarging or
    // shrinking as needed.
    const double scale = std::min(box.width() / glyph.width(), box.height() / glyph.height());
    const QSizeF size(glyph.width() * scale, glyph.height() * scale);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                        size.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, glyph);
    painter.restore();
}

void DrawGroundShadow(QPainter& painter, const QRectF& ellipse) {
    // A radial gradient is always circular, so it is drawn as a circle the ellipse's width across
    // and squashed vertically about the centre; a 60 x 20 ellipse gets a 60-pixel circle scaled by
    // 1/3.
    QRadialGradient shade(ellipse.center(), ellipse.width() / 2);
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    painter.translate(ellipse.center());
    painter.scale(1.0, ellipse.height() / ellipse.width());
    painter.translate(-ellipse.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(
        QRectF(ellipse.left(), ellipse.center().y() - ellipse.width() / 2, ellipse.width(), ellipse.width()));
    painter.restore();
}

void DrawOutlinedText(QPainter& painter, const QRectF& box, const QString& text, int pixelSize, QColor fill,
                      QColor outline, qreal outlineWidth) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(pixelSize);
    QPainterPath path;
    const QStringList lines = text.split('\n');
    const QFontMetricsF metrics(font);
    // Each line's baseline sits 1.1 × pixelSize below the last and each is centred on x = 0.
    for (int i = 0; i < lines.size(); ++i) {  // each line centred on the first's axis
        const double width = metrics.horizontalAdvance(lines[i]);
        path.addText(-width / 2, i * pixelSize * 1.1, font, lines[i]);
    }
    // Shrunk, never enlarged, to fit the box with its outline.
    const QRectF bounds =
        path.boundingRect().adjusted(-outlineWidth / 2, -outlineWidth / 2, outlineWidth / 2, outlineWidth / 2);
    // Only shrinks: a path 300 wide in a 150-wide box is halved, a small one keeps its size.
    const double fit = std::min({1.0, box.width() / bounds.width(), box.height() / bounds.height()});
    // Applied to the points in reverse order: the bounds' centre is moved to the origin, scaled,
    // then moved to the box centre.
    path = QTransform()
               .translate(box.center().x(), box.center().y())
               .scale(fit, fit)
               .translate(-bounds.center().x(), -bounds.center().y())
               .map(path);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is stroked first and the fill drawn over it, so the fill covers the stroke's
    // inner half; a width of 0 draws fill only.
    if (outlineWidth > 0) {
        painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

QImage FlattenOnKey(const QImage& picture, QColor key, QColor edgeColour) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_RGB32);
    const QRgb keyRgb = key.rgb() | 0xff000000u;
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            // Pixels under alpha 64 become the key; the rest count as opaque.
            if (alpha < 64) {
                out[x] = keyRgb;
                continue;
            }
            const double t = alpha / 255.0;
            // Blends the colour over edgeColour by alpha: red 200 at alpha 128 over 240 gives
            // about 220.
            QRgb blended = qRgb(static_cast<int>(qRed(in[x]) * t + edgeColour.red() * (1 - t) + 0.5),
                                static_cast<int>(qGreen(in[x]) * t + edgeColour.green() * (1 - t) + 0.5),
                                static_cast<int>(qBlue(in[x]) * t + edgeColour.blue() * (1 - t) + 0.5));
            // Flipping the lowest blue bit moves a colour that matched the key one step away, so
            // only transparent pixels carry the key.
            if ((blended | 0xff000000u) == keyRgb) blended ^= 0x000001u;  // never the key
            out[x] = blended | 0xff000000u;
        }
    }
    return result;
}

}  // namespace art
