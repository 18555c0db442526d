#pragma once
// A profile file ("KALIDORA.INI") with the semantics of Windows profiles: sections and keys
// are matched without regard to case, a missing key or a malformed integer yields the
// caller's default, booleans are integers (0 false, anything else true) written as 0/1,
// and writing a key keeps every other section, key and comment of the file as it was.
// The file is Windows-1252 on disk; a file that is valid UTF-8 is read as UTF-8, and
// values that Windows-1252 cannot hold make the whole file be written as UTF-8 so that
// nothing is lost; so does text whose Windows-1252 bytes would read back as UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files;

class IniFile {
public:
    // Reads `path` if it exists; a missing file is an empty profile.
    IniFile(Files& files, std::string path);

    const std::string& path() const { return path_; }

    std::string readString(std::string_view section, std::string_view key,
                           const std::string& defaultValue) const;
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;
    bool hasKey(std::string_view section, std::string_view key) const;
    // The 1-based line of the file that gives `key` of `section` (the line of the section
    // head when `key` is empty), for messages about a value; nothing when it is missing.
    std::optional<int> lineNumber(std::string_view section, std::string_view key = {}) const;

    // Changes the profile in memory; `flush` puts it on disk.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    // Writes the profile to disk (always, so that it doubles as a test that the file can be
    // written); throws EFWriteError and keeps the old file when that fails.
    void flush();
    bool isDirty() const { return dirty_; }

    // The file's contents as they would be written (UTF-8, CR LF line ends).
    std::string text() const;

    // Parses an integer value as the profile reader does: optional sign and decimal digits
    // with surrounding blanks; anything else is malformed.
    static std::optional<int> parseInteger(std::string_view value);

private:
    struct Line {
        std::string text; // the line as read, for lines that are not key lines
        std::string key;  // non-empty for key lines
        std::string value;
        bool isSection = false;
        std::string section; // name, for section lines
    };

    std::optional<std::size_t> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(std::size_t sectionLine, std::string_view key) const;
    const Line* findValue(std::string_view section, std::string_view key) const;

    Files& files_;
    std::string path_;
    std::vector<Line> lines_;
    bool dirty_ = false;
};

} // namespace platform
