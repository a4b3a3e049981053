// What a pupil sees of the suite's windows on a real X server, under a
// window manager or on a bare server: each program is started as its
// callers start it, from its own folder of a copy of the staged suite, and
// its windows are read back through the harness's X connection.
//
// - every trainer at every level whose window size changes: the client
//   size and the frame's corner, on a 1024 x 768 and a 1280 x 1024 screen,
//   several starts each (a window manager's late answers come and go);
// - the games fill the screen, as the desktop's full-screen window;
// - the game-over windows have the keyboard, and Tab and Space close them;
//   the boxes before them stand in the middle of the screen;
// - every window names its program in WM_CLASS, and every program of the
//   suite's list that no other case starts (the launcher) shows its window;
// - the keyboard is back in the maze game after its trainer ended, with no
//   click or focus request from outside (in the game started for the case
//   above);
// - the trainers' hint box, hidden and shown again, stands where it stood,
//   is seen nowhere else from each mapping again on, and leaves the main
//   form above it painted;
// - a box shown for the first time ("Definitions", the first hint box) is
//   seen at its place only, from its first showing on, whenever the window
//   manager tells its frame;
// - under openbox, a modal box minimised from its title bar takes its owner
//   along, and both come back when the owner is restored;
// - every program ends without a signal when its X server goes away.
//
// A case of its own is a function returning its failures, called for each
// screen from Run() (as TrainerWindows and GamesFillTheScreen are).
//
// Each check waits for what it checks: a window counts once the program
// and the window manager have answered everything asked before (see
// Display::SettledPlace). The cases share one X server and window manager
// for each screen size.
//
//   suite_real_windows <staged suite folder> <window manager>
//       [--cases name,...] [--starts N] [--screens WxH,...] [--trace]
//
// The options are for trials by hand: some cases only, more starts of each
// (a window manager's late answers come and go), other screens, and every
// place a watched window is seen at. Without
// them the run is CI's: every case, two starts, 1024 x 768 and 1280 x 1024.
//
// Exit code 0: passed; 1: failed; 77: skipped (a program is not staged, or
// no X server, window manager or X tool is at hand).
#include <signal.h>
#include <sys/types.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "MazeView.h"
#include "RealDisplay.h"
#include "Runtime.h"
#include "SuitePrograms.h"

namespace {

using namespace realx;

constexpr int kStartsPerCase = 2;
// Programs started at once on one display: the window manager answers
// several at a time, as on a loaded desktop.
constexpr int kProgramsAtOnce = 3;
// How long a window may take to show, or to settle, on a loaded machine.
constexpr int kWindowTimeoutMs = 60000;
// How long a newly shown window is watched for a move off its place.
constexpr int kFirstShowingWatchMs = 1000;

// A program of the suite's list, as the test starts it.
struct Program {
    QString folder;  // in the suite folder
    QString exe;
    QStringList quietStart;  // arguments that show its main window without sound
    // WM_CLASS: the instance and class name, from the executable's name.
    QStringList WindowClass() const {
        const QString name = exe.chopped(4);  // without ".exe"
        return {name.toLower(), name};
    }
};

const std::vector<Program>& Programs() {
    static const std::vector<Program> programs = [] {
        std::vector<Program> list;
        for (const common::SuiteProgram& p : common::SuitePrograms)
            list.push_back({p.Folder, p.Exe, QString(p.QuietStart).split(' ', Qt::SkipEmptyParts)});
        return list;
    }();
    return programs;
}

const Program& Named(const QString& exe) {
    for (const Program& program : Programs())
        if (program.exe == exe) return program;
    Check(false, exe + " is not in the suite's list of programs");
    return Programs().front();
}

const Program& kPellix = Named("Pellix.exe");
const Program& kDovrane = Named("Dovrane.exe");
const Program& kSarnoth = Named("Sarnoth.exe");
const Program& kWimbrel = Named("Wimbrel.exe");
const Program& kTrevast = Named("Trevast.exe");

// A trainer's main window right after its start: its client size and the
// corner of its frame, as on a bare X server.
struct WindowCase {
    const Program* program;
    QStringList args;
    QString title;
    QSize client;
    QPoint frame;
};

std::vector<WindowCase> TrainerCases() {
    std::vector<WindowCase> cases;
    // The fractions trainer, as the games and the launcher start it: level and sound.
    for (int level = 0; level <= 14; ++level) {
        const bool three = level == 4 || level == 5 || (level >= 8 && level <= 11);
        const QSize client = level == 0 ? QSize(442, 126) : three ? QSize(512, 236) : QSize(442, 186);
        cases.push_back({&kPellix, {QString::number(level), "NOSOUND"}, "Fractions", client, {0, 0}});
    }
    // The LCM and GCF trainer at the first level of each window size.
    struct Sized {
        int level;
        QSize client;
    };
    for (Sized s : {Sized{0, {464, 306}}, Sized{3, {464, 316}}, Sized{4, {464, 346}}, Sized{7, {592, 346}},
                    Sized{11, {602, 421}}, Sized{14, {622, 491}}})
        cases.push_back(
            {&kDovrane, {"LCM", QString::number(s.level), "NOSOUND"}, "Least Common Multiple", s.client, {24, 24}});
    cases.push_back({&kDovrane, {"GCF", "9", "NOSOUND"}, "Greatest Common Factor", {592, 346}, {24, 24}});
    // The signed-numbers trainer: two numbers, level 7's wider row, three numbers.
    for (Sized s : {Sized{0, {442, 188}}, Sized{7, {492, 188}}, Sized{10, {442, 188}}})
        cases.push_back({&kSarnoth, {QString::number(s.level), "NOSOUND"}, "Signed Numbers", s.client, {24, 24}});
    return cases;
}

QString Describe(const WindowCase& c) { return QString(c.program->exe) + " " + c.args.join(' '); }

QString Describe(const WindowPlace& p) {
    return QString("client %1 x %2, frame at (%3, %4)")
        .arg(p.client.width())
        .arg(p.client.height())
        .arg(p.frame.x())
        .arg(p.frame.y());
}

// What a run covers.
struct RunOptions {
    QStringList cases;          // empty: all
    std::optional<int> starts;  // of each case; nothing: the case's own number
    std::vector<QSize> screens = {QSize(1024, 768), QSize(1280, 1024)};
    bool trace = false;  // every place a watched window is seen at
};

class RealWindows {
public:
    RealWindows(QString stagedSuite, WindowManager manager, RunOptions options)
        : staged_(std::move(stagedSuite)), manager_(manager), options_(std::move(options)) {}

