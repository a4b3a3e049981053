/*
 * Reads the run time's journal and filters it by kind. Message boxes are "MessageBox" entries;
 * played voices are "Media" entries whose text is "Play" and whose caption holds the file's path.
 * Line helpers split a text at CR LF or read a memo's lines.
 */
#include "JournalReading.h"

#include <gtest/gtest.h>

namespace testkit {

const std::vector<cl::journal::Entry>& Journal() { return cl::journal::Entries(); }

// Copies the matching entries in recording order; a kind never recorded gives an empty vector.
std::vector<cl::journal::Entry> JournalOf(const String& kind) {
    std::vector<cl::journal::Entry> out;
    for (const auto& e : Journal())
        if (e.kind == kind) out.push_back(e);
    return out;
}

void ExpectEntry(const cl::journal::Entry& actual, const cl::journal::Entry& expected) {
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.caption, expected.caption);
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_EQ(actual.detail, expected.detail);
}

void ClearJournal() { cl::journal::Clear(); }

std::vector<cl::journal::Entry> Boxes() { return JournalOf("MessageBox"); }

std::vector<String> BoxTexts() {
    std::vector<String> texts;
    for (const auto& box : Boxes()) texts.push_back(box.text);
    return texts;
}

String LastBoxText() {
    const std::vector<cl::journal::Entry> boxes = Boxes();
    return boxes.empty() ? "" : boxes.back().text;
}

void InstallVoices(const TempSuite& suite, const String& programFolder, std::span<const char* const> voices) {
    // The voices go into the program folder's "Sounds" subfolder, and each file's content is just
    // the four bytes "RIFF".
    const String sounds = programFolder + "/Sounds/";
    suite.MakeFolder(programFolder + "/Sounds");
    for (const char* voice : voices) suite.WriteFile(sounds + voice, "RIFF");
}

std::vector<String> VoicesPlayed() {
    std::vector<String> voices;
    for (const auto& entry : JournalOf("Media"))
        if (entry.text == "Play") voices.push_back(cl::ExtractFileName(entry.caption));
    return voices;
}

String LastVoice() {
    const std::vector<String> voices = VoicesPlayed();
    return voices.empty() ? "" : voices.back();
}

std::vector<String> CrLfLines(const String& text) {
    std::vector<String> lines;
    size_t start = 0;
    // Cuts at each CR LF: "a\r\nb\r\n" gives {"a","b"} and leaves start at 6, the size. "a\r\nb"
    // leaves start at 3, fails the expectation, and still returns {"a"}.
    for (size_t end; (end = text.find("\r\n", start)) != String::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "a line without CR LF at the end";
    return lines;
}

std::vector<String> MemoLines(cl::TMemo& memo) {
    std::vector<String> lines;
    for (int i = 0; i < memo.Lines().Count(); ++i) lines.push_back(memo.Lines()[i]);
    return lines;
}

}  // namespace testkit
