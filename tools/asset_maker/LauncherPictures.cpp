/*
 * Paints the launcher's game pictures and the suite's logo. Both maze pictures go through
 * PaintMazeScene, which lays out a fixed 6 by 6 map with the maze cell painters and darkens cells
 * beyond a sight radius. The three-in-line picture places tiles and keyed-out pieces from their
 * own painters on a sky gradient. Each game picture is drawn at a fixed internal size and then
 * stretched to the requested size, while the logo draws directly at the requested size through a
 * 128-unit painter scale.
 */
#include "LauncherPictures.h"

#include "AssetNames.h"
#include "Drawing.h"
#include "MazePictures.h"
#include "ThreeInLinePictures.h"

#include <QPainterPath>
#include <array>
#include <cmath>

namespace art {

namespace {
// A small maze: B brick, R road, E entry, X exit, D door, G gold, W wolf, M hero.
constexpr int MapSide = 6;
// Indexed row first, as MazeMap[row][column]. The 'M' sits at row 1, column 1, and HeroColumn and
// HeroRow must match it for the sight test and the light centre.
constexpr std::array<const char*, MapSide> MazeMap = {
    "BBBBBB", "EMRBGB", "BBRBRB", "BRRDRB", "BWBBRX", "BBBBBB",
};
constexpr int HeroColumn = 1, HeroRow = 1;

// Maps a map letter to a file name that must be a key of MazeCellPainters; 'R' and any letter not
// listed fall to the road.
const char* CellFile(char code) {
    namespace w = assets::wimbrel;
    switch (code) {
        case 'B': return w::Brick;
        case 'E': return w::Enter;
        case 'X': return w::Exit;
        case 'D': return w::Door;
        case 'G': return w::Gold;
        case 'W': return w::Wolf;
        case 'M': return w::Me;
        default: return w::Road;
    }
}

// The maze with every cell farther than `sight` cells from the hero dark.
QImage PaintMazeScene(int width, int height, int sight) {
    constexpr int Cell = assets::wimbrel::CellPixels;
    QImage scene = NewImage(Cell * MapSide, Cell * MapSide, Qt::black);
    {
        QPainter p(&scene);
        PrepareAntialiased(p);
        for (int row = 0; row < MapSide; ++row) {
            for (int column = 0; column < MapSide; ++column) {
                // A cell is seen when the larger of its two axis distances from the hero is at
                // most sight, so diagonal steps count as one. With sight 1 only rows and columns 0
                // to 2 show. The farthest cell from (1,1) is 4 away, so sight 6 shows every cell.
                const bool seen = std::max(std::abs(column - HeroColumn), std::abs(row - HeroRow)) <= sight;
                if (!seen) {
                    p.fillRect(column * Cell, row * Cell, Cell, Cell, QColor(18, 18, 26));
                    DrawOutlinedText(p, QRectF(column * Cell, row * Cell, Cell, Cell), "?", 34, QColor(70, 70, 95),
                                     Qt::black, 0);
                    continue;
                }
                // at() throws std::out_of_range for a name with no painter, so every name CellFile
                // returns needs an entry.
                const QImage cell = MazeCellPainters().at(CellFile(MazeMap[row][column]))(Cell);
                p.drawImage(column * Cell, row * Cell, cell);
            }
        }
        // Skipped for the open maze, where sight equals MapSide. Otherwise the gradient stays
        // clear out to 0.55 of its 2.4-cell radius, about 1.3 cells. It then darkens to alpha 200
        // at 2.4 cells and keeps that colour beyond.
        if (sight < MapSide) {  // the light around the hero fades out
            const QPointF hero((HeroColumn + 0.5) * Cell, (HeroRow + 0.5) * Cell);
            QRadialGradient light(hero, Cell * 2.4);
            light.setColorAt(0.55, QColor(0, 0, 0, 0));
            light.setColorAt(1, QColor(0, 0, 0, 200));
            p.fillRect(scene.rect(), light);
        }
    }
    // The scene is square, so a non-square request stretches it.
    return scene.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
}  // namespace

QImage PaintOpenMazeGame(int width, int height) { return PaintMazeScene(width, height, MapSide); }

QImage PaintHiddenMazeGame(int width, int height) { return PaintMazeScene(width, height, 1); }

QImage PaintThreeInLineGame(int width, int height) {
    constexpr int Side = 6, Cell = 60;
    QImage board = NewImage(Side * Cell, Side * Cell, Qt::black);
    {
        QPainter p(&board);
        PrepareAntialiased(p);
        QLinearGradient sky(0, 0, 0, Side * Cell);
        sky.setColorAt(0, QColor(120, 190, 250));
        sky.setColorAt(1, QColor(250, 220, 160));
        p.fillRect(board.rect(), sky);
        // Colours by cell (0 = cleared cell); the middle row holds a line of three.
        constexpr std::array<const char*, Side> Colours = {"123412", "241321", "333514", "142042", "210313", "431241"};
        const QImage tile = PaintTile(Cell - 4, Cell - 4);
        for (int row = 0; row < Side; ++row) {
            for (int column = 0; column < Side; ++column) {
                const int colour = Colours[row][column] - '0';
                // Cleared cells lose the tile but can still get a piece. Row 0, column 0 gives 0 %
                // 5 == 0, so its colour 1 circle sits on bare sky.
                const bool cleared = (row + column) % 5 == 0;
                if (!cleared) p.drawImage(column * Cell + 2, row * Cell + 2, tile);
                QImage piece;
                // These two fixed cells show the unknown sign and the bomb instead of their colour
                // digit. A digit 0 elsewhere leaves piece null, and the cell stays empty.
                if (row == 4 && column == 1)
                    piece = PaintUnknownSign(52);
                else if (row == 1 && column == 4)
                    piece = PaintRegularBomb(52);
                else if (colour > 0)
                    piece = PaintColourCircle(colour, 52);
                if (piece.isNull()) continue;
                piece = piece.convertToFormat(QImage::Format_ARGB32);
                // The top-left pixel is taken as the piece's background, and every pixel of
                // exactly that colour becomes fully transparent. Matching pixels inside the piece
                // are cleared too.
                const QRgb key = piece.pixel(0, 0);
                for (int y = 0; y < piece.height(); ++y)
                    for (int x = 0; x < piece.width(); ++x)
                        if (piece.pixel(x, y) == key) piece.setPixel(x, y, 0);
                p.drawImage(column * Cell + 4, row * Cell + 4, piece);
            }
        }
        p.setPen(QPen(QColor(255, 255, 255), 4));
        p.setBrush(Qt::NoBrush);
        // Frames columns 0 to 2 of row 2, the three 3 digits of the Colours table, inset 2 pixels
        // to sit on the tiles.
        p.drawRoundedRect(QRectF(2, 2 * Cell + 2, 3 * Cell - 4, Cell - 4), 10, 10);
    }
    return board.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage PaintLogo(int width, int height) {
    QImage image = NewImage(width, height, Qt::white);
    QPainter p(&image);
    PrepareAntialiased(p);
    // Everything below uses a 128 by 128 layout, and width and height scale it independently.
    p.scale(width / 128.0, height / 128.0);
    QLinearGradient back(0, 0, 128, 128);
    back.setColorAt(0, QColor(70, 60, 200));
    back.setColorAt(1, QColor(30, 170, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(4, 4, 120, 120), 24, 24);
    DrawOutlinedText(p, QRectF(4, 8, 120, 116), "Z", 92, Qt::white, QColor(20, 20, 90), 6);
    const QColor sign(255, 220, 60);
    DrawOutlinedText(p, QRectF(10, 8, 28, 28), "+", 28, sign, QColor(20, 20, 90), 3);
    DrawOutlinedText(p, QRectF(90, 8, 28, 28), QString::fromUtf8("\u00D7"), 26, sign, QColor(20, 20, 90), 3);
    DrawOutlinedText(p, QRectF(10, 92, 28, 28), QString::fromUtf8("\u2212"), 28, sign, QColor(20, 20, 90), 3);
    DrawOutlinedText(p, QRectF(90, 92, 28, 28), QString::fromUtf8("\u00F7"), 28, sign, QColor(20, 20, 90), 3);
    return image;
}

}  // namespace art
