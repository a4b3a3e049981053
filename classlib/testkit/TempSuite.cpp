/*
 * Makes a unique folder under the system's temporary folder with mkdtemp. An optional named
 * subfolder becomes the root, and every file helper resolves its relative path against that root.
 * The destructor removes the whole base folder. FullDisk lowers the process's soft file-size limit
 * for its lifetime and then puts the earlier limit back.
 */
#include "TempSuite.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testkit {

namespace fs = std::filesystem;

TempSuite::TempSuite() : TempSuite(String()) {}

TempSuite::TempSuite(const String& folderName) {
    // mkdtemp replaces the six X's in place, so it needs a writable, NUL-terminated copy of the
    // pattern.
    String pattern = (fs::temp_directory_path() / "suite-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder");
    base_ = buffer.data();
    root_ = base_ + "/";
    // Without a name, the root is the base folder itself, with its trailing slash.
    if (folderName.empty()) return;
    root_ += folderName + "/";
    fs::create_directories(root_);
}

TempSuite::~TempSuite() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(base_, ignored);
}

void TempSuite::WriteFile(const String& relative, const String& bytes) const {
    const fs::path path(cl::NativePath(Path(relative)));
    // Missing parent folders are made first, so "a/b/c.txt" can be written in a new suite.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

String TempSuite::ReadFile(const String& relative) const {
    String content;
    cl::ReadWholeFile(Path(relative), content);
    return content;
}

bool TempSuite::Exists(const String& relative) const { return fs::exists(cl::NativePath(Path(relative))); }

void TempSuite::MakeFolder(const String& relative) const { fs::create_directories(cl::NativePath(Path(relative))); }

// The mode is set to read-only for everyone, replacing the file's earlier mode.
void TempSuite::MakeReadOnly(const String& relative) const { chmod(cl::NativePath(Path(relative)).c_str(), 0444); }

void TempSuite::Remove(const String& relative) const {
    std::error_code ignored;
    fs::remove_all(cl::NativePath(Path(relative)), ignored);
}

const std::vector<String> ForeignFolderNames = {
    "Sch\xC3\xBCler suite",                                           // Schüler suite
    "\xD0\xA3\xD1\x87\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xBA",               // Ученик
    "\xE5\xAD\xA6\xE7\x94\x9F \xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF",  // 学生 データ
};

// Past the limit a write raises SIGXFSZ, which would end the process: it is
// ignored, so that the write fails with an error instead.
FullDisk::FullDisk(size_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previous_ = limit.rlim_cur;
    // Only the soft limit changes. With the default of 0 bytes, every write that grows a file
    // fails.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previous_;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void MakeHugeFile(const String& path, uintmax_t bytes, char first) {
    // One byte is written; resize_file then extends the file with zeros up to `bytes`.
    std::ofstream(cl::NativePath(path), std::ios::binary).put(first);
    fs::resize_file(cl::NativePath(path), bytes);
}

uint64_t BytesReadBy(const std::function<void()>& action) {
    const uint64_t before = cl::FileBytesRead();
    action();
    // The run time's read counter is taken before and after, so only the action's reads count.
    return cl::FileBytesRead() - before;
}

}  // namespace testkit
