#include "MazeView.h"

#include <cstdlib>
#include <deque>

#include "MazeModel.h"
#include "Runtime.h"

namespace mazeview {

std::vector<CellPicture> LoadCellPictures(const QString& imagesFolder) {
    std::vector<CellPicture> pictures = {
        {"Road.bmp", Cell::Road, {}},       {"Brick.bmp", Cell::Brick, {}},  {"Enter.bmp", Cell::Enter, {}},
        {"Exit.bmp", Cell::Exit, {}},       {"Door.bmp", Cell::Door, {}},    {"Gold.bmp", Cell::Item, {}},
        {"Money.bmp", Cell::Item, {}},      {"Diamond.bmp", Cell::Item, {}}, {"Torch.bmp", Cell::Item, {}},
        {"FirstAid.bmp", Cell::Item, {}},   {"Hare.bmp", Cell::Animal, {}},  {"Wolf.bmp", Cell::Animal, {}},
        {"Fox.bmp", Cell::Animal, {}},      {"Bear.bmp", Cell::Animal, {}},  {"Me.bmp", Cell::Hero, {}},
        {"Outside.bmp", Cell::Outside, {}},
    };
    for (CellPicture& picture : pictures)
        picture.image = QImage(imagesFolder + "/" + picture.file).convertToFormat(QImage::Format_RGB32);
    return pictures;
}

namespace {

// Left of the 134-pixel side panel, above the 2-pixel bottom line.
QPoint ViewCorner(QSize screen) {
    return {(screen.width() - 134 - kViewCells * kCell) / 2, (screen.height() - 2 - kViewCells * kCell) / 2};
}

// Mean difference per channel over a sample of the cell's pixels.
int Difference(const QImage& shot, int left, int top, const QImage& picture) {
    long total = 0, count = 0;
    for (int y = 2; y < kCell; y += 6)
        for (int x = 2; x < kCell; x += 6) {
            const QRgb a = shot.pixel(left + x, top + y), b = picture.pixel(x, y);
            total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            ++count;
        }
    return static_cast<int>(total / (3 * count));
}

}  // namespace

View ReadView(const QImage& shot, const std::vector<CellPicture>& pictures, QSize screen) {
    View view{};
    const QPoint corner = ViewCorner(screen);
    if (shot.width() < corner.x() + kViewCells * kCell || shot.height() < corner.y() + kViewCells * kCell) {
        for (auto& column : view) column.fill(Cell::Unknown);
        return view;
    }
    for (int c = 0; c < kViewCells; ++c)
        for (int r = 0; r < kViewCells; ++r) {
            const int left = corner.x() + c * kCell, top = corner.y() + r * kCell;
            Cell best = Cell::Unknown;
            int bestDifference = 12;  // a match differs by a few levels at most
            for (const CellPicture& picture : pictures) {
                if (picture.image.size() != QSize(kCell, kCell)) continue;
                const int d = Difference(shot, left, top, picture.image);
                if (d < bestDifference) bestDifference = d, best = picture.cell;
            }
            if (best == Cell::Unknown && qGray(shot.pixel(left + 40, top + 40)) < 8) best = Cell::Unseen;
            view[c][r] = best;
        }
    return view;
}

QPoint CellCentre(QPoint cell, QSize screen) {
    return ViewCorner(screen) + QPoint(cell.x() * kCell + kCell / 2, cell.y() * kCell + kCell / 2);
}

std::optional<QPoint> HeroIn(const View& view) {
    for (int c = 0; c < kViewCells; ++c)
        for (int r = 0; r < kViewCells; ++r)
            if (view[c][r] == Cell::Hero) return QPoint(c, r);
    return std::nullopt;
}

namespace {

// The first level's maze for a seed, as the game builds it at its first show:
// the generator's first draws, a maze of 11 cells a side and the view above.
wimbrel::MazeState FirstMazeOfSeed(uint32_t seed) {
    wimbrel::MazeState state;
    state.MazeSize = wimbrel::MazeSizeOfLevel(1);
    state.HeroX = state.HeroY = 2;
    cl::RandSeed(seed);
    wimbrel::GenerateMaze(state, false, kViewCells * kCell, kViewCells * kCell);
    return state;
}

// The cells an animal could ever stand on are the road and animal cells; the
// hero's part of them is found from the start cell. The hero walks only
// roads, so a door next to that part is reached by a click on it, and no
// animal can come in (doors, items and bricks around it stay put).
std::optional<QPoint> SafeDoor(const wimbrel::MazeState& s) {
    using namespace wimbrel;
    const int n = s.MazeSize;
    auto kind = [&](int x, int y) { return static_cast<uint8_t>(s.MazeGrid[x][y] % HiddenMark); };
    auto roamable = [&](int x, int y) { return kind(x, y) == Road || kind(x, y) == Enter || kind(x, y) == Animal; };
    std::array<std::array<bool, GridSide>, GridSide> part{};
    std::deque<QPoint> open{QPoint(2, 2)};
    part[2][2] = true;
    const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        const QPoint p = open.front();
        open.pop_front();
        if (kind(p.x(), p.y()) == Animal) return std::nullopt;
        for (QPoint step : steps) {
            const QPoint q = p + step;
            if (q.x() < 1 || q.y() < 1 || q.x() > n || q.y() > n || part[q.x()][q.y()] || !roamable(q.x(), q.y()))
                continue;
            part[q.x()][q.y()] = true;
            open.push_back(q);
        }
    }
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            if (kind(x, y) != Door) continue;
            for (QPoint step : steps)
                if (part[x + step.x()][y + step.y()]) return QPoint(x - s.ViewLeft, y - s.ViewTop);
        }
    return std::nullopt;
}

}  // namespace

std::optional<KnownMaze> FindKnownMaze() {
    for (uint32_t seed = 1; seed <= 5000; ++seed)
        if (const auto door = SafeDoor(FirstMazeOfSeed(seed))) return KnownMaze{seed, *door};
    return std::nullopt;
}

}  // namespace mazeview
