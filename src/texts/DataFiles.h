#pragma once
// How the build turns the sources below data/ into the program's files below dat/: text
// sources (UTF-8 with LF line ends) become Windows-1252 with CR LF line ends, enciphered;
// every other file is copied as it is.

#include "platform/Errors.h"

#include <string>
#include <string_view>

namespace texts {

enum class DataFileAction { Encipher, Copy };

struct DataFileRule {
    std::string_view pattern; // wildcard on the path below data/, "/" separated
    DataFileAction action;
};

// Which files are enciphered. The first rule whose pattern matches the file's path below
// data/ (without regard to ASCII case) decides; a file that no rule names is copied.
inline constexpr DataFileRule DataFileRules[] = {
    {"*.txt", DataFileAction::Encipher}, // text modules
};

DataFileAction ActionForDataFile(std::string_view relativePath);

// A text source that cannot be converted; the message names the file and the line
// ("data/x.txt:3: …").
class SourceTextError : public platform::Error {
public:
    SourceTextError(const std::string& sourceName, int line, const std::string& problem);
    int line() const { return line_; }

private:
    int line_;
};

// A source as the build sees it: a leading byte order mark dropped, CR LF line ends made LF.
std::string CanonicalSourceText(std::string_view utf8);

// The plain bytes of a text source: Windows-1252 with CR LF line ends. Throws
// SourceTextError for bytes that are not UTF-8, for characters that Windows-1252 cannot
// hold and for the character 0 (it would be taken for padding).
std::string SourceTextToPlain(std::string_view utf8, const std::string& sourceName);
// The reverse: the zero padding at the end dropped, CR LF made LF, UTF-8.
std::string PlainToSourceText(std::string_view plain);

// A text source enciphered with `key`, and back.
std::string EncodeSourceText(std::string_view utf8, const std::string& sourceName,
                             std::string_view key);
std::string DecodeToSourceText(std::string_view enciphered, std::string_view key);

// The bytes below dat/ for the source `relativePath` below data/ with the contents
// `source`; `sourceName` names it in messages.
std::string BuildDataFile(std::string_view relativePath, std::string_view source,
                          const std::string& sourceName, std::string_view key);

} // namespace texts
