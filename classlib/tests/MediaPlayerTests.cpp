#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "Journal.h"
#include "MediaPlayer.h"
#include "TestKit.h"

namespace fs = std::filesystem;
using cl::String;

namespace {

// A Qt player can exist only with an application object.
class WithApplication : public ::testing::Test {
protected:
    WithApplication() {
        if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    }

private:
    int argc_ = 1;
    char name_[16] = "media_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

// ---- test mode ----------------------------------------------------------------

// The player's calls read back from the journal, which the test kit empties
// before every test.
class JournalledPlayer : public WithApplication {};

TEST_F(JournalledPlayer, RecordsEveryCallAndReportsPlayingUntilStopOrOpen) {
    unsetenv("QT_MEDIA_BACKEND");
    cl::TMediaPlayer player;
    EXPECT_EQ(player.Mode(), cl::mpNotReady);

    struct Step {
        const char* fileName;
        void (cl::TMediaPlayer::*call)();
        const char* operation;
        cl::TMPModes modeAfter;
    };
    const Step steps[] = {
        {"Sounds/Step1.wav", &cl::TMediaPlayer::Open, "Open", cl::mpStopped},
        {"Sounds/Step1.wav", &cl::TMediaPlayer::Play, "Play", cl::mpPlaying},
        {"Sounds/Step1.wav", &cl::TMediaPlayer::Stop, "Stop", cl::mpStopped},
        {"Sounds/Step1.wav", &cl::TMediaPlayer::Play, "Play", cl::mpPlaying},
        {"Sounds/Step2.wav", &cl::TMediaPlayer::Open, "Open", cl::mpStopped},
        {"Sounds/Step2.wav", &cl::TMediaPlayer::Play, "Play", cl::mpPlaying},
        {"Sounds/Step2.wav", &cl::TMediaPlayer::Play, "Play", cl::mpPlaying},
    };
    for (const Step& step : steps) {
        player.FileName = step.fileName;
        (player.*step.call)();
        EXPECT_EQ(player.Mode(), step.modeAfter) << step.operation << " " << step.fileName;
    }

    const auto& entries = cl::journal::Entries();
    ASSERT_EQ(entries.size(), std::size(steps));
    for (size_t i = 0; i < entries.size(); ++i)
        testkit::ExpectEntry(entries[i], {"Media", steps[i].fileName, steps[i].operation, ""});
    // No media backend was set up for a test, though an application exists.
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"));
}

TEST_F(JournalledPlayer, CallsBeforeAnyOpenAreHarmless) {
    cl::TMediaPlayer player;
    EXPECT_NO_THROW(player.Play());
    EXPECT_NO_THROW(player.Stop());
    EXPECT_EQ(player.Mode(), cl::mpNotReady);
    EXPECT_EQ(cl::journal::Entries().size(), 2u);
}

// ---- a real run ---------------------------------------------------------------------

void PutLE(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A short mono 16-bit PCM tone.
void WriteWave(const fs::path& path, int milliseconds) {
    const uint32_t rate = 8000;
    const uint32_t samples = rate * milliseconds / 1000;
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    PutLE(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, 1, 2);  // mono
    PutLE(out, rate, 4);
    PutLE(out, rate * 2, 4);  // bytes per second
    PutLE(out, 2, 2);         // block align
    PutLE(out, 16, 2);        // bits per sample
    out << "data";
    PutLE(out, dataBytes, 4);
    for (uint32_t i = 0; i < samples; ++i) PutLE(out, (i / 8) % 2 ? 0x2000 : 0xE000, 2);
}

// A sound server that takes every connection and never answers; each is
// held open until the server goes.
class SilentServer {
public:
    explicit SilentServer(const fs::path& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        listening_ = socket(AF_UNIX, SOCK_STREAM, 0);
        bound_ =
            bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listening_, 64) == 0;
        if (bound_)
            accepting_ = std::thread([this] {
                for (int held; (held = accept(listening_, nullptr, nullptr)) >= 0;) {
                    std::lock_guard lock(mutex_);
                    held_.push_back(held);
                    connected_.notify_all();
                }
            });
    }
    ~SilentServer() {
        shutdown(listening_, SHUT_RDWR);
        if (accepting_.joinable()) accepting_.join();
        close(listening_);
        for (int held : held_) close(held);
    }
    bool Listening() const { return bound_; }
    // Until a client has connected: from then on it waits for an answer.
    void WaitForAClient() {
        std::unique_lock lock(mutex_);
        connected_.wait(lock, [this] { return !held_.empty(); });
    }

private:
    int listening_ = -1;
    bool bound_ = false;
    std::mutex mutex_;
    std::condition_variable connected_;
    std::vector<int> held_;
    std::thread accepting_;
};

// What this process writes on its standard error meanwhile, kept in a file.
class StandardErrorKept {
public:
    explicit StandardErrorKept(const fs::path& file) : file_(file) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int kept = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(kept, STDERR_FILENO);
        close(kept);
    }
    ~StandardErrorKept() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    std::string Text() const {
        std::stringstream text;
        text << std::ifstream(file_).rdbuf();
        return text.str();
    }

private:
    fs::path file_;
    int saved_ = -1;
};

class RealPlayer : public WithApplication {
protected:
    void SetUp() override {
        cl::SetMediaModule(CLASSLIB_MEDIA_MODULE);
        ASSERT_TRUE(cl::MediaModuleAvailable()) << "the sound module does not load";
        folder_ = fs::temp_directory_path() / ("media_tests_" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs the event loop until the player's mode is `wanted` or the time is up.
    static bool WaitForMode(const cl::TMediaPlayer& player, cl::TMPModes wanted, int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (player.Mode() != wanted) {
            if (clock.elapsed() > milliseconds) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return true;
    }

    testkit::RealRun realRun_;
    testkit::Watchdog watchdog_{25};  // a stuck backend fails the test
    fs::path folder_;
};

TEST_F(RealPlayer, PlaysAWaveAgainAfterItsEndAndStops) {
    fs::path wave = folder_ / "Tone.wav";
    WriteWave(wave, 150);
    cl::TMediaPlayer player;
    player.FileName = wave.string();
    EXPECT_NO_THROW(player.Open());
    EXPECT_EQ(player.Mode(), cl::mpStopped);
    StandardErrorKept said(folder_ / "said.txt");
    EXPECT_NO_THROW(player.Play());
    if (!WaitForMode(player, cl::mpPlaying, 3000)) GTEST_SKIP() << "no audio output: the player stays silent";

    ASSERT_TRUE(WaitForMode(player, cl::mpStopped, 5000)) << "the end of the file is reported";
    // Without an output the voice ends as soon as the module knows, which may
    // come before any look at it; the module has said why by then.
    if (said.Text().find("no sound device") != std::string::npos)
        GTEST_SKIP() << "no audio output: the player stays silent";
    player.Play();  // after the end: from the start again
    EXPECT_TRUE(WaitForMode(player, cl::mpPlaying, 3000));
    player.Stop();
    EXPECT_EQ(player.Mode(), cl::mpStopped);

    // Opening a file ends what was playing.
    player.Play();
    WaitForMode(player, cl::mpPlaying, 3000);
    player.Open();
    EXPECT_EQ(player.Mode(), cl::mpStopped);
}

TEST_F(RealPlayer, StaysSilentForFilesItCannotPlay) {
    fs::path garbage = folder_ / "Broken.wav";
    std::ofstream(garbage) << "this is not a wave file";
    const fs::path files[] = {garbage, folder_ / "Missing.wav"};
    cl::TMediaPlayer player;
    for (const fs::path& file : files) {
        player.FileName = file.string();
        EXPECT_NO_THROW(player.Open());
        EXPECT_NO_THROW(player.Play());
        EXPECT_TRUE(WaitForMode(player, cl::mpStopped, 5000)) << file;
        EXPECT_NO_THROW(player.Stop());
    }
}

// The sound system is asked from the module's own thread: a server that
// takes the connection and never answers holds none of the player's calls
// (a call that never came back would end the test by the watchdog), and a
// voice it holds is not reported as playing for ever.
TEST_F(RealPlayer, NoCallWaitsForASoundServerThatNeverAnswers) {
    const fs::path socket = folder_ / "server";
    SilentServer server(socket);
    ASSERT_TRUE(server.Listening());
    setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);
    const fs::path waves[] = {folder_ / "First.wav", folder_ / "Second.wav"};
    for (const fs::path& wave : waves) WriteWave(wave, 150);

    cl::TMediaPlayer player;
    for (int round = 0; round < 40; ++round) {
        player.FileName = waves[round % 2].string();
        player.Open();
        player.Play();
        (void)player.Mode();
        if (round % 4 == 3) player.Stop();
        QCoreApplication::processEvents();
    }
    player.Play();
    EXPECT_TRUE(WaitForMode(player, cl::mpStopped, 10000)) << "the voice the server holds ends";
    unsetenv("PULSE_SERVER");
}

// The probe program, started with a sound server of the test's choosing and
// its standard error kept in a file; it ends when told to.
class ProbeRun {
public:
    ProbeRun(const fs::path& folder, const std::string& pulseServer) : said_(folder / "said.txt") {
        const fs::path wave = folder / "Voice.wav";
        WriteWave(wave, 150);
        int toProbe[2];
        if (pipe(toProbe) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toProbe[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, toProbe[1]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, said_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string server = "PULSE_SERVER=" + pulseServer;
        char* const env[] = {const_cast<char*>(server.c_str()), nullptr};
        char* const args[] = {const_cast<char*>(SOUND_EXIT_PROBE), const_cast<char*>(CLASSLIB_MEDIA_MODULE),
                              const_cast<char*>(wave.c_str()), nullptr};
        if (posix_spawn(&pid_, SOUND_EXIT_PROBE, &actions, nullptr, args, env) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(toProbe[0]);
        toProbe_ = toProbe[1];
    }
    bool Started() const { return pid_ > 0; }

    std::string Said() const {
        std::stringstream text;
        text << std::ifstream(said_).rdbuf();
        return text.str();
    }
    void WaitUntilSaid(const std::string& line) const {
        while (Said().find(line) == std::string::npos) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // Tells it to end and waits for that: its exit status, or -1.
    int End() {
        if (write(toProbe_, "\n", 1) != 1) return -1;
        close(toProbe_);
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_ || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

private:
    fs::path said_;
    pid_t pid_ = 0;
    int toProbe_ = -1;
};

const std::string kProbesOwnWarning = "a warning of the probe's own\n";

// The first voice's look-up of the device waits for the server's answer,
// and the audio library's exit handlers wait for that look-up: a program
// that ends meanwhile ends at once, with its own status, while the server
// still holds the connection (libpulse would give up on it only some 25 s
// later, after the watchdog, and the module would then say there is no
// device). The module says why the voice was silent, once.
TEST_F(RealPlayer, AProgramEndsWhileTheServerHoldsTheLookUp) {
    const fs::path socket = folder_ / "server";
    SilentServer server(socket);
    ASSERT_TRUE(server.Listening());
    ProbeRun probe(folder_, "unix:" + socket.string());
    ASSERT_TRUE(probe.Started());
    server.WaitForAClient();
    EXPECT_EQ(probe.End(), 7) << probe.Said();
    EXPECT_EQ(probe.Said(), kProbesOwnWarning + "sound: the sound server did not answer: the voices stayed silent\n");
}

// Without a server the module says so, once; the toolkit's own line about
// the connection is left out, and the program's other warnings still show.
TEST_F(RealPlayer, WithoutAServerOnlyTheModuleSaysWhy) {
    ProbeRun probe(folder_, "unix:" + (folder_ / "nowhere").string());
    ASSERT_TRUE(probe.Started());
    const std::string why = "sound: no sound device: the voices stay silent\n";
    probe.WaitUntilSaid(why);
    EXPECT_EQ(probe.End(), 7) << probe.Said();
    EXPECT_EQ(probe.Said(), why + kProbesOwnWarning);
}

TEST_F(RealPlayer, OpeningTheSameFileAgainLoadsItAfresh) {
    fs::path wave = folder_ / "Later.wav";
    std::ofstream(wave) << "not yet a wave file";
    cl::TMediaPlayer player;
    player.FileName = wave.string();
    player.Open();
    player.Play();
    ASSERT_TRUE(WaitForMode(player, cl::mpStopped, 5000));

    WriteWave(wave, 150);
    player.Open();
    player.Play();
    if (!WaitForMode(player, cl::mpPlaying, 3000)) GTEST_SKIP() << "no audio output: the player stays silent";
    player.Stop();
}

}  // namespace
