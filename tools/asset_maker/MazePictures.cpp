/*
 * Paints the maze game's cell pictures and the smiling face. Every cell goes through PaintCell,
 * which starts from a black image of the requested side and scales the painter so the Draw
 * functions can use fixed 80-unit coordinates. Most cells paint the road first and add an item
 * over it; DrawFiguresOnRoad does this for emoji figures with a ground shadow. MazeCellPainters
 * binds each cell file name to a painter, built from a plain Draw function by Cell or from an
 * emoji and box by Figure. The map is built once and returned by reference.
 */
#include "MazePictures.h"

#include "AssetNames.h"
#include "Drawing.h"

#include <QPainterPath>
#include <cmath>

namespace art {

namespace {
// Every cell is drawn in a 80 x 80 design space and scaled to its size.
constexpr double Design = 80.0;

QImage PaintCell(int size, const std::function<void(QPainter&)>& draw) {
    QImage image = NewImage(size, size, Qt::black);
    QPainter p(&image);
    PrepareAntialiased(p);
    p.scale(size / Design, size / Design);
    draw(p);
    return image;
}

void DrawRoad(QPainter& p) {
    QLinearGradient ground(0, 0, Design, Design);
    ground.setColorAt(0, QColor(222, 199, 150));
    ground.setColorAt(1, QColor(206, 180, 128));
    p.fillRect(QRectF(0, 0, Design, Design), ground);
    // The speckle loop and the pebble loop share this constant-seeded generator, so changing the
    // number of draws in the first loop changes what the second receives.
    Rng rng(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        // Two tones, one lighter and one darker. tone/2 and tone/3 are integer divisions, so +30
        // lifts red and green by 15 and blue by 10, and -25 lowers them by 12 and 8.
        const int tone = rng.Below(2) ? 30 : -25;
        p.setBrush(QColor(200 + tone / 2, 175 + tone / 2, 125 + tone / 3, 90));
        const double r = rng.Range(0.6, 1.6);
        p.drawEllipse(QPointF(rng.Range(0, Design), rng.Range(0, Design)), r, r);
    }
    for (int i = 0; i < 6; ++i) {  // a few pebbles
        const QPointF at(rng.Range(6, 74), rng.Range(6, 74));
        p.setBrush(QColor(165, 150, 125));
        p.drawEllipse(at, 2.6, 1.9);
        p.setBrush(QColor(235, 225, 200, 160));
        p.drawEllipse(at + QPointF(-0.7, -0.6), 1.0, 0.7);
    }
}

void DrawBricks(QPainter& p) {
    p.fillRect(QRectF(0, 0, Design, Design), QColor(120, 112, 104));
    Rng rng(11);
    // Four rows of 20 units fill the 80-unit height. Odd rows start half a brick left at x = -20,
    // giving bricks at -20, 20 and 60 whose outer halves fall off the image; even rows give bricks
    // at 0 and 40. Each brick is inset by half the mortar on every side, so 2.5-unit grey gaps
    // show between bricks.
    constexpr double RowHeight = 20, BrickWidth = 40, Mortar = 2.5;
    for (int row = 0; row < 4; ++row) {
        const double offset = (row % 2) ? -BrickWidth / 2 : 0;
        for (double x = offset; x < Design; x += BrickWidth) {
            const QRectF brick(x + Mortar / 2, row * RowHeight + Mortar / 2, BrickWidth - Mortar, RowHeight - Mortar);
            const QColor base(rng.Range(150, 185), rng.Range(58, 78), rng.Range(38, 52));
            QLinearGradient face(brick.topLeft(), brick.bottomLeft());
            face.setColorAt(0, base.lighter(118));
            face.setColorAt(1, base.darker(118));
            p.setPen(Qt::NoPen);
            p.setBrush(face);
            p.drawRoundedRect(brick, 1.5, 1.5);
            p.setBrush(QColor(60, 20, 10, 45));
            for (int s = 0; s < 6; ++s)
                p.drawEllipse(QPointF(rng.Range(brick.left() + 2, brick.right() - 2),
                                      rng.Range(brick.top() + 2, brick.bottom() - 2)),
                              1.0, 0.8);
            p.setPen(QPen(QColor(255, 220, 190, 70), 1));
            p.drawLine(brick.topLeft() + QPointF(1.5, 0.8), brick.topRight() + QPointF(-1.5, 0.8));
        }
    }
}

void DrawGrass(QPainter& p) {
    QLinearGradient ground(0, 0, 0, Design);
    ground.setColorAt(0, QColor(46, 94, 40));
    ground.setColorAt(1, QColor(34, 74, 30));
    p.fillRect(QRectF(0, 0, Design, Design), ground);
    Rng rng(23);
    for (int i = 0; i < 110; ++i) {
        // Roots may lie up to 4 units below the bottom edge, so blades also rise in from beyond
        // it.
        const QPointF root(rng.Range(0, Design), rng.Range(4, Design + 4));
        const double lean = rng.Range(-3, 3), height = rng.Range(5, 10);
        p.setPen(QPen(QColor(rng.Range(60, 110), rng.Range(120, 165), rng.Range(45, 70), 200), 1.1, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(root, root + QPointF(lean, -height));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {  // tiny flowers
        const QPointF at(rng.Range(8, 72), rng.Range(8, 72));
        p.setBrush(QColor(250, 240, 120));
        p.drawEllipse(at, 1.6, 1.6);
    }
}

void DrawFiguresOnRoad(QPainter& p, const QString& emoji, const QRectF& box) {
    DrawRoad(p);
    // The shadow sits along the bottom of the figure box, 6 units in from each side and starting 9
    // units above its bottom.
    DrawGroundShadow(p, QRectF(box.left() + 6, box.bottom() - 9, box.width() - 12, 14));
    DrawEmoji(p, box, emoji);
}

void DrawEntry(QPainter& p) {
    DrawRoad(p);
    QRadialGradient badge(QPointF(36, 28), 26);
    badge.setColorAt(0, QColor(110, 220, 110));
    badge.setColorAt(1, QColor(20, 140, 40));
    p.setPen(QPen(QColor(10, 90, 25), 2));
    p.setBrush(badge);
    p.drawEllipse(QPointF(40, 32), 22, 22);
    QPainterPath play;  // a "go" triangle
    play.moveTo(33, 20);
    play.lineTo(55, 32);
    play.lineTo(33, 44);
    play.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(play);
    DrawOutlinedText(p, QRectF(0, 58, Design, 18), "START", 15, QColor(20, 120, 35), Qt::white, 3.5);
}

void DrawExit(QPainter& p) {
    DrawRoad(p);
    p.setPen(QPen(QColor(90, 60, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 8), QPointF(20, 60));
    constexpr int Columns = 6, Rows = 4;
    constexpr double Left = 21, Top = 9, Width = 44, Height = 28;
    for (int c = 0; c < Columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            const double x0 = Left + c * Width / Columns, x1 = Left + (c + 1) * Width / Columns;
            // One full sine period spans the flag's 44-unit width with 3 units of amplitude. At x
            // = 32, a quarter of the way across, a vertex drops 3 units. Each corner uses the wave
            // at its own x, so neighbouring squares share edges and the checker bends as one
            // cloth.
            auto wave = [](double x) { return 3.0 * std::sin((x - Left) / Width * 2 * M_PI); };
            QPainterPath square;
            const double y0 = Top + r * Height / Rows, y1 = Top + (r + 1) * Height / Rows;
            square.moveTo(x0, y0 + wave(x0));
            square.lineTo(x1, y0 + wave(x1));
            square.lineTo(x1, y1 + wave(x1));
            square.lineTo(x0, y1 + wave(x0));
            square.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(((c + r) % 2) ? QColor(20, 20, 20) : QColor(250, 250, 250));
            p.drawPath(square);
        }
    }
    DrawOutlinedText(p, QRectF(0, 58, Design, 18), "EXIT", 16, QColor(200, 20, 20), Qt::white, 3.5);
}

void DrawPadlock(QPainter& p, const QPointF& centre) {
    p.setPen(QPen(QColor(120, 120, 130), 3.2));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, so this is the upper half of a 14 by 18
    // ellipse centred 7 units above centre. The two lines continue its ends down to the body.
    p.drawArc(QRectF(centre.x() - 7, centre.y() - 16, 14, 18), 0, 180 * 16);
    p.drawLine(QPointF(centre.x() - 7, centre.y() - 7), QPointF(centre.x() - 7, centre.y() - 2));
    p.drawLine(QPointF(centre.x() + 7, centre.y() - 7), QPointF(centre.x() + 7, centre.y() - 2));
    const QRectF body(centre.x() - 11, centre.y() - 3, 22, 18);
    QLinearGradient gold(body.topLeft(), body.bottomRight());
    gold.setColorAt(0, QColor(255, 225, 90));
    gold.setColorAt(1, QColor(190, 130, 20));
    p.setPen(QPen(QColor(120, 80, 10), 1.2));
    p.setBrush(gold);
    p.drawRoundedRect(body, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 5));
    p.drawEllipse(QPointF(centre.x(), centre.y() + 4), 2.6, 2.6);
    p.drawRect(QRectF(centre.x() - 1.1, centre.y() + 5, 2.2, 6));
}

void DrawDoor(QPainter& p) {
    DrawBricks(p);
    QPainterPath opening;
    opening.moveTo(14, 80);
    opening.lineTo(14, 24);
    // The arc's rectangle is centred on y = 24, so angle 180 starts at the jamb top (14, 24). The
    // negative sweep runs over the top, peaking at y = 6, and ends at (66, 24).
    opening.arcTo(QRectF(14, 6, 52, 36), 180, -180);
    opening.lineTo(66, 80);
    opening.closeSubpath();
    p.setPen(QPen(QColor(70, 60, 55), 3));
    p.setBrush(QColor(110, 62, 28));
    p.drawPath(opening);
    // The clip confines the four 13-unit planks and the two iron bands to the arch. The planks
    // span x 14 to 66 and the full height. restore drops the clip before the padlock is drawn.
    p.save();
    p.setClipPath(opening);
    for (int plank = 0; plank < 4; ++plank) {
        const QRectF board(14 + plank * 13, 0, 13, 80);
        QLinearGradient wood(board.topLeft(), board.topRight());
        wood.setColorAt(0, QColor(150, 90, 45));
        wood.setColorAt(0.5, QColor(170, 108, 58));
        wood.setColorAt(1, QColor(128, 74, 34));
        p.fillRect(board, wood);
        p.setPen(QPen(QColor(75, 40, 15), 1.2));
        p.drawLine(board.topLeft(), board.bottomLeft());
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 66));
    for (double y : {30.0, 66.0}) p.drawRect(QRectF(14, y, 52, 4));
    p.restore();
    DrawPadlock(p, QPointF(40, 48));
}

// bottomCentre is the middle of the wide bottom edge. The bar is a trapezium 30 units wide at the
// bottom, 20 at the top and 12 high.
void DrawGoldBar(QPainter& p, const QPointF& bottomCentre) {
    QPainterPath bar;
    bar.moveTo(bottomCentre + QPointF(-15, 0));
    bar.lineTo(bottomCentre + QPointF(15, 0));
    bar.lineTo(bottomCentre + QPointF(10, -12));
    bar.lineTo(bottomCentre + QPointF(-10, -12));
    bar.closeSubpath();
    QLinearGradient gold(bottomCentre + QPointF(0, -12), bottomCentre);
    gold.setColorAt(0, QColor(255, 236, 130));
    gold.setColorAt(0.45, QColor(245, 190, 30));
    gold.setColorAt(1, QColor(180, 120, 10));
    p.setPen(QPen(QColor(130, 85, 5), 1));
    p.setBrush(gold);
    p.drawPath(bar);
    p.setPen(QPen(QColor(255, 255, 235, 220), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(bottomCentre + QPointF(-7, -10), bottomCentre + QPointF(6, -10));
}

void DrawSparkle(QPainter& p, const QPointF& at, double radius) {
    QPainterPath star;
    star.moveTo(at + QPointF(0, -radius));
    // Each curve uses the centre as its control point, pulling the sides inward into a
    // four-pointed star whose tips lie radius units from at.
    star.quadTo(at, at + QPointF(radius, 0));
    star.quadTo(at, at + QPointF(0, radius));
    star.quadTo(at, at + QPointF(-radius, 0));
    star.quadTo(at, at + QPointF(0, -radius));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 240));
    p.drawPath(star);
}

void DrawGold(QPainter& p) {
    DrawRoad(p);
    DrawGroundShadow(p, QRectF(14, 56, 52, 12));
    DrawGoldBar(p, QPointF(27, 62));
    DrawGoldBar(p, QPointF(53, 62));
    DrawGoldBar(p, QPointF(40, 50));
    DrawGoldBar(p, QPointF(40, 38) + QPointF(0, 0));
    DrawSparkle(p, QPointF(58, 24), 6);
    DrawSparkle(p, QPointF(22, 34), 4);
}

void DrawDiamond(QPainter& p) {
    DrawFiguresOnRoad(p, QString::fromUtf8("\U0001F48E"), QRectF(14, 12, 52, 54));
    DrawSparkle(p, QPointF(64, 16), 6);
    DrawSparkle(p, QPointF(16, 22), 4);
}

void DrawTorch(QPainter& p) {
    DrawRoad(p);
    DrawGroundShadow(p, QRectF(18, 62, 30, 10));
    QRadialGradient glow(QPointF(46, 22), 30);
    glow.setColorAt(0, QColor(255, 200, 60, 150));
    glow.setColorAt(1, QColor(255, 200, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(46, 22), 30, 30);
    p.setPen(QPen(QColor(110, 66, 30), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 68), QPointF(44, 36));
    p.setPen(QPen(QColor(70, 70, 76), 1));
    p.setBrush(QColor(120, 120, 128));
    QPainterPath cup;
    cup.moveTo(37, 34);
    cup.lineTo(53, 38);
    cup.lineTo(47, 46);
    cup.lineTo(40, 44);
    cup.closeSubpath();
    p.drawPath(cup);
    DrawEmoji(p, QRectF(32, 2, 32, 36), QString::fromUtf8("\U0001F525"));
}

void DrawFirstAid(QPainter& p) {
    DrawRoad(p);
    DrawGroundShadow(p, QRectF(12, 58, 56, 12));
    p.setPen(QPen(QColor(120, 120, 120), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(30, 14, 20, 14), 4, 4);  // handle
    const QRectF box(12, 22, 56, 42);
    QLinearGradient white(box.topLeft(), box.bottomLeft());
    white.setColorAt(0, QColor(255, 255, 255));
    white.setColorAt(1, QColor(215, 215, 220));
    p.setPen(QPen(QColor(150, 150, 155), 1.5));
    p.setBrush(white);
    p.drawRoundedRect(box, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 25, 30));
    p.drawRect(QRectF(34, 29, 12, 28));
    p.drawRect(QRectF(26, 37, 28, 12));
}

void DrawHero(QPainter& p) {
    DrawRoad(p);
    QRadialGradient halo(QPointF(40, 40), 36);
    halo.setColorAt(0, QColor(120, 210, 255, 210));
    halo.setColorAt(0.75, QColor(60, 160, 255, 140));
    halo.setColorAt(1, QColor(60, 160, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(40, 40), 36, 36);
    DrawEmoji(p, QRectF(10, 8, 60, 64), QString::fromUtf8("\U0001F9D2"));
}

CellPainter Cell(void (*draw)(QPainter&)) {
    return [draw](int size) { return PaintCell(size, draw); };
}

// utf8 and box are captured by value as a pointer and a rectangle, so the string must outlive the
// painter, as the literals in MazeCellPainters do. The inner lambda's reference captures are only
// used while PaintCell runs inside this call.
CellPainter Figure(const char* utf8, QRectF box) {
    return [utf8, box](int size) {
        return PaintCell(size, [&](QPainter& p) { DrawFiguresOnRoad(p, QString::fromUtf8(utf8), box); });
    };
}
}  // namespace

QImage PaintSmilingFace(int width, int height, QColor background) {
    QImage image = NewImage(width, height, background);
    QPainter p(&image);
    PrepareAntialiased(p);
    // Drawing uses a 100-unit square of side min(width, height) centred in the image. For 200 by
    // 100 the side is 100 and the face shifts 50 pixels right, leaving background bands on both
    // sides.
    const double side = std::min(width, height);
    p.translate((width - side) / 2, (height - side) / 2);
    p.scale(side / 100.0, side / 100.0);
    QRadialGradient skin(QPointF(38, 32), 62);
    skin.setColorAt(0, QColor(255, 245, 140));
    skin.setColorAt(0.6, QColor(255, 215, 40));
    skin.setColorAt(1, QColor(240, 160, 10));
    p.setPen(QPen(QColor(190, 110, 0), 2.5));
    p.setBrush(skin);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 90, 110));
    p.drawEllipse(QPointF(25, 60), 9, 6);
    p.drawEllipse(QPointF(75, 60), 9, 6);
    for (double x : {35.0, 65.0}) {
        p.setBrush(QColor(60, 35, 10));
        p.drawEllipse(QPointF(x, 38), 6, 9);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x - 2, 34), 2.2, 2.6);
    }
    QPainterPath smile;
    smile.moveTo(26, 58);
    // The first curve bows down as the lower lip, and the second returns along a shallower curve
    // as the upper edge, closing the filled mouth.
    smile.cubicTo(34, 84, 66, 84, 74, 58);
    smile.cubicTo(64, 70, 36, 70, 26, 58);
    p.setPen(QPen(QColor(120, 50, 10), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(170, 40, 30));
    p.drawPath(smile);
    return image;
}

// Built on the first call as a function-local static and shared afterwards. animal is copied into
// each Figure painter, so it can be a local.
const std::map<std::string, CellPainter>& MazeCellPainters() {
    namespace w = assets::wimbrel;
    const QRectF animal(8, 8, 64, 62);
    static const std::map<std::string, CellPainter> painters = {
        {w::Road, Cell(DrawRoad)},
        {w::Brick, Cell(DrawBricks)},
        {w::Enter, Cell(DrawEntry)},
        {w::Exit, Cell(DrawExit)},
        {w::Door, Cell(DrawDoor)},
        {w::Gold, Cell(DrawGold)},
        {w::Money, Figure("\U0001F4B0", QRectF(12, 10, 56, 58))},
        {w::Diamond, Cell(DrawDiamond)},
        {w::Torch, Cell(DrawTorch)},
        {w::FirstAid, Cell(DrawFirstAid)},
        {w::Hare, Figure("\U0001F407", animal)},
        {w::Wolf, Figure("\U0001F43A", animal)},
        {w::Fox, Figure("\U0001F98A", animal)},
        {w::Bear, Figure("\U0001F43B", animal)},
        {w::Me, Cell(DrawHero)},
        {w::Outside, Cell(DrawGrass)},
    };
    return painters;
}

}  // namespace art
