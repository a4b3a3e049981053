// The suite from end to end, as a pupil uses it, on a virtual X display:
// the launcher starts the maze game, the game asks a question through a
// trainer (the stand-in program, which records how it was started and
// answers "solved"), and the answer comes back to the game.
//
// The run is played on a known maze: every program seeds its generator from
// SUITE_RANDOM_SEED, and the run takes the first seed whose first maze has a
// door on the hero's own roads where no animal can ever come. The maze is
// built here with the game's own generator, so the door's place is known
// before the game shows it, and no animal or timing changes the way to it.
//
//   zentivo_end_to_end <staged suite folder> <stand-in program> [bare|openbox|metacity]
//
// The run takes place on a bare X server, or under the window manager named.
// Exit code 0: passed; 1: failed; 77: skipped (the maze game is not staged,
// or no X server, window manager or X tool is at hand).
#include <signal.h>
#include <sys/types.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <deque>
#include <optional>

#include "MazeModel.h"
#include "RealDisplay.h"

namespace {

using namespace realx;

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

// What the stand-in recorded for each of its starts: "arg=", "cwd=", "name=" lines.
struct StandInStart {
    QStringList args;
    QString folder;
    QString playerName;
};

std::vector<StandInStart> StartsRecordedIn(const QString& folder) {
    std::vector<StandInStart> starts;
    StandInStart start;
    for (const QByteArray& line : ReadFile(folder + "/started.txt").split('\n')) {
        if (line.startsWith("arg="))
            start.args << QString::fromLocal8Bit(line.mid(4));
        else if (line.startsWith("cwd="))
            start.folder = QString::fromLocal8Bit(line.mid(4));
        else if (line.startsWith("name="))
            start.playerName = QString::fromLocal8Bit(line.mid(5));
        else if (line == "end")
            starts.push_back(std::exchange(start, {}));
    }
    return starts;
}

// ---- the maze view on the screen -------------------------------------------

enum class Cell { Road, Brick, Enter, Exit, Door, Item, Animal, Hero, Outside, Unseen, Unknown };

struct CellPicture {
    const char* file;
    Cell cell;
    QImage image;
};

std::vector<CellPicture> LoadCellPictures(const QString& imagesFolder) {
    std::vector<CellPicture> pictures = {
        {"Road.bmp", Cell::Road, {}},       {"Brick.bmp", Cell::Brick, {}},  {"Enter.bmp", Cell::Enter, {}},
        {"Exit.bmp", Cell::Exit, {}},       {"Door.bmp", Cell::Door, {}},    {"Gold.bmp", Cell::Item, {}},
        {"Money.bmp", Cell::Item, {}},      {"Diamond.bmp", Cell::Item, {}}, {"Torch.bmp", Cell::Item, {}},
        {"FirstAid.bmp", Cell::Item, {}},   {"Hare.bmp", Cell::Animal, {}},  {"Wolf.bmp", Cell::Animal, {}},
        {"Fox.bmp", Cell::Animal, {}},      {"Bear.bmp", Cell::Animal, {}},  {"Me.bmp", Cell::Hero, {}},
        {"Outside.bmp", Cell::Outside, {}},
    };
    for (CellPicture& picture : pictures)
        picture.image = QImage(imagesFolder + "/" + picture.file).convertToFormat(QImage::Format_RGB32);
    return pictures;
}

// The first level's view: 11 x 11 cells of 80 pixels, centred left of the
// 134-pixel side panel of the full-screen game window.
constexpr int kCell = 80, kViewCells = 11;
constexpr int kViewLeft = (kScreenWidth - 134 - kViewCells * kCell) / 2;
constexpr int kViewTop = (kScreenHeight - 2 - kViewCells * kCell) / 2;

using View = std::array<std::array<Cell, kViewCells>, kViewCells>;  // [column][row]

// Mean difference per channel over a sample of the cell's pixels.
int Difference(const QImage& shot, int left, int top, const QImage& picture) {
    long total = 0, count = 0;
    for (int y = 2; y < kCell; y += 6)
        for (int x = 2; x < kCell; x += 6) {
            const QRgb a = shot.pixel(left + x, top + y), b = picture.pixel(x, y);
            total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            ++count;
        }
    return static_cast<int>(total / (3 * count));
}

View ReadView(const QImage& shot, const std::vector<CellPicture>& pictures) {
    View view{};
    for (int c = 0; c < kViewCells; ++c)
        for (int r = 0; r < kViewCells; ++r) {
            const int left = kViewLeft + c * kCell, top = kViewTop + r * kCell;
            Cell best = Cell::Unknown;
            int bestDifference = 12;  // a match differs by a few levels at most
            for (const CellPicture& picture : pictures) {
                if (picture.image.size() != QSize(kCell, kCell)) continue;
                const int d = Difference(shot, left, top, picture.image);
                if (d < bestDifference) bestDifference = d, best = picture.cell;
            }
            if (best == Cell::Unknown && qGray(shot.pixel(left + 40, top + 40)) < 8) best = Cell::Unseen;
            view[c][r] = best;
        }
    return view;
}

// ---- the known maze ----------------------------------------------------------

// The first level's maze for a seed, as the game builds it at its first show:
// the generator's first draws, a maze of 11 cells a side and the view above.
wimbrel::MazeState FirstMazeOfSeed(uint32_t seed) {
    wimbrel::MazeState state;
    state.MazeSize = wimbrel::MazeSizeOfLevel(1);
    state.HeroX = state.HeroY = 2;
    cl::RandSeed(seed);
    wimbrel::GenerateMaze(state, false, kViewCells * kCell, kViewCells * kCell);
    return state;
}

struct KnownMaze {
    uint32_t seed;
    QPoint door;  // view cell
};

// The cells an animal could ever stand on are the road and animal cells; the
// hero's part of them is found from the start cell. The hero walks only
// roads, so a door next to that part is reached by a click on it, and no
// animal can come in (doors, items and bricks around it stay put).
std::optional<QPoint> SafeDoor(const wimbrel::MazeState& s) {
    using namespace wimbrel;
    const int n = s.MazeSize;
    auto kind = [&](int x, int y) { return static_cast<uint8_t>(s.MazeGrid[x][y] % HiddenMark); };
    auto roamable = [&](int x, int y) { return kind(x, y) == Road || kind(x, y) == Enter || kind(x, y) == Animal; };
    std::array<std::array<bool, GridSide>, GridSide> part{};
    std::deque<QPoint> open{QPoint(2, 2)};
    part[2][2] = true;
    const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        const QPoint p = open.front();
        open.pop_front();
        if (kind(p.x(), p.y()) == Animal) return std::nullopt;
        for (QPoint step : steps) {
            const QPoint q = p + step;
            if (q.x() < 1 || q.y() < 1 || q.x() > n || q.y() > n || part[q.x()][q.y()] || !roamable(q.x(), q.y()))
                continue;
            part[q.x()][q.y()] = true;
            open.push_back(q);
        }
    }
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            if (kind(x, y) != Door) continue;
            for (QPoint step : steps)
                if (part[x + step.x()][y + step.y()]) return QPoint(x - s.ViewLeft, y - s.ViewTop);
        }
    return std::nullopt;
}

