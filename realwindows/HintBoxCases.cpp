#include "HintBoxCases.h"

#include <QImage>
#include <QProcess>
#include <vector>

namespace realwindows {

namespace {

// The corners a window shown again is seen at (SeenCorners): one only,
// where it stood before.
QStringList SeenOnlyWhereItStood(const QString& where, const std::vector<QPoint>& seen, QPoint before) {
    if (seen.empty()) return {where + ": not seen"};
    if (seen.size() > 1) return {where + ": seen with its frame at " + Bench::Corners(seen)};
    if (seen.back() != before)
        return {where + ": seen at " + Bench::Corners(seen) + ", shown before at " + Bench::Corners({before})};
    return {};
}

// No row of the bottom of the window's client area is left black, as
// the screen shows a window part that nothing painted.
QStringList PaintedToItsBottom(const Bench& bench, const QString& where, WindowId window) {
    Display& display = *bench.display;
    constexpr int kStrip = 40;  // more than any title bar a box stood in too high
    const auto place = display.SeenPlaceOf(window);
    const QImage screen = display.Screenshot();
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

QStringList HintBoxShownAgainAt(const Bench& bench, int start) {
    Display& display = *bench.display;
    const QString hintTitle = " ", tableTitle = "Multiplication table";
    auto trainer = bench.Start(kDovrane, {"LCM", "14", "NOSOUND"}, static_cast<uint32_t>(start));
    const QString where = QString("the hint box shown again (%1 x %2, start %3)")
                              .arg(display.Size().width())
                              .arg(display.Size().height())
                              .arg(start);
    QStringList failures;
    const auto fail = [&](const QString& what) {
        failures << where + ": " + what + bench.Instead(*trainer);
        bench.End(*trainer);
        return failures;
    };
    WindowId main = 0, box = 0;
    if (!bench.TypeANumberNotPrime(*trainer, &main)) return fail("the trainer does not show");
    const auto first = bench.SettledPlace(*trainer, hintTitle, &box);
    if (!first) return fail("a number not prime shows no hint box");
    if (!display.WaitFor([&] { return display.WindowShown("Prime numbers"); }, kWindowTimeoutMs))
        return fail("a number not prime shows no prime list");
    // "11" in the prime list, then "4" among the second factors of the table.
    const struct {
        const char* picked;
        QString in;
        QPoint at;
    } picks[] = {{"11", "Prime numbers", {184, 20}}, {"4", tableTitle, {252, 52}}};
    for (const auto& pick : picks) {
        const QString showing = QString("after %1 was picked").arg(pick.picked);
        const uint64_t mapped = display.Mappings(box);
        const auto origin = display.WindowOrigin(pick.in, trainer->processId());
        if (!origin) return fail("\"" + pick.in + "\" is gone " + showing);
        display.ClickAt(origin->x() + pick.at.x(), origin->y() + pick.at.y());
        const auto up = [&] {
            return display.Mappings(box) > mapped && display.SeenPlaceOf(box) && display.WindowShown(tableTitle);
        };
        const std::vector<QPoint> seen = bench.SeenCorners(box, mapped + 1, up);
        if (!up()) return fail("the hint box and the table do not show " + showing);
        failures << SeenOnlyWhereItStood(where + ", " + showing, seen, first->frame);
        failures << PaintedToItsBottom(bench, where + ", " + showing, main);
    }
    bench.End(*trainer);
    return failures;
}
}  // namespace

// A wrong prime in the LCM trainer's first step shows the hint box with
// the prime list; a wrong pick there hides it with the list and shows
// it again with the multiplication table, at the same place (no prime
// of the list's first ones divides every number of the first level).
QStringList HintBoxShownTwice(const Bench& bench) {
    Display& display = *bench.display;
    const QString hintTitle = " ";
    auto trainer = bench.Start(kDovrane, {"LCM", "0", "NOSOUND"}, 1);
    const QString where =
        QString("the hint box shown twice (%1 x %2)").arg(display.Size().width()).arg(display.Size().height());
    QStringList failures;
    const auto fail = [&](const QString& what) {
        failures << where + ": " + what + bench.Instead(*trainer);
        bench.End(*trainer);
        return failures;
    };
    if (!bench.TypeANumberNotPrime(*trainer, nullptr)) return fail("the trainer does not show");
    if (!display.WaitFor([&] { return display.WindowShown("Prime numbers"); }, kWindowTimeoutMs))
        return fail("a wrong prime shows no prime list");
    const auto first = bench.SettledPlace(*trainer, hintTitle, nullptr);
    if (!first) return fail("a wrong prime shows no hint box");
    const auto list = display.WindowOrigin("Prime numbers");
    if (list) display.ClickAt(list->x() + 224, list->y() + 20);  // "13"
    if (!display.WaitFor([&] { return display.WindowShown("Multiplication table"); }, kWindowTimeoutMs))
        return fail("a wrong pick shows no multiplication table");
    const auto second = bench.SettledPlace(*trainer, hintTitle, nullptr);
    if (!second) return fail("a wrong pick shows no hint box");
    if (second->frame != first->frame)
        failures << where + QString(": its frame at (%1, %2), first at (%3, %4)")
                                .arg(second->frame.x())
                                .arg(second->frame.y())
                                .arg(first->frame.x())
                                .arg(first->frame.y());
    bench.End(*trainer);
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
QStringList HintBoxShownAgain(const Bench& bench) {
    QStringList failures;
    for (int start = 1; start <= bench.Starts(1); ++start) failures << HintBoxShownAgainAt(bench, start);
    Say(QString("hint box shown again: %1 starts checked").arg(bench.Starts(1)));
    return failures;
}

}  // namespace realwindows
