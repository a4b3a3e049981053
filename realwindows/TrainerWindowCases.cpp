#include "TrainerWindowCases.h"

#include <QProcess>
#include <memory>

namespace realwindows {

namespace {

// Programs started at once on one display: the window manager answers
// several at a time, as on a loaded desktop.
constexpr int kProgramsAtOnce = 3;

QString Describe(const WindowCase& c) { return QString(c.program->exe) + " " + c.args.join(' '); }

}  // namespace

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

// Each case several times; the programs of a batch start at once. A
// batch holds one trainer only: a trainer that starts another one finds
// that program busy while it runs (it checks the file for writing).
QStringList TrainerWindows(const Bench& bench) {
    Display& display = *bench.display;
    const std::vector<WindowCase> cases = TrainerCases();
    std::vector<const WindowCase*> runs;
    for (int start = 0; start < bench.Starts(kStartsPerCase); ++start)
        for (const WindowCase& c : cases) runs.push_back(&c);
    QStringList failures;
    int passed = 0, late = 0;
    for (size_t first = 0, end = 0; first < runs.size(); first = end) {
        for (end = first + 1; end < runs.size() && end - first < kProgramsAtOnce; ++end)
            if (runs[end]->program != runs[first]->program) break;
        std::vector<std::unique_ptr<QProcess>> started;
        for (size_t i = first; i < end; ++i) started.push_back(bench.Start(*runs[i]->program, runs[i]->args));
        for (size_t i = first; i < end; ++i) {
            const WindowCase& c = *runs[i];
            QProcess& process = *started[i - first];
            WindowId window = 0;
            auto place = bench.SettledPlace(process, c.title, &window);
            // A window manager's late answer may leave a window off
            // until the layer asks again: wait for the designed place,
            // and count the starts that needed it.
            const auto designed = [&](const std::optional<WindowPlace>& p) {
                return p && p->client.size() == c.client && p->frame == c.frame;
            };
            if (place && !designed(place) &&
                display.WaitFor([&] { return designed(display.PlaceOf(window)); }, kWindowTimeoutMs)) {
                place = display.SettledPlace(window, kWindowTimeoutMs);
                ++late;
            }
            const QString where =
                QString("%1 (%2 x %3)").arg(Describe(c)).arg(display.Size().width()).arg(display.Size().height());
            if (!place) {
                failures << where + ": no window \"" + c.title + "\" shows" + bench.Instead(process);
            } else if (place->client.size() != c.client || place->frame != c.frame) {
                failures << where + ": " + Describe(*place) + " instead of " +
                                Describe(WindowPlace{QRect(QPoint(), c.client), c.frame});
            } else {
                ++passed;
            }
            if (place && i < cases.size()) failures << bench.CheckClass(*c.program, window);
        }
        for (auto& process : started) bench.End(*process);
    }
    Say(QString("trainer windows: %1 of %2 starts as designed (%3 of them only after a late move)")
            .arg(passed)
            .arg(runs.size())
            .arg(late));
    return failures;
}

}  // namespace realwindows
