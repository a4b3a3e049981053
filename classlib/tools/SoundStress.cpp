// Opens and plays voice files back to back through the layer's media player,
// as the programs do, and prints how many calls returned and the longest
// time one call, or anything else, held the event loop. Run by hand after
// changes to the sound, with a sound server and without one:
//   sound_stress SUITE_FOLDER [rounds] [pause_ms] [--without-sound]
// --without-sound loads no sound module: the same run, silent, shows how long
// the machine itself keeps the event loop from running.
// Every round opens the next voice of the suite's "Sounds" folders and plays
// it; every tenth also asks the mode until the voice ends (or a second
// passes), plays it again from the start and stops it. A call that has not
// returned after 10 s is reported and ends the run: that is a frozen program.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <type_traits>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "Forms.h"
#include "MediaPlayer.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> VoicesUnder(const fs::path& suite) {
    std::vector<std::string> voices;
    std::error_code ignored;
    for (const auto& program : fs::directory_iterator(suite, ignored)) {
        const fs::path sounds = program.path() / "Sounds";
        if (!fs::is_directory(sounds, ignored)) continue;
        for (const auto& file : fs::directory_iterator(sounds, ignored))
            if (file.path().extension() == ".wav") voices.push_back(file.path().string());
    }
    std::sort(voices.begin(), voices.end());
    return voices;
}

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 16;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What the run has counted; the watchdog reads the call in flight.
struct Figures {
    long calls = 0;
    long returned = 0;
    double longestCallMs = 0;
    std::string longestCall;
    double longestGapMs = 0;  // between two passes of the event loop
    long longestGapRound = 0;
    long gapsOverAFrame = 0;  // over 16 ms
    long callsThatSlept = 0;  // gave up the processor inside the call: waited on something
    double longestSleepingCallMs = 0;
    double firstOpenMs = 0;                   // loads the sound module: once per program
    std::atomic<long long> callStartedNs{0};  // 0 when no call is in flight
    std::atomic<const char*> callName{""};
};

Figures g_figures;

void PrintFigures(const char* how) {
    const Figures& f = g_figures;
    std::printf(
        "%s: %ld calls, %ld returned, %ld did not; the first Open (loading the sound module) %.2f ms; "
        "after it the longest call %.2f ms (%s), the longest the event loop was held %.2f ms (round %ld)\n",
        how, f.calls, f.returned, f.calls - f.returned, f.firstOpenMs, f.longestCallMs, f.longestCall.c_str(),
        f.longestGapMs, f.longestGapRound);
    std::printf(
        "calls that waited on something (gave up the processor): %ld, the longest %.2f ms; "
        "times the event loop was held over a frame (%.0f ms): %ld\n",
        f.callsThatSlept, f.longestSleepingCallMs, kFrameMs, f.gapsOverAFrame);
    std::fflush(stdout);
}

// The times this thread has given up the processor of its own accord: a
// wait on a lock, a condition or the kernel, rather than being preempted.
long VoluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

void CallEnded(const char* name, Clock::time_point start, long switchesBefore) {
    Figures& f = g_figures;
    f.callStartedNs = 0;
    ++f.returned;
    const double ms = MsSince(start);
    if (ms > f.longestCallMs) f.longestCallMs = ms, f.longestCall = name;
    if (VoluntarySwitches() != switchesBefore) {
        ++f.callsThatSlept;
        f.longestSleepingCallMs = std::max(f.longestSleepingCallMs, ms);
    }
}

// Runs one call of the player and times it.
template <typename Call>
auto Timed(const char* name, Call call) {
    Figures& f = g_figures;
    ++f.calls;
    const long switches = VoluntarySwitches();
    const auto start = Clock::now();
    f.callName = name;
    f.callStartedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        CallEnded(name, start, switches);
    } else {
        auto result = call();
        CallEnded(name, start, switches);
        return result;
    }
}

// A call that does not come back is a frozen program: say so and end.
void WatchForAHang() {
    constexpr long long kHangNs = 10'000'000'000;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const long long started = g_figures.callStartedNs;
        if (started == 0) continue;
        const long long now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
        if (now - started < kHangNs) continue;
        std::printf("a call of %s has not returned after 10 s\n", g_figures.callName.load());
        PrintFigures("frozen");
        _exit(1);
    }
}

