/*
 * Paints the three-in-line game's pieces, tile, banners and side-panel pictures as QImages. Each
 * public Paint function hands a drawing lambda to a canvas helper. PaintPiece is used for pieces,
 * and PaintOnBackground for side-panel pictures on ButtonFace. PaintTile and PaintBanner draw
 * directly. Pieces and side-panel pictures are drawn in a 100 x 100 design space that the painter
 * scales to the requested size, so the Draw helpers work in fixed coordinates. Finished pieces are
 * passed to FlattenOnKey with PieceKey and TileColour.
 */
#include "ThreeInLinePictures.h"

#include "Drawing.h"

#include <QPainterPath>
#include <array>
#include <cmath>
#include <functional>

namespace art {

namespace {
// Pieces are drawn in a 100 x 100 design space.
constexpr double Design = 100.0;
// Shared by PaintTile's fill, DrawTileFace's gradient and PaintPiece's FlattenOnKey call, so
// pieces are flattened against the same colour the tiles are made of.
const QColor TileColour(104, 122, 158);

// base is the ball body colour and its darkened edge; light is the highlight at the gradient's
// focus in DrawGlossyBall.
struct PieceColour {
    QColor base;
    QColor light;
};
// Colours 1..9: red, green, blue, yellow, purple, olive, aqua, pink, brown.
const std::array<PieceColour, 9> PieceColours = {{
    {QColor(214, 28, 28), QColor(255, 150, 140)},
    {QColor(30, 160, 45), QColor(160, 240, 150)},
    {QColor(25, 70, 215), QColor(140, 180, 255)},
    {QColor(245, 200, 0), QColor(255, 248, 170)},
    {QColor(130, 40, 185), QColor(215, 160, 255)},
    {QColor(120, 124, 20), QColor(210, 215, 120)},
    {QColor(0, 190, 205), QColor(170, 250, 255)},
    {QColor(250, 100, 175), QColor(255, 205, 232)},
    {QColor(125, 72, 30), QColor(215, 160, 110)},
}};

// Draws in design space onto a transparent picture, then flattens it onto
// the key colour so that the game can leave the background out.
QImage PaintPiece(int size, const std::function<void(QPainter&)>& draw) {
    // The painter lives in its own scope so it is destroyed, ending painting, before FlattenOnKey
    // reads the image.
    QImage image = NewImage(size, size, Qt::transparent);
    {
        QPainter p(&image);
        PrepareAntialiased(p);
        // Maps design space onto the picture; for size 64 the factor is 0.64, so a ball of design
        // radius 47 becomes about 30 pixels.
        p.scale(size / Design, size / Design);
        draw(p);
    }
    return FlattenOnKey(image, PieceKey, TileColour);
}

// Unlike PaintPiece, nothing is flattened onto the key, so the background colour stays part of the
// picture.
QImage PaintOnBackground(int size, QColor background, const std::function<void(QPainter&)>& draw) {
    QImage image = NewImage(size, size, background);
    QPainter p(&image);
    PrepareAntialiased(p);
    p.scale(size / Design, size / Design);
    draw(p);
    return image;
}

// The body gradient's focus sits up and to the left of the centre, so the light colour falls there
// and base.darker(190) at the far edge. A smaller white ellipse at nearly the same offset, fading
// to transparent, adds the shine. For radius 47 that shine is centred about 15 left and 21 up, and
// is 21 by 15 in radius.
void DrawGlossyBall(QPainter& p, const QPointF& centre, double radius, QColor base, QColor light) {
    QRadialGradient body(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.45);
    body.setColorAt(0, light);
    body.setColorAt(0.45, base);
    body.setColorAt(1, base.darker(190));
    p.setPen(QPen(base.darker(260), radius * 0.05));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    QRadialGradient shine(centre + QPointF(-radius * 0.32, -radius * 0.45), radius * 0.45);
    shine.setColorAt(0, QColor(255, 255, 255, 230));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(centre + QPointF(-radius * 0.32, -radius * 0.45), radius * 0.45, radius * 0.32);
}

// The 16 vertices alternate between the full radius and 0.42 of it at 22.5-degree steps, giving an
// eight-pointed star whose radial fill darkens toward the tips.
void DrawSpark(QPainter& p, const QPointF& at, double radius) {
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        const double angle = i * M_PI / 8, r = (i % 2) ? radius * 0.42 : radius;
        const QPointF point = at + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    QRadialGradient fire(at, radius);
    fire.setColorAt(0, QColor(255, 255, 210));
    fire.setColorAt(0.5, QColor(255, 210, 40));
    fire.setColorAt(1, QColor(255, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPath(star);
}

// A round bomb with its cap, fuse and spark; the body in the given colours.
void DrawBomb(QPainter& p, QColor body, QColor light) {
    // The cap is drawn first, rotated 40 degrees about the ball's centre. The fuse starts at (66,
    // 33), about 33 from the centre and so on the rim. The ball, drawn next, covers the inner ends
    // of both, and the spark comes last at the fuse's far end.
    const QPointF centre(44, 58);
    // save/restore confines the rotation to the cap, so the fuse and ball are drawn unrotated.
    p.save();
    p.translate(centre);
    p.rotate(40);
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(QColor(95, 95, 100));
    p.drawRoundedRect(QRectF(-9, -42, 18, 12), 2, 2);
    p.restore();
    QPainterPath fuse;
    fuse.moveTo(66, 33);
    fuse.cubicTo(72, 22, 80, 26, 82, 16);
    p.setPen(QPen(QColor(150, 110, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fuse);
    DrawGlossyBall(p, centre, 33, body, light);
    DrawSpark(p, QPointF(83, 15), 14);
}

// Three 60-degree blades spaced 120 degrees apart, each with a hub circle of 0.24 radius cut out.
// A dot of 0.14 radius then leaves a ring of background between the dot and the blades.
void DrawRadiationSign(QPainter& p, const QPointF& centre, double radius) {
    p.setPen(QPen(QColor(30, 30, 30), radius * 0.08));
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    const double outer = radius * 0.86, inner = radius * 0.24;
    for (int blade = 0; blade < 3; ++blade) {
        // Qt arc angles run counter-clockwise from three o'clock. Blade 0 spans 60 to 120 degrees,
        // centred straight up; blades 1 and 2 span 180 to 240 and 300 to 360.
        const double start = 90 + blade * 120 - 30;  // degrees, counter-clockwise
        QPainterPath sector;
        sector.moveTo(centre);
        sector.arcTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), start, 60);
        sector.closeSubpath();
        QPainterPath hub;
        hub.addEllipse(centre, inner, inner);
        p.drawPath(sector.subtracted(hub));
    }
    p.drawEllipse(centre, radius * 0.14, radius * 0.14);
}

// The disc is drawn at 0.95 radius so its pen, 0.1 radius wide, ends at the box edge. The "?" is
// laid out in that box shifted down by 4% of the radius, with radius * 1.45 truncated; for radius
// 48 that is 69.
void DrawQuestionDisc(QPainter& p, const QPointF& centre, double radius) {
    QRadialGradient face(centre + QPointF(-radius * 0.3, -radius * 0.35), radius * 1.4);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(0.6, QColor(228, 232, 240));
    face.setColorAt(1, QColor(160, 168, 185));
    p.setPen(QPen(QColor(30, 40, 110), radius * 0.1));
    p.setBrush(face);
    p.drawEllipse(centre, radius * 0.95, radius * 0.95);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    DrawOutlinedText(p, box.adjusted(0, radius * 0.04, 0, 0), "?", static_cast<int>(radius * 1.45), QColor(35, 45, 160),
                     Qt::white, 0);
}

// Drawn back to front: crown and stem, a side button rotated 45 degrees about the dial centre, the
// rim, the white face, twelve ticks, then the hands and hub. Each later shape covers whatever
// earlier parts fall inside it.
void DrawStopwatch(QPainter& p) {
    const QPointF centre(50, 56);
    p.setPen(QPen(QColor(60, 60, 70), 2));
    p.setBrush(QColor(170, 175, 185));
    p.drawRoundedRect(QRectF(42, 6, 16, 10), 2, 2);
    p.drawRect(QRectF(46, 14, 8, 6));
    p.save();
    p.translate(centre);
    p.rotate(45);
    p.drawRoundedRect(QRectF(-5, -46, 10, 8), 2, 2);
    p.restore();
    QRadialGradient rim(centre, 42);
    rim.setColorAt(0.8, QColor(0, 150, 160));
    rim.setColorAt(1, QColor(0, 90, 100));
    p.setBrush(rim);
    p.drawEllipse(centre, 41, 41);
    p.setBrush(QColor(255, 255, 250));
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawEllipse(centre, 33, 33);
    // Ticks go clockwise from twelve o'clock, since y grows downward: dir = (sin, -cos). Each tick
    // whose index is a multiple of 3 (12, 3, 6 and 9 o'clock) gets a 3.5 pen instead of 1.5.
    for (int tick = 0; tick < 12; ++tick) {
        const double angle = tick * M_PI / 6;
        const QPointF dir(std::sin(angle), -std::cos(angle));
        p.setPen(QPen(QColor(40, 40, 40), tick % 3 ? 1.5 : 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + dir * 26, centre + dir * 31);
    }
    // The red hand is drawn before the black one, so the black hand lies over it where they meet
    // at the centre.
    p.setPen(QPen(QColor(220, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(14, -18));
    p.setPen(QPen(QColor(30, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(centre, 4, 4);
}

// Works in the coordinates of r rather than design space, so it fits any rectangle. Bevels are 7%
// of the width: a translucent light band along the top and left, and a dark one along the right
// and bottom. The diamond lattice is clipped to the area inside the bevels.
void DrawTileFace(QPainter& p, const QRectF& r) {
    QLinearGradient face(r.topLeft(), r.bottomRight());
    face.setColorAt(0, TileColour.lighter(125));
    face.setColorAt(1, TileColour.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRect(r);
    const double bevel = r.width() * 0.07;
    QPainterPath light, dark;
    light.moveTo(r.topLeft());
    light.lineTo(r.topRight());
    light.lineTo(r.topRight() + QPointF(-bevel, bevel));
    light.lineTo(r.topLeft() + QPointF(bevel, bevel));
    light.lineTo(r.bottomLeft() + QPointF(bevel, -bevel));
    light.lineTo(r.bottomLeft());
    light.closeSubpath();
    dark.moveTo(r.bottomRight());
    dark.lineTo(r.topRight());
    dark.lineTo(r.topRight() + QPointF(-bevel, bevel));
    dark.lineTo(r.bottomRight() + QPointF(-bevel, -bevel));
    dark.lineTo(r.bottomLeft() + QPointF(bevel, -bevel));
    dark.lineTo(r.bottomLeft());
    dark.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPath(light);
    p.setBrush(QColor(0, 0, 30, 90));
    p.drawPath(dark);
    p.save();  // a faint diamond pattern on the face
    p.setClipRect(r.adjusted(bevel, bevel, -bevel, -bevel));
    p.setPen(QPen(QColor(255, 255, 255, 28), r.width() * 0.02));
    // Lines start one width left of the tile and run to twice its width, in steps of a fifth, so
    // both slopes cover the clip area. A 64-wide tile gets 15 offsets, 12.8 apart.
    for (double d = -r.width(); d < r.width() * 2; d += r.width() / 5) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
    }
    p.restore();
}

// Five-pointed star: 10 vertices starting straight up, alternating between the outer radius and
// 0.42 of it at 36-degree steps.
void DrawStar(QPainter& p, const QPointF& centre, double radius, QColor fill) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? radius * 0.42 : radius;
        const QPointF point = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(fill.darker(170), radius * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(star);
}

// Drawn in a 600 x 200 design space scaled separately in x and y, so a size other than 3:1
// stretches it. The image's fill shows outside the rounded rectangle as the border. With stars,
// the text box narrows to the space between them, and 70 is passed instead of 96.
QImage PaintBanner(int width, int height, QColor top, QColor bottom, const QString& text, bool withStars) {
    QImage image = NewImage(width, height, QColor(212, 160, 30));
    QPainter p(&image);
    PrepareAntialiased(p);
    p.scale(width / 600.0, height / 200.0);
    const QRectF inside(8, 8, 584, 184);
    QLinearGradient fill(inside.topLeft(), inside.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(QColor(255, 235, 140), 3));
    p.setBrush(fill);
    p.drawRoundedRect(inside, 18, 18);
    if (withStars) {
        DrawStar(p, QPointF(62, 100), 38, QColor(255, 220, 40));
        DrawStar(p, QPointF(538, 100), 38, QColor(255, 220, 40));
    }
    const QRectF textBox = withStars ? QRectF(112, 14, 376, 172) : QRectF(24, 20, 552, 160);
    DrawOutlinedText(p, textBox, text, withStars ? 70 : 96, Qt::white, QColor(40, 20, 0), 8);
    return image;
}
}  // namespace

// colourIndex is 1-based; PieceColours.at throws std::out_of_range for any value outside 1..9,
// including 0.
QImage PaintColourCircle(int colourIndex, int size) {
    const PieceColour colour = PieceColours.at(colourIndex - 1);
    return PaintPiece(size, [&](QPainter& p) { DrawGlossyBall(p, QPointF(50, 50), 47, colour.base, colour.light); });
}

QImage PaintUnknownSign(int size) {
    return PaintPiece(size, [](QPainter& p) { DrawQuestionDisc(p, QPointF(50, 50), 48); });
}

QImage PaintRegularBomb(int size) {
    return PaintPiece(size, [](QPainter& p) { DrawBomb(p, QColor(40, 40, 48), QColor(150, 150, 165)); });
}

QImage PaintNuclearBomb(int size) {
    return PaintPiece(size, [](QPainter& p) {
        DrawBomb(p, QColor(40, 95, 40), QColor(150, 210, 140));
        DrawRadiationSign(p, QPointF(44, 58), 20);
    });
}

// Drawn over a colour circle, so the overlay must leave the circle's colour showing around the
// ring.
QImage PaintColourBombOverlay(int size) {
    // Drawn over a colour circle: a small bomb in a white ring, the circle's
    // colour showing all around it.
    return PaintPiece(size, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawEllipse(QPointF(50, 52), 30, 30);
        p.save();
        // After this translate and the halving scale, design point (50, 58) lands on (50, 52), the
        // ring's centre. The bomb's ball, centred at (44, 58), lands at (47, 52) with radius 16.5.
        p.translate(50 - 0.5 * 50, 52 - 0.5 * 58);
        p.scale(0.5, 0.5);
        DrawBomb(p, QColor(40, 40, 48), QColor(150, 150, 165));
        p.restore();
    });
}

QImage PaintTimePiece(int size) {
    return PaintPiece(size, [](QPainter& p) { DrawStopwatch(p); });
}

// Painted at pixel scale with no key flattening, since a tile fills its whole rectangle.
QImage PaintTile(int width, int height) {
    QImage image = NewImage(width, height, TileColour);
    QPainter p(&image);
    PrepareAntialiased(p);
    DrawTileFace(p, QRectF(0, 0, width, height));
    return image;
}

QImage PaintLevelBanner(int width, int height) {
    return PaintBanner(width, height, QColor(60, 180, 80), QColor(10, 95, 40), "LEVEL\nCOMPLETE!", true);
}

QImage PaintGameOverBanner(int width, int height) {
    return PaintBanner(width, height, QColor(190, 40, 40), QColor(90, 5, 15), "GAME OVER", false);
}

// The second tile is drawn last, so the lower-left tile lies over the upper-right one.
QImage PaintTilesLeftPicture(int size) {
    return PaintOnBackground(size, ButtonFace, [](QPainter& p) {
        DrawTileFace(p, QRectF(22, 6, 64, 64));
        DrawTileFace(p, QRectF(6, 30, 64, 64));
    });
}

// A question disc with a green tick badge overlapping its lower-right part.
QImage PaintAnswersPicture(int size) {
    return PaintOnBackground(size, ButtonFace, [](QPainter& p) {
        DrawQuestionDisc(p, QPointF(44, 44), 40);
        p.setPen(QPen(Qt::white, 4));
        p.setBrush(QColor(30, 160, 50));
        p.drawEllipse(QPointF(74, 74), 22, 22);
        QPainterPath tick;
        tick.moveTo(63, 74);
        tick.lineTo(71, 83);
        tick.lineTo(86, 65);
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    });
}

// The same bomb as PaintRegularBomb, but left on ButtonFace instead of being flattened onto the
// key.
QImage PaintBombStockPicture(int size) {
    return PaintOnBackground(size, ButtonFace,
                             [](QPainter& p) { DrawBomb(p, QColor(40, 40, 48), QColor(150, 150, 165)); });
}

}  // namespace art
