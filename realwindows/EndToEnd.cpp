// The suite from end to end, as a pupil uses it, on a virtual X display:
// the launcher starts the maze game, the game asks a question through a
// trainer (the test kit's stand-in program, which records how it was started
// and answers "solved"), and the answer comes back to the game.
//
// The run is played on a known maze: every program seeds its generator from
// SUITE_RANDOM_SEED, and the run takes the first seed whose first maze has a
// door on the hero's own roads where no animal can ever come. The maze is
// built here with the game's own generator, so the door's place is known
// before the game shows it, and no animal or timing changes the way to it.
//
//   zentivo_end_to_end <staged suite folder> <stand-in program> [bare|openbox|metacity|icewm]
//
// The run takes place on a bare X server, or under the window manager named.
// Exit code 0: passed; 1: failed; 77: skipped (the maze game is not staged,
// or no X server, window manager or X tool is at hand).
#include <signal.h>
#include <sys/types.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "MazeView.h"
#include "RealDisplay.h"
#include "Runtime.h"
#include "StandInRecord.h"
#include "SuiteProtocol.h"

namespace {

using namespace realx;
using namespace mazeview;

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;
// How long a window or an answer may take on a loaded machine.
constexpr int kTimeoutMs = 60000;
// How long a click is given to show its question before it counts as lost.
constexpr int kClickAnswerMs = 5000;

// The stand-in in a trainer's place reads the player's name file, and
// answers every question as solved.
const cl::String kPlayerNameBeside = cl::String("../") + common::PlayerNameFileName;

standin::Plan TrainerPlan() {
    standin::Plan plan;
    plan.filesToRead = {kPlayerNameBeside};
    plan.filesToWrite = {{common::AnswerFileName, "\1"}};
    return plan;
}

// What the stand-in recorded of each of its starts in this folder.
std::vector<standin::Start> StartsRecordedIn(const QString& folder) {
    return standin::ReadStarts((folder + "/" + standin::RecordFileName).toLocal8Bit().toStdString());
}

QStringList FromLocal(const std::vector<cl::String>& texts) {
    QStringList list;
    for (const cl::String& text : texts) list << QString::fromLocal8Bit(text);
    return list;
}

// ---- the run ------------------------------------------------------------------

class EndToEnd {
public:
    EndToEnd(QString stagedSuite, QString standIn, WindowManager manager)
        : staged_(std::move(stagedSuite)),
          standIn_(std::move(standIn)),
          display_(kScreenWidth, kScreenHeight, manager) {}

    ~EndToEnd() {
        if (gamePid_ > 0) kill(static_cast<pid_t>(gamePid_), SIGKILL);
        if (launcher_.state() != QProcess::NotRunning) {
            launcher_.kill();
            launcher_.waitForFinished(3000);
        }
    }

    int Run() {
        if (const auto missing = MissingTools(display_.Manager())) return Skip(*missing);
        for (const char* program : {"Zentivo.exe", "Wimbrel/Wimbrel.exe"})
            if (!QFile::exists(staged_ + "/" + program)) return Skip(QString(program) + " is not staged yet");
        if (!display_.Start()) {
            Say("FAILED: no virtual X display with " + NameOf(display_.Manager()) + " starts");
            return kFail;
        }
        try {
            const auto known = FindKnownMaze();
            Check(known.has_value(), "no seed up to 5000 gives a first maze with a door on the hero's roads");
            maze_ = *known;
            Say(QString("seed %1: the door at view cell (%2, %3)")
                    .arg(maze_.seed)
                    .arg(maze_.door.x())
                    .arg(maze_.door.y()));
            StageSuite();
            StartLauncher();
            StartMazeGameFromTheLauncher();
            AskAQuestionInTheGame();
            EndTheGameAndTheLauncher();
        } catch (const Failure& failure) {
            const QString shot =
                QDir::tempPath() + "/zentivo_end_to_end_" + NameOf(display_.Manager()) + "_failure.png";
            display_.Screenshot().save(shot);
            Say("FAILED: " + failure.what + " (screen: " + shot + ")");
            return kFail;
        }
        Say(QString("passed (%1): launcher -> maze game -> trainer and back; %2 clicks repeated")
                .arg(NameOf(display_.Manager()))
                .arg(clicksRepeated_));
        return kPass;
    }

private:
    // The window of this title once the program and the window manager
    // have answered everything asked before.
    bool Settled(const QString& title) const {
        const auto window = display_.WaitForWindow(title, 0, kTimeoutMs);
        return window && display_.SettledPlace(*window, kTimeoutMs).has_value();
    }
    QString Suite(const QString& relative) const { return folder_.path() + "/" + relative; }

