/*
 * Builds the suite's program list once from common::SuitePrograms, binds six named references into
 * it, and carries out the Bench's work for the cases. That work is copying the staged suite into a
 * temporary folder, starting a program from its own folder on the checked display, telling how a
 * process ended or what it shows, and recording the frame corners a freshly shown window passes
 * through. Start and Instead read `display`, so it must be set before they run, and Start uses the
 * copy unless given another suite folder. SeenOffItsPlace builds on SeenCorners.
 */
#include "Bench.h"

#include <QFile>
#include <utility>

#include "Runtime.h"
#include "SuitePrograms.h"

namespace realwindows {

namespace {

// How long a newly shown window is watched for a move off its place.
constexpr int kFirstShowingWatchMs = 1000;

// A name not in the list fails through Check; the return after it only gives that path a value.
const Program& Named(const QString& exe) {
    for (const Program& program : Programs())
        if (program.exe == exe) return program;
    Check(false, exe + " is not in the suite's list of programs");
    return Programs().front();
}

}  // namespace

const std::vector<Program>& Programs() {
    // The list is built on the first call only; QuietStart is split on blanks with empty parts
    // dropped, so "A  B" gives two arguments.
    static const std::vector<Program> programs = [] {
        std::vector<Program> list;
        for (const common::SuiteProgram& p : common::SuitePrograms)
            list.push_back({p.Folder, p.Exe, QString(p.QuietStart).split(' ', Qt::SkipEmptyParts)});
        return list;
    }();
    return programs;
}

// Each reference is bound during static initialisation through Programs(), which builds the list
// on that first call.
const Program& kPellix = Named("Pellix.exe");
const Program& kDovrane = Named("Dovrane.exe");
const Program& kSarnoth = Named("Sarnoth.exe");
const Program& kWimbrel = Named("Wimbrel.exe");
const Program& kTrevast = Named("Trevast.exe");
const Program& kZentivo = Named("Zentivo.exe");

QString Describe(const WindowPlace& p) {
    return QString("client %1 x %2, frame at (%3, %4)")
        .arg(p.client.width())
        .arg(p.client.height())
        .arg(p.frame.x())
        .arg(p.frame.y());
}

Bench::Bench(QString stagedSuite, WindowManager manager, RunOptions options)
    : staged(std::move(stagedSuite)), manager(manager), options(std::move(options)) {}

void Bench::StageSuite() {
    Check(folder_.isValid(), "no temporary folder");
    Check(CopyTree(staged, folder_.path()), "cannot copy the staged suite");
    // Files that earlier runs left in the staged suite are removed from the copy, so every run
    // starts without them.
    for (const char* left : {"Gamer.nam", "Wimbrel/Wimbrel.hrs", "Trevast/Trevast.hrs"}) QFile::remove(Suite(left));
}

std::unique_ptr<QProcess> Bench::Start(const Program& program, const QStringList& args, std::optional<uint32_t> seed,
                                       const QString& suite) const {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = display->Environment();
    // Without a seed, the variable keeps whatever the display's environment holds.
    if (seed) env.insert(cl::RandomSeedVariable, QString::number(*seed));
    // An empty `suite` means the bench's own copy: folder "Wimbrel" runs <copy>/Wimbrel/<exe> with
    // that folder as the working directory.
    const QString folder = (suite.isEmpty() ? folder_.path() : suite) + "/" + program.folder;
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(folder);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::SeparateChannels);  // what it says goes into a failure's text
    process->start(folder + "/" + program.exe, args);
    return process;
}

QString Bench::Instead(QProcess& process) const {
    // waitForFinished(0) lets the process take an end that is already pending without waiting; an
    // ended process is described by its exit kind, code and error output, and a running one by the
    // titles of its windows.
    if (process.waitForFinished(0) || process.state() == QProcess::NotRunning)
        return QString(" (the program %1 with code %2, saying: %3)")
            .arg(process.exitStatus() == QProcess::CrashExit ? "crashed" : "ended")
            .arg(process.exitCode())
            .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    QStringList titles;
    for (WindowId window : display->WindowsOf(process.processId())) titles << "\"" + display->TitleOf(window) + "\"";
    return " (it shows " + (titles.isEmpty() ? QString("no window") : titles.join(", ")) + ")";
}

void Bench::End(QProcess& process) {
    // A process that is already stopped is left alone; otherwise it is killed and given up to 5 s
    // to finish.
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(5000);
}

std::optional<WindowPlace> Bench::SettledPlace(const QProcess& process, const QString& title, WindowId* window) const {
    // Gives nothing when no window of this title and process shows in time; `window` may be null
    // when the id is not wanted.
    const auto id = display->WaitForWindow(title, process.processId(), kWindowTimeoutMs);
    if (!id) return std::nullopt;
    if (window) *window = *id;
    return display->SettledPlace(*id, kWindowTimeoutMs);
}

QStringList Bench::CheckClass(const Program& program, WindowId window) const {
    const QStringList expected = program.WindowClass();
    const QStringList named = display->ClassOf(window);
    // Equal lists give no failure; for "Pellix.exe" the expected class is "pellix", "Pellix".
    if (named == expected) return {};
    return {QString("%1: WM_CLASS is \"%2\" instead of \"%3\"")
                .arg(program.exe, named.join("\", \""), expected.join("\", \""))};
}

bool Bench::TypeANumberNotPrime(const QProcess& trainer, WindowId* window) const {
    const QString title = "Least Common Multiple";
    if (!SettledPlace(trainer, title, window)) return false;
    display->PressKeyIn(title, "4");
    display->PressKeyIn(title, "Return");
    return true;
}

std::vector<QPoint> Bench::SeenCorners(WindowId window, uint64_t fromMapping, const std::function<bool()>& up) const {
    std::vector<QPoint> corners;
    std::optional<WindowPlace> last;
    const auto look = [&] {
        // Places from before mapping number `fromMapping` read as nothing and reset `last`.
        const auto now = display->Mappings(window) >= fromMapping ? display->SeenPlaceOf(window) : std::nullopt;
        if (now && now != last) {
            if (options.trace) Say("seen: " + Describe(*now));
            // Repeated corners are collapsed, so a change of client size alone adds no corner.
            if (corners.empty() || corners.back() != now->frame) corners.push_back(now->frame);
        }
        last = now;
        // Returning false keeps each WaitFor reading until its time runs out or, in the first
        // wait, until `up` holds; with no `up`, that first wait ends after a single look.
        return false;
    };
    display->WaitFor([&] { return look() || !up || up(); }, kWindowTimeoutMs);
    display->WaitFor(look, kFirstShowingWatchMs);
    if (const auto settled = display->SettledPlace(window, kWindowTimeoutMs))
        if (corners.empty() || corners.back() != settled->frame) corners.push_back(settled->frame);
    return corners;
}

std::optional<QPoint> Bench::SeenOffItsPlace(WindowId window, QPoint place) const {
    const std::vector<QPoint> seen = SeenCorners(window);
    // This is the first corner that differs from `place`: seen (10, 20) then (0, 0), with place
    // (0, 0), gives (10, 20).
    for (QPoint corner : seen)
        if (corner != place) return corner;
    return std::nullopt;
}

QString Bench::Corners(const std::vector<QPoint>& corners) {
    QStringList named;
    // Two corners read as "(1, 2), then (3, 4)".
    for (QPoint c : corners) named << QString("(%1, %2)").arg(c.x()).arg(c.y());
    return named.join(", then ");
}

}  // namespace realwindows
