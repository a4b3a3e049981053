// The sound module: reads the suite's PCM wave files itself (WaveFile.h) and
// writes their samples to Qt's audio output. Loaded by the media player on
// its first Open.
//
// No call of the program's thread can wait on the sound system. In Qt 6.4 on
// Linux, QMediaDevices and QAudioSink speak to the PulseAudio server through
// libpulse's threaded main loop, and several of their calls wait on that loop
// for the server's answer: the connection made when a device is first asked
// for, the opening of a stream, its draining or flushing on stop. A server
// that is slow or never answers would hold the caller there. So every call
// into Qt Multimedia is made on the module's own sound thread: the program's
// thread only posts commands to it and reads the state that the sound thread
// keeps under a mutex, which neither holds across a call into the sound
// system. A sound thread held by the server only delays its own voices; the
// program reports a voice as ended once its time is up.
//
// Nor does the end of the program wait on it. Qt Multimedia's exit handlers
// take the lock that the sound thread holds while its first look-up of the
// device waits for the server (libpulse gives up on a server that never
// answers only after some 25 s). So when the sound thread is still held at
// the end, the process leaves without those handlers: the server sees the
// connection close, and nothing of the program's is left to tidy.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "MediaBackend.h"
#include "WaveFile.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long a voice counts as playing while the sound thread has not yet said
// whether it could start it, and how long after its length it may still be
// heard (the output's latency).
constexpr auto kAnswerGrace = 2s;
constexpr auto kLatencySlack = 500ms;
// A sound thread that has been in one job this long, or has not begun a job
// posted this long ago, is held by the server (the toolkit's own work on the
// thread, such as connecting again after a time-out, waits for it too): a
// server that answers at all answers in a few milliseconds. The end of the
// program waits for the sound thread to let go of its outputs until it is
// seen held, and not at all when it is held already.
constexpr auto kHeldAfter = 100ms;

// What the module has said on the standard error.
std::mutex g_saidMutex;
std::set<std::string> g_said;

// Says a thing once per program, however many voices meet it.
void SayOnce(const std::string& what) {
    {
        std::lock_guard lock(g_saidMutex);
        if (!g_said.insert(what).second) return;
    }
    std::fprintf(stderr, "sound: %s\n", what.c_str());
}

// Says why the voices were silent, unless it was said already.
void SayWhySilentUnlessSaid(const std::string& why) {
    {
        std::lock_guard lock(g_saidMutex);
        if (!g_said.empty()) return;
    }
    SayOnce(why);
}

// The toolkit's own lines about a server it cannot reach; the module says why
// the voices stay silent itself, once.
const char* const kToolkitLinesSaidOtherwise[] = {
    "PulseAudioService: pa_context_connect() failed",
    "PulseAudioService: Connection failure: ",
};

QtMessageHandler g_toolkitHandler = nullptr;  // the one before the module's: Qt's own, or the program's

void PassOnWhatTheModuleDoesNotSay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A line given to the toolkit's stream as a string comes in quotes.
    const QStringView text = QStringView(message).mid(message.startsWith(u'"') ? 1 : 0);
    for (const char* line : kToolkitLinesSaidOtherwise)
        if (text.startsWith(QLatin1String(line))) return;
    if (g_toolkitHandler) g_toolkitHandler(type, context, message);
}

class Speaker;

// The one thread of the module that calls Qt Multimedia. Made on the first
// backend; it ends with the application object.
class SoundThread {
public:
    static SoundThread& Instance() {
        static SoundThread* thread = new SoundThread();  // outlives every backend; ended by Shutdown
        return *thread;
    }

    // Runs the job on the sound thread, later; never waits for it.
    void Post(std::function<void()> job) {
        if (!running_) return;
        ++posted_;
        lastPostedAt_ = Clock::now();
        QMetaObject::invokeMethod(
            context_,
            [this, job = std::move(job)] {
                ++begun_;
                jobStartedNs_ = Clock::now().time_since_epoch().count();
                job();
                jobStartedNs_ = 0;
            },
            Qt::QueuedConnection);
    }

    // The speakers whose outputs are closed at the end; on the sound thread.
    static std::vector<std::weak_ptr<Speaker>>& Speakers() {
        static std::vector<std::weak_ptr<Speaker>> speakers;
        return speakers;
    }

private:
    SoundThread() {
        g_toolkitHandler = qInstallMessageHandler(&PassOnWhatTheModuleDoesNotSay);
        thread_.setObjectName("sound");
        context_ = new QObject();
        context_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
        thread_.start();
        running_ = true;
        qAddPostRoutine(&SoundThread::Shutdown);
    }

