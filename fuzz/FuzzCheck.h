// What every fuzz target shares: a broken property stops the run at once,
// saying which, so that libFuzzer keeps the input that broke it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

inline void Check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::abort();
}

inline std::string Bytes(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of this process's own, made once, for the readers that read files.
const std::string& WorkFolder();

// Writes the bytes as the file `name` of the work folder; its path.
std::string StoreFile(const std::string& name, const std::string& bytes);

}  // namespace fuzz
