// asset_maker: draws the suite's pictures and sounds at build time.
//   asset_maker pictures <suite folder> <contact sheet.png> <skipped list> <made list>
//   asset_maker builtin <folder>
//   asset_maker voices <voice table> <suite folder> <skipped list> <made list>
// A file that needs a missing font or synthesiser is left out with a warning
// and listed, with the reason, in the skipped list. The made list names
// every file written into the suite folder, relative to it: the install
// copies exactly these.
#include "AssetNames.h"
#include "Catalogue.h"
#include "ContactSheet.h"
#include "Drawing.h"
#include "PictureFiles.h"
#include "SoundEffects.h"
#include "Voices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <exception>
#include <map>
#include <utility>

namespace {

// One file left out of the suite folder, written to the skipped list as "path<TAB>reason".
struct Skipped {
    QString path;
    QString reason;
};

void Warn(const QString& text) { std::fprintf(stderr, "asset_maker: warning: %s\n", qPrintable(text)); }

// Truncates the file and writes it even when the list is empty, so entries from an earlier run
// never remain.
void WriteSkippedList(const QString& path, const std::vector<Skipped>& skipped) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error("cannot write " + path.toStdString());
    QTextStream out(&file);
    for (const Skipped& s : skipped) out << s.path << '\t' << s.reason << '\n';
}

void WriteMadeList(const QString& path, const QStringList& made) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error("cannot write " + path.toStdString());
    QTextStream out(&file);
    for (const QString& relative : made) out << relative << '\n';
}

// Compares the painted size with the job's declared size. A mismatch throws std::logic_error,
// which MakePictures does not catch, so main reports it and exits with 1.
QImage Paint(const art::PictureJob& job) {
    const QImage picture = job.paint();
    if (picture.width() != job.width || picture.height() != job.height)
        throw std::logic_error("wrong size drawn for " + job.path.toStdString());
    return picture;
}

// Makes the parent folders first, since job.path may name subfolders; job.jpeg chooses WriteJpeg,
// otherwise WriteBmp24.
void WritePicture(const art::PictureJob& job, const QImage& picture, const QString& folder) {
    const QString path = QDir(folder).filePath(job.path);
    QDir().mkpath(QFileInfo(path).path());
    if (job.jpeg)
        art::WriteJpeg(picture, path, 90);
    else
        art::WriteBmp24(picture, path);
}

// Each name in the wimbrel sound list must have a synthesiser. SoundEffectSynths().at throws
// std::out_of_range otherwise, ending the run with exit code 1.
void MakeSoundEffects(const QString& suiteDir, QStringList& made) {
    namespace w = assets::wimbrel;
    const QString folder = QDir(suiteDir).filePath(QString(w::Folder) + "/" + assets::SoundsFolder);
    QDir().mkpath(folder);
    for (const char* file : w::Sounds) {
        art::WriteWav(art::SoundEffectSynths().at(file)(), QDir(folder).filePath(file));
        made << QString(w::Folder) + "/" + assets::SoundsFolder + "/" + file;
    }
}

// Beside the contact sheet: each piece set as the game draws it.
void SaveBoardPreviews(const std::vector<art::SheetEntry>& sheet, const QString& folder) {
    // Keyed by sheet label, which for suite pictures is the path relative to the suite folder. A
    // label not on the sheet gives a null QImage through operator[] rather than throwing.
    std::map<QString, QImage> byPath;
    for (const art::SheetEntry& entry : sheet) byPath[entry.label] = entry.picture;
    auto image = [&](const char* file) {
        return byPath[QString(assets::trevast::Folder) + "/" + assets::ImagesFolder + "/" + file];
    };
    const QImage background = image(assets::trevast::Backgrounds[0]);
    const QImage tile = image(assets::trevast::Tile.name);
    // Renders the large set with cell 64 and the small set with cell 46, saved as
    // board_preview_64.png and board_preview_46.png.
    for (const auto& [set, cell] :
         {std::pair{&assets::trevast::LargeSet, 64}, std::pair{&assets::trevast::SmallSet, 46}}) {
        // Piece order: the four special pieces, then the set's colours in list order.
        std::vector<QImage> pieces = {image(set->unknownSign), image(set->regularBomb), image(set->nuclearBomb),
                                      image(set->timePiece)};
        for (const char* colour : set->colours) pieces.push_back(image(colour));
        art::PaintBoardPreview(pieces, tile, background, cell)
            .save(QDir(folder).filePath(QString("board_preview_%1.png").arg(cell)));
    }
}

