// How a real-window test checks and tells: a failed check throws its
// failure, named by its case, and the test says what it found as it goes.
#pragma once

#include <QString>
#include <functional>

namespace realx {

constexpr int kPass = 0, kFail = 1, kSkip = 77;

struct Failure {
    QString what;
};

void Check(bool ok, const QString& what);
void Say(const QString& text);
// A number the test found, as ctest records it with the test's result
// (a passed test's output is in its log only): a count that should be 0.
void Measure(const QString& name, double value);
// Says why and gives the exit code of a skipped test.
int Skip(const QString& why);
// Polls until the condition holds or the time is up: for what no X event
// tells (a file written, a process ended).
bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

}  // namespace realx
