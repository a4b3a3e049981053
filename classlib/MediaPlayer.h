// The hidden media player of the trainers and the maze game. It plays wave
// files through the desktop's sound server. With no sound device, or a file
// the backend cannot play, it stays silent and raises nothing.
#pragma once

#include <memory>

#include "Runtime.h"

namespace cl {

enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };

class TMediaPlayer {
public:
    TMediaPlayer();
    ~TMediaPlayer();

    String FileName;  // set before Open
    void Open();      // ends what was playing, loads FileName
    void Play();      // plays the open file; after its end, again from the start
    void Stop();
    TMPModes Mode() const;

private:
    struct Backend;  // created on first Open: nothing heavy before that
    std::unique_ptr<Backend> backend_;
    String openFile_;
};

// Where the sound module is, for a program that does not lie in the suite
// tree (the tests); false when it cannot be loaded.
void SetMediaModule(const String& path);
bool MediaModuleAvailable();

}  // namespace cl