int MakePictures(const QString& suiteDir, const QString& sheetPath, const QString& skippedPath,
                 const QString& madePath) {
    std::vector<Skipped> skipped;
    QStringList made;
    std::vector<art::SheetEntry> sheet;
    // Only MissingEmojiFont is caught here: that job is listed as skipped and the loop goes on.
    // Any other exception ends the whole run.
    for (const art::PictureJob& job : art::SuitePictureJobs()) {
        try {
            const QImage picture = Paint(job);
            WritePicture(job, picture, suiteDir);
            made << job.path;
            sheet.push_back({job.path, picture});
        } catch (const art::MissingEmojiFont& missing) {
            skipped.push_back({job.path, missing.what()});
        }
    }
    // Built-in pictures go only onto the contact sheet, labelled by base name. They are not
    // written to the suite folder or listed as made.
    for (const art::PictureJob& job : art::EmbeddedPictureJobs())
        sheet.push_back({"built in: " + QFileInfo(job.path).baseName(), Paint(job)});
    if (!skipped.empty())
        Warn(QString("%1 pictures left out: the colour emoji font (fonts-noto-color-emoji) is not installed")
                 .arg(skipped.size()));
    // Runs after the pictures, so the made list names pictures first and sound effects after.
    MakeSoundEffects(suiteDir, made);
    art::PaintContactSheet(sheet).save(sheetPath);
    // The previews are saved in the contact sheet's folder and built from the pictures just
    // collected.
    SaveBoardPreviews(sheet, QFileInfo(sheetPath).path());
    WriteSkippedList(skippedPath, skipped);
    WriteMadeList(madePath, made);
    return 0;
}

// Writes the built-in pictures into folder and keeps no skipped or made list.
int MakeBuiltIn(const QString& folder) {
    for (const art::PictureJob& job : art::EmbeddedPictureJobs()) WritePicture(job, Paint(job), folder);
    return 0;
}

int MakeVoices(const QString& tablePath, const QString& suiteDir, const QString& skippedPath, const QString& madePath) {
    const std::vector<art::VoiceLine> table = art::ReadVoiceTable(tablePath);
    // Any table problem ends the run with exit code 1 before anything is spoken, and neither list
    // is written.
    const QStringList problems = art::CheckVoiceTable(table);
    if (!problems.isEmpty()) {
        for (const QString& problem : problems) std::fprintf(stderr, "asset_maker: %s\n", qPrintable(problem));
        return 1;
    }
    std::vector<Skipped> skipped;
    QStringList made;
    // All or nothing. Either every row is spoken and listed as made, or, without espeak-ng, every
    // row is listed as skipped with the reason.
    if (art::SpeechSynthesiserInstalled()) {
        art::SpeakVoices(table, suiteDir);
        for (const art::VoiceLine& line : table) made << line.folder + "/" + assets::SoundsFolder + "/" + line.file;
    } else {
        Warn("voice files left out: espeak-ng is not installed");
        for (const art::VoiceLine& line : table)
            skipped.push_back(
                {line.folder + "/" + assets::SoundsFolder + "/" + line.file, "espeak-ng is not installed"});
    }
    WriteSkippedList(skippedPath, skipped);
    WriteMadeList(madePath, made);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so painting works without a display; a QT_QPA_PLATFORM
    // that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        // Each mode needs its exact argument count. Anything else falls through to the usage text
        // and exit code 2.
        if (args.size() == 6 && args[1] == "pictures") return MakePictures(args[2], args[3], args[4], args[5]);
        if (args.size() == 3 && args[1] == "builtin") return MakeBuiltIn(args[2]);
        if (args.size() == 6 && args[1] == "voices") return MakeVoices(args[2], args[3], args[4], args[5]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "asset_maker: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: asset_maker pictures <suite folder> <contact sheet.png> <skipped list> <made list>\n"
                 "       asset_maker builtin <folder>\n"
                 "       asset_maker voices <voice table> <suite folder> <skipped list> <made list>\n");
    return 2;
}
