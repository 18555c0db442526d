#pragma once
// One text module: an enciphered file whose plain text carries a title line, a title level
// and a number taken from the file name, marked by backslash escapes:
//   backslash t, then a digit d or a minus and a digit d: the module has a title of level
//     d (or -d); the title is the rest of that line;
//   backslash v: the module carries the number in its file name;
//   a backslash and any other character: both are dropped.

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Dialogs;
class Files;
} // namespace platform

namespace texts {

struct TextModule {
    // UTF-8 with the file's CR LF line ends; empty if the file held fewer than 4 body
    // characters.
    std::string Body;
    bool HasTitle = false;
    // Used as a font-size step when the title is printed.
    int TitleLevel = 0;
    bool HasNumber = false;
    int Number = 0;
    // UTF-8, without its line end, at most MaxTitleLength characters.
    std::string Title;
    // An extra heading set by the analysis window.
    std::optional<std::string> Caption;
    // The file was read, or reading it failed and was reported; it is not read again
    // until the module is unloaded.
    bool Loaded = false;

    static constexpr std::size_t MaxTitleLength = 253;
};

// The number a module file carries in its name: the name without its folders, cut to 12
// characters; the leading characters with codes above that of the digit 9 are skipped and
// the decimal digits that follow are read, within the first 11 positions; 0 if no digit
// follows ("zahl22.txt" and "a_22.txt" give 22, "a-22.txt" gives 0), and 0 for digits that
// make a number too big for an int.
int NumberFromFileName(std::string_view fileName);

// Reads the enciphered module file `fileName` (looked up through `files`, without regard
// to case when the exact name is missing) with the key string `key` into `module`. A
// missing or unreadable file, or a title escape without a level digit, shows "Fehler
// beim Lesen der Datei " and the file name in an error box and leaves the module empty
// and without title. A damaged file (its length not a multiple of 8) shows the same
// message and keeps what its whole blocks held. Either way the module counts as loaded
// afterwards. The caption is left as it is.
void ReadTextModule(const std::string& fileName, TextModule& module, platform::Files& files,
                    platform::Dialogs& dialogs, std::string_view key);

} // namespace texts
