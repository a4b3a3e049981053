#include "FirstShowingCases.h"

#include <QProcess>

namespace realwindows {

// Dovrane's "Definitions" box ("?" clicked), centred on the screen: read
// back after every X event from its first showing on, it is never seen
// anywhere but at its place, whenever the window manager tells its frame.
QStringList FirstShowingAtItsPlace(const Bench& bench) {
    Display& display = *bench.display;
    const QSize screen = display.Size();
    const QPoint place((screen.width() - 561) / 2, (screen.height() - 161) / 2);
    const QString where =
        QString("the first showing of \"Definitions\" (%1 x %2)").arg(screen.width()).arg(screen.height());
    QStringList failures;
    for (int start = 0; start < bench.Starts(kStartsPerCase); ++start) {
        auto trainer = bench.Start(kDovrane, {"LCM", "0", "NOSOUND"});
        const auto fail = [&](const QString& what) { failures << where + ": " + what + bench.Instead(*trainer); };
        if (!bench.SettledPlace(*trainer, "Least Common Multiple", nullptr)) {
            fail("the trainer does not show");
        } else if (const auto origin = display.WindowOrigin("Least Common Multiple", trainer->processId()); !origin) {
            fail("the trainer's window is gone");
        } else {
            display.ClickAt(origin->x() + 20, origin->y() + 18);  // the "?" button
            const auto box = display.WaitForWindow("Definitions", trainer->processId(), kWindowTimeoutMs);
            if (!box) {
                fail("\"?\" shows no box");
            } else if (const auto wrong = bench.SeenOffItsPlace(*box, place)) {
                fail(QString("seen with its frame at (%1, %2) instead of (%3, %4)")
                         .arg(wrong->x())
                         .arg(wrong->y())
                         .arg(place.x())
                         .arg(place.y()));
            }
        }
        bench.End(*trainer);
    }
    Say(QString("\"Definitions\" first shown at its place: %1 of %2 starts")
            .arg(bench.Starts(kStartsPerCase) - failures.size())
            .arg(bench.Starts(kStartsPerCase)));
    return failures;
}

// The LCM trainer's first hint box, shown with the prime list for a
// wrong prime: each is seen at one place only from its first showing on.
QStringList FirstHintBoxAtItsPlace(const Bench& bench) {
    Display& display = *bench.display;
    const QString where =
        QString("the first showing of the hint box (%1 x %2)").arg(display.Size().width()).arg(display.Size().height());
    QStringList failures;
    for (int start = 0; start < bench.Starts(kStartsPerCase); ++start) {
        auto trainer = bench.Start(kDovrane, {"LCM", "0", "NOSOUND"}, 1);
        const auto fail = [&](const QString& what) { failures << where + ": " + what + bench.Instead(*trainer); };
        if (!bench.TypeANumberNotPrime(*trainer, nullptr)) {
            fail("the trainer does not show");
        } else {
            const auto box = display.WaitForWindow(" ", trainer->processId(), kWindowTimeoutMs);
            if (!box) {
                fail("a wrong prime shows no hint box");
            } else if (const std::vector<QPoint> seen = bench.SeenCorners(*box); seen.size() > 1) {
                fail("seen with its frame at " + Bench::Corners(seen));
            }
        }
        bench.End(*trainer);
    }
    Say(QString("first hint box shown at one place: %1 of %2 starts")
            .arg(bench.Starts(kStartsPerCase) - failures.size())
            .arg(bench.Starts(kStartsPerCase)));
    return failures;
}

}  // namespace realwindows
