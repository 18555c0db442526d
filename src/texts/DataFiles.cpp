/*
 * Turns text sources from UTF-8 with LF line ends into the plain Windows-1252 bytes with CR LF
 * line ends that get enciphered, and back, and decides per path whether a data file is enciphered
 * or copied. BuildDataFile asks ActionForDataFile for the rule, and for enciphered files
 * EncodeSourceText runs SourceTextToPlain (CanonicalSourceText, then LineProblem and the
 * conversion line by line) before EncipherBytes. DecodeToSourceText runs the same path backwards
 * through DecipherBytes and PlainToSourceText.
 */
#include "DataFiles.h"

#include "TFileCrypt.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"

#include <cstdio>

namespace texts {
namespace {

// Only the first code point of `character` is named, in at least four upper-case hex digits: the
// code point 0x1F600 gives "U+1F600".
std::string CodePointName(std::string_view character) {
    std::size_t pos = 0;
    const char32_t cp = platform::cp1252::nextCodePoint(character, pos);
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
    return name;
}

// The problem with one source line (without its line end), or an empty string.
std::string LineProblem(std::string_view line) {
    // The checks run in this order and the first one that fails is reported, so a line gets at
    // most one message.
    if (!platform::cp1252::isValidUtf8(line))
        return "Die Zeile ist kein gültiges UTF-8.";
    if (line.find('\0') != std::string_view::npos)
        return "Das Zeichen 0 ist in Texten nicht erlaubt.";
    // An empty result means that every character of the line has a Windows-1252 byte.
    const std::string bad = platform::cp1252::firstUnencodable(line);
    if (!bad.empty())
        return "Das Zeichen „" + bad + "“ (" + CodePointName(bad) +
               ") gibt es in Windows-1252 nicht.";
    return {};
}

} // namespace

// The message reads "name:line: problem"; the line number is also kept on its own for line().
SourceTextError::SourceTextError(const std::string& sourceName, int line,
                                 const std::string& problem)
    : platform::Error(sourceName + ":" + std::to_string(line) + ": " + problem), line_(line) {}

// The rules are tried in table order and the first match wins; a path that no pattern matches is
// copied.
DataFileAction ActionForDataFile(std::string_view relativePath) {
    for (const DataFileRule& rule : DataFileRules)
        if (platform::matchesWildcard(relativePath, rule.pattern))
            return rule.action;
    return DataFileAction::Copy;
}

std::string CanonicalSourceText(std::string_view utf8) {
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // A byte order mark is dropped only at the very start of the text.
    if (utf8.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        utf8.remove_prefix(ByteOrderMark.size());
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Only a CR directly followed by LF is dropped, so "a\r\nb\r" becomes "a\nb\r" and a lone
        // CR stays.
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            continue;
        text.push_back(utf8[i]);
    }
    return text;
}

std::string SourceTextToPlain(std::string_view utf8, const std::string& sourceName) {
    const std::string text = CanonicalSourceText(utf8);
    std::string plain;
    // The extra sixteenth is room for the CR that goes before each line end.
    plain.reserve(text.size() + text.size() / 16);
    int lineNumber = 1;
    // Lines are numbered from 1 for the messages; an empty text gives an empty result and nothing
    // is checked. A text ending in LF ends in CR LF: with "a\n", start becomes 2, the size of the
    // text, and the loop stops.
    for (std::size_t start = 0; start < text.size(); ++lineNumber) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
        const std::string problem = LineProblem(line);
        if (!problem.empty())
            throw SourceTextError(sourceName, lineNumber, problem);
        // A line is converted only once it has passed every check, so nothing is added for a
        // rejected line.
        plain += platform::cp1252::fromUtf8(line);
        if (end == std::string::npos)
            break;
        plain += "\r\n";
        start = end + 1;
    }
    return plain;
}

std::string PlainToSourceText(std::string_view plain) {
    // Trailing zero bytes are taken as the block padding; a source never holds the character 0, so
    // none of its own are lost.
    while (!plain.empty() && plain.back() == '\0')
        plain.remove_suffix(1);
    std::string withLf;
    withLf.reserve(plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == '\r' && i + 1 < plain.size() && plain[i + 1] == '\n')
            continue;
        withLf.push_back(plain[i]);
    }
    return platform::cp1252::toUtf8(withLf);
}

std::string EncodeSourceText(std::string_view utf8, const std::string& sourceName,
                             std::string_view key) {
    return EncipherBytes(SourceTextToPlain(utf8, sourceName), key);
}

std::string DecodeToSourceText(std::string_view enciphered, std::string_view key) {
    return PlainToSourceText(DecipherBytes(enciphered, key));
}

std::string BuildDataFile(std::string_view relativePath, std::string_view source,
                          const std::string& sourceName, std::string_view key) {
    // Copy leaves the switch and falls through to the unchanged copy of the source below.
    switch (ActionForDataFile(relativePath)) {
    case DataFileAction::Encipher:
        return EncodeSourceText(source, sourceName, key);
    case DataFileAction::Copy:
        break;
    }
    return std::string(source);
}

} // namespace texts
