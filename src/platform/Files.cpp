#include "Files.h"

#include "Cp1252.h"
#include "Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string withTrailingSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/')
        dir.push_back('/');
    return dir;
}

std::string executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return withTrailingSlash(fs::current_path().string());
    return withTrailingSlash(exe.parent_path().string());
}

// Writes all of `bytes` to `fd`; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::string systemErrorText(int e) {
    switch (e) {
    case ENOENT:
        return "Datei oder Ordner nicht vorhanden";
    case EACCES:
    case EPERM:
        return "Zugriff verweigert";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt";
    case ENOSPC:
        return "Der Datenträger ist voll";
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft";
    case EISDIR:
        return "Der Name bezeichnet einen Ordner";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang";
    case EIO:
        return "Ein-/Ausgabefehler";
    default:
        return "Systemfehler " + std::to_string(e);
    }
}

bool matchesWildcard(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' ||
             platform::cp1252::asciiLower(pattern[p]) == platform::cp1252::asciiLower(name[n]))) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// The folder that holds dat/ for a program in `exeDir`: the program's own folder in the
// portable layout (the build tree, an unpacked archive), "<prefix>/share/kalidora/" when the
// program is installed as "<prefix>/bin/kalidora".
std::string dataDirOf(const std::string& exeDir) {
    std::error_code ec;
    if (fs::is_directory(exeDir + "dat", ec))
        return exeDir;
    const fs::path installed = fs::path(exeDir) / ".." / "share" / "kalidora";
    if (fs::is_directory(installed / "dat", ec)) {
        const fs::path canonical = fs::weakly_canonical(installed, ec);
        return withTrailingSlash((ec ? installed : canonical).string());
    }
    return exeDir;
}

// The user's configuration folder for this program: $XDG_CONFIG_HOME/kalidora/, or
// ~/.config/kalidora/ when that variable is unset or not an absolute path.
std::string userSettingsDir() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/')
        return withTrailingSlash(config) + "kalidora/";
    const char* home = std::getenv("HOME");
    return withTrailingSlash(home && *home ? home : "/tmp") + ".config/kalidora/";
}

// Settings stay beside the program where the program's folder is its own (portable and
// writable); an installed program keeps them in the user's configuration folder.
std::string settingsDirFor(const std::string& programDir, const std::string& exeDir) {
    if (programDir == exeDir && ::access(programDir.c_str(), W_OK) == 0)
        return programDir;
    const std::string dir = userSettingsDir();
    std::error_code ec;
    fs::create_directories(dir, ec); // a failure shows when the settings are written
    return dir;
}

LocalFiles::LocalFiles(std::string programDir) {
    if (programDir.empty()) {
        const std::string exeDir = executableDir();
        programDir_ = dataDirOf(exeDir);
        settingsDir_ = settingsDirFor(programDir_, exeDir);
    } else {
        programDir_ = withTrailingSlash(std::move(programDir));
        settingsDir_ = settingsDirFor(programDir_, programDir_);
    }
}

bool LocalFiles::exists(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

std::optional<std::string> LocalFiles::find(const std::string& path) const {
    if (exists(path))
        return path;
    if (path.empty())
        return std::nullopt;
    // Walk the path from its root; a component that does not exist as written is looked
    // up among its siblings without regard to case.
    fs::path wanted(path);
    fs::path found = wanted.is_absolute() ? wanted.root_path() : fs::path(".");
    bool relative = !wanted.is_absolute();
    for (const fs::path& part : wanted.relative_path()) {
        std::error_code ec;
        fs::path exact = found / part;
        if (fs::exists(exact, ec)) {
            found = exact;
            continue;
        }
        std::string name = part.string();
        std::optional<fs::path> match;
        for (fs::directory_iterator it(found, ec), end; !ec && it != end; it.increment(ec)) {
            if (platform::cp1252::equalsIgnoreAsciiCase(it->path().filename().string(), name)) {
                match = it->path();
                break;
            }
        }
        if (!match)
            return std::nullopt;
        found = *match;
    }
    std::string result = found.string();
    if (relative && result.rfind("./", 0) == 0)
        result.erase(0, 2);
    return result;
}

std::string LocalFiles::readAll(const std::string& path) const {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw EFOpenError("Datei " + path + " kann nicht geöffnet werden: " +
                          systemErrorText(errno) + ".");
    std::string data;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int e = errno;
            ::close(fd);
            throw EFOpenError("Datei " + path + " kann nicht gelesen werden: " +
                              systemErrorText(e) + ".");
        }
        if (n == 0)
            break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

void LocalFiles::writeAtomically(const std::string& path, std::string_view bytes) {
    const auto fail = [&](int e) {
        throw EFWriteError("Datei " + path + " kann nicht gespeichert werden: " +
                           systemErrorText(e) + ".");
    };
    fs::path target(path);
    std::string tempName = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"))
                               .string();
    if (target.parent_path().empty())
        tempName = "." + target.filename().string() + ".XXXXXX";
    std::vector<char> temp(tempName.begin(), tempName.end());
    temp.push_back('\0');
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        fail(errno);
    // Keep the permissions of the file that is replaced; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = 0666;
    if (::stat(path.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd, mode);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        ::unlink(temp.data());
        fail(e);
    }
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(temp.data());
        fail(e);
    }
    if (::rename(temp.data(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(temp.data());
        fail(e);
    }
    // Make the rename itself durable.
    std::string dir = target.parent_path().empty() ? "." : target.parent_path().string();
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

std::vector<std::string> LocalFiles::list(const std::string& dir, const std::string& pattern) const {
    std::vector<std::string> result;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && matchesWildcard(it->path().filename().string(), pattern))
            result.push_back(it->path().string());
    }
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace platform
