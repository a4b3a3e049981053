// The maze game's sound effects, synthesised as 16-bit mono PCM WAV files.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace art {

constexpr int SampleRate = 22050;
using Samples = std::vector<int16_t>;

void WriteWav(const Samples& samples, const QString& path);

// Synthesisers of the effects by file name.
const std::map<std::string, std::function<Samples()>>& SoundEffectSynths();

}  // namespace art
