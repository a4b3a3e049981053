/*
 * Paints the ten level backgrounds of the three-in-line game in a fixed 1280 x 960 design space
 * that PaintBackground scales to the requested size. Each scene is a function that draws layer
 * over layer, back to front: a sky or water gradient from FillVertical, then suns, clouds, stars
 * and ridges from the shared helpers, then its own details. Scenes that scatter things use an Rng
 * with a fixed seed, so every render of a given index gives the same picture. The Scenes table
 * maps an index to its scene, and the order of calls inside a scene sets which layer covers which.
 */
#include "Backgrounds.h"

#include "Drawing.h"

#include <QPainterPath>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace art {

namespace {
// Every background is drawn in a 1280 x 960 design space.
constexpr double W = 1280, H = 960;

void FillVertical(QPainter& p, const QRectF& r, std::initializer_list<std::pair<double, QColor>> stops) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
    p.fillRect(r, g);
}

// A band of ground whose top edge is a sum of waves; filled to the bottom.
void DrawRidge(QPainter& p, double base, double amplitude, double phase, QColor top, QColor bottom,
               double roughness = 0) {
    // The path starts at the bottom-left corner, traces the wavy top edge left to right, then
    // returns by the bottom-right corner, so the closed shape covers everything below the edge.
    QPainterPath ridge;
    ridge.moveTo(0, H);
    // Samples every 8 design pixels from 0 to W; the two sines sum to at most 0.9 of the
    // amplitude, so the edge stays within base ± 0.9 × amplitude plus the roughness term.
    for (double x = 0; x <= W; x += 8) {
        const double y = base + amplitude * (std::sin(x / 210 + phase) * 0.6 + std::sin(x / 97 + phase * 2.3) * 0.3) +
                         roughness * std::sin(x / 23 + phase * 5);
        ridge.lineTo(x, y);
    }
    ridge.lineTo(W, H);
    ridge.closeSubpath();
    // The gradient starts just above the highest the edge can reach and ends at the bottom, so the
    // top colour shows along the crest and the bottom colour at the image's foot.
    QLinearGradient g(0, base - amplitude, 0, H);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ridge);
}

// Draws the glow first as a disc three times the core's radius whose colour fades to fully
// transparent at its rim, then the solid core on top; for radius 70 the glow reaches 210 pixels
// out.
void DrawSun(QPainter& p, const QPointF& at, double radius, QColor core, QColor glow) {
    QRadialGradient g(at, radius * 3);
    g.setColorAt(0, glow);
    // The same colour with alpha 0, so the glow fades out without shifting hue.
    g.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, radius * 3, radius * 3);
    p.setBrush(core);
    p.drawEllipse(at, radius, radius);
}

// A cloud is five overlapping translucent white ellipses; offsets and radii are multiplied by
// scale, and each ellipse's vertical radius is 0.8 of its horizontal one.
void DrawCloud(QPainter& p, const QPointF& at, double scale) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    const std::array<std::array<double, 3>, 5> puffs = {
        {{-60, 10, 38}, {-20, -12, 50}, {30, -4, 44}, {70, 12, 32}, {0, 18, 40}}};
    for (const auto& puff : puffs)
        p.drawEllipse(at + QPointF(puff[0], puff[1]) * scale, puff[2] * scale, puff[2] * scale * 0.8);
}

// Each star takes five numbers from rng in a fixed order, so changing the count or the order of
// calls changes every star after it and anything the same rng draws later.
void DrawStars(QPainter& p, Rng& rng, int count, double maxY) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // About 92% of stars get a small radius of 0.6 to 1.6; the rest are larger, 2 to 3.2.
        const double r = rng.Unit() < 0.92 ? rng.Range(0.6, 1.6) : rng.Range(2, 3.2);
        // Blue varies from 200 to 255 and alpha from 120 to 255, giving slightly warm stars of
        // varying brightness.
        p.setBrush(QColor(255, 255, rng.Range(200, 255), rng.Range(120, 255)));
        p.drawEllipse(QPointF(rng.Range(0, W), rng.Range(0, maxY)), r, r);
    }
}

