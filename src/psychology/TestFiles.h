#pragma once
// The files of one psychological test: the enciphered question file (title and entry
// lines), its two layouts of entry lines, and the plain definition file. A file that breaks
// the rules of its format is refused with a message that names the file and the line.

#include "StateRecord.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "texts/Compose.h"
#include "texts/TextForm.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Dialogs;
class Files;
} // namespace platform

namespace psychology {

// What loading and evaluating a test needs from its surroundings. The text form is the
// folder of the formal or familiar texts as the settings give it ("/sie" or "/du").
struct TestContext {
    platform::Files& files;
    platform::Dialogs& dialogs; // reports evaluation texts that cannot be read
    std::string cipherKey;      // [General] textschluessel
    std::string textFormTag = "/sie";
    texts::HeadingStyle headingStyle{};
};

// A test file that breaks the rules of its format. `line` is 1-based; 0 when the problem
// belongs to the whole file.
class TestFileError : public platform::Error {
public:
    TestFileError(const std::string& path, int line, const std::string& problem);
};

// A question file, read through the enciphered-file reader. NUL characters are skipped;
// only a carriage return ends a line (a line feed right after it is skipped, one anywhere
// else belongs to the line); a line keeps its first 255 characters. Line 1 is the title;
// every later line ended by a carriage return is an entry line, an unended last line is
// not. Lines are kept as Windows-1252 bytes, since positions in them count characters.
class TFrageFile {
public:
    static constexpr std::size_t MaxLineLength = 255;

    // Reads `path` (looked up without regard to case when the exact name is missing) with
    // the key string `key`. Throws EFOpenError for a file that cannot be read and
    // TestFileError for a damaged one (its length not a multiple of 8).
    void Load(const std::string& path, platform::Files& files, std::string_view key);

    const std::string& Path() const { return path_; }
    // The title in UTF-8.
    std::string Title() const;
    int Count() const { return static_cast<int>(lines_.size()); }
    // Entry line i (0-based) as Windows-1252 bytes; empty out of range.
    std::string_view Line(int i) const;
    // The 1-based line of the file that holds entry line i (the title is line 1).
    static int FileLine(int i) { return i + 2; }

private:
    std::string path_;
    std::string title_;
    std::vector<std::string> lines_;
};

// The text of a question line (Windows-1252) with its numbering prefix removed: the first
// "." or "]" within the first seven characters cuts the line unless it is the last
// character; after a "." the character that follows is dropped too.
std::string_view QuestionText(std::string_view line);

// An answer line of the inline layout: its second character is a decimal digit, its text
// runs from the fourth character on.
struct AnswerLine {
    int digit = 0;
    std::string_view text; // Windows-1252
};
std::optional<AnswerLine> ParseAnswerLine(std::string_view line);

// The definition file of a test, read through the profile reader (sections and keys
// without regard to case, the first of equal names counts, a missing file, section or key
// gives the default). Integers are 16-bit as the tests store them.
class DefinitionFile {
public:
    DefinitionFile(platform::Files& files, const std::string& path);

    const std::string& Path() const { return path_; }
    bool Exists() const { return exists_; }
    std::string String(std::string_view section, std::string_view key,
                       const std::string& defaultValue = "FEHLER") const;
    std::int16_t Int16(std::string_view section, std::string_view key,
                       std::int16_t defaultValue = 0) const;
    bool Flag(std::string_view section, std::string_view key, bool defaultValue) const;
    // The question numbers of keys "frage1", "frage2", … of `section`, up to the first 0.
    QuestionSet QuestionNumbers(std::string_view section) const;
    // A refusal naming this file and the line of `section` (and `key`, when given).
    // A missing file is refused as missing whatever the problem.
    TestFileError Error(std::string_view section, std::string_view key,
                        const std::string& problem) const;

private:
    std::string path_;
    bool exists_;
    platform::IniFile ini_;
};

// The section of a definition file that lists, as "frage1", "frage2", …, the statements
// whose answer points count the other way (mirrored within the answer set).
inline constexpr const char* ReversedSection = "Umgekehrt";

// The end marker of the numbered lists of a definition file.
inline constexpr const char* EndMarker = "FEHLER";

// The most answers a question may offer, and the most answer kinds a test may define:
// the answering window has six answer buttons.
inline constexpr int MaxAnswers = 6;
// Question numbers are stored in 8 bits.
inline constexpr int MaxQuestions = 255;

} // namespace psychology