    using Case = QStringList (RealWindows::*)() const;
    struct NamedCase {
        const char* name;
        Case run;
    };
    // In the order they run on each screen; the last ends the display.
    static const std::vector<NamedCase>& Cases() {
        static const std::vector<NamedCase> cases = {
            {"trainer-windows", &RealWindows::TrainerWindows},
            {"games-fill-the-screen", &RealWindows::GamesFillTheScreen},
            {"game-over-takes-the-keys", &RealWindows::GameOverTakesTheKeys},
            {"hint-box-shown-twice", &RealWindows::HintBoxShownTwice},
            {"hint-box-shown-again", &RealWindows::HintBoxShownAgain},
            {"every-other-program-shows", &RealWindows::EveryOtherProgramShows},
            {"first-showing", &RealWindows::FirstShowingAtItsPlace},
            {"first-hint-box", &RealWindows::FirstHintBoxAtItsPlace},
            {"modal-minimised-with-its-owner", &RealWindows::ModalMinimisedWithItsOwner},
            {"every-program-ends-with-its-display", &RealWindows::EveryProgramEndsWithItsDisplay},
        };
        return cases;
    }

    int Run() {
        if (const auto missing = MissingTools(manager_)) return Skip(*missing);
        for (const Program& p : Programs())
            if (!QFile::exists(staged_ + "/" + p.folder + "/" + p.exe)) return Skip(p.exe + " is not staged yet");
        QStringList failures;
        try {
            StageSuite();
            const auto maze = mazeview::FindKnownMaze();
            Check(maze.has_value(), "no seed up to 5000 gives a first maze with a door on the hero's roads");
            maze_ = *maze;
            for (QSize screen : options_.screens) {
                display_ = std::make_unique<Display>(screen.width(), screen.height(), manager_);
                // The tools are there: a display that does not start is a fault.
                Check(display_->Start(), "no virtual X display with " + NameOf(manager_) + " starts");
                Say(QString("== %1 x %2 under %3").arg(screen.width()).arg(screen.height()).arg(NameOf(manager_)));
                for (const NamedCase& c : Cases())
                    if (options_.cases.isEmpty() || options_.cases.contains(c.name)) failures << (this->*c.run)();
                display_.reset();
            }
        } catch (const Failure& failure) {
            failures << failure.what;
        }
        if (!failures.isEmpty()) {
            for (const QString& f : failures) Say("FAILED: " + f);
            return kFail;
        }
        Say("passed (" + NameOf(manager_) + ")");
        return kPass;
    }

private:
    QString Suite(const QString& relative) const { return folder_.path() + "/" + relative; }
    // How often a case starts its programs: as the run asks, or its own number.
    int Starts(int byDefault) const { return options_.starts.value_or(byDefault); }

    // A copy of the staged suite without what earlier runs left in it.
    void StageSuite() {
        Check(folder_.isValid(), "no temporary folder");
        Check(CopyTree(staged_, folder_.path()), "cannot copy the staged suite");
        for (const char* left : {"Gamer.nam", "Wimbrel/Wimbrel.hrs", "Trevast/Trevast.hrs"}) QFile::remove(Suite(left));
    }

    // A program started from its own folder, as the games start a trainer.
    std::unique_ptr<QProcess> Start(const Program& program, const QStringList& args,
                                    std::optional<uint32_t> seed = std::nullopt) const {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = display_->Environment();
        if (seed) env.insert(cl::RandomSeedVariable, QString::number(*seed));
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(Suite(program.folder));
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::SeparateChannels);  // what it says goes into a failure's text
        process->start(Suite(QString(program.folder) + "/" + program.exe), args);
        return process;
    }

    // What the program shows instead, or how it ended.
    QString Instead(QProcess& process) const {
        if (process.waitForFinished(0) || process.state() == QProcess::NotRunning)
            return QString(" (the program %1 with code %2, saying: %3)")
                .arg(process.exitStatus() == QProcess::CrashExit ? "crashed" : "ended")
                .arg(process.exitCode())
                .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        QStringList titles;
        for (WindowId window : display_->WindowsOf(process.processId()))
            titles << "\"" + display_->TitleOf(window) + "\"";
        return " (it shows " + (titles.isEmpty() ? QString("no window") : titles.join(", ")) + ")";
    }

    static void End(QProcess& process) {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished(5000);
    }

