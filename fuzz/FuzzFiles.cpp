/*
 * Gives each fuzz process one temporary work folder, made on the first call through a
 * function-local static and removed with everything in it when the process ends. StoreFile writes
 * the input bytes there as a named file for the readers to open, and Check stops the run if the
 * file cannot be opened or written whole.
 */
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "FuzzCheck.h"

namespace fuzz {

namespace {

// Made on first use, removed with everything in it when the process ends.
class Folder {
public:
    Folder() {
        // mkdtemp fills in the XXXXXX in place, so the buffer then holds the folder's path.
        std::string pattern = (std::filesystem::temp_directory_path() / "suite-fuzz-XXXXXX").string();
        Check(mkdtemp(pattern.data()) != nullptr, "a work folder can be made");
        // The trailing slash lets callers append a file name directly.
        path_ = pattern + "/";
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

const std::string& WorkFolder() {
    static const Folder folder;
    return folder.Path();
}

std::string StoreFile(const std::string& name, const std::string& bytes) {
    const std::string path = WorkFolder() + name;
    // Mode "wb" truncates whatever an earlier input left under the same name.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Check(file != nullptr, "the input can be stored");
    Check(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(), "the input is stored whole");
    std::fclose(file);
    return path;
}

}  // namespace fuzz
