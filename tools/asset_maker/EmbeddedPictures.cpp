/*
 * Maps each built-in picture name to a painter that takes a width and height and returns an image.
 * Glyphs go through PaintGlyph, which fills the button face colour and scales a 24 x 24 design to
 * the requested size before calling the drawing function. The arrow painters come from Arrow with
 * an angle, and Squares adapts one-size painters by using the width only. The map is built once,
 * on the first call to EmbeddedPicturePainters, and its keys must match the names the job list
 * looks up.
 */
#include "EmbeddedPictures.h"

#include "BuiltInPictures.h"
#include "Drawing.h"
#include "MazePictures.h"
#include "ThreeInLinePictures.h"

#include <QPainterPath>

namespace art {

namespace {
QImage PaintGlyph(int width, int height, const std::function<void(QPainter&)>& draw) {
    QImage image = NewImage(width, height, ButtonFace);
    QPainter p(&image);
    PrepareAntialiased(p);
    // Non-square sizes stretch the 24 x 24 design unevenly.
    p.scale(width / 24.0, height / 24.0);  // glyphs are designed 24 x 24
    draw(p);
    return image;
}

void DrawQuestionGlyph(QPainter& p, QColor disc, QColor rim, QColor mark) {
    p.setPen(QPen(rim, 1.4));
    p.setBrush(disc);
    p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
    // Outline width 0 draws the question mark as fill only, so the outline colour argument has no
    // effect.
    DrawOutlinedText(p, QRectF(1, 1.5, 22, 22), "?", 17, mark, mark, 0);
}

// An arrow pointing up, turned by the given angle (clockwise degrees).
PicturePainter Arrow(double degrees) {
    // Captures the angle by value so each map entry keeps its own; the rotation is about the
    // square's centre at (12, 12).
    return [degrees](int width, int height) {
        return PaintGlyph(width, height, [degrees](QPainter& p) {
            p.translate(12, 12);
            p.rotate(degrees);
            // The integer cast makes 45, 135, 225 and 315 diagonal and 0, 90, 180 and 270 not.
            const bool diagonal = static_cast<int>(degrees) % 90 != 0;
            if (diagonal) p.scale(0.8, 0.8);  // keep the tips inside the square
            QPainterPath arrow;
            arrow.moveTo(0, -10);
            arrow.lineTo(9, -1);
            arrow.lineTo(3.5, -1);
            arrow.lineTo(3.5, 10);
            arrow.lineTo(-3.5, 10);
            arrow.lineTo(-3.5, -1);
            arrow.lineTo(-9, -1);
            arrow.closeSubpath();
            p.setPen(QPen(QColor(10, 30, 90), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(30, 90, 210));
            p.drawPath(arrow);
        });
    };
}

QImage PaintRulesGlyph(int width, int height) {
    return PaintGlyph(width, height, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 30, 30));  // the cover
        p.drawRoundedRect(QRectF(1, 5, 22, 16), 1.5, 1.5);
        // Draws the left page with side -1 and the right with side 1 as mirror images meeting at
        // the spine at x = 12.
        for (int side : {-1, 1}) {
            QPainterPath page;
            page.moveTo(12, 6);
            page.quadTo(12 + side * 5, 3, 12 + side * 10.5, 4.5);
            page.lineTo(12 + side * 10.5, 18.5);
            page.quadTo(12 + side * 5, 17, 12, 20);
            page.closeSubpath();
            p.setPen(QPen(QColor(120, 110, 90), 0.8));
            p.setBrush(QColor(255, 252, 235));
            p.drawPath(page);
            p.setPen(QPen(QColor(70, 90, 160), 0.9));
            // Text lines run from y = 8 in steps of 2.6 up to 16, each sloping up 0.6 toward the
            // page's outer edge.
            for (double y = 8; y <= 16; y += 2.6)
                p.drawLine(QPointF(12 + side * 2.5, y), QPointF(12 + side * 8.8, y - 0.6));
        }
    });
}

PicturePainter Squares(QImage (*paint)(int)) {
    // The height argument is ignored, so the picture is painted square at the given width.
    return [paint](int width, int) { return paint(width); };
}
}  // namespace

const std::map<std::string, PicturePainter>& EmbeddedPicturePainters() {
    // Built on first use and kept for the program's life; the job list throws for any built-in
    // name missing here.
    static const std::map<std::string, PicturePainter> painters = {
        {builtin::HintFace, [](int w, int h) { return PaintSmilingFace(w, h, InfoBackground); }},
        {builtin::DefinitionsGlyph,
         [](int w, int h) {
             return PaintGlyph(w, h, [](QPainter& p) {
                 DrawQuestionGlyph(p, QColor(255, 220, 40), QColor(200, 120, 0), QColor(220, 20, 20));
             });
         }},
        {builtin::DefinitionsGlyphDisabled,
         [](int w, int h) {
             return PaintGlyph(w, h, [](QPainter& p) {
                 DrawQuestionGlyph(p, QColor(210, 210, 210), QColor(150, 150, 150), QColor(128, 128, 128));
             });
         }},
        {builtin::ArrowUp, Arrow(0)},
        {builtin::ArrowUpRight, Arrow(45)},
        {builtin::ArrowRight, Arrow(90)},
        {builtin::ArrowDownRight, Arrow(135)},
        {builtin::ArrowDown, Arrow(180)},
        {builtin::ArrowDownLeft, Arrow(225)},
        {builtin::ArrowLeft, Arrow(270)},
        {builtin::ArrowUpLeft, Arrow(315)},
        {builtin::RulesGlyph, PaintRulesGlyph},
        {builtin::TilesLeftPicture, Squares(PaintTilesLeftPicture)},
        {builtin::AnswersPicture, Squares(PaintAnswersPicture)},
        {builtin::BombStockPicture, Squares(PaintBombStockPicture)},
    };
    return painters;
}

}  // namespace art