class Stress {
public:
    Stress(std::vector<std::string> voices, long rounds, int pauseMs)
        : voices_(std::move(voices)), rounds_(rounds), pauseMs_(pauseMs) {}

    void Start() {
        beat_.setInterval(1);
        QObject::connect(&beat_, &QTimer::timeout, [this] { Beat(); });
        beat_.start();
        lastBeat_ = Clock::now();
        QTimer::singleShot(0, [this] { Round(); });
    }

private:
    // The gap between two beats is how long the event loop was kept from them.
    void Beat() {
        const double gap = MsSince(lastBeat_);
        if (gap > kFrameMs) ++g_figures.gapsOverAFrame;
        if (gap > g_figures.longestGapMs) g_figures.longestGapMs = gap, g_figures.longestGapRound = round_;
        lastBeat_ = Clock::now();
    }

    void Round() {
        if (round_ == rounds_) {
            QCoreApplication::quit();
            return;
        }
        player_.FileName = voices_[static_cast<size_t>(round_) % voices_.size()];
        if (round_ == 0) {
            const auto start = Clock::now();
            Timed("Open", [this] { player_.Open(); });
            g_figures.firstOpenMs = MsSince(start);
            g_figures.longestCallMs = 0;
            lastBeat_ = Clock::now();
        } else {
            Timed("Open", [this] { player_.Open(); });
        }
        Timed("Play", [this] { player_.Play(); });
        ++round_;
        if (round_ % 10 == 0) {
            waitStart_ = Clock::now();
            QTimer::singleShot(pauseMs_, [this] { WaitForTheEnd(); });
            return;
        }
        QTimer::singleShot(pauseMs_, [this] { Round(); });
    }

    // As a program's wait for a voice: it asks the mode until the voice ends.
    void WaitForTheEnd() {
        const bool playing = Timed("Mode", [this] { return player_.Mode() == cl::mpPlaying; });
        if (playing && MsSince(waitStart_) < 1000) {
            QTimer::singleShot(10, [this] { WaitForTheEnd(); });
            return;
        }
        Timed("Play", [this] { player_.Play(); });
        Timed("Stop", [this] { player_.Stop(); });
        QTimer::singleShot(pauseMs_, [this] { Round(); });
    }

    std::vector<std::string> voices_;
    long rounds_;
    int pauseMs_;
    long round_ = 0;
    cl::TMediaPlayer player_;
    QTimer beat_;
    Clock::time_point lastBeat_;
    Clock::time_point waitStart_;
};

}  // namespace

int main(int argc, char** argv) {
    const bool withoutSound = argc > 2 && std::string(argv[argc - 1]) == "--without-sound";
    if (withoutSound) --argc;
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound_stress SUITE_FOLDER [rounds] [pause_ms] [--without-sound]\n");
        return 2;
    }
    const fs::path suite = argv[1];
    const long rounds = argc > 2 ? std::atol(argv[2]) : 3000;
    const int pauseMs = argc > 3 ? std::atoi(argv[3]) : 2;
    std::vector<std::string> voices = VoicesUnder(suite);
    if (voices.empty() || rounds < 1 || pauseMs < 0) {
        std::fprintf(stderr, "no voice files under %s/*/Sounds, or a bad count\n", suite.c_str());
        return 2;
    }
    int hostArgc = 1;
    cl::ProgramHost host(hostArgc, argv);
    cl::SetMediaModule((suite / "lib" / (withoutSound ? "no-sound-module" : "suite_media.so")).string());
    std::printf("%zu voices, %ld rounds, %d ms between calls, sound module %s\n", voices.size(), rounds, pauseMs,
                cl::MediaModuleAvailable() ? "loaded" : "missing");
    std::thread(WatchForAHang).detach();
    Stress stress(std::move(voices), rounds, pauseMs);
    stress.Start();
    QCoreApplication::exec();
    PrintFigures("done");
    return g_figures.calls == g_figures.returned ? 0 : 1;
}
