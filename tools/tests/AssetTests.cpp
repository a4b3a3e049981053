// Every asset file a program names is staged in the suite folder, opens, and
// has the size and format the program expects; the built-in pictures load
// from the resources.
#include "AssetNames.h"
#include "BuiltInPictures.h"
#include "SuitePrograms.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// Selects which checker the parameterised test runs on a file's bytes.
enum class Kind { Bmp, Jpeg, Wav };

// One file to check, used as the test parameter; sound entries leave width and height at zero
// because CheckWav never reads them.
struct Expected {
    std::string path;  // relative to the suite folder
    Kind kind;
    int width = 0, height = 0;
};

// Test names and failure messages show the file, not the bytes.
void PrintTo(const Expected& e, std::ostream* out) { *out << e.path; }

// When the folder is ".", the prefix is dropped so the path starts at ImagesFolder instead of
// "./"; for folder "x" and file "a.bmp" the result is "x/" + ImagesFolder + "/a.bmp".
std::string Images(const char* folder, const std::string& file) {
    return (std::string(folder) == "." ? "" : std::string(folder) + "/") + assets::ImagesFolder + "/" + file;
}
// Unlike Images there is no "." special case, which matters because paths are matched by exact
// string against the skip lists and when removing duplicates.
std::string Sounds(const char* folder, const std::string& file) {
    return std::string(folder) + "/" + assets::SoundsFolder + "/" + file;
}

// Every piece of a set is a square BMP of pieceSize on each side: the five single pieces first,
// then each colour.
void AddPieceSet(std::vector<Expected>& out, const assets::trevast::PieceSet& set) {
    const int s = set.pieceSize;
    for (const char* file : {set.unknownSign, set.regularBomb, set.nuclearBomb, set.colourBombOverlay, set.timePiece})
        out.push_back({Images(assets::trevast::Folder, file), Kind::Bmp, s, s});
    for (const char* file : set.colours) out.push_back({Images(assets::trevast::Folder, file), Kind::Bmp, s, s});
}

void AddVoices(std::vector<Expected>& out, const char* folder, std::span<const char* const> files) {
    for (const char* file : files) out.push_back({Sounds(folder, file), Kind::Wav});
}

// Builds the test parameters in registration order: maze pictures and sounds, both piece sets, the
// remaining pictures and backgrounds, then every suite program's voices.
std::vector<Expected> ExpectedFiles() {
    namespace w = assets::wimbrel;
    namespace t = assets::trevast;
    std::vector<Expected> out;
    for (const char* file : w::CellPictures)
        out.push_back({Images(w::Folder, file), Kind::Bmp, w::CellPixels, w::CellPixels});
    out.push_back({Images(w::Folder, w::HappyFace), Kind::Bmp, w::HappyFacePixels, w::HappyFacePixels});
    AddVoices(out, w::Folder, w::Sounds);
    AddPieceSet(out, t::LargeSet);
    AddPieceSet(out, t::SmallSet);
    for (const assets::PictureFile& file : {t::Tile, t::LevelBanner, t::GameOverBanner})
        out.push_back({Images(t::Folder, file.name), Kind::Bmp, file.width, file.height});
    for (const char* file : t::Backgrounds)
        out.push_back({Images(t::Folder, file), Kind::Jpeg, t::BackgroundWidth, t::BackgroundHeight});
    for (const assets::PictureFile& file : assets::zentivo::Pictures)
        out.push_back({Images(assets::zentivo::Folder, file.name), Kind::Bmp, file.width, file.height});
    for (const common::SuiteProgram& program : common::SuitePrograms) AddVoices(out, program.Folder, program.Voices);
    // A file two roles share (the small set's bombs) is listed once.
    std::set<std::string> seen;
    std::vector<Expected> unique;
    for (const Expected& e : out)
        if (seen.insert(e.path).second) unique.push_back(e);
    return unique;
}

// Files the build left out for a missing font or synthesiser, with why.
std::map<std::string, std::string> SkippedFiles() {
    // Keyed by path relative to the suite folder, the same form as Expected::path; the value is
    // the reason shown when skipping.
    std::map<std::string, std::string> skipped;
    // A list that cannot be opened counts as empty, so nothing from it is skipped; a later line
    // for the same path overwrites the earlier reason.
    for (const char* list : {SKIPPED_PICTURES, SKIPPED_VOICES}) {
        QFile file(list);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split('\t');
            // Only lines that split into exactly two fields are used; blank lines and lines with
            // no tab or more than one tab are ignored.
            if (fields.size() == 2) skipped[fields[0].toStdString()] = fields[1].toStdString();
        }
    }
    return skipped;
}