    // The staged launcher and maze game, with the stand-in in place of the trainers.
    void StageSuite() {
        Check(folder_.isValid(), "no temporary folder");
        Check(QFile::copy(staged_ + "/Zentivo.exe", Suite("Zentivo.exe")), "cannot copy Zentivo.exe");
        Check(CopyTree(staged_ + "/Images", Suite("Images")), "cannot copy the launcher's pictures");
        Check(CopyTree(staged_ + "/Wimbrel", Suite("Wimbrel")), "cannot copy the maze game");
        QFile::remove(Suite("Wimbrel/Wimbrel.hrs"));
        for (const char* trainer : {"Dovrane", "Pellix", "Sarnoth"}) {
            QDir().mkpath(Suite(trainer));
            const QString program = Suite(QString(trainer) + "/" + trainer + ".exe");
            Check(QFile::copy(standIn_, program), "cannot install the stand-in trainer");
            QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            Check(standin::WritePlan(Suite(QString(trainer) + "/").toLocal8Bit().toStdString(), TrainerPlan()),
                  "cannot write the stand-in trainer's plan");
        }
    }

    void StartLauncher() {
        QProcessEnvironment env = display_.Environment();
        env.insert(cl::RandomSeedVariable, QString::number(maze_.seed));
        launcher_.setProcessEnvironment(env);
        launcher_.setWorkingDirectory("/");  // the programs find their folders without it
        launcher_.start(Suite("Zentivo.exe"), {});
        Check(launcher_.waitForStarted(5000), "Zentivo.exe does not start");
        Check(Settled("Zentivo"), "the launcher's window does not show");
    }

    // The launcher's fixed layout (client coordinates): the round marks of
    // the first list items and the "Start" button.
    void StartMazeGameFromTheLauncher() {
        const auto origin = display_.WindowOrigin("Zentivo");
        Check(origin.has_value(), "the launcher's window has no place");
        launcherOrigin_ = *origin;
        const QPoint openMaze(23, 217), leastCommonMultiple(359, 238), start(65, 164);
        for (QPoint p : {openMaze, leastCommonMultiple, start})
            display_.ClickAt(origin->x() + p.x(), origin->y() + p.y());

        Check(display_.WaitFor([&] { return ChildOf(launcher_.processId()).has_value(); }, kTimeoutMs),
              "\"Start\" starts no game (were both choices made?)");
        gamePid_ = *ChildOf(launcher_.processId());
        const QStringList expected = {Suite("Wimbrel/Wimbrel.exe"), "Dovrane\\Dovrane.exe", "LCM", "SOUND", "OPEN"};
        Check(CommandLineOf(gamePid_) == expected, "the game was started as: " + CommandLineOf(gamePid_).join(" | "));
        Check(FolderOf(gamePid_) == QFileInfo(Suite("Wimbrel")).canonicalFilePath(),
              "the game runs in " + FolderOf(gamePid_));
        Check(ReadFile(Suite("Gamer.nam")) == "Guest", "\"Gamer.nam\" holds \"" + ReadFile(Suite("Gamer.nam")) + "\"");
        Check(Settled("Tumbul on the maze"), "the maze does not show");
        Check(display_.WaitFor([&] { return display_.HasTheKeyboard("Tumbul on the maze"); }, kTimeoutMs),
              "the started game's window does not have the keys");
        Say("the launcher started the maze game with its four arguments from its folder");
    }

