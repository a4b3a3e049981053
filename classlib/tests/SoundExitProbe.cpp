// A program that asks the sound module for a voice and, when told to (a line
// on its standard input), gives a warning of its own and ends with the
// status 7: the media tests start it beside a sound server that never
// answers, to see that its end does not wait for the server, and without
// one, to see what it says.
//   sound_exit_probe MODULE WAVE
#include <QCoreApplication>
#include <cstdio>

#include "MediaBackend.h"
#include "MediaPlayer.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    QCoreApplication app(argc, argv);
    cl::SetMediaModule(argv[1]);
    std::unique_ptr<cl::media::Backend> voice = cl::media::LoadModuleBackend();
    if (!voice) return 3;
    voice->Open(argv[2]);
    voice->Play();
    std::getchar();
    qWarning("a warning of the probe's own");
    return 7;
}
