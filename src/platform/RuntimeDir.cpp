/*
 * Keeps an existing XDG_RUNTIME_DIR; otherwise it creates a per-user folder under the temporary
 * root, checks it, and falls back to a fresh mkdtemp folder when the check fails. The folder it
 * settles on is written back to the environment.
 */
#include "RuntimeDir.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A folder (not a link) owned by this user that no one else may enter.
bool isPrivateFolder(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a link under that name fails the S_ISDIR test.
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

std::string tempRoot() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp == '/' ? std::string(tmp) : std::string("/tmp");
}

} // namespace

std::string ProvidePrivateRuntimeDir() {
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set)
        return set;
    std::string folder = tempRoot() + "/kalidora-runtime-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    if (!isPrivateFolder(folder)) {
        std::string pattern = tempRoot() + "/kalidora-runtime-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return {};
        folder = pattern;
    }
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    return folder;
}

} // namespace platform
