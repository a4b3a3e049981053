/*
 * Finds a sound module in a shared library and drives a sound output through TMediaPlayer. The
 * module's create function is looked up once per process and cached. The player makes its host
 * sound output only on the first Open. Each call records a journal entry before it acts, so the
 * entry is written even when no output exists. Without an output, Play and Stop do nothing.
 */
#include "MediaPlayer.h"

#include <dlfcn.h>

#include <filesystem>

#include "Host.h"
#include "Journal.h"
#include "MediaBackend.h"

namespace cl {

namespace {

// Set by SetMediaModule; when not empty, it is the only place searched.
String g_modulePath;

// The sound module lies in the suite's "lib" folder: beside a program in the
// suite folder, or beside the program's own folder for the games and trainers.
std::vector<String> ModuleCandidates() {
    if (!g_modulePath.empty()) return {g_modulePath};
    const String own = OwnFolder();
    return {own + "lib/" + media::ModuleFileName, ParentFolder(own) + "lib/" + media::ModuleFileName};
}

media::CreateBackend FindCreateFunction() {
    // The lambda runs on the first call only, and its result is kept even when it is null. A
    // SetMediaModule after that first lookup changes nothing.
    static media::CreateBackend create = [] {
        for (const String& path : ModuleCandidates()) {
            void* module = dlopen(NativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) continue;
            if (auto* f = reinterpret_cast<media::CreateBackend>(dlsym(module, media::CreateBackendSymbol))) return f;
            // A library without the symbol is closed; one that has it stays loaded, since the
            // returned function lives in it.
            dlclose(module);
        }
        return static_cast<media::CreateBackend>(nullptr);
    }();
    return create;
}

String AbsolutePath(const String& path) {
    std::error_code ignored;
    // Errors are ignored, so no exception reaches the caller.
    return std::filesystem::absolute(NativePath(path), ignored).string();
}

}  // namespace

std::unique_ptr<media::Backend> media::LoadModuleBackend() {
    media::CreateBackend create = FindCreateFunction();
    // Null when no module was found.
    return std::unique_ptr<media::Backend>(create ? create() : nullptr);
}

void SetMediaModule(const String& path) { g_modulePath = path; }

bool MediaModuleAvailable() { return FindCreateFunction() != nullptr; }

// The host's sound output, made on the first Open; null plays nothing.
struct TMediaPlayer::Backend {
    std::unique_ptr<media::Backend> sound;
};

TMediaPlayer::TMediaPlayer() = default;
TMediaPlayer::~TMediaPlayer() = default;

void TMediaPlayer::Open() {
    journal::Record({"Media", FileName, "Open", ""});
    // Later Opens reuse the backend and output made here, even when the host gave none.
    if (!backend_) {
        backend_ = std::make_unique<Backend>();
        backend_->sound = TheHost().MakeSoundOutput();
    }
    openFile_ = FileName;
    // The backend gets an absolute path, so it does not depend on the current directory.
    if (backend_->sound) backend_->sound->Open(AbsolutePath(openFile_).c_str());
}

void TMediaPlayer::Play() {
    journal::Record({"Media", FileName, "Play", ""});
    if (backend_ && backend_->sound) backend_->sound->Play();
}

void TMediaPlayer::Stop() {
    journal::Record({"Media", FileName, "Stop", ""});
    if (backend_ && backend_->sound) backend_->sound->Stop();
}

TMPModes TMediaPlayer::Mode() const {
    // mpNotReady lasts until the first Open; after that, without an output, the mode is always
    // mpStopped.
    if (!backend_) return mpNotReady;
    return backend_->sound && backend_->sound->Playing() ? mpPlaying : mpStopped;
}

}  // namespace cl
