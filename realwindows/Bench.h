// What every case of suite_real_windows works with: the programs of the
// suite's list as the cases start them, a copy of the staged suite, the
// display of the screen being checked, the run's options and the known
// maze. A case is a function of a Bench returning its failures, each
// named by its case.
#pragma once

#include <QDir>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "MazeView.h"
#include "RealDisplay.h"

namespace realwindows {

using namespace realx;

constexpr int kStartsPerCase = 2;
// How long a window may take to show, or to settle, on a loaded machine.
constexpr int kWindowTimeoutMs = 60000;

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

const std::vector<Program>& Programs();
extern const Program& kPellix;
extern const Program& kDovrane;
extern const Program& kSarnoth;
extern const Program& kWimbrel;
extern const Program& kTrevast;
extern const Program& kZentivo;

QString Describe(const WindowPlace& p);

// What a run covers.
struct RunOptions {
    QStringList cases;          // empty: all
    std::optional<int> starts;  // of each case; nothing: the case's own number
    std::vector<QSize> screens = {QSize(1024, 768), QSize(1280, 1024)};
    bool trace = false;  // every place a watched window is seen at
    QString standIn;     // the test kit's stand-in program, for a trainer's place
    int busyLoops = 0;   // processes that keep the processors busy beside some cases
};

class Bench {
public:
    Bench(QString stagedSuite, WindowManager manager, RunOptions options);

    // A copy of the staged suite without what earlier runs left in it.
    void StageSuite();
    QString Suite(const QString& relative) const { return folder_.path() + "/" + relative; }
    // How often a case starts its programs: as the run asks, or its own number.
    int Starts(int byDefault) const { return options.starts.value_or(byDefault); }

    // A program started from its own folder, as the games start a trainer.
    // From the suite copy in `suite` when one is given.
    std::unique_ptr<QProcess> Start(const Program& program, const QStringList& args,
                                    std::optional<uint32_t> seed = std::nullopt, const QString& suite = {}) const;
    // What the program shows instead, or how it ended.
    QString Instead(QProcess& process) const;
    static void End(QProcess& process);
    // The window of this title of the process, once it has settled.
    std::optional<WindowPlace> SettledPlace(const QProcess& process, const QString& title, WindowId* window) const;
    QStringList CheckClass(const Program& program, WindowId window) const;
    // The LCM trainer's window, once it has settled, given a number that is
    // no prime (4) in the first step, which shows the hint box with the
    // prime list. False when the window does not show.
    bool TypeANumberNotPrime(const QProcess& trainer, WindowId* window) const;

    // The frame corners at which a window shown a moment ago is seen, in
    // turn: read after every X event for a while, and once it has settled.
    // A window shown again is watched from its mapping number `fromMapping`
    // on (Display::Mappings), until `up` holds and then for that while.
    std::vector<QPoint> SeenCorners(WindowId window, uint64_t fromMapping = 0,
                                    const std::function<bool()>& up = {}) const;
    // The frame's corner of a window shown a moment ago wherever it is read
    // off `place`, after every X event for a while and once it has settled.
    std::optional<QPoint> SeenOffItsPlace(WindowId window, QPoint place) const;
    static QString Corners(const std::vector<QPoint>& corners);

    const QString staged;
    const WindowManager manager;
    const RunOptions options;

private:
    QTemporaryDir folder_{QDir::tempPath() + "/suite_real_windows-XXXXXX"};

public:
    std::unique_ptr<Display> display;  // of the screen being checked, ended before the folder goes
    mazeview::KnownMaze maze{};
};

}  // namespace realwindows
