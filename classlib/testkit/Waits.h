// Waits that must not come: the watchdog that ends a blocked test, a child
// that never ends, and a real program run to its end.
#pragma once

#include <memory>
#include <vector>

#include "Runtime.h"

namespace testkit {

using cl::String;

// Ends the test program, naming the test, when it still lives after `seconds`:
// a test whose fault would block it forever (reading a pipe nobody writes,
// waiting for a program that never ends) fails instead of hanging the run.
class Watchdog {
public:
    explicit Watchdog(int seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A child process of the test that never ends by itself; killed when this
// ends. While it runs, a wait for any child, rather than for the one just
// started, would never return.
class LingeringChild {
public:
    LingeringChild();
    ~LingeringChild();
    LingeringChild(const LingeringChild&) = delete;
    LingeringChild& operator=(const LingeringChild&) = delete;
    // Still running, and not reaped by anybody's wait.
    bool Running() const;

private:
    int pid_;
};

// Starts a real program (headless, from the root folder, so that it must
// find its own) and waits for its end: its exit code, -1 when it did not exit.
int RunRealProgram(const String& program, const std::vector<String>& args);

}  // namespace testkit
