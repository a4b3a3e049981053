/*
 * Builds RIFF/WAVE files in memory and checks what ReadWave makes of them. Le, Chunk, FmtBody,
 * Extensible and Riff nest into a whole file: the format fields go in a chunk, and the chunks go
 * under a RIFF header. Readable files must give the expected channels, rate, bits and exact sample
 * bytes. Broken files must give no sound and one exact refusal text. Patched and the fixed offsets
 * of Plain() spoil single fields of an otherwise good file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "WaveFile.h"

namespace {

using cl::media::ReadWave;

// Writes the low byte first and drops any higher bytes: Le(22050, 2) is 0x22 then 0x56.
std::string Le(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

// The size field counts the body without its pad, and an odd body gets a zero pad byte: "abc"
// gives 4+4+3+1 = 12 bytes.
std::string Chunk(const std::string& id, const std::string& body) {
    std::string chunk = id + Le(static_cast<uint32_t>(body.size()), 4) + body;
    if (body.size() % 2) chunk.push_back('\0');
    return chunk;
}

// The defaults are PCM (tag 1), mono, 22050 Hz, 16 bits, which is what Plain() and FmtBody({})
// use.
struct Format {
    uint32_t tag = 1, channels = 1, rate = 22050, bits = 16;
    // Gives bytes per frame: 1 * 16 / 8 = 2 for the defaults.
    uint32_t blockAlign() const { return channels * bits / 8; }
};

// Writes 16 bytes: tag at 0, channels at 2, rate at 4, byte rate at 8, block align at 12 and bits
// at 14. The defaults give a byte rate of 22050 * 2 = 44100.
std::string FmtBody(const Format& f) {
    return Le(f.tag, 2) + Le(f.channels, 2) + Le(f.rate, 4) + Le(f.rate * f.blockAlign(), 4) + Le(f.blockAlign(), 2) +
           Le(f.bits, 2);
}

// Appends an extension size of 22, the valid bits, a channel mask of 4 and the 16-byte sub-format,
// making a 40-byte body under tag 0xFFFE.
std::string Extensible(const Format& f, uint32_t validBits, const std::string& subFormat) {
    Format e = f;
    e.tag = 0xFFFE;
    return FmtBody(e) + Le(22, 2) + Le(validBits, 2) + Le(0x4, 4) + subFormat;
}

const std::string kPcmGuid{"\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16};
const std::string kFloatGuid{"\x03\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16};

// The RIFF size counts "WAVE" and the chunks but not the 8-byte "RIFF"+size header.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// Varying bytes make a sample read from a wrong offset show up in the comparison.
std::string Samples(size_t bytes) {
    std::string s;
    for (size_t i = 0; i < bytes; ++i) s.push_back(static_cast<char>(i * 37));
    return s;
}

// A plain mono 16-bit file of `frames` frames.
std::string Plain(size_t frames = 100) { return Riff(Chunk("fmt ", FmtBody({})) + Chunk("data", Samples(frames * 2))); }

// Gives the header fields expected and how many sample bytes the reader keeps.
struct Good {
    const char* name;
    std::string file;
    int channels, rate, bits;
    size_t sampleBytes;
};

TEST(WaveReader, ReadsTheSamplesOfPcmFiles) {
    const Format stereo8{1, 2, 8000, 8};
    const Format quad32{1, 4, 48000, 32};
    const Good cases[] = {
        {"mono 16-bit, as the suite's voices", Plain(), 1, 22050, 16, 200},
        {"stereo 8-bit", Riff(Chunk("fmt ", FmtBody(stereo8)) + Chunk("data", Samples(64))), 2, 8000, 8, 64},
        {"four channels of 32 bits", Riff(Chunk("fmt ", FmtBody(quad32)) + Chunk("data", Samples(160))), 4, 48000, 32,
         160},
        {"extensible PCM", Riff(Chunk("fmt ", Extensible({}, 16, kPcmGuid)) + Chunk("data", Samples(20))), 1, 22050, 16,
         20},
        {"a list chunk before the format and one after the data",
         Riff(Chunk("LIST", "INFOsoft") + Chunk("fmt ", FmtBody({})) + Chunk("data", Samples(8)) +
              Chunk("LIST", "odd")),
         1, 22050, 16, 8},
        {"an odd-sized chunk with its pad byte",
         Riff(Chunk("junk", "abc") + Chunk("fmt ", FmtBody({})) + Chunk("data", Samples(6))), 1, 22050, 16, 6},
        {"a format chunk longer than 16 bytes", Riff(Chunk("fmt ", FmtBody({}) + Le(0, 2)) + Chunk("data", Samples(4))),
         1, 22050, 16, 4},
        {"a half frame at the end is left out", Riff(Chunk("fmt ", FmtBody({})) + Chunk("data", Samples(7))), 1, 22050,
         16, 6},
        {"bytes after the RIFF body are ignored", Plain(3) + "trailing", 1, 22050, 16, 6},
        {"an odd data chunk without its pad byte at the end",
         [] {
             // Drops the data chunk's trailing pad byte, then rewrites the RIFF size as the new
             // file size minus 8 so only the pad is missing. Five 8-bit mono bytes are five whole
             // frames.
             std::string f = Riff(Chunk("fmt ", FmtBody({1, 1, 8000, 8})) + Chunk("data", Samples(5)));
             f.pop_back();
             f.replace(4, 4, Le(static_cast<uint32_t>(f.size() - 8), 4));
             return f;
         }(),
         1, 8000, 8, 5},
    };
    for (const Good& c : cases) {
        const cl::media::WaveReading reading = ReadWave(c.file);
        ASSERT_TRUE(reading.sound) << c.name << ": " << reading.refusal;
        EXPECT_EQ(reading.refusal, "") << c.name;
        EXPECT_EQ(reading.sound->channels, c.channels) << c.name;
        EXPECT_EQ(reading.sound->sampleRate, c.rate) << c.name;
        EXPECT_EQ(reading.sound->bitsPerSample, c.bits) << c.name;
        ASSERT_EQ(reading.sound->samples.size(), c.sampleBytes) << c.name;
        // The expected samples follow the first "data" id and its 4-byte size, so the cases must
        // not spell "data" earlier in the file. With a 2-byte frame, 7 bytes keep 6.
        const std::string data = c.file.substr(c.file.find("data") + 8, c.sampleBytes);
        EXPECT_EQ(reading.sound->samples, data) << c.name;
    }
}

// 11025 frames at 22050 Hz last 11025 * 1000 / 22050 = 500 ms.
TEST(WaveReader, KnowsHowLongASoundLasts) {
    const cl::media::WaveReading reading = ReadWave(Plain(22050 / 2));
    ASSERT_TRUE(reading.sound);
    EXPECT_EQ(reading.sound->Frames(), 22050 / 2);
    EXPECT_EQ(reading.sound->Milliseconds(), 500);
}

struct Broken {
    const char* name;
    std::string file;
    const char* why;
};

// Puts the given format body into an otherwise well-formed file with 8 sample bytes.
std::string WithFormat(const std::string& fmtBody) { return Riff(Chunk("fmt ", fmtBody) + Chunk("data", Samples(8))); }

// Overwrites bytes in place, keeping the file's length.
std::string Patched(std::string file, size_t at, const std::string& bytes) {
    return file.replace(at, bytes.size(), bytes);
}

TEST(WaveReader, RefusesWhatItCannotRead) {
    const std::string fmt = FmtBody({});
    // 12 is the RIFF header and 8 is the chunk id and size. fmtAt+16+4 is therefore the data
    // chunk's size field, offset 16 is the format chunk's size field, and offset 4 is the RIFF
    // size. A RIFF size of 3 is smaller than "WAVE" itself. Cutting the 40-byte extensible body at
    // 30 ends inside its extension.
    const size_t fmtAt = 12 + 8;  // the format chunk's body in Plain()
    const Broken cases[] = {
        {"nothing", "", "it is not a RIFF/WAVE file"},
        {"text", "this is not a wave file", "it is not a RIFF/WAVE file"},
        {"a RIFF of another form", Patched(Plain(), 8, "AVI "), "it is not a RIFF/WAVE file"},
        {"a header alone", Plain().substr(0, 11), "it is not a RIFF/WAVE file"},
        {"a RIFF size past the file", Patched(Plain(), 4, Le(0xFFFFFFF0u, 4)), "its RIFF size does not match the file"},
        {"a RIFF size below its form", Patched(Plain(), 4, Le(3, 4)), "its RIFF size does not match the file"},
        {"a truncated file", Plain().substr(0, Plain().size() - 10), "its RIFF size does not match the file"},
        {"a data size past the file", Patched(Plain(), fmtAt + 16 + 4, Le(0x7FFFFFFF, 4)),
         "a chunk runs past the end of the file"},
        {"a format size past the file", Patched(Plain(), 16, Le(0xFFFFFFFFu, 4)),
         "a chunk runs past the end of the file"},
        {"no format chunk", Riff(Chunk("data", Samples(8))), "it has no format chunk"},
        {"no data chunk", Riff(Chunk("fmt ", fmt)), "it has no data chunk"},
        {"data before the format", Riff(Chunk("data", Samples(8)) + Chunk("fmt ", fmt)),
         "its data comes before its format"},
        {"a short format chunk", WithFormat(fmt.substr(0, 14)), "its format chunk is too short"},
        {"compressed samples", WithFormat(Patched(fmt, 0, Le(2, 2))), "its samples are not PCM"},
        {"float samples", WithFormat(Patched(fmt, 0, Le(3, 2))), "its samples are not PCM"},
        {"extensible float", WithFormat(Extensible({}, 16, kFloatGuid)), "its samples are not PCM"},
        {"a short extensible chunk", WithFormat(Extensible({}, 16, kPcmGuid).substr(0, 30)),
         "its extensible format chunk is too short"},
        {"extensible with fewer valid bits", WithFormat(Extensible({}, 12, kPcmGuid)),
         "it holds samples narrower than their container"},
        {"24-bit samples", WithFormat(FmtBody({1, 1, 22050, 24})), "its samples are not of 8, 16 or 32 bits"},
        {"0-bit samples", WithFormat(FmtBody({1, 1, 22050, 0})), "its samples are not of 8, 16 or 32 bits"},
        {"no channel", WithFormat(FmtBody({1, 0, 22050, 16})), "it has no channel or more than 8"},
        {"65535 channels", WithFormat(FmtBody({1, 65535, 22050, 16})), "it has no channel or more than 8"},
        {"a rate of 0", WithFormat(FmtBody({1, 1, 0, 16})), "its sample rate is out of range"},
        {"a rate of 4 GHz", WithFormat(FmtBody({1, 1, 4000000000u, 16})), "its sample rate is out of range"},
        {"a wrong frame size", WithFormat(Patched(fmt, 12, Le(4, 2))), "its frame size does not match its samples"},
        {"a wrong byte rate", WithFormat(Patched(fmt, 8, Le(1, 4))), "its byte rate does not match its samples"},
        {"an empty data chunk", Riff(Chunk("fmt ", fmt) + Chunk("data", "")), "it holds no whole frame of samples"},
        {"less than a frame", Riff(Chunk("fmt ", FmtBody({1, 2, 8000, 32})) + Chunk("data", Samples(7))),
         "it holds no whole frame of samples"},
    };
    // The refusal must match exactly: the common prefix followed by the one reason.
    for (const Broken& c : cases) {
        const cl::media::WaveReading reading = ReadWave(c.file);
        EXPECT_FALSE(reading.sound) << c.name;
        EXPECT_EQ(reading.refusal, std::string("the file is refused: ") + c.why) << c.name;
    }
}

TEST(WaveReader, RefusesAFileTooLargeForAVoiceAndOneThatIsMissing) {
    // One byte past kMostWaveFileBytes is refused for its size alone, though its bytes are not a
    // wave file at all.
    const std::string huge(static_cast<size_t>(cl::media::kMostWaveFileBytes) + 1, 'x');
    EXPECT_EQ(ReadWave(huge).refusal, "the file is refused: it is too large for a voice");
    EXPECT_EQ(cl::media::ReadWaveFile("/nonexistent/folder/Missing.wav").refusal, "the file cannot be opened");
}

}  // namespace
