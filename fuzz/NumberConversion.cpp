// The typed-number rule of the run time (ConvertNumber and StrToInt), against
// a second reading of the same rule through the standard library.
#include <charconv>
#include <cstdint>
#include <optional>

#include "FuzzCheck.h"
#include "Runtime.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks, then "+"/"-" and decimal digits, "$" and hexadecimal
// digits, or decimal digits alone: the whole text, without overflow.
std::optional<int32_t> SecondReading(const std::string& text) {
    // Only spaces count as leading blanks. Empty text, or text made only of spaces, is refused.
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return std::nullopt;
    const char* end = text.data() + text.size();
    if (text[i] == '$') {
        uint32_t value = 0;
        // A "$" with nothing after it, or followed by a sign, is refused.
        if (i + 1 >= text.size() || text[i + 1] == '+' || text[i + 1] == '-') return std::nullopt;
        const auto [stop, error] = std::from_chars(text.data() + i + 1, end, value, 16);
        if (error != std::errc() || stop != end) return std::nullopt;
        // Hexadecimal values above the int32 range keep their bits, so "$FFFFFFFF" reads as -1.
        return static_cast<int32_t>(value);
    }
    const bool sign = text[i] == '+' || text[i] == '-';
    // A sign must be followed directly by a digit.
    if (sign && (i + 1 >= text.size() || !IsDigit(text[i + 1]))) return std::nullopt;
    if (!sign && !IsDigit(text[i])) return std::nullopt;
    int32_t value = 0;
    // from_chars takes a leading '-' but not '+', so a plus sign is stepped over.
    const size_t from = text[i] == '+' ? i + 1 : i;
    const auto [stop, error] = std::from_chars(text.data() + from, end, value, 10);
    // An error means overflow, and stopping before the end means a trailing character, as in
    // "12a". Either way the text is refused.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Bytes(data, size);
    const cl::NumberConversion conversion = cl::ConvertNumber(text);
    const std::optional<int32_t> expected = SecondReading(text);
    fuzz::Check(conversion.Ok == expected.has_value(), "the rule accepts exactly the texts it describes");
    if (expected) fuzz::Check(conversion.Value == *expected, "an accepted text gives its number");
    bool raised = false;
    try {
        // An accepted text must give the same number through StrToInt. A refused text must raise,
        // and the error must quote the text.
        fuzz::Check(cl::StrToInt(text) == conversion.Value, "StrToInt gives the conversion's number");
    } catch (const cl::EConvertError& e) {
        raised = true;
        fuzz::Check(e.Message() == "'" + text + "' is not a valid integer value", "the error names the text");
    }
    fuzz::Check(raised == !conversion.Ok, "StrToInt raises exactly when the conversion fails");
    // Writing an accepted number back out and reading it again must give the same number.
    if (conversion.Ok)
        fuzz::Check(cl::StrToInt(cl::IntToStr(conversion.Value)) == conversion.Value, "a number reads back");
    return 0;
}