// A missing, unreadable or zero-length file all give an empty array, which callers treat as
// missing.
QByteArray ReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a little-endian unsigned value of size bytes; looping from the last byte down shifts
// earlier bytes into lower positions, so bytes 36 00 00 00 give 54. There is no bounds check, so
// callers assert a minimum size first.
uint32_t Le(const QByteArray& bytes, int at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

void CheckBmp(const QByteArray& bytes, const Expected& e) {
    // 14-byte file header plus 40-byte info header; every offset read below lies inside these 54
    // bytes.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(Le(bytes, 14, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(static_cast<int32_t>(Le(bytes, 18, 4)), e.width);
    // A positive height means rows stored bottom-up; a top-down file stores a negative height and
    // fails here.
    EXPECT_EQ(static_cast<int32_t>(Le(bytes, 22, 4)), e.height) << "bottom-up rows";
    EXPECT_EQ(Le(bytes, 28, 2), 24u) << "24 bits per pixel";
    EXPECT_EQ(Le(bytes, 30, 4), 0u) << "uncompressed";
    // Each row is padded to a multiple of four bytes: width 10 gives 30 bytes, rounded to 32, so a
    // 10×10 picture must be exactly 54 + 320 = 374 bytes, leaving no room for a palette or
    // trailing data.
    const int rowBytes = (e.width * 3 + 3) & ~3;
    EXPECT_EQ(bytes.size(), 54 + rowBytes * e.height);
    const QImage image = QImage::fromData(bytes, "BMP");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(e.width, e.height));
}

void CheckJpeg(const QByteArray& bytes, const Expected& e) {
    // Only the start-of-image marker is checked by hand; the size comes from Qt's decoder.
    ASSERT_GE(bytes.size(), 1000);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0xD8);
    const QImage image = QImage::fromData(bytes, "JPEG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(e.width, e.height));
}

