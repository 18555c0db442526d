#pragma once
// Conversion between the program's internal UTF-8 text and the Windows-1252 bytes of its
// file formats. Every byte-format boundary goes through these functions and nowhere else.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::cp1252 {

// Windows-1252 bytes to UTF-8. The five bytes that the code page leaves undefined map to the
// control characters of the same value, as the platform's own conversion does, so that
// every byte survives a round trip.
std::string toUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. Characters the code page cannot hold, and bytes that are not
// valid UTF-8, become `replacement`.
std::string fromUtf8(std::string_view utf8, char replacement = '?');

// True if every character of `utf8` has a Windows-1252 byte.
bool canEncode(std::string_view utf8);

// The first character of `utf8` that Windows-1252 cannot hold, or an empty string.
std::string firstUnencodable(std::string_view utf8);

bool isValidUtf8(std::string_view bytes);

// Text read from a file that may be UTF-8 or Windows-1252: a file that is valid UTF-8 is
// read as UTF-8 (a leading byte order mark is dropped), anything else as Windows-1252.
std::string decodeText(std::string_view bytes);

// Number of characters (code points) of a UTF-8 string.
std::size_t length(std::string_view utf8);

// The first `maxChars` characters of a UTF-8 string.
std::string truncate(std::string_view utf8, std::size_t maxChars);

// Decodes the character at `pos` and advances `pos` past it; an invalid byte yields
// U+FFFD and advances by one.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);

void appendUtf8(std::string& out, char32_t cp);

// Orders two UTF-8 strings as their Windows-1252 encodings compare byte by byte, the
// order of the database's sorting. Returns <0, 0 or >0.
int compare(std::string_view a, std::string_view b);

// ASCII-only case folding, as the file formats' comparisons use it.
char asciiLower(char c);
char asciiUpper(char c);
bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b);
// The UTF-8 text with every small letter that Windows-1252 has in both cases turned into
// its capital ("ä" into "Ä", "œ" into "Œ"); "ß" and every other character stay, so that the
// length in characters never changes.
std::string upper(std::string_view utf8);
bool startsWithIgnoreAsciiCase(std::string_view text, std::string_view prefix);

} // namespace platform::cp1252
