#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzCheck.h"

namespace fuzz {

namespace {

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(WorkFolder(), ignored);
}

}  // namespace

const std::string& WorkFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "suite-fuzz-XXXXXX").string();
        Check(mkdtemp(pattern.data()) != nullptr, "a work folder can be made");
        std::atexit(RemoveFolder);
        return pattern + "/";
    }();
    return folder;
}

std::string StoreFile(const std::string& name, const std::string& bytes) {
    const std::string path = WorkFolder() + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Check(file != nullptr, "the input can be stored");
    Check(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(), "the input is stored whole");
    std::fclose(file);
    return path;
}

}  // namespace fuzz
