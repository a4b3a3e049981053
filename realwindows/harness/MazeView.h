// The maze game's first level as the real-window tests see it: a seeded
// maze whose door the hero reaches by a click, and the view read back from
// a screenshot of the full-screen game window.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace mazeview {

enum class Cell { Road, Brick, Enter, Exit, Door, Item, Animal, Hero, Outside, Unseen, Unknown };

struct CellPicture {
    const char* file;
    Cell cell;
    QImage image;
};

// The cell pictures of the game's "Images" folder.
std::vector<CellPicture> LoadCellPictures(const QString& imagesFolder);

// The first level's view: 11 x 11 cells of 80 pixels, centred left of the
// side panel of the full-screen game window.
constexpr int kCell = 80, kViewCells = 11;
using View = std::array<std::array<Cell, kViewCells>, kViewCells>;  // [column][row]

View ReadView(const QImage& shot, const std::vector<CellPicture>& pictures, QSize screen);
// The centre of a view cell on the screen.
QPoint CellCentre(QPoint cell, QSize screen);
// Where the hero stands in the view, if it shows.
std::optional<QPoint> HeroIn(const View& view);

// A seed whose first maze has a door on the hero's own roads where no
// animal can ever come, so that a click on the door reaches it.
struct KnownMaze {
    uint32_t seed;
    QPoint door;  // view cell
};
std::optional<KnownMaze> FindKnownMaze();

}  // namespace mazeview
