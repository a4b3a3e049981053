#include "Faces.h"

#include <algorithm>
#include <memory>

#include "QtBridge.h"

namespace cl::qt {

namespace {

struct StandIn {
    const char* windowsName;
    const char* installedName;
};
// Metric-compatible faces for the Windows ones.
constexpr StandIn kStandIns[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
};

// How many of the desktop's choices for "sans-serif" are kept: each kept name
// is compared with every installed face while the fonts are read, so the
// list stays short. Its head holds what desktops draw their plain text in
// (DejaVu Sans, Noto Sans).
constexpr size_t kDesktopChoices = 4;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* Utf8(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

void AddOnce(std::vector<std::string>& faces, const std::string& face) {
    if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
}

// The text as the content of an XML element.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// Fontconfig's rules that keep the fonts of these families, of the normal
// width (no text is drawn condensed or expanded), and no other; and keep
// them while the program runs: fontconfig would otherwise read the whole
// desktop's configuration again once a font is installed.
std::string OnlyThese(const std::vector<std::string>& faces) {
    std::string rules = "<fontconfig><selectfont><acceptfont>";
    for (const std::string& face : faces)
        rules += "<pattern><patelt name=\"family\"><string>" + Escaped(face) +
                 "</string></patelt><patelt name=\"width\"><const>normal</const></patelt></pattern>";
    return rules +
           "</acceptfont><rejectfont><pattern/></rejectfont></selectfont>"
           "<config><rescan><int>0</int></rescan></config></fontconfig>";
}

bool Installed(FcConfig* config, const char* family) {
    Pattern pattern(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, Utf8(family), nullptr), &FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                        &FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(config, pattern.get(), objects.get()),
                                                                  &FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}

}  // namespace

QString InstalledFace(const String& windowsName) {
    const QString name = ToQt(windowsName);
    for (const StandIn& s : kStandIns)
        if (QString::compare(name, s.windowsName, Qt::CaseInsensitive) == 0) return s.installedName;
    return name;
}

std::vector<std::string> FacesShown(FcConfig* config) {
    std::vector<std::string> faces;
    for (const StandIn& s : kStandIns) AddOnce(faces, s.installedName);
    Pattern plain(FcNameParse(Utf8("sans-serif")), &FcPatternDestroy);
    FcConfigSubstitute(config, plain.get(), FcMatchPattern);
    const size_t wanted = faces.size() + kDesktopChoices;
    FcChar8* family = nullptr;
    for (int i = 0; faces.size() < wanted && FcPatternGetString(plain.get(), FC_FAMILY, i, &family) == FcResultMatch;
         ++i)
        AddOnce(faces, reinterpret_cast<const char*>(family));
    return faces;
}

FcConfig* ConfigOfTheFacesShown() {
    FcConfig* config = FcInitLoadConfig();
    if (!config) return nullptr;
    const std::string rules = OnlyThese(FacesShown(config));
    bool complete = FcConfigParseAndLoadFromMemory(config, Utf8(rules.c_str()), FcTrue) && FcConfigBuildFonts(config);
    for (const StandIn& s : kStandIns) complete = complete && Installed(config, s.installedName);
    if (complete) return config;
    FcConfigDestroy(config);
    return nullptr;
}

void ShowOnlyTheLayersFaces() {
    FcConfig* config = ConfigOfTheFacesShown();
    if (!config) return;
    FcConfigSetCurrent(config);  // holds a reference of its own
    FcConfigDestroy(config);
}

}  // namespace cl::qt
