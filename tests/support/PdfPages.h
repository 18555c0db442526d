#pragma once
// What tests read from a PDF file the program wrote: its number of pages, and its content
// without what differs between two runs that draw the same (dates, document identifiers),
// so that two printouts can be compared byte for byte.

#include "TempDir.h"

#include <iterator>
#include <regex>
#include <string>

namespace kdtest {

// The page objects of the file.
inline int PdfPageCount(const std::string& path) {
    const std::string text = TempDir::read(path);
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), page),
                                          std::sregex_iterator()));
}

inline std::string PdfDrawnContent(const std::string& path) {
    std::string text = TempDir::read(path);
    text = std::regex_replace(text, std::regex("D:[0-9]{14}[^)]*"), "D:");
    text = std::regex_replace(text, std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:.+-]+Z?"), "T");
    text = std::regex_replace(text, std::regex("uuid:[0-9a-fA-F-]+"), "uuid:");
    text = std::regex_replace(text, std::regex("/ID *\\[[^\\]]*\\]"), "/ID");
    return text;
}

} // namespace kdtest