    // The window of this title of the process, once it has settled.
    std::optional<WindowPlace> SettledPlace(const QProcess& process, const QString& title, WindowId* window) const {
        const auto id = display_->WaitForWindow(title, process.processId(), kWindowTimeoutMs);
        if (!id) return std::nullopt;
        if (window) *window = *id;
        return display_->SettledPlace(*id, kWindowTimeoutMs);
    }

    QStringList CheckClass(const Program& program, WindowId window) const {
        const QStringList expected = program.WindowClass();
        const QStringList named = display_->ClassOf(window);
        if (named == expected) return {};
        return {QString("%1: WM_CLASS is \"%2\" instead of \"%3\"")
                    .arg(program.exe, named.join("\", \""), expected.join("\", \""))};
    }

    // Each case several times; the programs of a batch start at once. A
    // batch holds one trainer only: a trainer that starts another one finds
    // that program busy while it runs (it checks the file for writing).
    QStringList TrainerWindows() const {
        const std::vector<WindowCase> cases = TrainerCases();
        std::vector<const WindowCase*> runs;
        for (int start = 0; start < Starts(kStartsPerCase); ++start)
            for (const WindowCase& c : cases) runs.push_back(&c);
        QStringList failures;
        int passed = 0, late = 0;
        for (size_t first = 0, end = 0; first < runs.size(); first = end) {
            for (end = first + 1; end < runs.size() && end - first < kProgramsAtOnce; ++end)
                if (runs[end]->program != runs[first]->program) break;
            std::vector<std::unique_ptr<QProcess>> started;
            for (size_t i = first; i < end; ++i) started.push_back(Start(*runs[i]->program, runs[i]->args));
            for (size_t i = first; i < end; ++i) {
                const WindowCase& c = *runs[i];
                QProcess& process = *started[i - first];
                WindowId window = 0;
                auto place = SettledPlace(process, c.title, &window);
                // A window manager's late answer may leave a window off
                // until the layer asks again: wait for the designed place,
                // and count the starts that needed it.
                const auto designed = [&](const std::optional<WindowPlace>& p) {
                    return p && p->client.size() == c.client && p->frame == c.frame;
                };
                if (place && !designed(place) &&
                    display_->WaitFor([&] { return designed(display_->PlaceOf(window)); }, kWindowTimeoutMs)) {
                    place = display_->SettledPlace(window, kWindowTimeoutMs);
                    ++late;
                }
                const QString where = QString("%1 (%2 x %3)")
                                          .arg(Describe(c))
                                          .arg(display_->Size().width())
                                          .arg(display_->Size().height());
                if (!place) {
                    failures << where + ": no window \"" + c.title + "\" shows" + Instead(process);
                } else if (place->client.size() != c.client || place->frame != c.frame) {
                    failures << where + ": " + Describe(*place) + " instead of " +
                                    Describe(WindowPlace{QRect(QPoint(), c.client), c.frame});
                } else {
                    ++passed;
                }
                if (place && i < cases.size()) failures << CheckClass(*c.program, window);
            }
            for (auto& process : started) End(*process);
        }
        Say(QString("trainer windows: %1 of %2 starts as designed (%3 of them only after a late move)")
                .arg(passed)
                .arg(runs.size())
                .arg(late));
        return failures;
    }

    // Each program of the suite's list that no other case starts shows its
    // main window, named by its WM_CLASS, once on the first screen: so that
    // a program added to the list is covered without a case of its own.
    QStringList EveryOtherProgramShows() const {
        if (display_->Size() != QSize(1024, 768)) return {};
        QStringList covered = {kWimbrel.exe, kTrevast.exe};
        for (const WindowCase& c : TrainerCases()) covered << c.program->exe;
        QStringList failures;
        for (const Program& program : Programs()) {
            if (covered.contains(program.exe)) continue;
            auto process = Start(program, program.quietStart);
            std::vector<WindowId> windows;
            display_->WaitFor([&] { return !(windows = display_->WindowsOf(process->processId())).empty(); },
                              kWindowTimeoutMs);
            if (windows.empty())
                failures << program.exe + ": no window shows" + Instead(*process);
            else if (!display_->SettledPlace(windows.front(), kWindowTimeoutMs))
                failures << program.exe + ": its window does not stay" + Instead(*process);
            else
                failures << CheckClass(program, windows.front());
            End(*process);
            Say(program.exe + ": shown");
        }
        return failures;
    }

    // With the X server gone under it, every program of the suite's list
    // ends as a Qt program does then (saying so, with code 1), never by a
    // signal. The display is stopped for it, so it comes last.
    QStringList EveryProgramEndsWithItsDisplay() const {
        if (display_->Size() != options_.screens.back()) return {};
        QStringList failures;
        std::vector<std::pair<const Program*, std::unique_ptr<QProcess>>> started;
        for (const Program& program : Programs()) {
            auto process = Start(program, program.quietStart);
            if (!display_->WaitFor([&] { return !display_->WindowsOf(process->processId()).empty(); },
                                   kWindowTimeoutMs))
                failures << program.exe + ": no window shows" + Instead(*process);
            started.emplace_back(&program, std::move(process));
        }
        display_->Stop();
        for (auto& [program, process] : started) {
            if (!process->waitForFinished(kWindowTimeoutMs)) {
                failures << program->exe + ": still running after its display went away";
                End(*process);
            } else if (process->exitStatus() == QProcess::CrashExit) {
                failures << program->exe + ": ended by a signal when its display went away, saying: " +
                                QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
            }
        }
        if (failures.isEmpty()) Say("display gone: every program ended without a signal");
        return failures;
    }

