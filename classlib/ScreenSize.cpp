#include "ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

#include "ProgramWindows.h"

namespace cl {

namespace {
// Made on first use, so that the programs' own statics may use it.
TScreen& TheScreen() {
    static TScreen screen;
    return screen;
}
}  // namespace

TScreen* Screen = &TheScreen();

QRect ScreenRect() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

int TScreen::Width() const { return ScreenRect().width(); }
int TScreen::Height() const { return ScreenRect().height(); }

}  // namespace cl
