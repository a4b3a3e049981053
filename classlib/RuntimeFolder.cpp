#include "RuntimeFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace cl::detail {

namespace {

constexpr mode_t kOwnerOnly = 0700;

std::string UserName() {
    if (const passwd* user = getpwuid(geteuid())) return user->pw_name;
    return std::to_string(geteuid());
}

std::string FallbackFolder() {
    const char* temp = std::getenv("TMPDIR");
    std::string folder = temp && *temp ? temp : "/tmp";
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + "/runtime-" + UserName();
}

// The folder is there, a folder (not a link to one) and the user's; only the
// user may enter it.
bool OwnFolderForTheUserAlone(const std::string& folder) {
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) return false;
    return (status.st_mode & 07777) == kOwnerOnly || chmod(folder.c_str(), kOwnerOnly) == 0;
}

}  // namespace

void ProvideRuntimeFolder() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given && *given) return;
    const std::string folder = FallbackFolder();
    mkdir(folder.c_str(), kOwnerOnly);  // may be there already
    if (OwnFolderForTheUserAlone(folder)) setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace cl::detail
