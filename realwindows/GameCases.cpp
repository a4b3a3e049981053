#include "GameCases.h"

#include <QProcess>
#include <cstdlib>

namespace realwindows {

namespace {

// The window's _NET_WM_STATE as xprop shows it.
QString StatesOf(const Bench& bench, WindowId window) {
    const auto text = bench.display->Run("xprop", {"-id", QString::number(window), "_NET_WM_STATE"});
    return text ? QString::fromLatin1(*text).trimmed() : QString();
}
// A full-screen window is put above the desktop's panels.
bool FullScreen(const Bench& bench, WindowId window) {
    return bench.display->WaitFor([&] { return StatesOf(bench, window).contains("_NET_WM_STATE_FULLSCREEN"); },
                                  kWindowTimeoutMs);
}

// A box stands in the middle of its full-screen owner, so that it
// covers none of the game's banners. The program places the box before
// the window manager frames it, so either its inside or its frame (the
// frame's right side and bottom taken as wide as its left side) has its
// centre within a few pixels of the screen's.
QString OffCentre(const Bench& bench, WindowId box) {
    Display& display = *bench.display;
    constexpr int kSlack = 12;  // less than half a title bar
    const auto place = display.SettledPlace(box, kWindowTimeoutMs);
    if (!place) return "does not settle";
    const int side = place->client.left() - place->frame.x();
    const QRect frame(place->frame, place->client.bottomRight() + QPoint(side, side));
    const QPoint middle = QRect(QPoint(0, 0), display.Size()).center();
    const QPoint inside = place->client.center() - middle, outside = frame.center() - middle;
    const auto near = [&](QPoint off) { return std::abs(off.x()) <= kSlack && std::abs(off.y()) <= kSlack; };
    if (near(inside) || near(outside)) return {};
    return QString("stands %1, %2 pixels off the middle of the screen (its frame %3, %4)")
        .arg(inside.x())
        .arg(inside.y())
        .arg(outside.x())
        .arg(outside.y());
}

// While a box of the game is up, with the keyboard, no panel stands
// over the game's window: the box is the game's, and the game fills the
// screen still. Empty when none does.
QString PanelOverWhileUp(const Bench& bench, WindowId game, const QString& box, qint64 pid) {
    Display& display = *bench.display;
    if (bench.manager == WindowManager::Bare) return {};
    const auto boxWindow = display.WaitForWindow(box, pid, kWindowTimeoutMs);
    if (!boxWindow) return "\"" + box + "\" does not show";
    if (!display.WaitFor([&] { return display.HasTheKeyboard(box); }, kWindowTimeoutMs))
        return "\"" + box + "\" has not the keyboard";
    display.SettledPlace(*boxWindow, kWindowTimeoutMs);  // and the window manager has stacked it
    return display.PanelOver(game) ? "a panel stands over the game while \"" + box + "\" is up" : QString();
}

// A game whose game-over window is checked, and the boxes answered
// with Return before its table.
struct GameOverCase {
    const Program* program;
    QString title;
    QStringList boxesBeforeTheTable;
};

QStringList GameOverOnce(const Bench& bench, const GameOverCase& game) {
    Display& display = *bench.display;
    QStringList failures;
    auto process = bench.Start(*game.program, {"Dovrane\\Dovrane.exe", "LCM", "NOSOUND", "OPEN"});
    const QString where = QString("the game-over window of %1 (%2, %3 x %4)")
                              .arg(game.program->exe, NameOf(bench.manager))
                              .arg(display.Size().width())
                              .arg(display.Size().height());
    const auto fail = [&](const QString& what) {
        failures << where + ": " + what + bench.Instead(*process);
        bench.End(*process);
        return failures;
    };
    WindowId window = 0;
    if (!bench.SettledPlace(*process, game.title, &window)) return fail("the game does not show");
    display.ClickAt(display.Size().width() - 29, 20);  // "EXIT"
    std::vector<WindowId> confirm;
    if (!display.WaitFor([&] { return !(confirm = display.Windows("Confirm exit", process->processId())).empty(); },
                         kWindowTimeoutMs))
        return fail("\"EXIT\" asks nothing");
    if (const QString off = OffCentre(bench, confirm.front()); !off.isEmpty())
        failures << where + ": \"Confirm exit\" " + off;
    const QString covered = PanelOverWhileUp(bench, window, "Confirm exit", process->processId());
    if (!covered.isEmpty()) failures << where + ": " + covered;
    display.PressKeyIn("Confirm exit", "Return");  // Yes
    for (const QString& box : game.boxesBeforeTheTable) {
        // Named by the process: an untitled box's name is also that of frames.
        std::vector<WindowId> ids;
        if (!display.WaitFor([&] { return !(ids = display.Windows(box, process->processId())).empty(); },
                             kWindowTimeoutMs))
            return fail("no game-over window shows");
        if (const QString off = OffCentre(bench, ids.front()); !off.isEmpty())
            failures << where + ": the box \"" + box + "\" " + off;
        display.Run("xdotool", {"windowfocus", "--sync", QString::number(ids.front())});
        display.Run("xdotool", {"key", "--clearmodifiers", "Return"});
    }
    const auto shrunk = [&] {
        const auto place = display.PlaceOf(window);
        return place && place->client.size() == QSize(382, 456);
    };
    if (!WaitFor(shrunk, kWindowTimeoutMs)) return fail("no game-over window shows");
    if (!display.WaitFor([&] { return display.HasTheKeyboard(game.title); }, 10000))
        return fail("the game-over window has not the keyboard (it is with \"" +
                    display.TitleOf(display.FocusedWindow()) + "\")");
    display.Run("xdotool", {"key", "--clearmodifiers", "Tab"});  // to whatever has the keyboard
    display.Run("xdotool", {"key", "--clearmodifiers", "space"});
    if (!process->waitForFinished(kWindowTimeoutMs)) fail("Tab and Space do not press \"Close this window\"");
    return failures;
}

// In the maze game shown on the known maze, the pupil walks the hero to
// the door, agrees to the question, and ends the trainer with its
// "EXIT" button. Without a click or a focus request, the game's window
// then has the keyboard, and an arrow key typed towards the door asks
// the door's question again. The first level's view fits the larger
// screen only.
QStringList KeyboardBackAfterTrainer(const Bench& bench, QProcess& game) {
    Display& display = *bench.display;
    using namespace mazeview;
    if (display.Size() != QSize(1280, 1024)) return {};
    const QString gameTitle = "Tumbul on the maze", trainerTitle = "Least Common Multiple";
    const KnownMaze* maze = &bench.maze;
    const QString where =
        QString("the keyboard after the trainer (seed %1, %2)").arg(maze->seed).arg(NameOf(bench.manager));
    QStringList failures;
    const auto fail = [&](const QString& what) {
        failures << where + ": " + what;
        return failures;
    };
    const auto pictures = LoadCellPictures(bench.Suite("Wimbrel/Images"));
    const auto view = [&] { return ReadView(display.Screenshot(), pictures, display.Size()); };
    if (!display.WaitFor([&] { return view()[maze->door.x()][maze->door.y()] == Cell::Door; }, kWindowTimeoutMs))
        return fail("the seeded maze shows no door");
    const QPoint door = CellCentre(maze->door, display.Size());
    display.ClickAt(door.x(), door.y());
    if (!display.WaitFor([&] { return display.WindowShown("Confirm"); }, kWindowTimeoutMs))
        return fail("the door asks no question");
    const std::vector<WindowId> games = display.Windows(gameTitle, game.processId());
    if (games.empty()) return fail("the game's window is gone");
    const QString covered = PanelOverWhileUp(bench, games.front(), "Confirm", game.processId());
    if (!covered.isEmpty()) fail(covered);
    display.PressKeyIn("Confirm", "Return");  // OK
    if (!display.WaitFor([&] { return display.WindowShown(trainerTitle); }, kWindowTimeoutMs))
        return fail("the trainer's window does not show");
    const auto trainerWindow = display.WaitForWindow(trainerTitle, 0, kWindowTimeoutMs);
    const auto trainer = trainerWindow ? display.SettledPlace(*trainerWindow, kWindowTimeoutMs) : std::nullopt;
    if (trainer) display.ClickAt(trainer->client.x() + 70, trainer->client.y() + 18);  // "EXIT"
    if (!display.WaitFor([&] { return display.WindowShown("Confirm exit"); }, kWindowTimeoutMs))
        return fail("the trainer's \"EXIT\" asks nothing");
    display.PressKeyIn("Confirm exit", "Return");  // Yes
    if (!display.WaitFor([&] { return !ChildOf(game.processId()).has_value(); }, kWindowTimeoutMs))
        return fail("the trainer does not end");
    if (!display.WaitFor([&] { return display.HasTheKeyboard(gameTitle); }, kWindowTimeoutMs))
        return fail("the game's window does not get the keyboard back (it is with \"" +
                    display.TitleOf(display.FocusedWindow()) + "\")");
    // Restored, it is the desktop's full-screen window again, above the panels.
    if (bench.manager != WindowManager::Bare && !FullScreen(bench, games.front()))
        fail("the game's window comes back not full screen (" + StatesOf(bench, games.front()) + ")");
    else if (display.PanelOver(games.front()))
        fail("a panel stands over the game's window after the trainer");
    // The game's window is painted again once the trainer's has gone.
    const auto nextToTheDoor = [&](const std::optional<QPoint>& hero) {
        return hero && (maze->door - *hero).manhattanLength() == 1;
    };
    std::optional<QPoint> hero;
    display.WaitFor([&] { return nextToTheDoor(hero = HeroIn(view())); }, kWindowTimeoutMs);
    const QPoint step = hero ? maze->door - *hero : QPoint();
    const QString key = step == QPoint(1, 0)    ? "Right"
                        : step == QPoint(-1, 0) ? "Left"
                        : step == QPoint(0, 1)  ? "Down"
                        : step == QPoint(0, -1) ? "Up"
                                                : "";
    if (key.isEmpty()) return fail("the hero does not stand next to the door");
    display.PressKey(key);  // to whatever has the keyboard
    if (!display.WaitFor([&] { return display.WindowShown("Confirm"); }, kWindowTimeoutMs))
        return fail("the key " + key + " towards the door does not reach the game");
    Say("keyboard after the trainer: back in the game");
    return failures;
}

}  // namespace

// The games' windows cover the whole screen, as their callers start them.
QStringList GamesFillTheScreen(const Bench& bench) {
    Display& display = *bench.display;
    struct Game {
        const Program* program;
        QStringList args;
        QString title;
    };
    const Game games[] = {
        {&kWimbrel, {"Dovrane\\Dovrane.exe", "LCM", "NOSOUND", "OPEN"}, "Tumbul on the maze"},
        {&kTrevast, {"Dovrane\\Dovrane.exe", "LCM", "NOSOUND", "OPEN"}, "Three in line"},
    };
    QStringList failures;
    for (const Game& game : games) {
        // The maze game is started on the known maze, for the keyboard case that follows.
        const bool maze = game.program == &kWimbrel;
        auto process = bench.Start(*game.program, game.args, maze ? std::optional(bench.maze.seed) : std::nullopt);
        WindowId window = 0;
        const auto place = bench.SettledPlace(*process, game.title, &window);
        const QString where =
            QString("%1 (%2 x %3)").arg(game.program->exe).arg(display.Size().width()).arg(display.Size().height());
        if (!place)
            failures << where + ": no window \"" + game.title + "\" shows" + bench.Instead(*process);
        else if (place->client != QRect(QPoint(0, 0), display.Size()))
            failures << where + ": " + Describe(*place) + ", not the whole screen";
        else if (bench.manager != WindowManager::Bare && !FullScreen(bench, window))
            failures << where + ": not the desktop's full-screen window, which stands above the panels (" +
                            StatesOf(bench, window) + ")";
        else
            failures << bench.CheckClass(*game.program, window);
        if (place && maze) failures << KeyboardBackAfterTrainer(bench, *process);
        bench.End(*process);
    }
    Say("games: checked");
    return failures;
}

// "EXIT" in a game, "Yes" in "Confirm exit" (with the box given the
// keyboard), and whatever box comes before the table with Return: the
// game-over window then has the keyboard with no click or focus request
// from outside (on a bare X server too), and Tab and Space press its
// "Close this window", which ends the game. One screen is enough: the
// window has one size on all. Once for each game unless more starts are
// asked for (whether the window has the keyboard may change between
// starts).
QStringList GameOverTakesTheKeys(const Bench& bench) {
    if (bench.display->Size() != QSize(1024, 768)) return {};
    const GameOverCase games[] = {{&kWimbrel, "Tumbul on the maze", {}}, {&kTrevast, "Three in line", {""}}};
    QStringList failures;
    int runs = 0, failed = 0;
    for (int start = 0; start < bench.Starts(1); ++start) {
        for (const GameOverCase& game : games) {
            const QStringList run = GameOverOnce(bench, game);
            ++runs;
            failed += run.isEmpty() ? 0 : 1;
            failures << run;
        }
    }
    Say(QString("game-over windows: %1 of %2 runs passed").arg(runs - failed).arg(runs));
    return failures;
}

}  // namespace realwindows
