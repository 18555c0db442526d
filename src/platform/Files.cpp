#include "Files.h"

#include "Cp1252.h"
#include "Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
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
    case ELOOP:
        return "Zu viele symbolische Verknüpfungen hintereinander";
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

bool LocalFiles::writeProtected(const std::string& path) const {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return false;
    // The mode bits count for everybody (a superuser, whom access() lets write anything,
    // too); access() adds what this user may not do.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::access(path.c_str(), W_OK) != 0 && errno == EACCES;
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
    // Not blocking, so that a named pipe in a file's place cannot hold the program (and a
    // database lock it may hold) waiting for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw EFOpenError("Datei " + path +
                          " kann nicht geöffnet werden: " + systemErrorText(errno) + ".");
    const auto refuse = [&](const std::string& reason) {
        ::close(fd);
        return EFOpenError("Datei " + path + " kann nicht gelesen werden: " + reason);
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw refuse(systemErrorText(errno) + ".");
    if (S_ISDIR(st.st_mode))
        throw refuse(systemErrorText(EISDIR) + ".");
    // A pipe or a device (/dev/zero) could deliver without end.
    if (!S_ISREG(st.st_mode))
        throw refuse("Sie ist keine gewöhnliche Datei, sondern eine Pipe oder ein Gerät.");
    const auto tooBig = [&] {
        return refuse("Sie ist größer als " + std::to_string(MaxReadBytes / (1024 * 1024)) +
                      " MB; so große Dateien legt das Programm nicht an.");
    };
    if (static_cast<unsigned long long>(st.st_size) > MaxReadBytes)
        throw tooBig();
    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw refuse(systemErrorText(errno) + ".");
        if (n == 0)
            break;
        // A file that grows while it is read is held to the same limit.
        if (data.size() + static_cast<std::size_t>(n) > MaxReadBytes)
            throw tooBig();
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

namespace {

constexpr int kMaxLinkDepth = 40;
constexpr std::size_t kRandomPartLength = 6; // the "XXXXXX" of mkostemp

std::string folderOf(const fs::path& file) {
    return file.parent_path().empty() ? std::string(".") : file.parent_path().string();
}

// Makes a rename or a removal in `folder` durable.
void syncFolder(const std::string& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// Whether `name` still is the file open as `fd`.
bool sameFile(int fd, const std::string& name) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(name.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// A new temporary file for writing `target`, locked for as long as it is open. The lock
// tells `removeStaleTemporaries` of another program that this file is still being
// written; a file that a cleaner removed before the lock was taken is made anew.
int createLockedTemporary(const std::string& target, std::string& name) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string pattern = temporaryFilePrefix(target) + "XXXXXX";
        int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX) != 0 && errno != ENOLCK && errno != EOPNOTSUPP) {
            int e = errno;
            ::unlink(pattern.c_str());
            ::close(fd);
            errno = e;
            return -1;
        }
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0) {
            name = pattern;
            return fd;
        }
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

// "Prozess 1234 auf Rechner pc7" from the contents of a lock file.
std::string describeHolder(const std::string& contents) {
    const std::size_t eol = contents.find('\n');
    const std::string pid = contents.substr(0, eol);
    const std::string host = eol == std::string::npos
                                 ? std::string()
                                 : contents.substr(eol + 1, contents.find('\n', eol + 1) - eol - 1);
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
        return {};
    return "Prozess " + pid + (host.empty() ? std::string() : " auf Rechner " + host);
}

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

class LocalWriteLock : public WriteLock {
public:
    LocalWriteLock(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
    ~LocalWriteLock() override {
        // Removed while still held, so that nobody takes a lock on a file that is gone.
        if (sameFile(fd_, name_))
            ::unlink(name_.c_str());
        ::close(fd_);
    }

private:
    int fd_;
    std::string name_;
};

} // namespace

std::string linkTarget(const std::string& path) {
    fs::path current(path);
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec)))
            return current.string();
        fs::path next = fs::read_symlink(current, ec);
        if (ec)
            return current.string();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current.string();
}

std::string temporaryFilePrefix(const std::string& path) {
    const fs::path file(path);
    return (file.parent_path() / ("." + file.filename().string() + ".kdtmp-")).string();
}

std::string lockFileName(const std::string& path) {
    const fs::path file(path);
    return (file.parent_path() / ("." + file.filename().string() + ".lock")).string();
}

