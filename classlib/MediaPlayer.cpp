#include "MediaPlayer.h"

#include <dlfcn.h>

#include <filesystem>

#include "Journal.h"
#include "MediaBackend.h"

namespace cl {

namespace {

String g_modulePath;

// The sound module lies in the suite's "lib" folder: beside a program in the
// suite folder, or beside the program's own folder for the games and trainers.
std::vector<String> ModuleCandidates() {
    if (!g_modulePath.empty()) return {g_modulePath};
    const String own = OwnFolder();
    return {own + "lib/" + media::ModuleFileName, ParentFolder(own) + "lib/" + media::ModuleFileName};
}

media::CreateBackend FindCreateFunction() {
    static media::CreateBackend create = [] {
        for (const String& path : ModuleCandidates()) {
            void* module = dlopen(NativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) continue;
            if (auto* f = reinterpret_cast<media::CreateBackend>(dlsym(module, media::CreateBackendSymbol)))
                return f;
            dlclose(module);
        }
        return static_cast<media::CreateBackend>(nullptr);
    }();
    return create;
}

String AbsolutePath(const String& path) {
    std::error_code ignored;
    return std::filesystem::absolute(NativePath(path), ignored).string();
}

}  // namespace

void SetMediaModule(const String& path) { g_modulePath = path; }

bool MediaModuleAvailable() { return FindCreateFunction() != nullptr; }

// In test mode only the journal sees the calls and no sound module is
// loaded; `simulatedPlaying` then stands for the player's state.
struct TMediaPlayer::Backend {
    bool simulatedPlaying = false;
    std::unique_ptr<media::Backend> sound;
};

TMediaPlayer::TMediaPlayer() = default;
TMediaPlayer::~TMediaPlayer() = default;

void TMediaPlayer::Open() {
    journal::Record({"Media", FileName, "Open", ""});
    if (!backend_) {
        backend_ = std::make_unique<Backend>();
        if (!journal::TestMode())
            if (media::CreateBackend create = FindCreateFunction()) backend_->sound.reset(create());
    }
    backend_->simulatedPlaying = false;
    openFile_ = FileName;
    if (backend_->sound) backend_->sound->Open(AbsolutePath(openFile_).c_str());
}

void TMediaPlayer::Play() {
    journal::Record({"Media", FileName, "Play", ""});
    if (!backend_) return;
    backend_->simulatedPlaying = journal::TestMode();
    if (backend_->sound) backend_->sound->Play();
}

void TMediaPlayer::Stop() {
    journal::Record({"Media", FileName, "Stop", ""});
    if (!backend_) return;
    backend_->simulatedPlaying = false;
    if (backend_->sound) backend_->sound->Stop();
}

TMPModes TMediaPlayer::Mode() const {
    if (!backend_) return mpNotReady;
    if (backend_->simulatedPlaying) return mpPlaying;
    return backend_->sound && backend_->sound->Playing() ? mpPlaying : mpStopped;
}

}  // namespace cl
