// The stand-in program's plan and record: what a test tells the stand-in to
// do (a plan file beside it) and what it found when it was started (a record
// file beside it, one entry a start). The stand-in writes both formats with
// these functions and every test reads them with them, so the format is
// only here. No Qt: the real-window tests read the record too.
//
// Both files are text, one "key=value" line each; a value's bytes below 32,
// 127, "%" and "=" are written "%HH", so that any byte (a newline in an
// argument, a zero byte in an answer) passes and a line is always one entry.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "Runtime.h"

namespace standin {

using cl::String;

// The plan file beside the stand-in, its record file, and the environment
// variable that sends the record to another file (a start that sees the
// caller's environment writes there instead).
inline constexpr const char* PlanFileName = "StandIn.plan";
inline constexpr const char* RecordFileName = "StandIn.record";
inline constexpr const char* RecordFileVariable = "TESTKIT_STAND_IN_RECORD";

// What the stand-in does when started. Without a plan it records its start
// and ends.
struct Plan {
    // Starts through the layer's program host, as a program of the suite
    // does, and records what the layer and the toolkit made of its start.
    bool programOfTheLayer = false;
    // Waits this long before it records anything, so that a caller that
    // finds the record when its wait returns has really waited.
    int waitMilliseconds = 0;
    // Files, relative to its own folder, whose bytes it records when found.
    std::vector<String> filesToRead;
    // Files, relative to its own folder, it writes after its record, as a
    // trainer writes its answer: name and bytes.
    std::vector<std::pair<String, String>> filesToWrite;
    // As a program of the layer: a window of this title stands while it
    // waits, as a trainer's window does while the pupil works.
    String windowTitle;

    bool operator==(const Plan&) const = default;
};

// One start, as the stand-in recorded it.
struct Start {
    String program;                       // argv[0] as the system handed it over
    std::vector<String> args;             // argv[1] onwards, byte for byte
    String folder;                        // its working folder (as the system names it)
    std::map<String, String> filesFound;  // of the plan's files to read, those found, with their bytes
    // Only as a program of the layer:
    std::vector<String> params;  // ParamStr(0) to ParamStr(ParamCount())
    String toolkitName;          // the toolkit's application name, once started
    String toolkitDisplayName;   // and its display name

    bool operator==(const Start&) const = default;
};

String EncodePlan(const Plan& plan);
Plan DecodePlan(const String& text);
String EncodeStart(const Start& start);
// Every complete entry, oldest first; one cut short (a stand-in that was
// ended while writing) is left out.
std::vector<Start> DecodeStarts(const String& text);

// The plan beside a stand-in in this folder (which ends with "/"): written
// for it, or read by it ("no plan" when there is none).
bool WritePlan(const String& folder, const Plan& plan);
Plan ReadPlan(const String& folder);
// The starts recorded in a record file ("" when it is missing).
std::vector<Start> ReadStarts(const String& recordFile);

}  // namespace standin
