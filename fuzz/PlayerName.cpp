// The player-name file "Gamer.nam": read to its first 255 bytes, written
// back unchanged, and every byte of the name through the code page to
// Unicode and back, as the name edit shows and returns it.
#include <cstdint>

#include "CodePage.h"
#include "FuzzCheck.h"
#include "SuiteProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    fuzz::StoreFile(common::PlayerNameFileName, bytes);
    const std::string suite = fuzz::WorkFolder();

    const std::string name = common::ReadPlayerName(suite);
    fuzz::Check(name == bytes.substr(0, common::MaxPlayerName), "the name is the file's first 255 bytes");
    for (unsigned char c : name) {
        uint8_t back = 0;
        fuzz::Check(cl::ByteOfUnicode(cl::UnicodeOfByte(c), back) && back == c, "every byte survives Unicode");
    }

    common::WritePlayerName(suite, name);
    std::string stored;
    fuzz::Check(cl::ReadWholeFile(common::PlayerNameFileIn(suite), stored), "the name is stored");
    fuzz::Check(stored == name, "the stored name is the name read");
    fuzz::Check(common::ReadPlayerName(suite) == name, "the stored name reads back");
    return 0;
}
