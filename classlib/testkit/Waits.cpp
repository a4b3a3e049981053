/*
 * Keeps tests from hanging and runs real processes. Watchdog starts a thread that ends the whole
 * process with code 3 unless its destructor releases it in time; both share one State guarded by a
 * mutex and condition variable. LingeringChild forks a child that waits until killed.
 * RunRealProgram forks, execs the program from / on the offscreen platform, and waits for its exit
 * code.
 */
#include "Waits.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testkit {

struct Watchdog::State {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread thread;
};

Watchdog::Watchdog(int seconds) : state_(std::make_unique<State>()) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    String name = test ? String(test->test_suite_name()) + "." + test->name() : "the test";
    if (test && test->value_param()) name += String(" (") + test->value_param() + ")";
    state_->thread = std::thread([state = state_.get(), seconds, name] {
        std::unique_lock<std::mutex> lock(state->mutex);
        // The predicate makes a spurious wakeup wait again; only a real timeout with finished
        // still false ends the process.
        if (!state->done.wait_for(lock, std::chrono::seconds(seconds), [state] { return state->finished; })) {
            std::fprintf(stderr, "%s is still blocked after %d seconds: abandoned\n", name.c_str(), seconds);
            std::_Exit(3);
        }
    });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->finished = true;
    }
    state_->done.notify_one();
    state_->thread.join();
}

LingeringChild::LingeringChild() : pid_(fork()) {
    if (pid_ == 0) {
        for (;;) pause();
    }
    if (pid_ < 0) throw std::runtime_error("no child process could be made");
}

LingeringChild::~LingeringChild() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

bool LingeringChild::Running() const {
    int status = 0;
    return waitpid(pid_, &status, WNOHANG) == 0;
}

int RunRealProgram(const String& program, const std::vector<String>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const String& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // _exit(127) below is reached only when chdir or execv fails, and it runs no handlers
        // inherited from the parent.
        if (chdir("/") == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execv(program.c_str(), argv.data());
        }
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testkit