// Sky, sun and clouds first, then three ridges from far to near; each later ridge sits lower and
// darker and covers the foot of the one before.
void SunnyHills(QPainter& p) {
    FillVertical(p, QRectF(0, 0, W, H), {{0, QColor(90, 165, 240)}, {0.6, QColor(200, 230, 250)}});
    DrawSun(p, QPointF(1020, 170), 70, QColor(255, 245, 180), QColor(255, 235, 150, 150));
    DrawCloud(p, QPointF(260, 170), 1.3);
    DrawCloud(p, QPointF(700, 110), 0.9);
    DrawRidge(p, 560, 60, 0.5, QColor(120, 185, 95), QColor(70, 140, 60));
    DrawRidge(p, 660, 70, 2.1, QColor(95, 170, 70), QColor(50, 120, 45));
    DrawRidge(p, 780, 50, 4.0, QColor(70, 150, 55), QColor(35, 100, 35));
}

// The sky fills only the top 520 pixels and the sea the rest, so y = 520 is the horizon; the sun
// centred at 470 with radius 90 crosses it, and the sea painted next cuts off its lower part.
void Seaside(QPainter& p) {
    FillVertical(p, QRectF(0, 0, W, 520), {{0, QColor(255, 160, 110)}, {1, QColor(255, 225, 170)}});
    DrawSun(p, QPointF(640, 470), 90, QColor(255, 240, 190), QColor(255, 200, 120, 170));
    FillVertical(p, QRectF(0, 520, W, H - 520), {{0, QColor(40, 120, 180)}, {1, QColor(10, 50, 110)}});
    Rng rng(2);
    for (int i = 0; i < 260; ++i) {  // wave crests, denser near the horizon
        // Raising a unit value to the power 1.6 pushes most results toward 0, so crests gather
        // near the horizon; y runs from 525 to 955 and length grows with depth, from about 10 to
        // about 62 at the bottom.
        const double y = 525 + std::pow(rng.Unit(), 1.6) * 430, length = 10 + (y - 520) * 0.12;
        const double x = rng.Range(-20, W);
        // A crest counts as glitter when it lies inside a cone under the sun at x = 640 that
        // widens with depth: 80 pixels either side at the horizon, about 209 at y = 950.
        const bool glitter = std::abs(x - 640) < 80 + (y - 520) * 0.3;
        // Pen width also grows with depth, from 1 at the horizon to about 3.4 at the bottom.
        p.setPen(QPen(glitter ? QColor(255, 230, 180, 220) : QColor(180, 220, 250, 140), 1 + (y - 520) / 180));
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
    p.setPen(QPen(QColor(60, 40, 60), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {  // gulls
        // The offsets vary with i % 2 and i % 3, so the five gulls form a loose irregular flock
        // rather than a straight line.
        const QPointF at(300 + i * 70 + (i % 2) * 25, 200 + (i % 3) * 35);
        QPainterPath bird;
        // Each gull is two quadratic curves meeting at its centre, a shallow M shape 32 pixels
        // wide.
        bird.moveTo(at + QPointF(-16, 0));
        bird.quadTo(at + QPointF(-8, -10), at);
        bird.quadTo(at + QPointF(8, -10), at + QPointF(16, 0));
        p.drawPath(bird);
    }
}

void StarryNight(QPainter& p) {
    FillVertical(p, QRectF(0, 0, W, H), {{0, QColor(8, 10, 40)}, {0.7, QColor(40, 40, 100)}, {1, QColor(70, 50, 110)}});
    Rng rng(3);
    // Stars reach down only to three quarters of the height; the ridge at the bottom covers the
    // rest.
    DrawStars(p, rng, 700, H * 0.75);
    p.setPen(Qt::NoPen);  // a crescent moon
    QPainterPath moon;
    moon.addEllipse(QPointF(980, 190), 80, 80);
    QPainterPath bite;
    bite.addEllipse(QPointF(1015, 165), 72, 72);
    p.setBrush(QColor(255, 245, 200));
    // Subtracting a slightly smaller circle shifted up and right from the full disc leaves the
    // crescent.
    p.drawPath(moon.subtracted(bite));
    // Roughness 6 adds a fast wobble to the ridge so the dark skyline looks jagged.
    DrawRidge(p, 780, 60, 1.3, QColor(20, 20, 45), QColor(5, 5, 20), 6);
}

void SnowyMountains(QPainter& p) {
    FillVertical(p, QRectF(0, 0, W, H), {{0, QColor(150, 200, 245)}, {0.65, QColor(235, 245, 255)}});
    // Each entry is centre x, peak y and half base width; two entries lie partly outside the
    // canvas (x = 1300 and x = -60) so the range runs off both edges, and later entries are drawn
    // over earlier ones.
    const std::array<std::array<double, 3>, 6> peaks = {
        {{160, 300, 300}, {470, 200, 340}, {780, 260, 320}, {1080, 180, 360}, {1300, 320, 280}, {-60, 360, 260}}};
    for (const auto& peak : peaks) {
        const double x = peak[0], top = peak[1], half = peak[2];
        QPainterPath hill;
        hill.moveTo(x - half, 700);
        hill.lineTo(x, top);
        hill.lineTo(x + half, 700);
        hill.closeSubpath();
        // A horizontal gradient across the base makes each mountain's left side lighter than its
        // right.
        QLinearGradient rock(x - half, 0, x + half, 0);
        rock.setColorAt(0, QColor(110, 120, 150));
        rock.setColorAt(1, QColor(70, 80, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(rock);
        p.drawPath(hill);
        QPainterPath snow;
        // The snow cap runs from the peak down 110 pixels; spread is the mountain's half width at
        // that depth, found from the slope, e.g. peak 300 with half 300 gives spread 300 × 110 /
        // 400 = 82.5.
        const double snowLine = top + 110, spread = half * 110 / (700 - top);
        snow.moveTo(x, top);
        snow.lineTo(x + spread, snowLine);
        // Walks back from right to left across the cap's lower edge at seven points; odd k,
        // including negative odd k whose remainder is -1, drops 18 below the snow line and even k
        // rises 6 above, giving the jagged edge.
        for (int k = 3; k >= -3; --k) snow.lineTo(x + k * spread / 3.5, snowLine + ((k % 2) ? 18 : -6));
        snow.lineTo(x - spread, snowLine);
        snow.closeSubpath();
        p.setBrush(QColor(250, 252, 255));
        p.drawPath(snow);
    }
    // A lake band over the mountains' bases from y = 700, then a low green shore ridge, then a
    // second lighter water band from y = 740 that covers the shore's lower part.
    FillVertical(p, QRectF(0, 700, W, H - 700), {{0, QColor(90, 150, 200)}, {1, QColor(40, 90, 150)}});
    DrawRidge(p, 690, 12, 0.4, QColor(60, 120, 70), QColor(40, 90, 50));
    FillVertical(p, QRectF(0, 740, W, H - 740), {{0, QColor(110, 170, 220)}, {1, QColor(50, 100, 170)}});
}

void DesertDunes(QPainter& p) {
    // A warm sky, a large low sun, then three sand ridges with growing amplitude and darker tones
    // toward the front.
    FillVertical(p, QRectF(0, 0, W, H), {{0, QColor(255, 140, 60)}, {0.55, QColor(255, 215, 140)}});
    DrawSun(p, QPointF(360, 280), 110, QColor(255, 250, 210), QColor(255, 180, 90, 160));
    DrawRidge(p, 560, 80, 0.2, QColor(235, 175, 95), QColor(200, 130, 60));
    DrawRidge(p, 680, 90, 2.6, QColor(225, 150, 70), QColor(185, 105, 45));
    DrawRidge(p, 810, 70, 5.1, QColor(210, 130, 55), QColor(165, 85, 35));
}

void FlowerMeadow(QPainter& p) {
    // The sky ends at 420 while the grass starts at 400, so the grass overlaps the sky's last 20
    // pixels and the low ridge at 420 softens the horizon.
    FillVertical(p, QRectF(0, 0, W, 420), {{0, QColor(120, 190, 250)}, {1, QColor(215, 240, 255)}});
    DrawCloud(p, QPointF(900, 140), 1.2);
    FillVertical(p, QRectF(0, 400, W, H - 400), {{0, QColor(120, 190, 80)}, {1, QColor(50, 130, 40)}});
    DrawRidge(p, 420, 25, 1.0, QColor(110, 180, 75), QColor(60, 140, 45));
    Rng rng(6);
    const std::array<QColor, 5> petals = {QColor(250, 80, 100), QColor(255, 240, 250), QColor(250, 200, 40),
                                          QColor(170, 110, 240), QColor(255, 150, 60)};
    for (int i = 0; i < 420; ++i) {
        // A power of 0.8 pushes values slightly toward 1, so a few more flowers fall lower in the
        // meadow; y runs 430 to 970 and size grows with y, from 3 to 12, giving perspective.
        const double y = 430 + std::pow(rng.Unit(), 0.8) * 540, size = 3 + (y - 430) / 60;
        const QPointF at(rng.Range(0, W), y);
        p.setPen(Qt::NoPen);
        // The petal colour is picked after the position, so it too is fixed by the seed.
        p.setBrush(petals[rng.Below(5)]);
        for (int k = 0; k < 5; ++k) {
            // Five petals evenly spaced around the centre at one flower size from it, with a
            // yellow disc drawn on top to cover where they meet.
            const double a = k * 2 * M_PI / 5;
            p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * size, size * 0.7, size * 0.7);
        }
        p.setBrush(QColor(255, 220, 50));
        p.drawEllipse(at, size * 0.55, size * 0.55);
    }
}

void HexagonPattern(QPainter& p) {
    FillVertical(p, QRectF(0, 0, W, H), {{0, QColor(250, 235, 250)}, {1, QColor(220, 240, 255)}});
    constexpr double R = 64;
    // Pointy-top hexagons of radius R tile with columns √3 × R apart and rows 1.5 × R apart, every
    // other row shifted half a column.
    const double dx = R * std::sqrt(3.0), dy = R * 1.5;
    // Starting at -1 and running to just past W + R and H + R draws partial hexagons along every
    // edge so no gap is left.
    for (int row = -1; row * dy < H + R; ++row) {
        for (int column = -1; column * dx < W + R; ++column) {
            // For row = -1, row % 2 is -1, which is non-zero, so that row shifts like the odd rows
            // and the stagger stays consistent.
            const QPointF centre(column * dx + (row % 2 ? dx / 2 : 0), row * dy);
            QPolygonF hexagon;
            for (int k = 0; k < 6; ++k) {
                const double a = M_PI / 6 + k * M_PI / 3;
                // Corners lie R - 5 from the centre, leaving a gap that the 4-pixel white pen
                // fills as the grout between cells.
                hexagon << centre + QPointF(std::cos(a), std::sin(a)) * (R - 5);
            }
            // t grows from 0 at the top-left toward 1 at the bottom-right, so the hue drifts
            // diagonally across the pattern, wrapped into 0 to 1 by fmod.
            const double t = (centre.x() / W + centre.y() / H) / 2;
            QColor colour = QColor::fromHsvF(std::fmod(0.55 + t * 0.45, 1.0), 0.35, 0.97);
            QLinearGradient g(centre - QPointF(0, R), centre + QPointF(0, R));
            g.setColorAt(0, colour.lighter(110));
            g.setColorAt(1, colour.darker(108));
            p.setPen(QPen(QColor(255, 255, 255, 200), 4));
            p.setBrush(g);
            p.drawPolygon(hexagon);
        }
    }
}

void NorthernLights(QPainter& p) {
    FillVertical(p, QRectF(0, 0, W, H), {{0, QColor(5, 10, 30)}, {1, QColor(20, 40, 70)}});
    Rng rng(8);
    DrawStars(p, rng, 400, H * 0.8);
    // Three bands, the middle one violet and fainter, each built from strips 3 pixels wide whose
    // tops follow two sines so the curtain ripples.
    for (int band = 0; band < 3; ++band) {
        const QColor colour = band == 1 ? QColor(190, 90, 255) : QColor(60, 255, 150);
        for (double x = 0; x < W; x += 3) {
            const double top = 160 + band * 90 + 70 * std::sin(x / 180 + band * 1.7) + 30 * std::sin(x / 61 + band);
            const double length = 160 + 60 * std::sin(x / 37 + band * 3);
            QLinearGradient g(0, top, 0, top + length);
            // Each strip fades in from transparent at its top, peaks at 70% of its length and
            // fades out at the bottom, giving soft edges at both ends.
            g.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 0));
            g.setColorAt(0.7, QColor(colour.red(), colour.green(), colour.blue(), band == 1 ? 40 : 70));
            g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
            p.fillRect(QRectF(x, top, 3, length), g);
        }
    }
    // A pale snowy ridge drawn last hides the lower parts of the strips.
    DrawRidge(p, 800, 40, 0.8, QColor(225, 235, 250), QColor(170, 190, 220));
}

void Underwater(QPainter& p) {
    FillVertical(p, QRectF(0, 0, W, H), {{0, QColor(40, 190, 220)}, {1, QColor(5, 50, 110)}});
    for (int ray = 0; ray < 6; ++ray) {  // light from above
        QPainterPath beam;
        // Each beam is a trapezoid 70 wide at the top and 160 at the bottom, leaning right;
        // starting at x = 120 in 210-pixel steps, the sixth beam runs partly past the right edge.
        const double x = 120 + ray * 210;
        beam.moveTo(x, 0);
        beam.lineTo(x + 70, 0);
        beam.lineTo(x + 220, H);
        beam.lineTo(x + 60, H);
        beam.closeSubpath();
        QLinearGradient g(0, 0, 0, H);
        g.setColorAt(0, QColor(255, 255, 255, 60));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(beam);
    }
    DrawRidge(p, 860, 25, 1.5, QColor(230, 210, 150), QColor(190, 160, 100));
    // One rng feeds the weeds and then the bubbles, so adding a weed moves every bubble.
    Rng rng(9);
    for (int weed = 0; weed < 14; ++weed) {
        const double x = rng.Range(20, W - 20), height = rng.Range(150, 330);
        QPainterPath stem;
        stem.moveTo(x, 880);
        // Each stem rises from y = 880 in steps of 0.05 of its height, swaying 18 pixels either
        // side; adding weed to the sine's phase makes each stem sway differently.
        for (double t = 0; t <= 1.0; t += 0.05) stem.lineTo(x + 18 * std::sin(t * 9 + weed), 880 - t * height);
        // The green channel is drawn from rng each time, so stems differ in shade.
        p.setPen(QPen(QColor(30, rng.Range(120, 170), 70), 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
    }
    for (int bubble = 0; bubble < 90; ++bubble) {
        const double r = rng.Range(4, 18);
        const QPointF at(rng.Range(0, W), rng.Range(0, 820));
        p.setPen(QPen(QColor(230, 250, 255, 170), 2));
        p.setBrush(QColor(255, 255, 255, 35));
        p.drawEllipse(at, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        // A small highlight up and to the left of each bubble's centre gives it a glassy look.
        p.drawEllipse(at + QPointF(-r * 0.35, -r * 0.35), r * 0.22, r * 0.22);
    }
}

void RainbowDay(QPainter& p) {
    FillVertical(p, QRectF(0, 0, W, H), {{0, QColor(70, 150, 235)}, {0.7, QColor(185, 225, 250)}});
    const std::array<QColor, 7> colours = {QColor(230, 40, 40), QColor(250, 140, 20), QColor(250, 230, 40),
                                           QColor(60, 190, 60), QColor(40, 120, 230), QColor(80, 50, 180),
                                           QColor(150, 70, 200)};
    const QPointF centre(640, 900);
    for (size_t i = 0; i < colours.size(); ++i) {
        // Radii step down by 34, the pen's width, so the bands touch without gaps; the outer band
        // has radius 640 and the inner 640 - 6 × 34 = 436.
        const double r = 640 - i * 34;
        QColor c = colours[i];
        c.setAlpha(190);
        p.setPen(QPen(c, 34, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // drawArc takes angles in sixteenths of a degree, so 180 × 16 draws the upper half circle;
        // centred at y = 900, the outer band's top is at y = 260.
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    // Clouds low on either side hide the rainbow's ends, and the ridge covers the rest of its
    // feet.
    DrawCloud(p, QPointF(160, 640), 1.6);
    DrawCloud(p, QPointF(1120, 650), 1.6);
    DrawRidge(p, 760, 30, 2.0, QColor(100, 185, 80), QColor(45, 125, 40));
}

using Scene = void (*)(QPainter&);
// A background's index is its position in this table, so reordering it changes which picture each
// level gets.
constexpr std::array<Scene, BackgroundCount> Scenes = {SunnyHills,  Seaside,      StarryNight,    SnowyMountains,
                                                       DesertDunes, FlowerMeadow, HexagonPattern, NorthernLights,
                                                       Underwater,  RainbowDay};
}  // namespace

// Throws std::out_of_range for an index outside 0 to BackgroundCount - 1, before any image is
// made.
QImage PaintBackground(int index, int width, int height) {
    if (index < 0 || index >= BackgroundCount) throw std::out_of_range("no such background");
    QImage image = NewImage(width, height, Qt::white);
    QPainter p(&image);
    PrepareAntialiased(p);
    // Scales the 1280 x 960 design space to the output size; a different aspect ratio stretches
    // the scene unevenly, and 640 x 480 halves both axes.
    p.scale(width / W, height / H);
    Scenes[index](p);
    return image;
}

}  // namespace art