void LocalFiles::writeAtomically(const std::string& path, std::string_view bytes) {
    const auto fail = [&](int e) {
        throw EFWriteError("Datei " + path +
                           " kann nicht gespeichert werden: " + systemErrorText(e) + ".");
    };
    // Through a link the file it points to is replaced; renaming over the link itself
    // would turn it into a file of its own and leave the target with the old data.
    const std::string target = linkTarget(path);
    std::error_code linkError;
    if (fs::is_symlink(fs::symlink_status(target, linkError)))
        fail(ELOOP);
    // A pipe or a device in the file's place (/dev/full) is not replaced by a file.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        throw EFWriteError("Datei " + path +
                           " kann nicht gespeichert werden: Sie ist keine gewöhnliche Datei.");
    removeStaleTemporaries(target);
    std::string temp;
    int fd = createLockedTemporary(target, temp);
    if (fd < 0)
        fail(errno);
    // Keep the permissions of the file that is replaced; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = 0666;
    if (::stat(target.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    // A file system without Unix modes (a FAT stick) refuses the change; the file is then
    // saved with the modes that file system gives. Any other failure is a fault of the
    // medium and stops the save before the old file is touched.
    if (::fchmod(fd, mode) != 0 && errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) {
        int e = errno;
        ::unlink(temp.c_str());
        ::close(fd);
        fail(e);
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        int e = errno;
        ::unlink(temp.c_str());
        ::close(fd);
        fail(e);
    }
    // Renamed while still open, so that its lock covers it until it carries the real name.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int e = errno;
        ::unlink(temp.c_str());
        ::close(fd);
        fail(e);
    }
    ::close(fd);
    syncFolder(folderOf(target));
}

void LocalFiles::removeStaleTemporaries(const std::string& path) {
    const std::string target = linkTarget(path);
    const std::string prefix = fs::path(temporaryFilePrefix(target)).filename().string();
    const std::string folder = folderOf(target);
    bool removed = false;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kRandomPartLength || name.rfind(prefix, 0) != 0)
            continue;
        const std::string file = it->path().string();
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        // A running writer holds the lock of its temporary file; the kernel dropped the
        // lock of a killed one. The name must still be the file locked here: a writer that
        // finished has renamed it away.
        struct stat st {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            sameFile(fd, file) && ::unlink(file.c_str()) == 0)
            removed = true;
        ::close(fd);
    }
    if (removed)
        syncFolder(folder);
}

std::unique_ptr<WriteLock> LocalFiles::lockForWriting(const std::string& path) {
    const std::string name = lockFileName(linkTarget(path));
    for (int attempt = 0; attempt < 10; ++attempt) {
        bool writable = true;
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            // Somebody else's lock file: a read-only descriptor locks as well.
            writable = false;
            fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        }
        // A lock path that is a link, a folder, a pipe or a device would leave the file
        // unguarded (or block): such a path is refused, not silently gone without.
        struct stat st {};
        if ((fd < 0 && (errno == ELOOP || errno == EISDIR)) ||
            (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))) {
            if (fd >= 0)
                ::close(fd);
            throw EFWriteError("Die Sperrdatei " + name +
                               " ist keine gewöhnliche Datei, sondern ein Ordner, eine "
                               "Verknüpfung oder eine Sonderdatei. Solange das so ist, kann " +
                               path +
                               " nicht sicher bearbeitet werden; es wurde nichts gespeichert.");
        }
        if (fd < 0)
            return nullptr;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            std::string contents;
            if (e == EWOULDBLOCK) {
                char buffer[512];
                const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
                if (n > 0)
                    contents.assign(buffer, static_cast<std::size_t>(n));
            }
            ::close(fd);
            if (e != EWOULDBLOCK)
                return nullptr; // a file system without locks
            const std::string holder = describeHolder(contents);
            throw EFInUseError("Datei " + path +
                                   " wird bereits von einem anderen Programm bearbeitet" +
                                   (holder.empty() ? std::string() : " (" + holder + ")") + ".",
                               holder);
        }
        // The holder before may have removed the file between our open and our lock.
        if (!sameFile(fd, name)) {
            ::close(fd);
            continue;
        }
        if (writable) {
            const std::string contents = std::to_string(::getpid()) + "\n" + hostName() + "\n";
            if (::ftruncate(fd, 0) == 0)
                writeAll(fd, contents);
        }
        return std::make_unique<LocalWriteLock>(fd, name);
    }
    return nullptr;
}

std::vector<std::string> LocalFiles::list(const std::string& dir,
                                          const std::string& pattern) const {
    std::vector<std::string> result;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) &&
            matchesWildcard(it->path().filename().string(), pattern))
            result.push_back(it->path().string());
    }
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace platform
