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
// - every program ends without a signal when its X server goes away;
// - what a program asks of the desktop holds when two requests follow each
//   other quickly (BackToBackCases.h): the three-in-line game in DEMO mode
//   is never left minimised by a question, the fractions trainer's hint box
//   is gone after the LCM trainer's answer to "Find LCD" and the next digit
//   reaches it, the launcher's name dialog stands above it after a game.
//
// A case is a function of the Bench (Bench.h) returning its failures, in
// the file pair of its group (TrainerWindowCases, GameCases, HintBoxCases,
// FirstShowingCases, ModalBoxCases, BackToBackCases, ProgramCases), named
// in the table of
// Cases() below, which runs them for each screen.
//
// Each check waits for what it checks: a window counts once the program
// and the window manager have answered everything asked before (see
// Display::SettledPlace). The cases share one X server and window manager
// for each screen size.
//
//   suite_real_windows <staged suite folder> <window manager>
//       [--cases name,...] [--starts N] [--screens WxH,...] [--trace]
//       [--stand-in program] [--busy N]
//
// The options are for trials by hand: some cases only, more starts of each
// (a window manager's late answers come and go), other screens, and every
// place a watched window is seen at (and the screen at some failures).
// --stand-in names the test kit's stand-in program, which takes the LCM
// trainer's place in one case (CI gives it); --busy keeps N processes busy
// beside that case, as on a loaded machine. Without the trial options the
// run is CI's: every case, each its own number of starts, 1024 x 768 and
// 1280 x 1024.
//
// Exit code 0: passed; 1: failed; 77: skipped (a program is not staged, or
// no X server, window manager or X tool is at hand).

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <vector>

#include "BackToBackCases.h"
#include "Bench.h"
#include "FirstShowingCases.h"
#include "GameCases.h"
#include "HintBoxCases.h"
#include "ModalBoxCases.h"
#include "ProgramCases.h"
#include "TrainerWindowCases.h"

namespace {

using namespace realwindows;

using Case = QStringList (*)(const Bench&);
struct NamedCase {
    const char* name;
    Case run;
};

// In the order they run on each screen; the last ends the display.
const std::vector<NamedCase>& Cases() {
    static const std::vector<NamedCase> cases = {
        {"trainer-windows", &TrainerWindows},
        {"games-fill-the-screen", &GamesFillTheScreen},
        {"game-over-takes-the-keys", &GameOverTakesTheKeys},
        {"hint-box-shown-twice", &HintBoxShownTwice},
        {"hint-box-shown-again", &HintBoxShownAgain},
        {"every-other-program-shows", &EveryOtherProgramShows},
        {"first-showing", &FirstShowingAtItsPlace},
        {"first-hint-box", &FirstHintBoxAtItsPlace},
        {"modal-minimised-with-its-owner", &ModalMinimisedWithItsOwner},
        {"demo-questions-restore-the-game", &DemoQuestionsRestoreTheGame},
        {"hint-box-gone-after-the-lcd", &HintBoxGoneAfterTheLcd},
        {"name-dialog-above-after-a-game", &NameDialogAboveAfterAGame},
        {"every-program-ends-with-its-display", &EveryProgramEndsWithItsDisplay},
    };
    return cases;
}

int Run(Bench& bench) {
    if (const auto missing = MissingTools(bench.manager)) return Skip(*missing);
    for (const Program& p : Programs())
        if (!QFile::exists(bench.staged + "/" + p.folder + "/" + p.exe)) return Skip(p.exe + " is not staged yet");
    QStringList failures;
    try {
        bench.StageSuite();
        const auto maze = mazeview::FindKnownMaze();
        Check(maze.has_value(), "no seed up to 5000 gives a first maze with a door on the hero's roads");
        bench.maze = *maze;
        for (QSize screen : bench.options.screens) {
            bench.display = std::make_unique<Display>(screen.width(), screen.height(), bench.manager);
            // The tools are there: a display that does not start is a fault.
            Check(bench.display->Start(), "no virtual X display with " + NameOf(bench.manager) + " starts");
            Say(QString("== %1 x %2 under %3").arg(screen.width()).arg(screen.height()).arg(NameOf(bench.manager)));
            for (const NamedCase& c : Cases())
                if (bench.options.cases.isEmpty() || bench.options.cases.contains(c.name)) failures << c.run(bench);
            bench.display.reset();
        }
    } catch (const Failure& failure) {
        failures << failure.what;
    }
    if (!failures.isEmpty()) {
        for (const QString& f : failures) Say("FAILED: " + f);
        return kFail;
    }
    Say("passed (" + NameOf(bench.manager) + ")");
    return kPass;
}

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
                if (std::none_of(Cases().begin(), Cases().end(), [&](const NamedCase& c) { return name == c.name; }))
                    return std::nullopt;
        } else if (rest[i] == "--stand-in") {
            options.standIn = value;
        } else if (rest[i] == "--busy") {
            bool ok = false;
            options.busyLoops = value.toInt(&ok);
            if (!ok || options.busyLoops < 0) return std::nullopt;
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
        for (const NamedCase& c : Cases()) cases << c.name;
        Say("usage: suite_real_windows <staged suite folder> <" + ManagerNames() +
            "> [--cases name,...] [--starts N] [--screens WxH,...] [--trace] [--stand-in program] [--busy N]");
        Say("cases: " + cases.join(", "));
        return kFail;
    }
    Bench bench(argv[1], *manager, *options);
    return Run(bench);
}
