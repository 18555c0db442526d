/*
 * Reads the two kinds of files a test is made of. A question file is decrypted with a key and
 * split into a title line and entry lines; QuestionText and ParseAnswerLine then take the question
 * text and an answer's digit and text from those lines. A definition file is read as INI, with
 * typed reads, lists of question numbers, and errors that point at the line of the offending key.
 * Both kinds look the path up through platform::Files first and fall back to the path as given.
 */
#include "TestFiles.h"

#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "texts/TFileCrypt.h"

namespace psychology {

namespace {

std::string LocatedFile(platform::Files& files, const std::string& path) {
    return files.find(path).value_or(path);
}

} // namespace

TestFileError::TestFileError(const std::string& path, int line, const std::string& problem)
    : platform::Error(line > 0 ? "Fehler in der Datei " + path + ", Zeile " + std::to_string(line) +
                                     ": " + problem
                               : "Fehler in der Datei " + path + ": " + problem) {}

void TFrageFile::Load(const std::string& path, platform::Files& files, std::string_view key) {
    path_ = path;
    title_.clear();
    lines_.clear();
    texts::TFileCrypt crypt(files);
    crypt.Key = std::string(key);
    crypt.Open(LocatedFile(files, path), texts::TFileCrypt::Read);
    // Checked right after opening, so a damaged file throws before any line is stored, with title
    // and lines already cleared.
    if (crypt.Damaged())
        throw TestFileError(path, 0, "Die Datei ist beschädigt (unvollständiger Block).");

    bool haveTitle = false;
    bool afterCarriageReturn = false;
    std::string current;
    while (!crypt.Eof()) {
        const char c = crypt.ReadChar();
        // NUL bytes are dropped. Only CR ends a line: the LF right after it is skipped, and a lone
        // LF stays in the line's text.
        if (c == '\0')
            continue;
        if (c == '\n' && afterCarriageReturn) {
            afterCarriageReturn = false;
            continue;
        }
        afterCarriageReturn = false;
        if (c == '\r') {
            // The first CR-ended line becomes the title and every later one an entry line.
            if (haveTitle)
                lines_.push_back(current);
            else
                title_ = current;
            haveTitle = true;
            current.clear();
            afterCarriageReturn = true;
            continue;
        }
        // Characters past MaxLineLength are dropped up to the next CR.
        if (current.size() < MaxLineLength)
            current += c;
    }
    // Text after the last CR becomes the title only when no CR came at all; otherwise it is not
    // added to the lines.
    if (!haveTitle)
        title_ = current;
    crypt.Close();
}

std::string TFrageFile::Title() const {
    // Only the title is converted from code page 1252 to UTF-8; Line returns the raw bytes.
    return platform::cp1252::toUtf8(title_);
}

std::string_view TFrageFile::Line(int i) const {
    // An index out of range gives an empty view instead of throwing.
    if (i < 0 || i >= Count())
        return {};
    return lines_[static_cast<std::size_t>(i)];
}

std::string_view QuestionText(std::string_view line) {
    // Looks for '.' or ']' in the first seven characters; e.g. "12. Wie" gives "Wie" because a '.'
    // also skips the space after it, and "[3]Text" gives "Text". A line with no mark there is
    // returned whole.
    const std::size_t limit = std::min<std::size_t>(7, line.size());
    for (std::size_t p = 0; p < limit; ++p) {
        const char c = line[p];
        if (c != '.' && c != ']')
            continue;
        if (p + 1 == line.size())
            return line; // the mark is the last character: no prefix
        const std::size_t start = c == '.' ? p + 2 : p + 1;
        // "1.x" leaves nothing past the skipped character and gives an empty text.
        return start >= line.size() ? std::string_view{} : line.substr(start);
    }
    return line;
}

std::optional<AnswerLine> ParseAnswerLine(std::string_view line) {
    // The digit sits at index 1 and the text starts at index 3, e.g. "[2]Ja" gives 2 and "Ja"; a
    // line of three characters has an empty text.
    if (line.size() < 2 || line[1] < '0' || line[1] > '9')
        return std::nullopt;
    AnswerLine answer;
    answer.digit = line[1] - '0';
    answer.text = line.size() > 3 ? line.substr(3) : std::string_view{};
    return answer;
}

DefinitionFile::DefinitionFile(platform::Files& files, const std::string& path)
    : path_(path), exists_(files.find(path).has_value()), ini_(files, LocatedFile(files, path)) {}

std::string DefinitionFile::String(std::string_view section, std::string_view key,
                                   const std::string& defaultValue) const {
    return ini_.readString(section, key, defaultValue);
}

std::int16_t DefinitionFile::Int16(std::string_view section, std::string_view key,
                                   std::int16_t defaultValue) const {
    return static_cast<std::int16_t>(ini_.readInteger(section, key, defaultValue));
}

bool DefinitionFile::Flag(std::string_view section, std::string_view key, bool defaultValue) const {
    // Any nonzero number reads as true.
    return Int16(section, key, defaultValue ? 1 : 0) != 0;
}

QuestionSet DefinitionFile::QuestionNumbers(std::string_view section) const {
    QuestionSet set;
    for (int m = 1;; ++m) {
        // Reads frage1, frage2, ... and stops at the first that reads as 0, so a gap in the
        // numbering ends the list.
        const std::int16_t number = Int16(section, "frage" + std::to_string(m));
        if (number == 0)
            break;
        Include(set, number);
    }
    return set;
}

TestFileError DefinitionFile::Error(std::string_view section, std::string_view key,
                                    const std::string& problem) const {
    // A missing file reports only that it is missing, whatever the problem.
    if (!exists_)
        return TestFileError(path_, 0, "Die Datei fehlt.");
    std::optional<int> line = ini_.lineNumber(section, key);
    // Falls back to the section header's line when the key is not found; an empty key asks for the
    // section line directly, and finding no line gives 0, which leaves the line out.
    if (!line && !key.empty())
        line = ini_.lineNumber(section);
    return TestFileError(path_, line.value_or(0), problem);
}

} // namespace psychology
