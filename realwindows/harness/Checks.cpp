/*
 * Failed checks throw a Failure carrying their text, every message is printed to stdout and
 * flushed at once, and WaitFor polls its condition every 100 ms.
 */
#include "Checks.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

namespace realx {

void Check(bool ok, const QString& what) {
    if (!ok) throw Failure{what};
}

void Say(const QString& text) {
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

void Measure(const QString& name, double value) {
    Say(QString("<CTestMeasurement type=\"numeric/double\" name=\"%1\">%2</CTestMeasurement>").arg(name).arg(value));
}

int Skip(const QString& why) {
    Say("skipped: " + why);
    return kSkip;
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (condition()) return true;
        QThread::msleep(100);
    }
    // A last look after the time is up, so a condition met during the final sleep still counts; a
    // zero time-out still checks once.
    return condition();
}

}  // namespace realx
