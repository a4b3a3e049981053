#include "ProgramCases.h"

#include <QProcess>
#include <memory>
#include <utility>
#include <vector>

#include "TrainerWindowCases.h"

namespace realwindows {

// Each program of the suite's list that no other case starts shows its
// main window, named by its WM_CLASS, once on the first screen: so that
// a program added to the list is covered without a case of its own.
QStringList EveryOtherProgramShows(const Bench& bench) {
    Display& display = *bench.display;
    if (display.Size() != QSize(1024, 768)) return {};
    QStringList covered = {kWimbrel.exe, kTrevast.exe};
    for (const WindowCase& c : TrainerCases()) covered << c.program->exe;
    QStringList failures;
    for (const Program& program : Programs()) {
        if (covered.contains(program.exe)) continue;
        auto process = bench.Start(program, program.quietStart);
        std::vector<WindowId> windows;
        display.WaitFor([&] { return !(windows = display.WindowsOf(process->processId())).empty(); }, kWindowTimeoutMs);
        if (windows.empty())
            failures << program.exe + ": no window shows" + bench.Instead(*process);
        else if (!display.SettledPlace(windows.front(), kWindowTimeoutMs))
            failures << program.exe + ": its window does not stay" + bench.Instead(*process);
        else
            failures << bench.CheckClass(program, windows.front());
        bench.End(*process);
        Say(program.exe + ": shown");
    }
    return failures;
}

// With the X server gone under it, every program of the suite's list
// ends as a Qt program does then (saying so, with code 1), never by a
// signal. The display is stopped for it, so it comes last.
QStringList EveryProgramEndsWithItsDisplay(const Bench& bench) {
    Display& display = *bench.display;
    if (display.Size() != bench.options.screens.back()) return {};
    QStringList failures;
    std::vector<std::pair<const Program*, std::unique_ptr<QProcess>>> started;
    for (const Program& program : Programs()) {
        auto process = bench.Start(program, program.quietStart);
        if (!display.WaitFor([&] { return !display.WindowsOf(process->processId()).empty(); }, kWindowTimeoutMs))
            failures << program.exe + ": no window shows" + bench.Instead(*process);
        started.emplace_back(&program, std::move(process));
    }
    display.Stop();
    for (auto& [program, process] : started) {
        if (!process->waitForFinished(kWindowTimeoutMs)) {
            failures << program->exe + ": still running after its display went away";
            bench.End(*process);
        } else if (process->exitStatus() == QProcess::CrashExit) {
            failures << program->exe + ": ended by a signal when its display went away, saying: " +
                            QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
        }
    }
    if (failures.isEmpty()) Say("display gone: every program ended without a signal");
    return failures;
}

}  // namespace realwindows