    // Clicks the known door, agrees to the question, and follows the
    // question through the stand-in trainer.
    void AskAQuestionInTheGame() {
        const auto pictures = LoadCellPictures(Suite("Wimbrel/Images"));
        const QPoint door = maze_.door;
        // The window may be shown before its first painting is on the screen.
        View view{};
        display_.WaitFor(
            [&] {
                view = ReadView(display_.Screenshot(), pictures, display_.Size());
                return view[1][1] == Cell::Hero && view[door.x()][door.y()] == Cell::Door;
            },
            kTimeoutMs);
        Check(view[1][1] == Cell::Hero, "the hero is not at the start of the maze");
        Check(view[door.x()][door.y()] == Cell::Door,
              QString("the seeded maze shows no door at view cell (%1, %2)").arg(door.x()).arg(door.y()));
        const QPoint doorCentre = CellCentre(door, display_.Size());
        display_.ClickAt(doorCentre.x(), doorCentre.y());

        Check(display_.WaitFor([&] { return display_.WindowShown("Confirm"); }, kTimeoutMs),
              "the door asks no question");
        Check(display_.PressKeyIn("Confirm", "Return"), "the door's question cannot be answered");  // OK
        Check(display_.WaitFor([&] { return !StartsRecordedIn(Suite("Dovrane")).empty(); }, kTimeoutMs),
              "the question did not reach the trainer");
        const standin::Start trainer = StartsRecordedIn(Suite("Dovrane")).front();
        const QStringList args = FromLocal(trainer.args);
        Check(args == QStringList({"LCM", "0", "SOUND"}), "the trainer got: " + args.join(" | "));
        const QString folder = QString::fromLocal8Bit(trainer.folder);
        Check(folder == QFileInfo(Suite("Dovrane")).canonicalFilePath(), "the trainer ran in " + folder);
        const auto name = trainer.filesFound.find(kPlayerNameBeside);
        const QString playerName =
            name == trainer.filesFound.end() ? "<missing>" : QString::fromLocal8Bit(name->second);
        Check(playerName == "Guest", "the trainer saw the name \"" + playerName + "\"");
        Say("the game started the trainer with topic, level and sound from the trainer's folder");

        // The game reads the answer and erases it; the solved door lets the
        // hero onto its cell.
        Check(display_.WaitFor([&] { return !QFile::exists(Suite("Dovrane/Return.ret")); }, kTimeoutMs),
              "the game did not take the trainer's answer");
        Check(display_.WaitFor(
                  [&] {
                      return ReadView(display_.Screenshot(), pictures, display_.Size())[door.x()][door.y()] ==
                             Cell::Hero;
                  },
                  kTimeoutMs),
              "the solved question did not let the hero onto the door's cell");
        Say("the answer came back: the hero stands on the door's cell");
    }

    void EndTheGameAndTheLauncher() {
        kill(static_cast<pid_t>(gamePid_), SIGTERM);
        Check(display_.WaitFor([&] { return !ChildOf(launcher_.processId()).has_value(); }, kTimeoutMs),
              "the game does not end");
        gamePid_ = 0;
        Check(launcher_.state() == QProcess::Running, "the launcher ended with the game");
        // A window manager shows the restored launcher a little later, and
        // openbox first at the end of its restore animation, far from its
        // place (once at (517, 883) on a 1280 x 1024 screen).
        Check(Settled("Zentivo"), "the launcher does not come back");
        Check(display_.WaitFor([&] { return display_.WindowOrigin("Zentivo") == launcherOrigin_; }, kTimeoutMs),
              "the launcher comes back elsewhere than it stood");
        // The launcher shows again before it takes clicks (under openbox a
        // click right after was lost once in a loaded run): the pupil clicks
        // again while no question comes. Each click that asked nothing is
        // told and counted, so that a lost click stays in the test's log.
        QElapsedTimer clock;
        clock.start();
        bool asked = false;
        int repeated = 0;
        while (!asked && clock.elapsed() < kTimeoutMs) {
            display_.ClickAt(launcherOrigin_.x() + 232, launcherOrigin_.y() + 164);  // "Exit the program"
            asked = display_.WaitFor([&] { return display_.WindowShown("Confirm exit"); }, kClickAnswerMs);
            if (!asked) {
                ++repeated;
                Say(QString("REPEATED CLICK %1: \"Exit the program\" asked nothing within %2 ms")
                        .arg(repeated)
                        .arg(kClickAnswerMs));
            }
        }
        clicksRepeated_ = repeated;
        Measure("clicks repeated", repeated);
        Check(asked, "no exit question");
        Check(display_.PressKeyIn("Confirm exit", "Return"), "the exit question cannot be answered");  // Yes
        Check(launcher_.waitForFinished(kTimeoutMs), "the launcher does not end on \"Yes\"");
        Say("the launcher came back after the game and ended on \"Exit the program\"");
    }

    QString staged_;
    QString standIn_;
    QPoint launcherOrigin_;  // the launcher's client area when it first showed
    // A pupil's folder may have any name: accents, Cyrillic, CJK, blanks.
    QTemporaryDir folder_{QDir::tempPath() +
                          QString::fromUtf8("/Sch\u00FCler \u0423\u0447\u0435\u043D\u0438\u043A \u5B66\u751F-XXXXXX")};
    Display display_;
    QProcess launcher_;
    qint64 gamePid_ = 0;
    int clicksRepeated_ = 0;  // that asked nothing and were made again
    KnownMaze maze_{};
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto manager = WindowManagerNamed(argc == 4 ? argv[3] : "bare");
    if ((argc != 3 && argc != 4) || !manager) {
        Say("usage: zentivo_end_to_end <staged suite folder> <stand-in program> [" + ManagerNames() + "]");
        return kFail;
    }
    return EndToEnd(argv[1], argv[2], *manager).Run();
}
