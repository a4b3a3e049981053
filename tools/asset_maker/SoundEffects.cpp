/*
 * Synthesizes the sound effects and writes them as WAV files. Each effect is a list of Note
 * records that Render mixes into one buffer of doubles. Every note's oscillator is stepped sample
 * by sample, shaped by its envelope and added at its start offset, and the sum is then clamped and
 * scaled to 16-bit samples. SoundEffectSynths maps each sound file name to a lambda that renders
 * on every call, and WriteWav stores the samples as mono 16-bit PCM.
 */
#include "SoundEffects.h"

#include "AssetNames.h"
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace art {

namespace {
enum class Wave { Sine, Bell, Square, Saw, Noise };

// One sound event: a tone gliding from startHz to endHz, or noise.
struct Note {
    double start;   // seconds
    double length;  // seconds
    double startHz;
    double endHz;
    Wave wave;
    double volume;     // 0..1
    double attack;     // seconds
    double decay;      // exponential decay per second (0: none)
    double tremoloHz;  // amplitude wobble (0: none)
};

// phase counts cycles, not radians, and cycle is its fractional part. Square is +0.6 for the first
// half of each cycle, and Saw rises from -1 to 1. Bell adds weaker partials at 2.76 and 5.4 times
// the frequency. Noise ignores phase.
double Oscillator(Wave wave, double phase, Rng& rng) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * M_PI * phase);
        case Wave::Bell:
            return 0.7 * std::sin(2 * M_PI * phase) + 0.2 * std::sin(2 * M_PI * phase * 2.76) +
                   0.1 * std::sin(2 * M_PI * phase * 5.4);
        case Wave::Square: return cycle < 0.5 ? 0.6 : -0.6;
        case Wave::Saw: return 2 * cycle - 1;
        case Wave::Noise: return rng.Range(-1, 1);
    }
    return 0;
}

Samples Render(const std::vector<Note>& notes) {
    double total = 0;
    for (const Note& n : notes) total = std::max(total, n.start + n.length);
    std::vector<double> mix(static_cast<size_t>(total * SampleRate) + 1, 0.0);
    // One generator feeds every noise note in turn, so reordering notes changes the noise each one
    // gets.
    Rng rng(5);
    for (const Note& n : notes) {
        const size_t first = static_cast<size_t>(n.start * SampleRate);
        const size_t count = static_cast<size_t>(n.length * SampleRate);
        double phase = 0, smoothed = 0;
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            const double hz = n.startHz + (n.endHz - n.startHz) * t / n.length;
            // The phase accumulates the current frequency each sample, so a glide changes pitch
            // without jumps. hz runs linearly from startHz at t = 0 to endHz at the note's end.
            phase += hz / SampleRate;
            double value = Oscillator(n.wave, phase, rng);
            if (n.wave == Wave::Noise) {  // low-pass the noise; the tone gives the cut-off
                // This is a one-pole low-pass restarted for each note. smoothed moves a fraction
                // alpha toward each new sample, and alpha reaches 1, meaning no filtering, once hz
                // is about a sixth of the sample rate. Doubling restores level the filter removes.
                const double alpha = std::min(1.0, 2 * M_PI * hz / SampleRate);
                smoothed += alpha * (value - smoothed);
                value = smoothed * 2;
            }
            // The envelope multiplies a linear rise to 1 over attack seconds and an exponential
            // decay. For example, decay 3 leaves exp(-3), about 0.05, after one second. A tremolo,
            // when set, swings the level between 0.3 and 1.0.
            double envelope = n.attack > 0 ? std::min(1.0, t / n.attack) : 1.0;
            envelope *= std::exp(-n.decay * t);
            envelope *= std::min(1.0, (n.length - t) / 0.01);  // no click at the end
            if (n.tremoloHz > 0) envelope *= 0.65 + 0.35 * std::sin(2 * M_PI * n.tremoloHz * t);
            mix[first + i] += value * envelope * n.volume;
        }
    }
    Samples out(mix.size());
    std::transform(mix.begin(), mix.end(), out.begin(),
                   [](double v) { return static_cast<int16_t>(std::clamp(v, -1.0, 1.0) * 30000); });
    return out;
}

void PutLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

// Notes of a few pitches used below.
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.5, E6 = 1318.5, B5 = 987.77;
}  // namespace

