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
    return condition();
}

}  // namespace realx
