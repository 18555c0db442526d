/*
 * Parses a profile into a list of lines, one per line of the file, each keeping its text and,
 * where it has one, its section name or its key and value. Lookups scan this list from the top and
 * match names without regard to ASCII case. Writes change or insert entries in place and mark the
 * profile dirty. flush builds the file again from each line's text, so comments and unknown lines
 * keep their place, and hands it to Files::writeAtomically.
 */
#include "IniFile.h"

#include "Cp1252.h"
#include "Files.h"

#include <climits>

namespace platform {
namespace {

// Only blanks and tabs count in front; a trailing carriage return is also stripped at the end.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Line breaks inside a written key or value would add lines of their own to the file.
std::string singleLine(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '\r' || c == '\n')
            c = ' ';
    return out;
}

} // namespace

IniFile::IniFile(Files& files, std::string path) : files_(files), path_(std::move(path)) {
    if (!files_.exists(path_))
        return;
    // The bytes are decoded once into UTF-8 text; all parsing below works on that text.
    std::string text = platform::cp1252::decodeText(files_.readAll(path_));
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without a newline still counts; a file ending in "\n" gives no empty last
        // line, because the loop stops when start reaches the size.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view raw(text.data() + start, end - start);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        Line line;
        line.text = std::string(raw);
        std::string_view t = trim(raw);
        // A head without "]" takes the rest of the line as its name, and text after "]" is
        // ignored: for "[A]" close is 2 and substr(1, 1) gives "A".
        if (!t.empty() && t.front() == '[') {
            std::size_t close = t.find(']');
            line.isSection = true;
            line.section = std::string(trim(
                t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
        } else if (!t.empty() && t.front() != ';') {
            std::size_t eq = t.find('=');
            if (eq != std::string_view::npos && eq > 0) {
                line.key = std::string(trim(t.substr(0, eq)));
                line.value = std::string(trim(t.substr(eq + 1)));
            }
        }
        // Blank and comment lines are kept too, so an index plus one is the line's number in the
        // file, which lineNumber relies on.
        lines_.push_back(std::move(line));
        start = end + 1;
    }
}

// The first matching head wins; a repeated section further down is never read or written.
std::optional<std::size_t> IniFile::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].isSection &&
            platform::cp1252::equalsIgnoreAsciiCase(lines_[i].section, section))
            return i;
    return std::nullopt;
}

std::optional<std::size_t> IniFile::findKey(std::size_t sectionLine, std::string_view key) const {
    // The scan ends at the next section head, and the first matching key wins.
    for (std::size_t i = sectionLine + 1; i < lines_.size() && !lines_[i].isSection; ++i)
        if (!lines_[i].key.empty() && platform::cp1252::equalsIgnoreAsciiCase(lines_[i].key, key))
            return i;
    return std::nullopt;
}

const IniFile::Line* IniFile::findValue(std::string_view section, std::string_view key) const {
    auto s = findSection(section);
    if (!s)
        return nullptr;
    auto k = findKey(*s, key);
    return k ? &lines_[*k] : nullptr;
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
    return findValue(section, key) != nullptr;
}

std::optional<int> IniFile::lineNumber(std::string_view section, std::string_view key) const {
    auto s = findSection(section);
    if (!s)
        return std::nullopt;
    if (key.empty())
        return static_cast<int>(*s) + 1;
    auto k = findKey(*s, key);
    if (!k)
        return std::nullopt;
    return static_cast<int>(*k) + 1;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                const std::string& defaultValue) const {
    const Line* line = findValue(section, key);
    if (!line)
        return defaultValue;
    std::string_view v = line->value;
    // Like the platform's profile reader, a value in matching quotes loses them.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::optional<int> IniFile::parseInteger(std::string_view value) {
    value = trim(value);
    bool negative = false;
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    if (value.empty())
        return std::nullopt;
    // Accumulating in long long cannot overflow, because the loop stops once the magnitude passes
    // INT_MAX + 1. That bound is the magnitude of INT_MIN, so "-2147483648" passes and
    // "2147483648" is rejected below.
    long long v = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    v = negative ? -v : v;
    if (v > INT_MAX || v < INT_MIN)
        return std::nullopt;
    return static_cast<int>(v);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const {
    const Line* line = findValue(section, key);
    if (!line)
        return defaultValue;
    // A key that is present but malformed, such as "12x", also yields the default.
    return parseInteger(line->value).value_or(defaultValue);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // Any nonzero integer, "-3" as well, reads as true; a malformed value gives the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::string v = singleLine(value);
    auto s = findSection(section);
    if (!s) {
        // A new section goes at the end, after a blank line unless the profile is empty or already
        // ends with a blank line.
        if (!lines_.empty() && !trim(lines_.back().text).empty())
            lines_.push_back(Line{});
        Line head;
        head.isSection = true;
        head.section = singleLine(section);
        head.text = "[" + head.section + "]";
        lines_.push_back(std::move(head));
        s = lines_.size() - 1;
    }
    if (auto k = findKey(*s, key)) {
        Line& line = lines_[*k];
        // Writing an unchanged value leaves the profile clean. A changed line loses its blanks
        // around "=", but its key keeps the spelling it had in the file.
        if (line.value != v) {
            line.value = v;
            line.text = line.key + "=" + v;
            dirty_ = true;
        }
        return;
    }
    // A new key goes behind the last key line of its section.
    std::size_t insertAt = *s + 1;
    for (std::size_t i = *s + 1; i < lines_.size() && !lines_[i].isSection; ++i)
        if (!lines_[i].key.empty())
            insertAt = i + 1;
    Line line;
    line.key = singleLine(key);
    line.value = v;
    line.text = line.key + "=" + v;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
    dirty_ = true;
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

std::string IniFile::text() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        // Every line ends with CR LF, the last one too.
        out += "\r\n";
    }
    return out;
}

void IniFile::flush() {
    std::string utf8 = text();
    // Windows-1252 unless the file would then read back as other text: when its bytes
    // happen to form valid UTF-8 ("Ã¼" is the UTF-8 of "ü"), the reader takes them as
    // UTF-8, so such a file is written as UTF-8.
    std::string bytes = platform::cp1252::canEncode(utf8) ? platform::cp1252::fromUtf8(utf8) : utf8;
    if (platform::cp1252::decodeText(bytes) != utf8)
        bytes = utf8;
    files_.writeAtomically(path_, bytes);
    // When writeAtomically throws, this line is never reached and the profile stays dirty.
    dirty_ = false;
}

} // namespace platform
