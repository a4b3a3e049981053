// The layer's command lines: the Windows-style split of an argument text, the
// words quoted and split again, and ParamStr over what the split gave.
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "Process.h"
#include "Runtime.h"

namespace {

// A word quoted so that the split gives it back whole: in quotes, each
// quote doubled.
std::string Quoted(const std::string& word) {
    std::string quoted = "\"";
    for (char c : word) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Bytes(data, size);
    const std::vector<std::string> words = cl::SplitCommandLine(text);
    size_t letters = 0;
    for (const std::string& word : words) letters += word.size();
    fuzz::Check(letters <= text.size(), "the split adds no character");
    if (text.find('"') == std::string::npos)
        for (const std::string& word : words)
            fuzz::Check(!word.empty() && word.find_first_of(" \t") == std::string::npos,
                        "without quotes a word is a run of characters between blanks");

    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + Quoted(word);
    fuzz::Check(cl::SplitCommandLine(joined) == words, "quoted words split into the same words");

    cl::SetCommandLine("/suite/Wimbrel/Wimbrel.exe", words);
    fuzz::Check(cl::ParamCount() == static_cast<int>(words.size()), "ParamCount counts the words");
    for (size_t i = 0; i < words.size(); ++i)
        fuzz::Check(cl::ParamStr(static_cast<int>(i + 1)) == words[i], "ParamStr gives each word whole");
    fuzz::Check(cl::ParamStr(cl::ParamCount() + 1).empty(), "past the count ParamStr is empty");
    fuzz::Check(cl::ParamStr(0) == "/suite/Wimbrel/Wimbrel.exe", "ParamStr(0) is the program");
    return 0;
}