std::optional<KnownMaze> FindKnownMaze() {
    for (uint32_t seed = 1; seed <= 5000; ++seed)
        if (const auto door = SafeDoor(FirstMazeOfSeed(seed))) return KnownMaze{seed, *door};
    return std::nullopt;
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
        Say("passed (" + NameOf(display_.Manager()) + "): launcher -> maze game -> trainer and back");
        return kPass;
    }

private:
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
        }
    }

    void StartLauncher() {
        QProcessEnvironment env = display_.Environment();
        env.insert(cl::RandomSeedVariable, QString::number(maze_.seed));
        launcher_.setProcessEnvironment(env);
        launcher_.setWorkingDirectory("/");  // the programs find their folders without it
        launcher_.start(Suite("Zentivo.exe"), {});
        Check(launcher_.waitForStarted(5000), "Zentivo.exe does not start");
        Check(WaitFor([&] { return display_.WindowShown("Zentivo"); }, 15000), "the launcher's window does not show");
        Pause(500);
    }

    // The launcher's fixed layout (client coordinates): the round marks of
    // the first list items and the "Start" button.
    void StartMazeGameFromTheLauncher() {
        const auto origin = display_.WindowOrigin("Zentivo");
        Check(origin.has_value(), "the launcher's window has no place");
        const QPoint openMaze(23, 217), leastCommonMultiple(359, 238), start(65, 164);
        for (QPoint p : {openMaze, leastCommonMultiple, start})
            display_.ClickAt(origin->x() + p.x(), origin->y() + p.y());

        Check(WaitFor([&] { return ChildOf(launcher_.processId()).has_value(); }, 10000),
              "\"Start\" starts no game (were both choices made?)");
        gamePid_ = *ChildOf(launcher_.processId());
        const QStringList expected = {Suite("Wimbrel/Wimbrel.exe"), "Dovrane\\Dovrane.exe", "LCM", "SOUND", "OPEN"};
        Check(CommandLineOf(gamePid_) == expected, "the game was started as: " + CommandLineOf(gamePid_).join(" | "));
        Check(FolderOf(gamePid_) == QFileInfo(Suite("Wimbrel")).canonicalFilePath(),
              "the game runs in " + FolderOf(gamePid_));
        Check(ReadFile(Suite("Gamer.nam")) == "Guest", "\"Gamer.nam\" holds \"" + ReadFile(Suite("Gamer.nam")) + "\"");
        Check(WaitFor([&] { return display_.WindowShown("Tumbul on the maze"); }, 15000), "the maze does not show");
        Pause(1000);
        Check(WaitFor([&] { return display_.HasTheKeyboard("Tumbul on the maze"); }, 5000),
              "the started game's window does not have the keys");
        Say("the launcher started the maze game with its four arguments from its folder");
    }

    // Clicks the known door, agrees to the question, and follows the
    // question through the stand-in trainer.
    void AskAQuestionInTheGame() {
        const auto pictures = LoadCellPictures(Suite("Wimbrel/Images"));
        const View view = ReadView(display_.Screenshot(), pictures);
        Check(view[1][1] == Cell::Hero, "the hero is not at the start of the maze");
        const QPoint door = maze_.door;
        Check(view[door.x()][door.y()] == Cell::Door,
              QString("the seeded maze shows no door at view cell (%1, %2)").arg(door.x()).arg(door.y()));
        display_.ClickAt(kViewLeft + door.x() * kCell + kCell / 2, kViewTop + door.y() * kCell + kCell / 2);

        Check(WaitFor([&] { return display_.WindowShown("Confirm"); }, 15000), "the door asks no question");
        Check(display_.PressKeyIn("Confirm", "Return"), "the door's question cannot be answered");  // OK
        Check(WaitFor([&] { return !StartsRecordedIn(Suite("Dovrane")).empty(); }, 15000),
              "the question did not reach the trainer");
        const StandInStart trainer = StartsRecordedIn(Suite("Dovrane")).front();
        Check(trainer.args == QStringList({"LCM", "0", "SOUND"}), "the trainer got: " + trainer.args.join(" | "));
        Check(trainer.folder == QFileInfo(Suite("Dovrane")).canonicalFilePath(),
              "the trainer ran in " + trainer.folder);
        Check(trainer.playerName == "Guest", "the trainer saw the name \"" + trainer.playerName + "\"");
        Say("the game started the trainer with topic, level and sound from the trainer's folder");

        // The game reads the answer and erases it; the solved door lets the
        // hero onto its cell.
        Check(WaitFor([&] { return !QFile::exists(Suite("Dovrane/Return.ret")); }, 10000),
              "the game did not take the trainer's answer");
        Check(
            WaitFor([&] { return ReadView(display_.Screenshot(), pictures)[door.x()][door.y()] == Cell::Hero; }, 10000),
            "the solved question did not let the hero onto the door's cell");
        Say("the answer came back: the hero stands on the door's cell");
    }

    void EndTheGameAndTheLauncher() {
        kill(static_cast<pid_t>(gamePid_), SIGTERM);
        Check(WaitFor([&] { return !ChildOf(launcher_.processId()).has_value(); }, 10000), "the game does not end");
        gamePid_ = 0;
        Check(launcher_.state() == QProcess::Running, "the launcher ended with the game");
        // A window manager shows the restored launcher a little later.
        Check(WaitFor([&] { return display_.WindowShown("Zentivo"); }, 10000), "the launcher does not come back");
        Pause(500);
        const auto origin = display_.WindowOrigin("Zentivo");
        Check(origin.has_value(), "the launcher's window is gone");
        display_.ClickAt(origin->x() + 232, origin->y() + 164);  // "Exit the program"
        Check(WaitFor([&] { return display_.WindowShown("Confirm exit"); }, 5000), "no exit question");
        Check(display_.PressKeyIn("Confirm exit", "Return"), "the exit question cannot be answered");  // Yes
        Check(launcher_.waitForFinished(10000), "the launcher does not end on \"Yes\"");
        Say("the launcher came back after the game and ended on \"Exit the program\"");
    }

    QString staged_;
    QString standIn_;
    // A pupil's folder may have any name: accents, Cyrillic, CJK, blanks.
    QTemporaryDir folder_{QDir::tempPath() +
                          QString::fromUtf8("/Sch\u00FCler \u0423\u0447\u0435\u043D\u0438\u043A \u5B66\u751F-XXXXXX")};
    Display display_;
    QProcess launcher_;
    qint64 gamePid_ = 0;
    KnownMaze maze_{};
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto manager = WindowManagerNamed(argc == 4 ? argv[3] : "bare");
    if ((argc != 3 && argc != 4) || !manager) {
        Say("usage: zentivo_end_to_end <staged suite folder> <stand-in program> [bare|openbox|metacity]");
        return kFail;
    }
    return EndToEnd(argv[1], argv[2], *manager).Run();
}
