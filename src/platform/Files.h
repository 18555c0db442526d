#pragma once
// The file system as model code sees it: the program folder, lookup of data files,
// reading whole files and replacing files without ever leaving them half-written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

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
    // The whole file; throws EFOpenError if it cannot be read.
    virtual std::string readAll(const std::string& path) const = 0;
    // Replaces the file's contents: writes a temporary file beside it, flushes it to the
    // disk and renames it over the old file. Throws EFWriteError and leaves the old file
    // as it was when anything fails.
    virtual void writeAtomically(const std::string& path, std::string_view bytes) = 0;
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
    std::vector<std::string> list(const std::string& dir,
                                  const std::string& pattern) const override;

private:
    std::string programDir_;
    std::string settingsDir_;
};

// German text of a system error number, for messages about files.
std::string systemErrorText(int errorNumber);

// Matches a file name against a pattern with "*" and "?", without regard to ASCII case.
bool matchesWildcard(std::string_view name, std::string_view pattern);

} // namespace platform