// Reads fixed offsets of the plain 44-byte header layout: a 16-byte fmt chunk, then the data chunk
// header at byte 36, so any extra chunk before the data fails the "data" assertion.
void CheckWav(const QByteArray& bytes) {
    ASSERT_GE(bytes.size(), 44);
    EXPECT_EQ(bytes.left(4), QByteArray("RIFF"));
    EXPECT_EQ(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(Le(bytes, 20, 2), 1u) << "plain PCM";
    const uint32_t channels = Le(bytes, 22, 2), rate = Le(bytes, 24, 4), bits = Le(bytes, 34, 2);
    EXPECT_EQ(channels, 1u);
    EXPECT_EQ(bits, 16u);
    ASSERT_EQ(bytes.mid(36, 4), QByteArray("data"));
    const uint32_t data = Le(bytes, 40, 4);
    // The data chunk may be shorter than the rest of the file, so trailing bytes are allowed.
    EXPECT_LE(44 + data, static_cast<uint32_t>(bytes.size()));
    // How long the sound plays (its data, not a clock): a spoken phrase, not a blip nor a runaway.
    const double playingSeconds = double(data) / (rate * channels * bits / 8);
    EXPECT_GT(playingSeconds, 0.3);
    EXPECT_LT(playingSeconds, 30.0);
}

class StagedAsset : public testing::TestWithParam<Expected> {};

TEST_P(StagedAsset, IsStagedAndOpensInItsSizeAndFormat) {
    const Expected& e = GetParam();
    const auto skipped = SkippedFiles();
    // Skipping is decided before reading, so a file the build deliberately left out does not fail
    // as missing.
    if (const auto why = skipped.find(e.path); why != skipped.end()) GTEST_SKIP() << why->second;
    const QByteArray bytes = ReadAll(std::string(SUITE_DIR) + "/" + e.path);
    ASSERT_FALSE(bytes.isEmpty()) << e.path << " is missing";
    switch (e.kind) {
        case Kind::Bmp: CheckBmp(bytes, e); break;
        case Kind::Jpeg: CheckJpeg(bytes, e); break;
        case Kind::Wav: CheckWav(bytes); break;
    }
}

// Test names may only hold letters, digits and underscores, so every other character of the path
// becomes an underscore.
std::string TestName(const testing::TestParamInfo<Expected>& info) {
    std::string name = info.param.path;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// ExpectedFiles runs once, when the tests are registered.
INSTANTIATE_TEST_SUITE_P(Suite, StagedAsset, testing::ValuesIn(ExpectedFiles()), TestName);

// Gives a null image when the file is missing or cannot be decoded.
QImage LoadStaged(const std::string& path) {
    return QImage(QString::fromStdString(std::string(SUITE_DIR) + "/" + path));
}

// Pictures that stand for different things must not be the same picture.
void ExpectAllDifferent(const std::vector<std::string>& paths) {
    const auto skipped = SkippedFiles();
    // Keyed by the whole file contents, so only byte-identical files collide; files that differ in
    // any byte pass even if they look alike.
    std::map<QByteArray, std::string> seen;
    for (const std::string& path : paths) {
        if (skipped.count(path)) continue;
        const QByteArray bytes = ReadAll(std::string(SUITE_DIR) + "/" + path);
        ASSERT_FALSE(bytes.isEmpty()) << path;
        // emplace keeps the existing entry, so where names the first path that had these bytes.
        const auto [where, fresh] = seen.emplace(bytes, path);
        EXPECT_TRUE(fresh) << path << " is the same picture as " << where->second;
    }
}

TEST(SuitePictures, MazeCellsAreAllDifferent) {
    std::vector<std::string> paths;
    for (const char* file : assets::wimbrel::CellPictures) paths.push_back(Images(assets::wimbrel::Folder, file));
    ExpectAllDifferent(paths);
}

TEST(SuitePictures, BackgroundsAreAllDifferent) {
    std::vector<std::string> paths;
    for (const char* file : assets::trevast::Backgrounds) paths.push_back(Images(assets::trevast::Folder, file));
    ExpectAllDifferent(paths);
}

TEST(SuitePictures, PiecesOfASetAreAllDifferent) {
    for (const auto* set : {&assets::trevast::LargeSet, &assets::trevast::SmallSet}) {
        std::vector<std::string> paths;
        // The colour bomb overlay is left out here, although the transparency test below includes
        // it.
        for (const char* file : {set->unknownSign, set->regularBomb, set->nuclearBomb, set->timePiece})
            paths.push_back(Images(assets::trevast::Folder, file));
        for (const char* file : set->colours) paths.push_back(Images(assets::trevast::Folder, file));
        ExpectAllDifferent(paths);
    }
}

// The game leaves out a piece's top-left colour: the corners must be that
// colour and the middle must not, or the piece would vanish or show a box.
TEST(SuitePictures, PiecesStandOnTheirTransparentColour) {
    for (const auto* set : {&assets::trevast::LargeSet, &assets::trevast::SmallSet}) {
        // For a pieceSize of 32, last is 31 and middle is 16.
        const int last = set->pieceSize - 1, middle = set->pieceSize / 2;
        std::vector<const char*> files = {set->unknownSign, set->regularBomb, set->nuclearBomb, set->colourBombOverlay,
                                          set->timePiece};
        files.insert(files.end(), set->colours.begin(), set->colours.end());
        for (const char* file : files) {
            const QImage piece = LoadStaged(Images(assets::trevast::Folder, file));
            ASSERT_FALSE(piece.isNull()) << file;
            const QRgb key = piece.pixel(0, 0);
            EXPECT_EQ(piece.pixel(last, 0), key) << file;
            EXPECT_EQ(piece.pixel(0, last), key) << file;
            EXPECT_EQ(piece.pixel(last, last), key) << file;
            EXPECT_NE(piece.pixel(middle, middle), key) << file;
        }
    }
}

}  // namespace

namespace builtin {
// Declared in Picture's own namespace so googletest finds it by argument-dependent lookup and
// prints the name.
void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.name; }
}  // namespace builtin

namespace {

class BuiltInPicture : public testing::TestWithParam<builtin::Picture> {};

TEST_P(BuiltInPicture, LoadsFromTheResourcesInItsSize) {
    const builtin::Picture& picture = GetParam();
    // The prefix and name are joined directly, with no separator added.
    const QImage image(QString(builtin::ResourcePrefix) + picture.name);
    ASSERT_FALSE(image.isNull()) << picture.name;
    EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
    // A plain background colour in the corners and something drawn on it.
    const QRgb background = image.pixel(0, 0);
    // Only the top-left and bottom-right corners are compared.
    EXPECT_EQ(image.pixel(picture.width - 1, picture.height - 1), background);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    // More than three distinct colours anywhere in the picture counts as something drawn.
    EXPECT_GT(colours.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Programs, BuiltInPicture, testing::ValuesIn(builtin::All),
                         [](const testing::TestParamInfo<builtin::Picture>& info) {
                             // The name is used unchanged as the test name, so it must already
                             // consist of allowed characters and be unique, which NamesAreDistinct
                             // checks.
                             return std::string(info.param.name);
                         });

TEST(BuiltInPictures, NamesAreDistinct) {
    std::set<std::string> names;
    // Each repeat of a name is reported as its own failure.
    for (const builtin::Picture& picture : builtin::All) EXPECT_TRUE(names.insert(picture.name).second) << picture.name;
}

}  // namespace
