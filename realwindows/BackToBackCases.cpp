#include "BackToBackCases.h"

#include <signal.h>
#include <sys/types.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "StandInRecord.h"
#include "SuiteProtocol.h"
#include "TrevastView.h"

namespace realwindows {

namespace {

// How long a window is given to come back, or a box to go, after the
// question or answer that should bring it: far longer than a program and
// a window manager take on a loaded machine. One still minimised then
// stays so until the pupil restores it by hand.
constexpr int kComeBackMs = 15000;

// Whether the case runs here: on the run's first screen, under the window
// manager it went wrong under, or under any when the run names it.
bool RunsHere(const Bench& bench, const char* name, WindowManager manager) {
    if (bench.display->Size() != bench.options.screens.front()) return false;
    return bench.manager == manager || bench.options.cases.contains(name);
}

// Processes that keep the processors busy while they live, as on a loaded
// machine.
class BusyLoops {
public:
    explicit BusyLoops(int count) {
        for (int i = 0; i < count; ++i) {
            loops_.push_back(std::make_unique<QProcess>());
            loops_.back()->start("sh", {"-c", "while :; do :; done"});
        }
    }
    ~BusyLoops() {
        for (auto& loop : loops_) Bench::End(*loop);
    }
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> loops_;
};

QString StateText(const Display& display, WindowId window) {
    return NameOf(display.StateOf(window)) + (display.Hidden(window) ? ", hidden" : "");
}

// With --trace, the screen at a failure, saved: where it is.
QString SavedScreen(const Bench& bench, const QString& name) {
    if (!bench.options.trace) return {};
    const QString file = QDir::tempPath() + "/suite_real_windows-" + name + ".png";
    return bench.display->Screenshot().save(file) ? " (screen: " + file + ")" : QString();
}

// ---- the three-in-line game's DEMO questions -------------------------------------

// The seeds it was left minimised with first, then others.
constexpr uint32_t kDemoSeeds[] = {6, 21, 22};
constexpr int kDemoStarts = 5;
// The first level has two signs; a question's cascade may bring more.
constexpr int kMostQuestionsPerStart = 4;
const QString kGameTitle = "Three in line";

struct DemoCount {
    int questions = 0;
    int leftMinimised = 0;
};

// The game's window as the pupil needs it: Normal, not hidden, and seen.
bool GameBack(const Display& display, WindowId window) {
    return display.StateOf(window) == WindowState::Normal && !display.Hidden(window) &&
           display.SeenPlaceOf(window).has_value();
}

// One question: the sign clicked, Yes in "Confirm". The question is over
// once the box has gone and the game has answered a ping (it minimises and
// restores itself before it reads the next event); the window counts as
// back once the window manager has answered too and the window is back.
// Left minimised, it is restored as from a task bar, so that the start goes
// on. False when the start cannot go on.
bool DemoQuestion(const Bench& bench, QProcess& game, WindowId window, QPoint sign, const QString& where,
                  DemoCount& count, QStringList& failures) {
    Display& display = *bench.display;
    const trevastview::Board board = trevastview::FirstLevelBoard(display.Size());
    const QPoint at = board.CellCentre(sign);
    display.ClickAt(at.x(), at.y());
    if (!display.WaitForWindow("Confirm", game.processId(), kComeBackMs)) {
        failures << where + ": the sign asks nothing" + bench.Instead(game);
        return false;
    }
    display.PressKeyIn("Confirm", "Return");  // Yes
    ++count.questions;
    const auto back = [&] { return GameBack(display, window); };
    display.WaitFor([&] { return display.Windows("Confirm", game.processId()).empty(); }, kWindowTimeoutMs);
    display.SettledPlace(window, kComeBackMs);
    if (display.WaitFor(back, kComeBackMs)) {
        // The answered sign goes from the board before the next is looked for.
        display.WaitFor(
            [&] {
                const std::vector<QPoint> signs = trevastview::SignCells(display.Screenshot(), board);
                return std::find(signs.begin(), signs.end(), sign) == signs.end();
            },
            kComeBackMs);
        return true;
    }
    ++count.leftMinimised;
    failures << where + ": the game's window is left " + StateText(display, window) +
                    (display.SeenPlaceOf(window) ? "" : ", not seen") + SavedScreen(bench, "demo-game-left");
    display.Activate(window);
    if (display.WaitFor(back, kWindowTimeoutMs)) return true;
    failures << where + ": and does not come back when activated";
    return false;
}

QStringList DemoQuestionsOnce(const Bench& bench, uint32_t seed, DemoCount& count) {
    Display& display = *bench.display;
    const QString where = QString("the DEMO game (seed %1, %2)").arg(seed).arg(NameOf(bench.manager));
    auto game = bench.Start(kTrevast, {"DEMO", "FRACTIONS", "NOSOUND", "OPEN"}, seed);
    QStringList failures;
    WindowId window = 0;
    if (!bench.SettledPlace(*game, kGameTitle, &window)) {
        failures << where + ": the game does not show" + bench.Instead(*game);
    } else {
        const trevastview::Board board = trevastview::FirstLevelBoard(display.Size());
        std::vector<QPoint> signs;
        const auto signsShow = [&] { return !(signs = trevastview::SignCells(display.Screenshot(), board)).empty(); };
        if (!display.WaitFor(signsShow, kWindowTimeoutMs)) failures << where + ": no sign shows on the board";
        for (int question = 1; question <= kMostQuestionsPerStart && signsShow(); ++question)
            if (!DemoQuestion(bench, *game, window, signs.front(), where + QString(", question %1").arg(question),
                              count, failures))
                break;
    }
    Bench::End(*game);
    return failures;
}

// ---- the fractions trainer's hint box after "Find LCD" ---------------------------

constexpr int kLcdStarts = 4;
// At level 4 with this seed the exercise's least common denominator is 90.
constexpr uint32_t kLcdSeed = 7;
const cl::String kLcdAnswer = cl::String("\1") + "90";  // solved, and the number
constexpr int kTrainerWindowMs = 3000;
const QString kPellixTitle = "Fractions", kHintTitle = " ";

// A copy of the staged suite with the stand-in in the LCM trainer's
// place: it shows a window a while, then answers.
bool StageStandInTrainer(const Bench& bench, const QString& suite) {
    const QString trainer = suite + "/" + kDovrane.folder + "/" + kDovrane.exe;
    standin::Plan plan;
    plan.programOfTheLayer = true;
    plan.waitMilliseconds = kTrainerWindowMs;
    plan.windowTitle = "Least Common Multiple";
    plan.filesToWrite = {{common::AnswerFileName, kLcdAnswer}};
    return CopyTree(bench.staged, suite) && QFile::remove(trainer) && QFile::copy(bench.options.standIn, trainer) &&
           QFile(trainer).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
           standin::WritePlan((suite + "/" + kDovrane.folder + "/").toLocal8Bit().toStdString(), plan);
}

QStringList HintBoxOnce(const Bench& bench, const QString& suite, int start) {
    Display& display = *bench.display;
    const QString where = QString("\"Find LCD\" answered (start %1, %2)").arg(start).arg(NameOf(bench.manager));
    auto pellix = bench.Start(kPellix, {"4", "NOSOUND"}, kLcdSeed, suite);
    QStringList failures;
    const auto fail = [&](const QString& what) {
        failures << where + ": " + what + bench.Instead(*pellix);
        Bench::End(*pellix);
        return failures;
    };
    WindowId main = 0, box = 0;
    if (!bench.SettledPlace(*pellix, kPellixTitle, &main)) return fail("the trainer does not show");
    const auto boxPlace = bench.SettledPlace(*pellix, kHintTitle, &box);
    if (!boxPlace) return fail("no hint box shows");
    // "Find LCD" is the box's last button, 20 pixels from its right edge.
    display.ClickAt(boxPlace->client.right() - 60, boxPlace->client.top() + 92);
    if (!display.WaitFor([&] { return ChildOf(pellix->processId()).has_value(); }, kWindowTimeoutMs))
        return fail("\"Find LCD\" starts no trainer");
    if (!display.WaitFor([&] { return !ChildOf(pellix->processId()).has_value(); }, kWindowTimeoutMs))
        return fail("the stand-in trainer does not end");
    const auto boxGone = [&] { return display.Windows(kHintTitle, pellix->processId()).empty(); };
    if (!display.WaitFor(boxGone, kComeBackMs) || !display.SettledPlace(main, kWindowTimeoutMs) ||
        !display.WaitFor(boxGone, kComeBackMs))
        failures << where + ": the hint box stays after the answer" + SavedScreen(bench, "hint-box-stays");
    if (!display.WaitFor([&] { return display.HasTheKeyboard(kPellixTitle); }, kComeBackMs))
        return fail("the trainer has not the keyboard back (it is with \"" + display.TitleOf(display.FocusedWindow()) +
                    "\")");
    // A digit typed to whatever has the keyboard shows in the trainer's window.
    const auto windowPicture = [&] {
        const auto seen = display.SeenPlaceOf(main);
        return seen ? display.Screenshot().copy(seen->client) : QImage();
    };
    if (!display.WaitFor([&] { return display.SeenPlaceOf(main).has_value(); }, kComeBackMs))
        return fail("the trainer's window is not seen after the answer");
    const QImage before = windowPicture();
    display.PressKey("5");
    if (!display.WaitFor([&] { return !windowPicture().isNull() && windowPicture() != before; }, kComeBackMs))
        failures << where + ": the typed 5 does not reach the trainer" + SavedScreen(bench, "digit-lost");
    Bench::End(*pellix);
    return failures;
}

// ---- the launcher's name dialog after a game -------------------------------------

constexpr int kNameDialogStarts = 3;
const QString kLauncherTitle = "Zentivo", kNameTitle = "Enter your name, then press \"Enter\"";
const QString kMazeTitle = "Tumbul on the maze";
// The game's window shrinks to this size for the game-over table.
constexpr QSize kGameOverSize(382, 456);

// The name link clicked: the dialog shows above the launcher, once the
// launcher has answered everything asked before.
QString NameDialogAbove(const Bench& bench, QProcess& launcher, WindowId launcherWindow, QPoint origin) {
    Display& display = *bench.display;
    display.ClickAt(origin.x() + 60, origin.y() + 40);  // "You may change your name here"
    WindowId dialog = 0;
    if (!bench.SettledPlace(launcher, kNameTitle, &dialog)) return "the link shows no name dialog";
    if (!display.StackedAbove(dialog, launcherWindow))
        return "the name dialog stands beneath the launcher" + SavedScreen(bench, "name-dialog-beneath");
    return {};
}

// The game started from the launcher (the open maze, "Least Common
// Multiple", "Start") and ended as a pupil ends it: "EXIT", Yes, and the
// game-over window closed with Tab and Space.
QString PlayAGame(const Bench& bench, QProcess& launcher, QPoint origin) {
    Display& display = *bench.display;
    for (QPoint p : {QPoint(23, 217), QPoint(359, 238), QPoint(65, 164)})
        display.ClickAt(origin.x() + p.x(), origin.y() + p.y());
    if (!display.WaitFor([&] { return ChildOf(launcher.processId()).has_value(); }, kWindowTimeoutMs))
        return "\"Start\" starts no game";
    const qint64 game = *ChildOf(launcher.processId());
    const auto window = display.WaitForWindow(kMazeTitle, game, kWindowTimeoutMs);
    if (!window || !display.SettledPlace(*window, kWindowTimeoutMs)) return "the game does not show";
    display.ClickAt(display.Size().width() - 29, 20);  // "EXIT"
    if (!display.WaitForWindow("Confirm exit", game, kWindowTimeoutMs)) return "the game's \"EXIT\" asks nothing";
    display.PressKeyIn("Confirm exit", "Return");  // Yes
    const auto gameOver = [&] {
        const auto place = display.PlaceOf(*window);
        return place && place->client.size() == kGameOverSize && display.HasTheKeyboard(kMazeTitle);
    };
    if (!display.WaitFor(gameOver, kWindowTimeoutMs)) return "no game-over window with the keyboard";
    display.PressKey("Tab");
    display.PressKey("space");  // "Close this window"
    if (!display.WaitFor([&] { return !ChildOf(launcher.processId()).has_value(); }, kWindowTimeoutMs)) {
        kill(static_cast<pid_t>(game), SIGKILL);
        return "the game does not end";
    }
    return {};
}

QStringList NameDialogOnce(const Bench& bench, int start) {
    Display& display = *bench.display;
    const QString where = QString("the name dialog (start %1, %2)").arg(start).arg(NameOf(bench.manager));
    QFile::remove(bench.Suite(common::PlayerNameFileName));
    auto launcher = bench.Start(kZentivo, {});
    QStringList failures;
    const auto fail = [&](const QString& what) {
        failures << where + ": " + what + bench.Instead(*launcher);
        Bench::End(*launcher);
        return failures;
    };
    WindowId window = 0;
    const auto place = bench.SettledPlace(*launcher, kLauncherTitle, &window);
    if (!place) return fail("the launcher does not show");
    const QPoint origin = place->client.topLeft();
    if (const QString wrong = NameDialogAbove(bench, *launcher, window, origin); !wrong.isEmpty())
        return fail("before a game, " + wrong);
    display.PressKeyIn(kNameTitle, "Return");
    if (!display.WaitFor([&] { return !display.WindowShown(kNameTitle); }, kWindowTimeoutMs))
        return fail("Return does not close the name dialog");
    if (const QString wrong = PlayAGame(bench, *launcher, origin); !wrong.isEmpty()) return fail(wrong);
    const auto back = bench.SettledPlace(*launcher, kLauncherTitle, &window);
    if (!back) return fail("the launcher does not come back after the game");
    if (const QString wrong = NameDialogAbove(bench, *launcher, window, back->client.topLeft()); !wrong.isEmpty())
        return fail("after a game, " + wrong);
    Bench::End(*launcher);
    return failures;
}

}  // namespace

QStringList DemoQuestionsRestoreTheGame(const Bench& bench) {
    if (!RunsHere(bench, "demo-questions-restore-the-game", WindowManager::Openbox)) return {};
    QStringList failures;
    DemoCount count;
    const int starts = bench.Starts(kDemoStarts);
    for (int start = 0; start < starts; ++start) {
        const uint32_t seed = start < static_cast<int>(std::size(kDemoSeeds)) ? kDemoSeeds[start] : 100 + start;
        failures << DemoQuestionsOnce(bench, seed, count);
    }
    Say(QString("DEMO questions: the game left minimised after %1 of %2 questions (%3 starts)")
            .arg(count.leftMinimised)
            .arg(count.questions)
            .arg(starts));
    Measure("DEMO questions left minimised", count.leftMinimised);
    return failures;
}

QStringList HintBoxGoneAfterTheLcd(const Bench& bench) {
    if (!RunsHere(bench, "hint-box-gone-after-the-lcd", WindowManager::Metacity)) return {};
    if (bench.options.standIn.isEmpty()) {
        Say("hint box after \"Find LCD\": skipped, no --stand-in program given");
        return {};
    }
    QTemporaryDir suite(QDir::tempPath() + "/suite_real_windows_lcd-XXXXXX");
    if (!suite.isValid() || !StageStandInTrainer(bench, suite.path()))
        return {"hint box after \"Find LCD\": cannot stage the stand-in as the LCM trainer"};
    const BusyLoops busy(bench.options.busyLoops);
    QStringList failures;
    int failed = 0;
    const int starts = bench.Starts(kLcdStarts);
    for (int start = 1; start <= starts; ++start) {
        const QStringList run = HintBoxOnce(bench, suite.path(), start);
        failed += run.isEmpty() ? 0 : 1;
        failures << run;
    }
    Say(QString("hint box after \"Find LCD\": %1 of %2 starts failed (%3 busy loops beside)")
            .arg(failed)
            .arg(starts)
            .arg(bench.options.busyLoops));
    Measure("starts with the hint box left or the digit lost", failed);
    return failures;
}

QStringList NameDialogAboveAfterAGame(const Bench& bench) {
    if (!RunsHere(bench, "name-dialog-above-after-a-game", WindowManager::Bare)) return {};
    QStringList failures;
    int failed = 0;
    const int starts = bench.Starts(kNameDialogStarts);
    for (int start = 1; start <= starts; ++start) {
        const QStringList run = NameDialogOnce(bench, start);
        failed += run.isEmpty() ? 0 : 1;
        failures << run;
    }
    Say(QString("name dialog after a game: beneath the launcher or missing in %1 of %2 starts")
            .arg(failed)
            .arg(starts));
    Measure("starts with the name dialog beneath the launcher", failed);
    return failures;
}

}  // namespace realwindows
