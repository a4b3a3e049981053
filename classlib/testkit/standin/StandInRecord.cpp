/*
 * Turns plans and start records into "key=value" text and back, and reads and writes the files
 * that hold them. Escaped and Unescaped keep each value on one line with no "=" inside it. Entries
 * splits the text into lines, each line into key and value, and a named key at its first blank.
 * DecodePlan and DecodeStarts then act on each key and skip any key they do not know.
 */
#include "StandInRecord.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace standin {

namespace {

// ---- one value a line -------------------------------------------------------

bool NeedsEscape(unsigned char byte) { return byte < 32 || byte == 127 || byte == '%' || byte == '='; }

// Each escaped byte becomes "%" and two uppercase hex digits, so a line feed is written "%0A" and
// "=" is written "%3D". These are the only hex digits HexDigit accepts.
String Escaped(const String& bytes) {
    String text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (!NeedsEscape(byte)) {
            text += c;
            continue;
        }
        char code[4];
        // Four bytes hold "%", two digits and the terminating zero, which is enough for any byte
        // from 0 to 255.
        std::snprintf(code, sizeof code, "%%%02X", byte);
        text += code;
    }
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A "%" not followed by two digits stays as it is: only the writer above
// makes these files.
String Unescaped(const String& text) {
    String bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        // A high digit is looked for only when two characters follow the "%"; otherwise high stays
        // -1 and the "%" is copied as it is.
        const int high = i + 2 < text.size() && text[i] == '%' ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low < 0) {
            bytes += text[i];
            continue;
        }
        // Two digits make one byte: "%3D" gives 3*16+13 = 61, which is "=". The loop then skips
        // both digits.
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

String Line(const String& key, const String& value) { return key + "=" + Escaped(value) + "\n"; }
// A key that names a file: "<key> <name>".
String NamedLine(const String& key, const String& name, const String& value) {
    // The name is escaped, so an "=" in it cannot be taken for the separator. Entries splits at
    // the first blank, the one after the key, so any later blanks in the name stay part of it.
    return Line(key + " " + Escaped(name), value);
}

struct Entry {
    String key;
    String name;  // of a named key, unescaped
    String value;
};

// A line with no "=" (such as "start" or "end") becomes a whole key with an empty value. A last
// line without "\n" still counts, and empty text gives no entries.
std::vector<Entry> Entries(const String& text) {
    std::vector<Entry> entries;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == String::npos) end = text.size();
        const String line = text.substr(begin, end - begin);
        begin = end + 1;
        const size_t equals = line.find('=');
        // The value is split off at the first "=", and only then unescaped. An escaped value holds
        // no "=", so the first one is always the separator.
        Entry entry{line.substr(0, equals), "", equals == String::npos ? "" : Unescaped(line.substr(equals + 1))};
        const size_t blank = entry.key.find(' ');
        if (blank != String::npos) {
            entry.name = Unescaped(entry.key.substr(blank + 1));
            entry.key.resize(blank);
        }
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

// ---- the plan ---------------------------------------------------------------

String EncodePlan(const Plan& plan) {
    String text;
    if (plan.programOfTheLayer) text += Line("program-of-the-layer", "yes");
    // A wait of zero is left out. Decoding then keeps the default of 0, so encoding and decoding
    // give back an equal Plan.
    if (plan.waitMilliseconds > 0) text += Line("wait-milliseconds", std::to_string(plan.waitMilliseconds));
    for (const String& name : plan.filesToRead) text += Line("read", name);
    for (const auto& [name, bytes] : plan.filesToWrite) text += NamedLine("write", name, bytes);
    if (!plan.windowTitle.empty()) text += Line("window-title", plan.windowTitle);
    return text;
}

Plan DecodePlan(const String& text) {
    Plan plan;
    for (const Entry& entry : Entries(text)) {
        if (entry.key == "program-of-the-layer")
            plan.programOfTheLayer = entry.value == "yes";
        else if (entry.key == "wait-milliseconds")
            plan.waitMilliseconds = std::atoi(entry.value.c_str());
        else if (entry.key == "read")
            plan.filesToRead.push_back(entry.value);
        else if (entry.key == "write")
            plan.filesToWrite.emplace_back(entry.name, entry.value);
        else if (entry.key == "window-title")
            plan.windowTitle = entry.value;
    }
    return plan;
}

// ---- the record ---------------------------------------------------------------

String EncodeStart(const Start& start) {
    String text = "start\n" + Line("program", start.program);
    for (const String& arg : start.args) text += Line("arg", arg);
    text += Line("folder", start.folder);
    for (const auto& [name, bytes] : start.filesFound) text += NamedLine("found", name, bytes);
    for (const String& param : start.params) text += Line("param", param);
    // The toolkit names are written only with params, that is, only for a start as a program of
    // the layer.
    if (!start.params.empty()) {
        text += Line("toolkit-name", start.toolkitName);
        text += Line("toolkit-display-name", start.toolkitDisplayName);
    }
    return text + "end\n";
}

std::vector<Start> DecodeStarts(const String& text) {
    std::vector<Start> starts;
    Start start;
    bool open = false;
    for (const Entry& entry : Entries(text)) {
        if (entry.key == "start") {
            // A second "start" before an "end" clears the earlier entry, which was cut short.
            start = {};
            open = true;
        } else if (entry.key == "end") {
            // An "end" with no open "start" adds nothing.
            if (open) starts.push_back(start);
            open = false;
        } else if (entry.key == "program") {
            start.program = entry.value;
        } else if (entry.key == "arg") {
            start.args.push_back(entry.value);
        } else if (entry.key == "folder") {
            start.folder = entry.value;
        } else if (entry.key == "found") {
            start.filesFound[entry.name] = entry.value;
        } else if (entry.key == "param") {
            start.params.push_back(entry.value);
        } else if (entry.key == "toolkit-name") {
            start.toolkitName = entry.value;
        } else if (entry.key == "toolkit-display-name") {
            start.toolkitDisplayName = entry.value;
        }
    }
    return starts;
}

// ---- the files ------------------------------------------------------------------

bool WritePlan(const String& folder, const Plan& plan) {
    return cl::ReplaceFile(folder + PlanFileName, EncodePlan(plan));
}

Plan ReadPlan(const String& folder) {
    String text;
    return cl::ReadWholeFile(folder + PlanFileName, text) ? DecodePlan(text) : Plan{};
}

std::vector<Start> ReadStarts(const String& recordFile) {
    String text;
    return cl::ReadWholeFile(recordFile, text) ? DecodeStarts(text) : std::vector<Start>{};
}

}  // namespace standin
