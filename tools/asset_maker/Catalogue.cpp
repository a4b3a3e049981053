/*
 * Builds the full list of pictures the generator writes, each as a PictureJob holding an output
 * path, a size, a format flag and a paint function to run later. Suite pictures come from the
 * asset name lists of the maze game, the three-in-line game and the launcher, in that order;
 * embedded pictures come from the built-in picture list. Painters are looked up by file name and a
 * missing painter throws std::logic_error while the list is built, before anything is painted.
 * Each paint lambda captures its painter and sizes by value, so a job can run after the helper
 * that made it has returned.
 */
#include "Catalogue.h"

#include "AssetNames.h"
#include "BuiltInPictures.h"
#include "Backgrounds.h"
#include "EmbeddedPictures.h"
#include "LauncherPictures.h"
#include "MazePictures.h"
#include "ThreeInLinePictures.h"
#include "Drawing.h"

#include <set>
#include <stdexcept>

namespace art {

namespace {
// Joins folder, the images folder name and the file; folder "." means the game's own root, so no
// prefix is added, while folder "x" gives "x/" plus the images folder and file.
QString ImagePath(const char* folder, const char* file) {
    const QString base = QString(folder) == "." ? QString() : QString(folder) + "/";
    return base + assets::ImagesFolder + "/" + file;
}

void AddMazePictures(std::vector<PictureJob>& jobs) {
    namespace w = assets::wimbrel;
    // Every cell picture named by the maze game must have a painter; one without throws so a new
    // name cannot be skipped silently.
    for (const char* file : w::CellPictures) {
        const auto painter = MazeCellPainters().find(file);
        if (painter == MazeCellPainters().end()) throw std::logic_error(std::string("no painter for ") + file);
        const CellPainter paint = painter->second;
        jobs.push_back({ImagePath(w::Folder, file), w::CellPixels, w::CellPixels, false,
                        [paint] { return paint(w::CellPixels); }});
    }
    jobs.push_back({ImagePath(w::Folder, w::HappyFace), w::HappyFacePixels, w::HappyFacePixels, false,
                    [] { return PaintSmilingFace(w::HappyFacePixels, w::HappyFacePixels, ButtonFace); }});
}

// Adds one job per piece picture of a set, all square at the set's piece size; made holds paths
// already added, so when two sets name the same file only the first set's job is kept, at that
// set's size.
void AddPieceSet(std::vector<PictureJob>& jobs, const assets::trevast::PieceSet& set, std::set<QString>& made) {
    const int size = set.pieceSize;
    auto add = [&](const char* file, std::function<QImage()> paint) {
        const QString path = ImagePath(assets::trevast::Folder, file);
        if (made.insert(path).second) jobs.push_back({path, size, size, false, std::move(paint)});
    };
    add(set.unknownSign, [size] { return PaintUnknownSign(size); });
    add(set.regularBomb, [size] { return PaintRegularBomb(size); });
    add(set.nuclearBomb, [size] { return PaintNuclearBomb(size); });
    add(set.colourBombOverlay, [size] { return PaintColourBombOverlay(size); });
    add(set.timePiece, [size] { return PaintTimePiece(size); });
    // Colours are numbered 1 to 9 for the painter, while the set's colour names are indexed 0 to
    // 8.
    for (int colour = 1; colour <= 9; ++colour)
        add(set.colours[colour - 1], [colour, size] { return PaintColourCircle(colour, size); });
}

void AddThreeInLinePictures(std::vector<PictureJob>& jobs) {
    namespace t = assets::trevast;
    std::set<QString> made;
    // The large set is added first, so a file shared by both sets is made at the large size.
    AddPieceSet(jobs, t::LargeSet, made);
    AddPieceSet(jobs, t::SmallSet, made);
    using Paint = QImage (*)(int, int);
    const std::vector<std::pair<assets::PictureFile, Paint>> others = {
        {t::Tile, PaintTile}, {t::LevelBanner, PaintLevelBanner}, {t::GameOverBanner, PaintGameOverBanner}};
    for (const auto& [file, paint] : others)
        jobs.push_back({ImagePath(t::Folder, file.name), file.width, file.height, false,
                        [paint, file = file] { return paint(file.width, file.height); }});
    // Backgrounds are the only jobs here marked for JPEG; the rest are written as BMP.
    for (int k = 0; k < BackgroundCount; ++k)
        jobs.push_back({ImagePath(t::Folder, t::Backgrounds[k]), t::BackgroundWidth, t::BackgroundHeight, true,
                        [k] { return PaintBackground(k, t::BackgroundWidth, t::BackgroundHeight); }});
}

void AddLauncherPictures(std::vector<PictureJob>& jobs) {
    namespace z = assets::zentivo;
    using Paint = QImage (*)(int, int);
    const std::vector<std::pair<assets::PictureFile, Paint>> pictures = {{z::OpenMazeGame, PaintOpenMazeGame},
                                                                         {z::HiddenMazeGame, PaintHiddenMazeGame},
                                                                         {z::ThreeInLineGame, PaintThreeInLineGame},
                                                                         {z::Logo, PaintLogo}};
    for (const auto& [file, paint] : pictures)
        jobs.push_back({ImagePath(z::Folder, file.name), file.width, file.height, false,
                        [paint, file = file] { return paint(file.width, file.height); }});
}
}  // namespace

// The jobs come in a fixed order: maze, then three-in-line, then launcher pictures.
std::vector<PictureJob> SuitePictureJobs() {
    std::vector<PictureJob> jobs;
    AddMazePictures(jobs);
    AddThreeInLinePictures(jobs);
    AddLauncherPictures(jobs);
    return jobs;
}

std::vector<PictureJob> EmbeddedPictureJobs() {
    std::vector<PictureJob> jobs;
    for (const builtin::Picture& picture : builtin::All) {
        const auto painter = EmbeddedPicturePainters().find(picture.name);
        if (painter == EmbeddedPicturePainters().end())
            throw std::logic_error(std::string("no painter for ") + picture.name);
        const PicturePainter paint = painter->second;
        // Embedded pictures go straight into the output folder as the picture's name plus ".bmp",
        // always as BMP.
        jobs.push_back({QString(picture.name) + ".bmp", picture.width, picture.height, false,
                        [paint, picture] { return paint(picture.width, picture.height); }});
    }
    return jobs;
}

}  // namespace art
