/*
 * Implements the suite's shared services around one process-wide TrainerLink, which SetTrainerLink
 * copies in and PlaySoundFile reads. A program that never registers keeps null pointers and so
 * plays nothing. Starting programs, testing files and loading built-in pictures pass straight
 * through to the platform layer.
 */
#include "SuiteServices.h"

#include "ExtCtrls.h"
#include "Forms.h"
#include "Process.h"
#include "SuiteProtocol.h"

namespace common {

namespace {

TrainerLink g_link;

// The file is remembered once the attempt to play it has been made, also
// when opening or playing it raised.
class RememberSoundFile {
public:
    RememberSoundFile(cl::String& last, cl::String path) : last_(last), path_(std::move(path)) {}
    // The destructor stores the path even when Open or Play throws. A repeated request for that
    // file then only calls Play, without reopening it.
    ~RememberSoundFile() { last_ = path_; }
    RememberSoundFile(const RememberSoundFile&) = delete;
    RememberSoundFile& operator=(const RememberSoundFile&) = delete;

private:
    cl::String& last_;
    cl::String path_;
};

}  // namespace

void SetTrainerLink(const TrainerLink& link) { g_link = link; }
const TrainerLink& CurrentTrainerLink() { return g_link; }

// The layer always starts a program in its normal window state.
bool RunAndWait(const cl::String& program, const cl::String& arguments, uint16_t /*showState*/) {
    return cl::StartProgramAndWait(program, cl::SplitCommandLine(arguments));
}

bool FileAvailable(const cl::String& path) { return cl::CanOpenReadWrite(path); }

void PlaySoundFile(const cl::String& name) {
    const TrainerLink& link = g_link;
    // Any missing pointer, as in the games and the launcher, turns sound off silently.
    if (!link.SoundMode || !link.LastSoundFile || !link.MediaPlayer) return;
    if (*link.SoundMode == SoundOff) return;
    const cl::String path = OwnFolder() + "Sounds/" + name;
    // The same file again skips both the availability test and the reopening.
    if (path == *link.LastSoundFile) {
        link.MediaPlayer->Play();
        return;
    }
    if (!FileAvailable(path)) return;
    RememberSoundFile remember(*link.LastSoundFile, path);
    link.MediaPlayer->FileName = path;
    link.MediaPlayer->Open();
    link.MediaPlayer->Play();
}

bool LoadBuiltInPicture(cl::TBitmap& bitmap, const char* name) {
    if (!cl::HasBuiltInPicture(name)) return false;
    bitmap.LoadFromResource(name);
    return true;
}

bool ConfirmExit() {
    return cl::Application->MessageBox(ExitQuestion, ExitCaption, cl::MB_YESNO | cl::MB_ICONQUESTION) != cl::IDNO;
}

}  // namespace common
