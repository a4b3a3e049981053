// The answer file "Return.ret" as the games read it (solved when the first
// byte is 1, erased afterwards) and as the fractions trainer reads the LCM
// trainer's long answer (the flag, then up to nine digits).
#include <cstdint>

#include "FuzzCheck.h"
#include "SuiteProtocol.h"

namespace {

// The long answer by its description: a missing or empty file gives 0 and
// 0, a byte after the flag that is no digit or more than nine digits give
// the number 0.
common::LcmAnswer Expected(const std::string& bytes) {
    common::LcmAnswer answer;
    if (bytes.empty()) return answer;
    answer.Flag = static_cast<uint8_t>(bytes[0]);
    const std::string digits = bytes.substr(1);
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return answer;
    for (char c : digits) answer.Number = answer.Number * 10 + (c - '0');
    return answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    const std::string answer = fuzz::StoreFile(common::AnswerFileName, bytes);
    const std::string trainer = fuzz::WorkFolder() + "Dovrane.exe";

    const common::LcmAnswer read = common::ReadLcmAnswer(trainer);
    const common::LcmAnswer expected = Expected(bytes);
    fuzz::Check(read.Flag == expected.Flag, "the flag is the first byte");
    fuzz::Check(read.Number == expected.Number, "the number is the digits after the flag");
    fuzz::Check(cl::FileExists(answer), "the long answer stays in place");

    const bool solved = common::ReadTrainerAnswer(trainer);
    fuzz::Check(solved == (!bytes.empty() && bytes[0] == 1), "solved exactly when the first byte is 1");
    fuzz::Check(!cl::FileExists(answer), "the answer never outlives its question");
    fuzz::Check(!common::ReadTrainerAnswer(trainer), "a missing answer is not solved");
    return 0;
}
