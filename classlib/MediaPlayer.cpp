#include "MediaPlayer.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include "Journal.h"
#include "QtBridge.h"

namespace cl {

namespace {

// The FFmpeg backend of this Qt version crashes on these machines; GStreamer
// plays the wave files. A choice made by the user's environment is kept.
void ChooseMediaBackend() {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

// Qt keeps the playing state for a file it could not load; only a loaded (or
// loading) file is really playing.
bool HoldsPlayableMedia(const QMediaPlayer& player) {
    switch (player.mediaStatus()) {
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::EndOfMedia:
    case QMediaPlayer::InvalidMedia:
        return false;
    default:
        return true;
    }
}

QUrl LocalFileUrl(const String& path) {
    return QUrl::fromLocalFile(QFileInfo(qt::ToQt(NativePath(path))).absoluteFilePath());
}

}  // namespace

// In test mode only the journal sees the calls and no Qt player is made;
// `simulatedPlaying` then stands for the player's state. A player also needs
// the application's event loop: without an application object it stays silent.
struct TMediaPlayer::Backend {
    explicit Backend(bool simulated) {
        if (simulated || QCoreApplication::instance() == nullptr) return;
        ChooseMediaBackend();
        output = std::make_unique<QAudioOutput>();
        player = std::make_unique<QMediaPlayer>();
        player->setAudioOutput(output.get());
    }

    bool simulatedPlaying = false;
    std::unique_ptr<QAudioOutput> output;
    std::unique_ptr<QMediaPlayer> player;
};

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::~TMediaPlayer() {
    // Qt objects cannot be destroyed once the application object is gone;
    // at that point the process is ending anyway.
    if (backend_ && QCoreApplication::instance() == nullptr) {
        (void)backend_->player.release();
        (void)backend_->output.release();
    }
}

void TMediaPlayer::Open() {
    journal::Record({"Media", FileName, "Open", ""});
    if (!backend_) backend_ = std::make_unique<Backend>(journal::TestMode());
    backend_->simulatedPlaying = false;
    openFile_ = FileName;
    if (!backend_->player) return;
    backend_->player->stop();
    backend_->player->setSource(LocalFileUrl(openFile_));
}

void TMediaPlayer::Play() {
    journal::Record({"Media", FileName, "Play", ""});
    if (!backend_) return;
    backend_->simulatedPlaying = journal::TestMode();
    QMediaPlayer* player = backend_->player.get();
    if (!player || player->source().isEmpty()) return;
    if (player->mediaStatus() == QMediaPlayer::InvalidMedia) return;
    if (player->mediaStatus() == QMediaPlayer::EndOfMedia) player->setPosition(0);
    player->play();
}

void TMediaPlayer::Stop() {
    journal::Record({"Media", FileName, "Stop", ""});
    if (!backend_) return;
    backend_->simulatedPlaying = false;
    if (backend_->player) backend_->player->stop();
}

TMPModes TMediaPlayer::Mode() const {
    if (!backend_) return mpNotReady;
    if (backend_->simulatedPlaying) return mpPlaying;
    const QMediaPlayer* player = backend_->player.get();
    bool playing = player && player->playbackState() == QMediaPlayer::PlayingState &&
                   HoldsPlayableMedia(*player);
    return playing ? mpPlaying : mpStopped;
}

}  // namespace cl