    // The games' windows cover the whole screen, as their callers start them.
    QStringList GamesFillTheScreen() const {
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
            auto process = Start(*game.program, game.args, maze ? std::optional(maze_.seed) : std::nullopt);
            WindowId window = 0;
            const auto place = SettledPlace(*process, game.title, &window);
            const QString where = QString("%1 (%2 x %3)")
                                      .arg(game.program->exe)
                                      .arg(display_->Size().width())
                                      .arg(display_->Size().height());
            if (!place)
                failures << where + ": no window \"" + game.title + "\" shows" + Instead(*process);
            else if (place->client != QRect(QPoint(0, 0), display_->Size()))
                failures << where + ": " + Describe(*place) + ", not the whole screen";
            else if (manager_ != WindowManager::Bare && !FullScreen(window))
                failures << where + ": not the desktop's full-screen window, which stands above the panels (" +
                                StatesOf(window) + ")";
            else
                failures << CheckClass(*game.program, window);
            if (place && maze) failures << KeyboardBackAfterTrainer(*process);
            End(*process);
        }
        Say("games: checked");
        return failures;
    }

    // The window's _NET_WM_STATE as xprop shows it.
    QString StatesOf(WindowId window) const {
        const auto text = display_->Run("xprop", {"-id", QString::number(window), "_NET_WM_STATE"});
        return text ? QString::fromLatin1(*text).trimmed() : QString();
    }
    // A full-screen window is put above the desktop's panels.
    bool FullScreen(WindowId window) const {
        return display_->WaitFor([&] { return StatesOf(window).contains("_NET_WM_STATE_FULLSCREEN"); },
                                 kWindowTimeoutMs);
    }

    // A box stands in the middle of its full-screen owner, so that it
    // covers none of the game's banners. The program places the box before
    // the window manager frames it, so either its inside or its frame (the
    // frame's right side and bottom taken as wide as its left side) has its
    // centre within a few pixels of the screen's.
    QString OffCentre(WindowId box) const {
        constexpr int kSlack = 12;  // less than half a title bar
        const auto place = display_->SettledPlace(box, kWindowTimeoutMs);
        if (!place) return "does not settle";
        const int side = place->client.left() - place->frame.x();
        const QRect frame(place->frame, place->client.bottomRight() + QPoint(side, side));
        const QPoint middle = QRect(QPoint(0, 0), display_->Size()).center();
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
    QString PanelOverWhileUp(WindowId game, const QString& box, qint64 pid) const {
        if (manager_ == WindowManager::Bare) return {};
        const auto boxWindow = display_->WaitForWindow(box, pid, kWindowTimeoutMs);
        if (!boxWindow) return "\"" + box + "\" does not show";
        if (!display_->WaitFor([&] { return display_->HasTheKeyboard(box); }, kWindowTimeoutMs))
            return "\"" + box + "\" has not the keyboard";
        display_->SettledPlace(*boxWindow, kWindowTimeoutMs);  // and the window manager has stacked it
        return display_->PanelOver(game) ? "a panel stands over the game while \"" + box + "\" is up" : QString();
    }

    // A game whose game-over window is checked, and the boxes answered
    // with Return before its table.
    struct GameOverCase {
        const Program* program;
        QString title;
        QStringList boxesBeforeTheTable;
    };

    // "EXIT" in a game, "Yes" in "Confirm exit" (with the box given the
    // keyboard), and whatever box comes before the table with Return: the
    // game-over window then has the keyboard with no click or focus request
    // from outside (on a bare X server too), and Tab and Space press its
    // "Close this window", which ends the game. One screen is enough: the
    // window has one size on all. Once for each game unless more starts are
    // asked for (whether the window has the keyboard may change between
    // starts).
    QStringList GameOverTakesTheKeys() const {
        if (display_->Size() != QSize(1024, 768)) return {};
        const GameOverCase games[] = {{&kWimbrel, "Tumbul on the maze", {}}, {&kTrevast, "Three in line", {""}}};
        QStringList failures;
        int runs = 0, failed = 0;
        for (int start = 0; start < Starts(1); ++start) {
            for (const GameOverCase& game : games) {
                const QStringList run = GameOverOnce(game);
                ++runs;
                failed += run.isEmpty() ? 0 : 1;
                failures << run;
            }
        }
        Say(QString("game-over windows: %1 of %2 runs passed").arg(runs - failed).arg(runs));
        return failures;
    }

    QStringList GameOverOnce(const GameOverCase& game) const {
        QStringList failures;
        auto process = Start(*game.program, {"Dovrane\\Dovrane.exe", "LCM", "NOSOUND", "OPEN"});
        const QString where = QString("the game-over window of %1 (%2, %3 x %4)")
                                  .arg(game.program->exe, NameOf(manager_))
                                  .arg(display_->Size().width())
                                  .arg(display_->Size().height());
        const auto fail = [&](const QString& what) {
            failures << where + ": " + what + Instead(*process);
            End(*process);
            return failures;
        };
        WindowId window = 0;
        if (!SettledPlace(*process, game.title, &window)) return fail("the game does not show");
        display_->ClickAt(display_->Size().width() - 29, 20);  // "EXIT"
        std::vector<WindowId> confirm;
        if (!display_->WaitFor(
                [&] { return !(confirm = display_->Windows("Confirm exit", process->processId())).empty(); },
                kWindowTimeoutMs))
            return fail("\"EXIT\" asks nothing");
        if (const QString off = OffCentre(confirm.front()); !off.isEmpty())
            failures << where + ": \"Confirm exit\" " + off;
        const QString covered = PanelOverWhileUp(window, "Confirm exit", process->processId());
        if (!covered.isEmpty()) failures << where + ": " + covered;
        display_->PressKeyIn("Confirm exit", "Return");  // Yes
        for (const QString& box : game.boxesBeforeTheTable) {
            // Named by the process: an untitled box's name is also that of frames.
            std::vector<WindowId> ids;
            if (!display_->WaitFor([&] { return !(ids = display_->Windows(box, process->processId())).empty(); },
                                   kWindowTimeoutMs))
                return fail("no game-over window shows");
            if (const QString off = OffCentre(ids.front()); !off.isEmpty())
                failures << where + ": the box \"" + box + "\" " + off;
            display_->Run("xdotool", {"windowfocus", "--sync", QString::number(ids.front())});
            display_->Run("xdotool", {"key", "--clearmodifiers", "Return"});
        }
        const auto shrunk = [&] {
            const auto place = display_->PlaceOf(window);
            return place && place->client.size() == QSize(382, 456);
        };
        if (!WaitFor(shrunk, kWindowTimeoutMs)) return fail("no game-over window shows");
        if (!display_->WaitFor([&] { return display_->HasTheKeyboard(game.title); }, 10000))
            return fail("the game-over window has not the keyboard (it is with \"" +
                        display_->TitleOf(display_->FocusedWindow()) + "\")");
        display_->Run("xdotool", {"key", "--clearmodifiers", "Tab"});  // to whatever has the keyboard
        display_->Run("xdotool", {"key", "--clearmodifiers", "space"});
        if (!process->waitForFinished(kWindowTimeoutMs)) fail("Tab and Space do not press \"Close this window\"");
        return failures;
    }

    // In the maze game shown on the known maze, the pupil walks the hero to
    // the door, agrees to the question, and ends the trainer with its
    // "EXIT" button. Without a click or a focus request, the game's window
    // then has the keyboard, and an arrow key typed towards the door asks
    // the door's question again. The first level's view fits the larger
    // screen only.
    QStringList KeyboardBackAfterTrainer(QProcess& game) const {
        using namespace mazeview;
        if (display_->Size() != QSize(1280, 1024)) return {};
        const QString gameTitle = "Tumbul on the maze", trainerTitle = "Least Common Multiple";
        const KnownMaze* maze = &maze_;
        const QString where =
            QString("the keyboard after the trainer (seed %1, %2)").arg(maze->seed).arg(NameOf(manager_));
        QStringList failures;
        const auto fail = [&](const QString& what) {
            failures << where + ": " + what;
            return failures;
        };
        const auto pictures = LoadCellPictures(Suite("Wimbrel/Images"));
        const auto view = [&] { return ReadView(display_->Screenshot(), pictures, display_->Size()); };
        if (!display_->WaitFor([&] { return view()[maze->door.x()][maze->door.y()] == Cell::Door; }, kWindowTimeoutMs))
            return fail("the seeded maze shows no door");
        const QPoint door = CellCentre(maze->door, display_->Size());
        display_->ClickAt(door.x(), door.y());
        if (!display_->WaitFor([&] { return display_->WindowShown("Confirm"); }, kWindowTimeoutMs))
            return fail("the door asks no question");
        const std::vector<WindowId> games = display_->Windows(gameTitle, game.processId());
        if (games.empty()) return fail("the game's window is gone");
        const QString covered = PanelOverWhileUp(games.front(), "Confirm", game.processId());
        if (!covered.isEmpty()) fail(covered);
        display_->PressKeyIn("Confirm", "Return");  // OK
        if (!display_->WaitFor([&] { return display_->WindowShown(trainerTitle); }, kWindowTimeoutMs))
            return fail("the trainer's window does not show");
        const auto trainerWindow = display_->WaitForWindow(trainerTitle, 0, kWindowTimeoutMs);
        const auto trainer = trainerWindow ? display_->SettledPlace(*trainerWindow, kWindowTimeoutMs) : std::nullopt;
        if (trainer) display_->ClickAt(trainer->client.x() + 70, trainer->client.y() + 18);  // "EXIT"
        if (!display_->WaitFor([&] { return display_->WindowShown("Confirm exit"); }, kWindowTimeoutMs))
            return fail("the trainer's \"EXIT\" asks nothing");
        display_->PressKeyIn("Confirm exit", "Return");  // Yes
        if (!display_->WaitFor([&] { return !ChildOf(game.processId()).has_value(); }, kWindowTimeoutMs))
            return fail("the trainer does not end");
        if (!display_->WaitFor([&] { return display_->HasTheKeyboard(gameTitle); }, kWindowTimeoutMs))
            return fail("the game's window does not get the keyboard back (it is with \"" +
                        display_->TitleOf(display_->FocusedWindow()) + "\")");
        // Restored, it is the desktop's full-screen window again, above the panels.
        if (manager_ != WindowManager::Bare && !FullScreen(games.front()))
            fail("the game's window comes back not full screen (" + StatesOf(games.front()) + ")");
        else if (display_->PanelOver(games.front()))
            fail("a panel stands over the game's window after the trainer");
        // The game's window is painted again once the trainer's has gone.
        const auto nextToTheDoor = [&](const std::optional<QPoint>& hero) {
            return hero && (maze->door - *hero).manhattanLength() == 1;
        };
        std::optional<QPoint> hero;
        display_->WaitFor([&] { return nextToTheDoor(hero = HeroIn(view())); }, kWindowTimeoutMs);
        const QPoint step = hero ? maze->door - *hero : QPoint();
        const QString key = step == QPoint(1, 0)    ? "Right"
                            : step == QPoint(-1, 0) ? "Left"
                            : step == QPoint(0, 1)  ? "Down"
                            : step == QPoint(0, -1) ? "Up"
                                                    : "";
        if (key.isEmpty()) return fail("the hero does not stand next to the door");
        display_->PressKey(key);  // to whatever has the keyboard
        if (!display_->WaitFor([&] { return display_->WindowShown("Confirm"); }, kWindowTimeoutMs))
            return fail("the key " + key + " towards the door does not reach the game");
        Say("keyboard after the trainer: back in the game");
        return failures;
    }

    // The frame's corner of a window shown a moment ago wherever it is read
    // off `place`, after every X event for a while and once it has settled.
    std::optional<QPoint> SeenOffItsPlace(WindowId window, QPoint place) const {
        const std::vector<QPoint> seen = SeenCorners(window);
        for (QPoint corner : seen)
            if (corner != place) return corner;
        return std::nullopt;
    }

    // The frame corners at which a window shown a moment ago is seen, in
    // turn: read after every X event for a while, and once it has settled.
    // A window shown again is watched from its mapping number `fromMapping`
    // on (Display::Mappings), until `up` holds and then for that while.
    std::vector<QPoint> SeenCorners(WindowId window, uint64_t fromMapping = 0,
                                    const std::function<bool()>& up = {}) const {
        std::vector<QPoint> corners;
        std::optional<WindowPlace> last;
        const auto look = [&] {
            const auto now = display_->Mappings(window) >= fromMapping ? display_->SeenPlaceOf(window) : std::nullopt;
            if (now && now != last) {
                if (options_.trace) Say("seen: " + Describe(*now));
                if (corners.empty() || corners.back() != now->frame) corners.push_back(now->frame);
            }
            last = now;
            return false;
        };
        display_->WaitFor([&] { return look() || !up || up(); }, kWindowTimeoutMs);
        display_->WaitFor(look, kFirstShowingWatchMs);
        if (const auto settled = display_->SettledPlace(window, kWindowTimeoutMs))
            if (corners.empty() || corners.back() != settled->frame) corners.push_back(settled->frame);
        return corners;
    }

    static QString Corners(const std::vector<QPoint>& corners) {
        QStringList named;
        for (QPoint c : corners) named << QString("(%1, %2)").arg(c.x()).arg(c.y());
        return named.join(", then ");
    }

    // Dovrane's "Definitions" box ("?" clicked), centred on the screen: read
    // back after every X event from its first showing on, it is never seen
    // anywhere but at its place, whenever the window manager tells its frame.
    QStringList FirstShowingAtItsPlace() const {
        const QSize screen = display_->Size();
        const QPoint place((screen.width() - 561) / 2, (screen.height() - 161) / 2);
        const QString where =
            QString("the first showing of \"Definitions\" (%1 x %2)").arg(screen.width()).arg(screen.height());
        QStringList failures;
        for (int start = 0; start < Starts(kStartsPerCase); ++start) {
            auto trainer = Start(kDovrane, {"LCM", "0", "NOSOUND"});
            const auto fail = [&](const QString& what) { failures << where + ": " + what + Instead(*trainer); };
            if (!SettledPlace(*trainer, "Least Common Multiple", nullptr)) {
                fail("the trainer does not show");
            } else if (const auto origin = display_->WindowOrigin("Least Common Multiple", trainer->processId());
                       !origin) {
                fail("the trainer's window is gone");
            } else {
                display_->ClickAt(origin->x() + 20, origin->y() + 18);  // the "?" button
                const auto box = display_->WaitForWindow("Definitions", trainer->processId(), kWindowTimeoutMs);
                if (!box) {
                    fail("\"?\" shows no box");
                } else if (const auto wrong = SeenOffItsPlace(*box, place)) {
                    fail(QString("seen with its frame at (%1, %2) instead of (%3, %4)")
                             .arg(wrong->x())
                             .arg(wrong->y())
                             .arg(place.x())
                             .arg(place.y()));
                }
            }
            End(*trainer);
        }
        Say(QString("\"Definitions\" first shown at its place: %1 of %2 starts")
                .arg(Starts(kStartsPerCase) - failures.size())
                .arg(Starts(kStartsPerCase)));
        return failures;
    }

    // The LCM trainer's first hint box, shown with the prime list for a
    // wrong prime: each is seen at one place only from its first showing on.
    QStringList FirstHintBoxAtItsPlace() const {
        const QString where = QString("the first showing of the hint box (%1 x %2)")
                                  .arg(display_->Size().width())
                                  .arg(display_->Size().height());
        QStringList failures;
        for (int start = 0; start < Starts(kStartsPerCase); ++start) {
            auto trainer = Start(kDovrane, {"LCM", "0", "NOSOUND"}, 1);
            const auto fail = [&](const QString& what) { failures << where + ": " + what + Instead(*trainer); };
            if (!SettledPlace(*trainer, "Least Common Multiple", nullptr)) {
                fail("the trainer does not show");
            } else {
                display_->PressKeyIn("Least Common Multiple", "4");
                display_->PressKeyIn("Least Common Multiple", "Return");
                const auto box = display_->WaitForWindow(" ", trainer->processId(), kWindowTimeoutMs);
                if (!box) {
                    fail("a wrong prime shows no hint box");
                } else if (const std::vector<QPoint> seen = SeenCorners(*box); seen.size() > 1) {
                    fail("seen with its frame at " + Corners(seen));
                }
            }
            End(*trainer);
        }
        Say(QString("first hint box shown at one place: %1 of %2 starts")
                .arg(Starts(kStartsPerCase) - failures.size())
                .arg(Starts(kStartsPerCase)));
        return failures;
    }

    // A wrong prime in the LCM trainer's first step shows the hint box with
    // the prime list; a wrong pick there hides it with the list and shows
    // it again with the multiplication table, at the same place (no prime
    // of the list's first ones divides every number of the first level).
    QStringList HintBoxShownTwice() const {
        const QString hintTitle = " ";
        auto trainer = Start(kDovrane, {"LCM", "0", "NOSOUND"}, 1);
        const QString where =
            QString("the hint box shown twice (%1 x %2)").arg(display_->Size().width()).arg(display_->Size().height());
        QStringList failures;
        const auto fail = [&](const QString& what) {
            failures << where + ": " + what + Instead(*trainer);
            End(*trainer);
            return failures;
        };
        if (!SettledPlace(*trainer, "Least Common Multiple", nullptr)) return fail("the trainer does not show");
        display_->PressKeyIn("Least Common Multiple", "4");
        display_->PressKeyIn("Least Common Multiple", "Return");
        if (!display_->WaitFor([&] { return display_->WindowShown("Prime numbers"); }, kWindowTimeoutMs))
            return fail("a wrong prime shows no prime list");
        const auto first = SettledPlace(*trainer, hintTitle, nullptr);
        if (!first) return fail("a wrong prime shows no hint box");
        const auto list = display_->WindowOrigin("Prime numbers");
        if (list) display_->ClickAt(list->x() + 224, list->y() + 20);  // "13"
        if (!display_->WaitFor([&] { return display_->WindowShown("Multiplication table"); }, kWindowTimeoutMs))
            return fail("a wrong pick shows no multiplication table");
        const auto second = SettledPlace(*trainer, hintTitle, nullptr);
        if (!second) return fail("a wrong pick shows no hint box");
        if (second->frame != first->frame)
            failures << where + QString(": its frame at (%1, %2), first at (%3, %4)")
                                    .arg(second->frame.x())
                                    .arg(second->frame.y())
                                    .arg(first->frame.x())
                                    .arg(first->frame.y());
        End(*trainer);
        Say("hint box shown twice: checked");
        return failures;
    }

    // The LCM trainer's hint box shown again and again at level 14, whose
    // numbers are products of 2, 3 and one of 5 and 7: a number not prime
    // (4) shows it with the prime list, a prime there that is no factor (11)
    // again with the multiplication table, and a pick there that is no
    // factor (4) a third time. From its mapping on, each showing again is
    // seen only where it settles, which is where it stood, and the main form
    // it stands under is painted down to its bottom. One start per screen
    // unless the run asks for more.
    QStringList HintBoxShownAgain() const {
        QStringList failures;
        for (int start = 1; start <= Starts(1); ++start) failures << HintBoxShownAgainAt(start);
        Say(QString("hint box shown again: %1 starts checked").arg(Starts(1)));
        return failures;
    }

    QStringList HintBoxShownAgainAt(int start) const {
        const QString mainTitle = "Least Common Multiple", hintTitle = " ", tableTitle = "Multiplication table";
        auto trainer = Start(kDovrane, {"LCM", "14", "NOSOUND"}, static_cast<uint32_t>(start));
        const QString where = QString("the hint box shown again (%1 x %2, start %3)")
                                  .arg(display_->Size().width())
                                  .arg(display_->Size().height())
                                  .arg(start);
        QStringList failures;
        const auto fail = [&](const QString& what) {
            failures << where + ": " + what + Instead(*trainer);
            End(*trainer);
            return failures;
        };
        WindowId main = 0, box = 0;
        if (!SettledPlace(*trainer, mainTitle, &main)) return fail("the trainer does not show");
        display_->PressKeyIn(mainTitle, "4");
        display_->PressKeyIn(mainTitle, "Return");
        const auto first = SettledPlace(*trainer, hintTitle, &box);
        if (!first) return fail("a number not prime shows no hint box");
        if (!display_->WaitFor([&] { return display_->WindowShown("Prime numbers"); }, kWindowTimeoutMs))
            return fail("a number not prime shows no prime list");
        // "11" in the prime list, then "4" among the second factors of the table.
        const struct {
            const char* picked;
            QString in;
            QPoint at;
        } picks[] = {{"11", "Prime numbers", {184, 20}}, {"4", tableTitle, {252, 52}}};
        for (const auto& pick : picks) {
            const QString showing = QString("after %1 was picked").arg(pick.picked);
            const uint64_t mapped = display_->Mappings(box);
            const auto origin = display_->WindowOrigin(pick.in, trainer->processId());
            if (!origin) return fail("\"" + pick.in + "\" is gone " + showing);
            display_->ClickAt(origin->x() + pick.at.x(), origin->y() + pick.at.y());
            const auto up = [&] {
                return display_->Mappings(box) > mapped && display_->SeenPlaceOf(box) &&
                       display_->WindowShown(tableTitle);
            };
            const std::vector<QPoint> seen = SeenCorners(box, mapped + 1, up);
            if (!up()) return fail("the hint box and the table do not show " + showing);
            failures << SeenOnlyWhereItStood(where + ", " + showing, seen, first->frame);
            failures << PaintedToItsBottom(where + ", " + showing, main);
        }
        End(*trainer);
        return failures;
    }

    // The corners a window shown again is seen at (SeenCorners): one only,
    // where it stood before.
    static QStringList SeenOnlyWhereItStood(const QString& where, const std::vector<QPoint>& seen, QPoint before) {
        if (seen.empty()) return {where + ": not seen"};
        if (seen.size() > 1) return {where + ": seen with its frame at " + Corners(seen)};
        if (seen.back() != before)
            return {where + ": seen at " + Corners(seen) + ", shown before at " + Corners({before})};
        return {};
    }

    // No row of the bottom of the window's client area is left black, as
    // the screen shows a window part that nothing painted.
    QStringList PaintedToItsBottom(const QString& where, WindowId window) const {
        constexpr int kStrip = 40;  // more than any title bar a box stood in too high
        const auto place = display_->SeenPlaceOf(window);
        const QImage screen = display_->Screenshot();
        if (!place || screen.isNull()) return {where + ": the main form is not seen"};
        const QRect client = place->client & screen.rect();
        for (int y = client.bottom(); y > client.bottom() - kStrip && y >= client.top(); --y) {
            int black = 0;
            for (int x = client.left(); x <= client.right(); ++x) black += (screen.pixel(x, y) & 0xffffff) == 0;
            if (black * 10 >= client.width() * 9)
                return {where + QString(": the main form's row %1 of %2 is black")
                                    .arg(y - place->client.top())
                                    .arg(place->client.height())};
        }
        return {};
    }

    // The LCM trainer's prime list, minimised as its title bar's button
    // asks (WM_CHANGE_STATE), and its owner restored as a task bar does
    // (_NET_ACTIVE_WINDOW).
    QStringList ModalMinimisedWithItsOwner() const {
        if (manager_ != WindowManager::Openbox || display_->Size() != QSize(1280, 1024)) return {};
        const QString mainTitle = "Least Common Multiple", listTitle = "Prime numbers";
        auto trainer = Start(kDovrane, {"LCM", "0", "NOSOUND"}, 1);
        QStringList failures;
        const auto fail = [&](const QString& what) {
            failures << "the minimised prime list: " + what + Instead(*trainer);
            End(*trainer);
            return failures;
        };
        WindowId owner = 0, list = 0;
        if (!SettledPlace(*trainer, mainTitle, &owner)) return fail("the trainer does not show");
        display_->PressKeyIn(mainTitle, "4");
        display_->PressKeyIn(mainTitle, "Return");
        if (!SettledPlace(*trainer, listTitle, &list)) return fail("a wrong prime shows no prime list");
        const auto both = [&](WindowState state) {
            return display_->StateOf(list) == state && display_->StateOf(owner) == state;
        };
        const auto states = [&] {
            return "the list is " + NameOf(display_->StateOf(list)) + ", its owner " + NameOf(display_->StateOf(owner));
        };
        display_->Minimise(list);
        if (!display_->WaitFor([&] { return both(WindowState::Iconic); }, kWindowTimeoutMs))
            return fail(states() + " (both should be Iconic)");
        display_->Activate(owner);
        if (!display_->WaitFor([&] { return both(WindowState::Normal); }, kWindowTimeoutMs))
            return fail("restored, " + states());
        End(*trainer);
        Say("modal box minimised with its owner: checked");
        return failures;
    }

    QString staged_;
    WindowManager manager_;
    RunOptions options_;
    QTemporaryDir folder_{QDir::tempPath() + "/suite_real_windows-XXXXXX"};
    std::unique_ptr<Display> display_;
    mazeview::KnownMaze maze_{};
};

