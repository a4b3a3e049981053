// The reader of the wave files that the media player plays: RIFF/WAVE files
// of whole PCM samples (8, 16 or 32 bits, 1 to 8 channels). Whatever the
// bytes, it gives the samples or says why it refuses them; it never reads
// past what it was given. No Qt, so that its tests and fuzz target need none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cl::media {

struct WaveSound {
    int channels = 0;
    int sampleRate = 0;     // frames per second
    int bitsPerSample = 0;  // 8 (unsigned), 16 or 32 (signed)
    std::string samples;    // whole frames, interleaved, little-endian

    int FrameBytes() const { return channels * bitsPerSample / 8; }
    int64_t Frames() const { return static_cast<int64_t>(samples.size()) / FrameBytes(); }
    int64_t Milliseconds() const { return Frames() * 1000 / sampleRate; }
};

struct WaveReading {
    std::optional<WaveSound> sound;
    std::string refusal;  // why there is no sound; empty when there is one
};

// The largest file the reader takes: the suite's voices are a few hundred
// kilobytes, and a file that claims gigabytes is not one of them.
constexpr int64_t kMostWaveFileBytes = 32 * 1024 * 1024;

WaveReading ReadWave(std::string_view bytes);
// Reads the file (at most kMostWaveFileBytes) and then its wave.
WaveReading ReadWaveFile(const std::string& path);

}  // namespace cl::media
