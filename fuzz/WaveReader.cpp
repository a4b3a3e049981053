// The media player's wave reader. Whatever the bytes, either samples of a
// format the audio output takes, in whole frames, taken from the input, or
// a refusal that says why.
#include <cstdint>

#include "FuzzCheck.h"
#include "WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const cl::media::WaveReading reading = cl::media::ReadWave(fuzz::Bytes(data, size));
    fuzz::Check(reading.sound.has_value() == reading.refusal.empty(), "a file is read or refused, not both");
    if (!reading.sound) return 0;
    const cl::media::WaveSound& sound = *reading.sound;
    fuzz::Check(sound.channels >= 1 && sound.channels <= 8, "a read file has 1 to 8 channels");
    fuzz::Check(sound.bitsPerSample == 8 || sound.bitsPerSample == 16 || sound.bitsPerSample == 32,
                "a read file has samples of 8, 16 or 32 bits");
    fuzz::Check(sound.sampleRate >= 1000 && sound.sampleRate <= 384000, "a read file's rate is in range");
    fuzz::Check(!sound.samples.empty() && sound.samples.size() % static_cast<size_t>(sound.FrameBytes()) == 0,
                "a read file holds whole frames");
    fuzz::Check(sound.samples.size() + 44 <= size, "the samples come from the input");
    return 0;
}
