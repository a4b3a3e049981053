// The services every program of the suite shares: starting another program
// and waiting for it, the presence test for files and the trainers' voice
// player. The answer file's writers and readers are the protocol's, which
// comes with this header.
#pragma once

#include <cstdint>

#include "Graphics.h"
#include "MediaPlayer.h"
#include "Runtime.h"
#include "SuiteProtocol.h"

namespace common {

// What a trainer's main unit lends to the common units. The level dialog
// writes Level; PlaySoundFile reads SoundMode and plays through MediaPlayer,
// remembering the file it opened last in LastSoundFile. Programs that only
// start programs and test files (the games, the launcher) register nothing.
struct TrainerLink {
    int32_t* Level = nullptr;
    cl::String* SoundMode = nullptr;
    cl::String* LastSoundFile = nullptr;
    cl::TMediaPlayer* MediaPlayer = nullptr;
};
void SetTrainerLink(const TrainerLink& link);
const TrainerLink& CurrentTrainerLink();

// The normal window state, the only show state the programs pass.
constexpr uint16_t SW_SHOWNORMAL = 1;

// Starts the program (its path whole) with the words of the argument text,
// each whole however long the paths are, in the program's own folder and
// waits for its end. True when it could be started.
bool RunAndWait(const cl::String& program, const cl::String& arguments, uint16_t showState);

// A file counts as present when it can be opened for reading and writing:
// a read-only file, a folder and a missing file count as absent.
bool FileAvailable(const cl::String& path);

// Loads a picture built into the program. A program that does not link the
// pictures library has none, and the bitmap then stays empty. True when the
// picture was loaded.
bool LoadBuiltInPicture(cl::TBitmap& bitmap, const char* name);

// Loads a picture file of the suite into a bitmap or picture when it is
// available; one that cannot be decoded counts as missing, as the suite
// treats a missing picture: nothing is loaded and nothing raises, so the
// work around it goes on. True when the picture was loaded.
template <class Picture>
bool LoadPictureIfAvailable(Picture& picture, const cl::String& path) {
    if (!FileAvailable(path)) return false;
    try {
        picture.LoadFromFile(path);
    } catch (const cl::EInvalidGraphic&) {
        return false;
    }
    return true;
}

// "Are You sure You want to exit?" (caption "Confirm exit"): false only
// when the player says no.
bool ConfirmExit();

// Plays "Sounds/" + name beside the program unless the sound switch is
// exactly "NOSOUND". The file played last is replayed without reopening; a
// missing file is skipped. Returns while the file plays.
void PlaySoundFile(const cl::String& name);

}  // namespace common
