// The sound module: plays wave files through Qt Multimedia on the GStreamer
// backend. Loaded by the media player on its first Open.
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QUrl>
#include <memory>

#include "MediaBackend.h"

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
        case QMediaPlayer::InvalidMedia: return false;
        default: return true;
    }
}

class QtMediaBackend : public cl::media::Backend {
public:
    QtMediaBackend() : output_(std::make_unique<QAudioOutput>()), player_(std::make_unique<QMediaPlayer>()) {
        player_->setAudioOutput(output_.get());
    }
    ~QtMediaBackend() override {
        // Qt objects cannot be destroyed once the application object is gone;
        // at that point the process is ending anyway.
        if (QCoreApplication::instance() == nullptr) {
            (void)player_.release();
            (void)output_.release();
        }
    }

    void Open(const char* absolutePath) override {
        player_->stop();
        player_->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(absolutePath)));
    }

    void Play() override {
        if (player_->source().isEmpty() || player_->mediaStatus() == QMediaPlayer::InvalidMedia) return;
        if (player_->mediaStatus() == QMediaPlayer::EndOfMedia) player_->setPosition(0);
        player_->play();
    }

    void Stop() override { player_->stop(); }

    bool Playing() const override {
        return player_->playbackState() == QMediaPlayer::PlayingState && HoldsPlayableMedia(*player_);
    }

private:
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) cl::media::Backend* suite_create_media_backend() {
    // A player needs the application's event loop: without it, no sound.
    if (QCoreApplication::instance() == nullptr) return nullptr;
    ChooseMediaBackend();
    return new QtMediaBackend();
}
