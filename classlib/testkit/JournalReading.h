// What the journal recorded: boxes and voices, and the texts the programs
// write.
#pragma once

#include <span>
#include <vector>

#include "Journal.h"
#include "Runtime.h"
#include "StdCtrls.h"
#include "TempSuite.h"

namespace testkit {

using cl::String;

const std::vector<cl::journal::Entry>& Journal();
std::vector<cl::journal::Entry> JournalOf(const String& kind);
// Expects each field of the entry to be the expected one.
void ExpectEntry(const cl::journal::Entry& actual, const cl::journal::Entry& expected);
void ClearJournal();

// The message boxes shown so far, their texts, and the last one's text ("" when none was shown).
std::vector<cl::journal::Entry> Boxes();
std::vector<String> BoxTexts();
String LastBoxText();

// Puts each of these voice files into the program's "Sounds" folder, so that
// the voices it plays show in the journal (a program started with "SOUND").
void InstallVoices(const TempSuite& suite, const String& programFolder, std::span<const char* const> voices);
// The voice files played so far, by name, and the last one ("" when none was).
std::vector<String> VoicesPlayed();
String LastVoice();

// The lines of a text in which every line ends with CR LF; a last line
// without it fails the test.
std::vector<String> CrLfLines(const String& text);
// The lines of a memo as it shows them.
std::vector<String> MemoLines(cl::TMemo& memo);

}  // namespace testkit
