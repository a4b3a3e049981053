/*
 * Turns the bytes of a RIFF/WAVE file into a WaveSound or a refusal. ReadWave checks the header
 * and RIFF size, SplitChunks walks the chunks keeping the first "fmt " and "data", ReadFormat
 * checks the format and fills the sound's fields, and the data is cut to whole frames.
 * ReadWaveFile reads a file just far enough for ReadWave's size limit to apply.
 */
#include "WaveFile.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace cl::media {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// The sub-format of an extensible "fmt " chunk that holds plain PCM.
constexpr std::string_view kPcmSubFormat{"\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16};
constexpr int kMostChannels = 8;
constexpr uint32_t kLeastRate = 1000;
constexpr uint32_t kMostRate = 384000;

// Little-endian value of `width` bytes starting at `at`; for example 0x10 0x27 with width 2 gives
// 0x2710 = 10000. The caller must keep at + width within bytes.
uint32_t Le(std::string_view bytes, size_t at, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

struct Chunk {
    std::string_view id;
    std::string_view body;
};

// The chunks of the RIFF body in order; false when one runs past the end.
// The pad byte after an odd-sized chunk may be missing at the very end.
bool SplitChunks(std::string_view body, std::array<Chunk, 2>& found) {
    size_t at = 0;
    // `at` never passes body.size() because of the cap below, so this subtraction cannot wrap.
    while (body.size() - at >= 8) {
        const std::string_view id = body.substr(at, 4);
        const uint32_t size = Le(body, at + 4, 4);
        at += 8;
        // Comparing with what remains, rather than adding size to at, keeps the sum from
        // overflowing.
        if (size > body.size() - at) return false;
        const Chunk chunk{id, body.substr(at, size)};
        // Only the first chunk of each kind is kept; a later duplicate is skipped.
        if (id == "fmt " && found[0].id.empty()) found[0] = chunk;
        if (id == "data" && found[1].id.empty()) found[1] = chunk;
        // A 5-byte chunk advances 6 for its pad byte; the cap stops at the end when that pad is
        // missing, which ends the loop.
        at += std::min<size_t>(size + (size & 1u), body.size() - at);
    }
    return true;
}

// The format of the samples, or a refusal.
std::string ReadFormat(std::string_view fmt, WaveSound& sound) {
    // The base format block holds tag, channels, rate, byte rate, frame size and bits at offsets
    // 0, 2, 4, 8, 12 and 14.
    if (fmt.size() < 16) return "its format chunk is too short";
    const uint16_t tag = static_cast<uint16_t>(Le(fmt, 0, 2));
    const uint32_t channels = Le(fmt, 2, 2);
    const uint32_t rate = Le(fmt, 4, 4);
    const uint32_t byteRate = Le(fmt, 8, 4);
    const uint32_t blockAlign = Le(fmt, 12, 2);
    const uint32_t bits = Le(fmt, 14, 2);
    if (tag == kFormatExtensible) {
        // Extension size at 16 must be at least 22; valid bits at 18 must equal the container's
        // bits; the sub-format sits at 24.
        if (fmt.size() < 40 || Le(fmt, 16, 2) < 22) return "its extensible format chunk is too short";
        if (fmt.substr(24, 16) != kPcmSubFormat) return "its samples are not PCM";
        if (Le(fmt, 18, 2) != bits) return "it holds samples narrower than their container";
    } else if (tag != kFormatPcm) {
        return "its samples are not PCM";
    }
    if (bits != 8 && bits != 16 && bits != 32) return "its samples are not of 8, 16 or 32 bits";
    if (channels < 1 || channels > kMostChannels) return "it has no channel or more than 8";
    if (rate < kLeastRate || rate > kMostRate) return "its sample rate is out of range";
    // Stereo 16-bit gives frames of 4 bytes; at 44100 Hz the byte rate must be 176400.
    if (blockAlign != channels * bits / 8) return "its frame size does not match its samples";
    if (byteRate != rate * blockAlign) return "its byte rate does not match its samples";
    sound.channels = static_cast<int>(channels);
    sound.sampleRate = static_cast<int>(rate);
    sound.bitsPerSample = static_cast<int>(bits);
    return "";
}

}  // namespace

WaveReading ReadWave(std::string_view bytes) {
    const auto refuse = [](std::string why) { return WaveReading{std::nullopt, "the file is refused: " + why}; };
    if (bytes.size() > static_cast<uint64_t>(kMostWaveFileBytes)) return refuse("it is too large for a voice");
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return refuse("it is not a RIFF/WAVE file");
    const uint32_t riffSize = Le(bytes, 4, 4);
    // The RIFF size counts from byte 8 and includes "WAVE", so it is at least 4.
    if (riffSize < 4 || riffSize > bytes.size() - 8) return refuse("its RIFF size does not match the file");

    std::array<Chunk, 2> chunks{};
    if (!SplitChunks(bytes.substr(12, riffSize - 4), chunks)) return refuse("a chunk runs past the end of the file");
    const auto [fmt, data] = chunks;
    if (fmt.id.empty()) return refuse("it has no format chunk");
    if (data.id.empty()) return refuse("it has no data chunk");
    // Both views point into `bytes`, so comparing their starts tells the chunks' order.
    if (data.body.data() < fmt.body.data()) return refuse("its data comes before its format");

    WaveSound sound;
    if (std::string why = ReadFormat(fmt.body, sound); !why.empty()) return refuse(why);
    // Ten bytes of stereo 16-bit give 2 frames; the 8 bytes of them are kept and the partial frame
    // dropped.
    const size_t frames = data.body.size() / static_cast<size_t>(sound.FrameBytes());
    if (frames == 0) return refuse("it holds no whole frame of samples");
    sound.samples.assign(data.body.substr(0, frames * static_cast<size_t>(sound.FrameBytes())));
    return WaveReading{std::move(sound), ""};
}

WaveReading ReadWaveFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return WaveReading{std::nullopt, "the file cannot be opened"};
    std::string bytes;
    std::array<char, 64 * 1024> block;
    // Reading stops once past the limit, so at most one more block is held, enough for ReadWave to
    // refuse it.
    while (in && bytes.size() <= static_cast<uint64_t>(kMostWaveFileBytes)) {
        in.read(block.data(), block.size());
        bytes.append(block.data(), static_cast<size_t>(in.gcount()));
    }
    return ReadWave(bytes);
}

}  // namespace cl::media
