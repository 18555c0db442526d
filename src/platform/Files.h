#pragma once
// The file system as model code sees it: the program folder, lookup of data files,
// reading whole files and replacing files without ever leaving them half-written.

#include "Errors.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Held by the one program that may write a file, for as long as it may write it. The lock
// ends with the object, and with the program however it ends (the kernel releases it on a
// crash, so a lock left by a crashed program is taken over without asking).
class WriteLock {
public:
    virtual ~WriteLock() = default;
};

// Another running program holds the write lock of a file. `holder` names it as far as it
// is known ("Prozess 1234 auf Rechner pc7"), or is empty.
class EFInUseError : public Error {
public:
    EFInUseError(const std::string& message, std::string holder)
        : Error(message), holder_(std::move(holder)) {}
    const std::string& holder() const { return holder_; }

private:
    std::string holder_;
};

class Files {
public:
    virtual ~Files() = default;
    // The folder that holds the program's data (dat/), with a trailing "/": the folder of
    // the executable, or "<prefix>/share/kalidora/" for an installed program.
    virtual std::string programDir() const = 0;
    // The folder of the settings file (KALIDORA.INI), with a trailing "/": the program
    // folder, or the user's configuration folder when the program is installed.
    virtual std::string settingsDir() const { return programDir(); }
    virtual bool exists(const std::string& path) const = 0;
    // `path` itself if it exists; otherwise the existing path whose components match it
    // without regard to case (data files are named "INTRO.WAV" in one place and
    // "intro.wav" in another); empty if there is none.
    virtual std::optional<std::string> find(const std::string& path) const = 0;
    // The whole file; throws EFOpenError if it cannot be read, and also for anything but a
    // regular file (a folder, a named pipe, a device) and for a file larger than
    // MaxReadBytes: the program's own files (a database of 16 000 persons, a text module, a
    // test) are far smaller, so a larger one is not one of them.
    virtual std::string readAll(const std::string& path) const = 0;
    static constexpr std::size_t MaxReadBytes = 64 * 1024 * 1024;
    // Replaces the file's contents: writes a temporary file beside it, flushes it to the
    // disk and renames it over the old file. Throws EFWriteError and leaves the old file
    // as it was when anything fails. A symbolic link stays a link: the file it points to
    // is replaced (a dangling link gets its target created). Stale temporary files of
    // earlier, interrupted writes of the same file are removed first.
    virtual void writeAtomically(const std::string& path, std::string_view bytes) = 0;
    // Whether the existing file `path` (through a link, its target) is protected against
    // writing: no write permission for anybody, or none for this user. A save then leaves
    // it alone, although the folder would allow replacing it. A missing file is not.
    virtual bool writeProtected(const std::string& path) const = 0;
    // Removes the temporary files that writes of `path` left behind when their program was
    // killed before the rename; a temporary file that a running program is still writing
    // stays. Failures are ignored: this is housekeeping.
    virtual void removeStaleTemporaries(const std::string& path) = 0;
    // Takes the lock that only one program at a time holds while it may write `path`
    // (through a link, the lock of the link's target). Throws EFInUseError when another
    // running program holds it; returns no lock when none can be made (a folder without
    // write permission, where nobody can save anyway).
    virtual std::unique_ptr<WriteLock> lockForWriting(const std::string& path) = 0;
    // Regular files in `dir` whose names match `pattern` ("*.wav"; "*" and "?" wildcards,
    // without regard to ASCII case), sorted by name.
    virtual std::vector<std::string> list(const std::string& dir,
                                          const std::string& pattern) const = 0;
};

// The real file system.
class LocalFiles : public Files {
public:
    // `programDir` empty: the data folder of the running executable (see programDir()).
    // The settings stay in the program folder when it is writable, otherwise they go to
    // $XDG_CONFIG_HOME/kalidora/ (~/.config/kalidora/).
    explicit LocalFiles(std::string programDir = {});
    std::string programDir() const override { return programDir_; }
    std::string settingsDir() const override { return settingsDir_; }
    bool exists(const std::string& path) const override;
    std::optional<std::string> find(const std::string& path) const override;
    std::string readAll(const std::string& path) const override;
    void writeAtomically(const std::string& path, std::string_view bytes) override;
    bool writeProtected(const std::string& path) const override;
    void removeStaleTemporaries(const std::string& path) override;
    std::unique_ptr<WriteLock> lockForWriting(const std::string& path) override;
    std::vector<std::string> list(const std::string& dir,
                                  const std::string& pattern) const override;

private:
    std::string programDir_;
    std::string settingsDir_;
};

// The file a path finally names: symbolic links followed, also a dangling one (its target
// need not exist); a path that is no link is returned as it is.
std::string linkTarget(const std::string& path);

// The names beside `path` that its temporary files and its write lock have: hidden, and
// derived from the file's own name so that they are recognised as ours.
std::string temporaryFilePrefix(const std::string& path);
std::string lockFileName(const std::string& path);

// German text of a system error number, for messages about files.
std::string systemErrorText(int errorNumber);

// Matches a file name against a pattern with "*" and "?", without regard to ASCII case.
bool matchesWildcard(std::string_view name, std::string_view pattern);

} // namespace platform