    // At the end of the application object: the outputs are closed on their
    // own thread, and the thread is waited for until it is seen held.
    static void Shutdown();

    // Whether the server holds the sound thread; asked on the program's thread.
    bool Held() const {
        const Clock::time_point now = Clock::now();
        const long long inHand = jobStartedNs_;
        if (inHand != 0 && now - Clock::time_point(Clock::duration(inHand)) > kHeldAfter) return true;
        return begun_ < posted_ && now - lastPostedAt_ > kHeldAfter;
    }

    QThread thread_;
    QObject* context_ = nullptr;
    bool running_ = false;
    uint64_t posted_ = 0;  // the jobs posted, and when the last was; on the program's thread
    Clock::time_point lastPostedAt_;
    std::atomic<uint64_t> begun_{0};          // the jobs the sound thread has begun
    std::atomic<long long> jobStartedNs_{0};  // the start of the job in hand; 0 between jobs
};

// The device the voices are played on, looked up once, on the sound thread:
// the look-up is what waits for the server's first answer.
const QAudioDevice& OutputDevice() {
    static const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    return device;
}

// The process leaves with the status it was given to exit with, past every
// exit handler registered before this one (the audio library's among them).
void LeaveWithoutTeardown(int status, void*) {
    std::fflush(nullptr);
    _exit(status);
}

// What the program's thread and the sound thread share about one player.
struct PlayerState {
    std::mutex mutex;
    uint64_t openSerial = 0;  // the last Open asked for
    uint64_t playSerial = 0;  // the last Play or Stop asked for
    bool wanted = false;      // a Play that no Stop or Open has ended
    bool answered = false;    // the sound thread has said how it went
    bool ended = false;
    Clock::time_point askedAt;
    Clock::time_point endsBy;  // once started: when it has surely been heard to its end
};

// The sound thread's part of one player: the samples of the open file and
// the output they are written to. Touched only on the sound thread.
class Speaker {
public:
    explicit Speaker(std::shared_ptr<PlayerState> state) : state_(std::move(state)) {}

    void Open(const std::string& path, uint64_t serial) {
        if (Stale(serial, state_->openSerial)) return;  // a later Open follows
        StopOutput();
        sound_.reset();
        cl::media::WaveReading reading = cl::media::ReadWaveFile(path);
        if (!reading.sound) {
            SayOnce(path + ": " + reading.refusal + "; it is not played");
            return;
        }
        sound_ = std::make_shared<cl::media::WaveSound>(std::move(*reading.sound));
        samples_ = QByteArray(sound_->samples.data(), static_cast<qsizetype>(sound_->samples.size()));
    }

    void Play(uint64_t serial) {
        if (Stale(serial, state_->playSerial)) return;  // a Stop or a later Play follows
        StopOutput();
        if (!sound_ || !StartOutput(serial)) return Answer(serial, false, {});
        const auto length = std::chrono::milliseconds(sound_->Milliseconds());
        Answer(serial, true, Clock::now() + length + kLatencySlack);
    }

    void Stop() { StopOutput(); }

    void Close() {
        StopOutput();
        sink_.reset();
    }

private:
    bool Stale(uint64_t serial, const uint64_t& latest) {
        std::lock_guard lock(state_->mutex);
        return serial != latest;
    }

    void Answer(uint64_t serial, bool started, Clock::time_point endsBy) {
        std::lock_guard lock(state_->mutex);
        if (serial != state_->playSerial) return;
        state_->answered = true;
        state_->ended = !started;
        state_->endsBy = endsBy;
    }

    void Ended(uint64_t serial) {
        std::lock_guard lock(state_->mutex);
        if (serial == state_->playSerial) state_->ended = true;
    }

    QAudioFormat FormatOf(const cl::media::WaveSound& sound) {
        QAudioFormat format;
        format.setChannelCount(sound.channels);
        format.setSampleRate(sound.sampleRate);
        format.setSampleFormat(sound.bitsPerSample == 8    ? QAudioFormat::UInt8
                               : sound.bitsPerSample == 16 ? QAudioFormat::Int16
                                                           : QAudioFormat::Int32);
        return format;
    }