void WriteWav(const Samples& samples, const QString& path) {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    // The RIFF size 36 + dataBytes counts everything after its own field: 4 bytes for WAVE, 24 for
    // the fmt chunk and 8 for the data chunk header.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, SampleRate, 4);
    PutLittleEndian(out, SampleRate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    // The cast to uint16_t keeps the two's complement bit pattern, written low byte first.
    for (int16_t s : samples) PutLittleEndian(out, static_cast<uint16_t>(s), 2);
    if (!out) throw std::runtime_error("cannot write " + path.toStdString());
}

const std::map<std::string, std::function<Samples()>>& SoundEffectSynths() {
    namespace w = assets::wimbrel;
    // Note fields in order: start, length, startHz, endHz, wave, volume, attack, decay, tremoloHz.
    static const std::map<std::string, std::function<Samples()>> synths = {
        // Ding-dong.
        {w::DoorbellSound,
         [] {
             // The second bell starts at 0.45 s while the first rings on until 1.0 s, and the
             // sound ends at 1.75 s.
             return Render({{0.0, 1.0, E5, E5, Wave::Bell, 0.6, 0.005, 3.0, 0},
                            {0.45, 1.3, C5, C5, Wave::Bell, 0.6, 0.005, 2.5, 0}});
         }},
        // A creaking hinge, then the door bumps open.
        {w::DoorOpenedSound,
         [] {
             return Render({{0.0, 0.55, 210, 150, Wave::Saw, 0.25, 0.05, 1.0, 31},
                            {0.5, 0.25, 180, 180, Wave::Noise, 0.9, 0.002, 14, 0},
                            {0.5, 0.2, 90, 60, Wave::Sine, 0.6, 0.002, 12, 0}});
         }},
        // The handle rattles twice against the lock; a low "uh-uh".
        {w::DoorLockedSound,
         [] {
             return Render({{0.0, 0.08, 3000, 3000, Wave::Noise, 0.8, 0.001, 40, 0},
                            {0.12, 0.08, 3000, 3000, Wave::Noise, 0.8, 0.001, 40, 0},
                            {0.3, 0.18, 330, 320, Wave::Square, 0.3, 0.01, 2, 0},
                            {0.52, 0.3, 262, 247, Wave::Square, 0.3, 0.01, 2, 0}});
         }},
        // A growl with a snap of the jaws.
        {w::BeEatenSound,
         [] {
             return Render({{0.0, 0.9, 110, 70, Wave::Saw, 0.45, 0.08, 0.8, 23},
                            {0.0, 0.9, 400, 400, Wave::Noise, 0.35, 0.08, 0.8, 23},
                            {0.9, 0.12, 1500, 1500, Wave::Noise, 0.9, 0.001, 30, 0}});
         }},
        // A falling whoosh: carried back to the start.
        {w::MovedSound,
         [] {
             return Render({{0.0, 0.8, 1400, 250, Wave::Sine, 0.5, 0.05, 1.5, 12},
                            {0.0, 0.8, 2500, 400, Wave::Noise, 0.3, 0.1, 1.5, 0}});
         }},
        // A bright coin-like pick-up.
        {w::ItemPickedSound,
         [] {
             return Render({{0.0, 0.09, B5, B5, Wave::Square, 0.35, 0.002, 0, 0},
                            {0.09, 0.45, E6, E6, Wave::Square, 0.35, 0.002, 6, 0}});
         }},
        // A short fanfare.
        {w::LevelCompleteSound,
         [] {
             // Three 0.16 s bell notes run back to back. At 0.48 s a two-note chord starts and
             // holds for 0.9 s with a 5 Hz tremolo.
             return Render({{0.0, 0.16, C5, C5, Wave::Bell, 0.5, 0.005, 1, 0},
                            {0.16, 0.16, E5, E5, Wave::Bell, 0.5, 0.005, 1, 0},
                            {0.32, 0.16, G5, G5, Wave::Bell, 0.5, 0.005, 1, 0},
                            {0.48, 0.9, C6, C6, Wave::Bell, 0.5, 0.005, 2, 5},
                            {0.48, 0.9, G5, G5, Wave::Bell, 0.3, 0.005, 2, 5}});
         }},
    };
    return synths;
}

}  // namespace art
