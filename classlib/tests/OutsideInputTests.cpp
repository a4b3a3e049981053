// What the layer takes from outside: text through the code page, paths and
// arguments from the system, files of any size and damage, writes that fail.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fstream>

#include "CodePage.h"
#include "Graphics.h"
#include "QtBridge.h"
#include "Runtime.h"
#include "TestKit.h"

namespace {

using cl::String;

// ---- the code page ----------------------------------------------------------------

TEST(CodePage, EveryByteRoundTripsThroughQt) {
    String all;
    for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
    EXPECT_EQ(cl::qt::FromQt(cl::qt::ToQt(all)), all);
    for (char16_t undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const String byte(1, static_cast<char>(undefined));
        EXPECT_EQ(cl::qt::ToQt(byte), QString(QChar(undefined)));
        EXPECT_EQ(cl::qt::FromQt(QString(QChar(undefined))), byte);
    }
}

TEST(CodePage, ACharacterOutsideItIsOneQuestionMark) {
    EXPECT_EQ(cl::qt::FromQt(QString::fromUtf8("\xF0\x9F\x98\x80|\xE5\xAD\xA6")), "?|?");  // a pair, then one
}

struct PathTextCase {
    const char* name;
    String path;
    String text;
};

void PrintTo(const PathTextCase& c, std::ostream* out) { *out << c.name; }

class PathAsText : public testing::TestWithParam<PathTextCase> {};

TEST_P(PathAsText, ShowsWhatTheCodePageHas) { EXPECT_EQ(cl::PathAsText(GetParam().path), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Paths, PathAsText,
                         testing::Values(PathTextCase{"Ascii", "/home/a b/Logo.bmp", "/home/a b/Logo.bmp"},
                                         PathTextCase{"Accents", "/Sch\xC3\xBCler/\xC3\xA9t\xC3\xA9",
                                                      "/Sch\xFCler/\xE9t\xE9"},
                                         PathTextCase{"EuroAndDash", "\xE2\x82\xAC\xE2\x80\x93", "\x80\x96"},
                                         PathTextCase{"Cyrillic", "/\xD0\xA3\xD1\x87/x", "/?\?/x"},
                                         PathTextCase{"NotUtf8", "/a\xFC\xC3/\xE2\x82", "/a\xFC\xC3/\xE2\x82"},
                                         PathTextCase{"Overlong", "\xC0\xAF\xE0\x80\xAF", "\xC0\xAF\xE0\x80\xAF"}),
                         [](const auto& info) { return info.param.name; });

// ---- paths and arguments of a real start ---------------------------------------------

// The stand-in started as a program of the layer from `folder` with `args`:
// what the layer made of its command line (ParamStr(0) onwards), and whether
// it found the file beside it in its own folder.
struct LayersView {
    std::vector<String> params;
    bool foundBeside = false;
};

LayersView RunLayerProgram(const String& folder, const std::vector<String>& args) {
    const String program = folder + "/Child.exe";
    testkit::StandInPlan plan;
    plan.programOfTheLayer = true;
    plan.filesToRead = {"beside.txt"};
    testkit::InstallStandIn(program, plan);
    std::ofstream(folder + "/beside.txt") << "x";
    EXPECT_EQ(testkit::RunRealProgram(program, args), 0) << folder;
    const std::vector<testkit::StandInStart> starts = testkit::StandInStarts(program);
    if (starts.size() != 1) return {};
    return {starts[0].params, starts[0].filesFound.count("beside.txt") == 1};
}

TEST(RealStart, ToolkitOptionsStayTheProgramsArguments) {
    testkit::TempSuite suite;
    const std::vector<String> args = {"-style", "windows", "-reverse", "--platform", "x", "-geometry", "9x9", "LCM"};
    std::vector<String> expected = {suite.Root() + "host/Child.exe"};
    expected.insert(expected.end(), args.begin(), args.end());
    const LayersView seen = RunLayerProgram(suite.Root() + "host", args);
    EXPECT_EQ(seen.params, expected);
    EXPECT_TRUE(seen.foundBeside);
}

TEST(RealStart, AFolderOfAnyNameIsTheProgramsOwnFolder) {
    testkit::TempSuite suite;
    for (const String& name : testkit::ForeignFolderNames) {
        const String folder = suite.Root() + name + "/Dovrane";
        // An argument of the system's text passes byte for byte too.
        const LayersView seen = RunLayerProgram(folder, {name, "5"});
        EXPECT_EQ(seen.params, (std::vector<String>{folder + "/Child.exe", name, "5"})) << name;
        EXPECT_TRUE(seen.foundBeside) << name;
    }
}

// ---- files of any size ------------------------------------------------------------------

using testkit::BytesReadBy;
using testkit::MakeHugeFile;

TEST(Files, ReadFileStartReadsNoMoreThanItsLimit) {
    testkit::TempSuite suite;
    MakeHugeFile(suite.Path("huge"), 4ull << 30);
    String content;
    EXPECT_EQ(BytesReadBy([&] { EXPECT_TRUE(cl::ReadFileStart(suite.Path("huge"), 300, content)); }), 300u);
    EXPECT_EQ(content.size(), 300u);
    suite.WriteFile("short", "abc");
    EXPECT_TRUE(cl::ReadFileStart(suite.Path("short"), 300, content));
    EXPECT_EQ(content, "abc");
    EXPECT_FALSE(cl::ReadFileStart(suite.Path("missing"), 300, content));
    suite.MakeFolder("folder");
    EXPECT_FALSE(cl::ReadFileStart(suite.Path("folder"), 300, content));
}

struct WithinCase {
    const char* name;
    size_t bytes;
    cl::FileRead result;
    uint64_t bytesRead;
};

void PrintTo(const WithinCase& c, std::ostream* out) { *out << c.name; }

class ReadWithin : public testing::TestWithParam<WithinCase> {};

// A file longer than the limit costs nothing: its size tells before any of it is read.
TEST_P(ReadWithin, ReadsAFileUpToTheLimitWholeAndNoByteOfALongerOne) {
    const WithinCase& c = GetParam();
    testkit::TempSuite suite;
    MakeHugeFile(suite.Path("file"), c.bytes);
    String content = "old";
    cl::FileRead result{};
    EXPECT_EQ(BytesReadBy([&] { result = cl::ReadFileWithin(suite.Path("file"), 1000, content); }), c.bytesRead);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(content.size(), c.result == cl::FileRead::Read ? c.bytes : 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadWithin,
                         testing::Values(WithinCase{"Short", 10, cl::FileRead::Read, 10},
                                         WithinCase{"AtTheLimit", 1000, cl::FileRead::Read, 1000},
                                         WithinCase{"OneByteOver", 1001, cl::FileRead::TooLarge, 0},
                                         WithinCase{"Huge", 4ull << 30, cl::FileRead::TooLarge, 0}),
                         [](const auto& info) { return info.param.name; });

// A file that holds more than its size tells (it grows, or the system makes
// it up as it is read, as /proc does) is read only one byte past the limit.
TEST(Files, AFileLongerThanItsToldSizeIsReadOnlyToTheLimit) {
    String content;
    cl::FileRead result{};
    EXPECT_EQ(BytesReadBy([&] { result = cl::ReadFileWithin("/proc/self/maps", 100, content); }), 101u);
    EXPECT_EQ(result, cl::FileRead::TooLarge);
    EXPECT_EQ(content, "");
    EXPECT_EQ(cl::ReadFileWithin("/proc/self/missing", 100, content), cl::FileRead::Failed);
    EXPECT_EQ(cl::ReadFileWithin("/proc/self", 100, content), cl::FileRead::Failed);  // a folder
}

// A pipe nobody writes blocks whoever opens it, and a device like
// /dev/zero never ends: every reader refuses both without opening them, or
// the watchdog ends the test.
TEST(Files, APipeOrADeviceIsRefusedUnopened) {
    testkit::TempSuite suite;
    const String pipe = suite.Path("Gamer.nam");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    testkit::Watchdog watchdog(60);
    for (const String& path : {pipe, String("/dev/zero")}) {
        String content;
        EXPECT_FALSE(cl::ReadFileStart(path, 300, content)) << path;
        EXPECT_EQ(cl::ReadFileWithin(path, 300, content), cl::FileRead::Failed) << path;
        EXPECT_FALSE(cl::ReadWholeFile(path, content)) << path;
        EXPECT_FALSE(cl::File().OpenRead(path)) << path;
        EXPECT_FALSE(cl::FileExists(path)) << path;
        cl::TPicture picture;
        EXPECT_THROW(picture.LoadFromFile(path), cl::EInOutError) << path;
    }
}

TEST(Files, AWriteThatDoesNotReachTheDiskIsRaisedAtItsEnd) {
    testkit::TempSuite suite;
    const String path = suite.Path("Sch\xC3\xBCler.txt");
    cl::File file;
    ASSERT_TRUE(file.OpenRewrite(path));
    file.Write("1234");  // buffered: the disk is not asked yet
    testkit::FullDisk full;
    try {
        file.Finish();
        FAIL() << "no error";
    } catch (const cl::EInOutError& e) {
        EXPECT_EQ(e.Message(), "Flush error on file " + suite.Root() + "Sch\xFCler.txt");  // shown in the code page
    }
    EXPECT_FALSE(file.IsOpen());
}

TEST(Files, AFinishedWriteIsOnTheDisk) {
    testkit::TempSuite suite;
    cl::File file;
    ASSERT_TRUE(file.OpenRewrite(suite.Path("a.txt")));
    file.WriteLine("x");
    file.Finish();
    EXPECT_EQ(suite.ReadFile("a.txt"), "x\r\n");
    EXPECT_THROW(file.Finish(), cl::EInOutError);  // no file open any more
}

// ---- the size guard of pictures ------------------------------------------------------------

// A bitmap file's headers declaring a size, with `pixels` bytes after them.
String BmpDeclaring(int32_t width, int32_t height, size_t pixels = 72) {
    String bytes = "BM";
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(static_cast<uint32_t>(54 + pixels), 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<uint32_t>(width), 4);
    put(static_cast<uint32_t>(height), 4);
    put(1, 2);
    put(24, 2);
    for (int i = 0; i < 6; ++i) put(0, 4);
    return bytes + String(pixels, '\x7F');
}

struct GuardCase {
    const char* name;
    String bytes;
    const char* refusal;  // in the message; "" when the guard lets it pass
};

void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }

class BmpGuard : public testing::TestWithParam<GuardCase> {};

TEST_P(BmpGuard, RefusesBeforeDecoding) {
    testkit::TempSuite suite;
    suite.WriteFile("p.bmp", GetParam().bytes);
    cl::TBitmap bitmap;
    String message;
    try {
        bitmap.LoadFromFile(suite.Path("p.bmp"));
    } catch (const cl::EInvalidGraphic& e) {
        message = e.Message();
    }
    if (*GetParam().refusal) {
        // Only the guard on the declared size words it so: no decoder ran.
        EXPECT_NE(message.find(GetParam().refusal), String::npos) << message;
        EXPECT_EQ(message.rfind("Bitmap image is not valid: the image is ", 0), 0u) << message;
        EXPECT_TRUE(bitmap.Empty());
    } else {
        EXPECT_EQ(message.find("more than"), String::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Declared, BmpGuard,
                         testing::Values(GuardCase{"TallStrip", BmpDeclaring(8, 3800000, 155), "more than 8192 a side"},
                                         GuardCase{"WideStrip", BmpDeclaring(9000, 1), "more than 8192 a side"},
                                         GuardCase{"TopDownTall", BmpDeclaring(8, -3800000), "more than 8192 a side"},
                                         GuardCase{"HugeSquare", BmpDeclaring(5700, 5700), "more than 8294400 in all"},
                                         GuardCase{"NoPixels", BmpDeclaring(0, 5), "0 x 5 pixels"},
                                         GuardCase{"AtTheLimit", BmpDeclaring(3840, 2160), ""},
                                         GuardCase{"Small", BmpDeclaring(4, 4, 48), ""}),
                         [](const auto& info) { return info.param.name; });

// A bitmap whose file ends inside its pixel rows cannot be decoded, as a
// bitmap with no rows cannot: the picture stays empty.
TEST(PictureFiles, ABitmapCutInsideItsPixelRowsIsNotValid) {
    struct Cut {
        const char* name;
        String bytes;
        bool valid;
    };
    const Cut cuts[] = {
        {"Whole", BmpDeclaring(4, 4, 48), true},        {"ALastByteShort", BmpDeclaring(4, 4, 47), false},
        {"HalfTheRows", BmpDeclaring(4, 4, 24), false}, {"TopDownHalfTheRows", BmpDeclaring(4, -4, 24), false},
        {"NoRows", BmpDeclaring(4, 4, 0), false},
    };
    testkit::TempSuite suite;
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        suite.WriteFile("p.bmp", cut.bytes);
        cl::TBitmap bitmap;
        if (cut.valid) {
            EXPECT_NO_THROW(bitmap.LoadFromFile(suite.Path("p.bmp")));
            EXPECT_EQ(bitmap.Height(), 4);
        } else {
            EXPECT_THROW(bitmap.LoadFromFile(suite.Path("p.bmp")), cl::EInvalidGraphic);
            EXPECT_TRUE(bitmap.Empty());
        }
    }
}

TEST(PictureFiles, AHugeFileIsRefusedWithoutReadingIt) {
    testkit::TempSuite suite;
    for (const char* name : {"Huge.bmp", "Huge.jpg"}) {
        MakeHugeFile(suite.Path(name), 2ull << 30);
        cl::TPicture picture;
        String message;
        const uint64_t read = BytesReadBy([&] {
            try {
                picture.LoadFromFile(suite.Path(name));
            } catch (const cl::EInvalidGraphic& e) {
                message = e.Message();
            }
        });
        EXPECT_EQ(message, "The picture file \"" + suite.Path(name) + "\" is too large");
        EXPECT_EQ(read, 0u) << name;
    }
}

}  // namespace