// The options after the window manager's name; nothing when one is wrong.
std::optional<RunOptions> OptionsFrom(const QStringList& args) {
    RunOptions options;
    QStringList rest = args;
    options.trace = rest.removeAll("--trace") > 0;
    for (int i = 0; i + 1 < rest.size(); i += 2) {
        const QString& value = rest[i + 1];
        if (rest[i] == "--cases") {
            options.cases = value.split(',', Qt::SkipEmptyParts);
            for (const QString& name : options.cases)
                if (std::none_of(RealWindows::Cases().begin(), RealWindows::Cases().end(),
                                 [&](const RealWindows::NamedCase& c) { return name == c.name; }))
                    return std::nullopt;
        } else if (rest[i] == "--starts") {
            bool ok = false;
            options.starts = value.toInt(&ok);
            if (!ok || *options.starts < 1) return std::nullopt;
        } else if (rest[i] == "--screens") {
            options.screens.clear();
            for (const QString& screen : value.split(',', Qt::SkipEmptyParts)) {
                const QStringList sides = screen.split('x');
                const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
                if (size.width() < 640 || size.height() < 480) return std::nullopt;
                options.screens.push_back(size);
            }
            if (options.screens.empty()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (rest.size() % 2 != 0) return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto manager = argc >= 3 ? WindowManagerNamed(argv[2]) : std::nullopt;
    const auto options = OptionsFrom(args.mid(3));
    if (!manager || !options) {
        QStringList cases;
        for (const RealWindows::NamedCase& c : RealWindows::Cases()) cases << c.name;
        Say("usage: suite_real_windows <staged suite folder> <" + ManagerNames() +
            "> [--cases name,...] [--starts N] [--screens WxH,...] [--trace]");
        Say("cases: " + cases.join(", "));
        return kFail;
    }
    return RealWindows(argv[1], *manager, *options).Run();
}
