// Temporary suite folders and the files tests put in them: folders with
// foreign names, a full disk, a huge file, the bytes an action reads.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Runtime.h"

namespace testkit {

using cl::String;

// A temporary suite folder, removed at the end of the test.
class TempSuite {
public:
    TempSuite();
    // The suite in a folder of this name inside the temporary folder.
    explicit TempSuite(const String& folderName);
    ~TempSuite();
    TempSuite(const TempSuite&) = delete;
    TempSuite& operator=(const TempSuite&) = delete;

    const String& Root() const { return root_; }  // ends with "/"
    String Path(const String& relative) const { return root_ + relative; }
    void WriteFile(const String& relative, const String& bytes) const;
    String ReadFile(const String& relative) const;  // "" when missing
    bool Exists(const String& relative) const;
    void MakeFolder(const String& relative) const;
    void MakeReadOnly(const String& relative) const;
    void Remove(const String& relative) const;

private:
    String base_;  // the temporary folder, removed whole
    String root_;
};

// Folder names a pupil's or school's folder may have: accents, Cyrillic,
// CJK and blanks (UTF-8, as the file system holds them).
extern const std::vector<String> ForeignFolderNames;

// While it lives, no file of this process can grow beyond `bytes`: writes
// past it fail as on a full disk.
class FullDisk {
public:
    explicit FullDisk(size_t bytes = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    unsigned long long previous_;
};

// A file of `bytes` bytes (`first`, then zeros) that takes no room on the disk.
void MakeHugeFile(const String& path, uintmax_t bytes, char first = 'B');
// How many bytes an action reads from files (through the run time).
uint64_t BytesReadBy(const std::function<void()>& action);

}  // namespace testkit