    // An output for the open sound's format, made again when it changes.
    bool StartOutput(uint64_t serial) {
        const QAudioFormat format = FormatOf(*sound_);
        if (!sink_ || sink_->format() != format) {
            sink_.reset();
            const QAudioDevice& device = OutputDevice();
            if (device.isNull()) {
                SayOnce("no sound device: the voices stay silent");
                return false;
            }
            if (!device.isFormatSupported(format)) {
                SayOnce("the sound device does not take the voices' format: they stay silent");
                return false;
            }
            sink_ = std::make_unique<QAudioSink>(device, format);
        }
        QObject::disconnect(sink_.get(), &QAudioSink::stateChanged, nullptr, nullptr);
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this, serial](QAudio::State s) {
            // Idle: every sample was written; Stopped: the output ended it.
            if (s == QAudio::IdleState || s == QAudio::StoppedState) Ended(serial);
        });
        source_ = std::make_unique<QBuffer>();
        source_->setData(samples_);
        source_->open(QIODevice::ReadOnly);
        sink_->start(source_.get());
        if (sink_->error() == QAudio::NoError) return true;
        SayOnce("the sound device cannot be opened: the voices stay silent");
        StopOutput();
        sink_.reset();
        return false;
    }

    void StopOutput() {
        if (sink_) {
            QObject::disconnect(sink_.get(), &QAudioSink::stateChanged, nullptr, nullptr);
            sink_->stop();
        }
        source_.reset();
    }

    std::shared_ptr<PlayerState> state_;
    std::shared_ptr<cl::media::WaveSound> sound_;
    QByteArray samples_;
    std::unique_ptr<QBuffer> source_;
    std::unique_ptr<QAudioSink> sink_;
};

void SoundThread::Shutdown() {
    SoundThread& self = Instance();
    self.Post([] {
        for (const std::weak_ptr<Speaker>& speaker : Speakers())
            if (std::shared_ptr<Speaker> live = speaker.lock()) live->Close();
        Speakers().clear();
        QThread::currentThread()->quit();
    });
    self.running_ = false;
    while (!self.Held())
        if (self.thread_.wait(20)) return;
    SayWhySilentUnlessSaid("the sound server did not answer: the voices stayed silent");
    on_exit(&LeaveWithoutTeardown, nullptr);
}

// The program's side: every call posts to the sound thread and returns.
class AudioSinkBackend : public cl::media::Backend {
public:
    AudioSinkBackend() : state_(std::make_shared<PlayerState>()), speaker_(std::make_shared<Speaker>(state_)) {
        thread_.Post([speaker = std::weak_ptr(speaker_)] { SoundThread::Speakers().push_back(speaker); });
    }
    ~AudioSinkBackend() override {
        thread_.Post([speaker = speaker_] { speaker->Close(); });
    }

    void Open(const char* absolutePath) override {
        uint64_t serial = 0;
        {
            std::lock_guard lock(state_->mutex);
            serial = ++state_->openSerial;
            ++state_->playSerial;  // what was playing ends
            state_->wanted = false;
        }
        thread_.Post([speaker = speaker_, path = std::string(absolutePath), serial] { speaker->Open(path, serial); });
    }

    void Play() override {
        uint64_t serial = 0;
        {
            std::lock_guard lock(state_->mutex);
            serial = ++state_->playSerial;
            state_->wanted = true;
            state_->answered = false;
            state_->ended = false;
            state_->askedAt = Clock::now();
        }
        thread_.Post([speaker = speaker_, serial] { speaker->Play(serial); });
    }

    void Stop() override {
        {
            std::lock_guard lock(state_->mutex);
            ++state_->playSerial;
            state_->wanted = false;
        }
        thread_.Post([speaker = speaker_] { speaker->Stop(); });
    }

    // Playing from Play until the sound thread says it ended or could not
    // start, or its time is up.
    bool Playing() const override {
        std::lock_guard lock(state_->mutex);
        if (!state_->wanted || state_->ended) return false;
        const Clock::time_point now = Clock::now();
        return state_->answered ? now < state_->endsBy : now < state_->askedAt + kAnswerGrace;
    }

private:
    SoundThread& thread_ = SoundThread::Instance();
    std::shared_ptr<PlayerState> state_;
    std::shared_ptr<Speaker> speaker_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) cl::media::Backend* suite_create_media_backend() {
    // The sound thread ends with the application object: without it, no sound.
    if (QCoreApplication::instance() == nullptr) return nullptr;
    return new AudioSinkBackend();
}
