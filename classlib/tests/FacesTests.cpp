// The faces the toolkit is shown: only the stand-ins and the desktop's plain
// face, however many are installed, and the same face for what names none.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QRawFont>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "Faces.h"
#include "QtBridge.h"

using namespace cl;

namespace {

using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* Utf8(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

std::string FamilyOf(FcPattern* font) {
    FcChar8* family = nullptr;
    return FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch ? reinterpret_cast<const char*>(family)
                                                                            : "";
}

bool HasFamilyAmong(FcPattern* font, const std::vector<std::string>& families) {
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (std::find(families.begin(), families.end(), reinterpret_cast<const char*>(family)) != families.end())
            return true;
    return false;
}

FontSet EveryFont(FcConfig* config) {
    Pattern any(FcPatternCreate(), &FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, FC_FILE, nullptr),
                                                                        &FcObjectSetDestroy);
    return FontSet(FcFontList(config, any.get(), objects.get()), &FcFontSetDestroy);
}

// FONTCONFIG_FILE set for one test.
class ConfigFileVariable {
public:
    explicit ConfigFileVariable(const std::string& file) {
        if (const char* old = std::getenv("FONTCONFIG_FILE")) old_ = old;
        setenv("FONTCONFIG_FILE", file.c_str(), 1);
    }
    ~ConfigFileVariable() {
        if (old_.empty())
            unsetenv("FONTCONFIG_FILE");
        else
            setenv("FONTCONFIG_FILE", old_.c_str(), 1);
    }

private:
    std::string old_;
};

}  // namespace

// The test main shows the toolkit the layer's faces, as a program's start does.
TEST(FacesTest, TheToolkitSeesOnlyTheFacesShownAndEveryStandIn) {
    FcConfig* current = FcConfigGetCurrent();
    const std::vector<std::string> shown = qt::FacesShown(current);
    const FontSet fonts = EveryFont(current);
    ASSERT_TRUE(fonts);
    std::vector<std::string> others;
    for (int i = 0; i < fonts->nfont; ++i)
        if (!HasFamilyAmong(fonts->fonts[i], shown)) others.push_back(FamilyOf(fonts->fonts[i]));
    EXPECT_TRUE(others.empty()) << others.size() << " other faces, the first " << others.front();
    for (const char* windowsFace : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif"}) {
        TFont font;
        font.SetName(windowsFace);
        const QFontInfo drawn(qt::ToQFont(font));
        EXPECT_TRUE(drawn.exactMatch()) << windowsFace << " is drawn in " << drawn.family().toStdString();
    }
}

// A box (the toolkit's "Sans Serif"), and a face that is not installed, are
// drawn in the face that the desktop's configuration with all its fonts
// gives them.
TEST(FacesTest, PlainTextKeepsTheFaceOfTheWholeDesktop) {
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> whole(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
    ASSERT_TRUE(whole);
    for (const char* name : {"Sans Serif", "Webdings"}) {
        Pattern wanted(FcNameParse(Utf8(name)), &FcPatternDestroy);
        FcConfigSubstitute(whole.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        Pattern match(FcFontMatch(whole.get(), wanted.get(), &result), &FcPatternDestroy);
        ASSERT_TRUE(match) << name;
        EXPECT_EQ(QRawFont::fromFont(QFont(name)).familyName().toStdString(), FamilyOf(match.get())) << name;
    }
}

// Without its stand-ins the windows would lose their text: every face stays.
TEST(FacesTest, ADesktopWithoutTheStandInsKeepsEveryFace) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string fonts = folder.filePath("fonts").toStdString();
    const std::string file = folder.filePath("fonts.conf").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(fonts)));
    std::ofstream(file) << "<fontconfig><dir>" << fonts << "</dir><cachedir>" << folder.path().toStdString()
                        << "</cachedir></fontconfig>";
    ConfigFileVariable variable(file);
    EXPECT_EQ(qt::ConfigOfTheFacesShown(), nullptr);
}
