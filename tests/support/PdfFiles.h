#pragma once
// What the tests of PDF printouts read from a written file: the number of its pages, and
// its content without what differs between two runs that draw the same pages.

#include "TempDir.h"

#include <iterator>
#include <regex>
#include <string>

namespace kdtest {

// The pages of a PDF file: its page objects.
inline int PdfPages(const std::string& path) {
    const std::string text = TempDir::read(path);
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), page), {}));
}

// The file without its dates and document identifiers.
inline std::string PdfDrawn(const std::string& path) {
    std::string text = TempDir::read(path);
    text = std::regex_replace(text, std::regex("D:[0-9]{14}[^)]*"), "D:");
    text = std::regex_replace(text, std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:.+-]+Z?"), "T");
    text = std::regex_replace(text, std::regex("uuid:[0-9a-fA-F-]+"), "uuid:");
    text = std::regex_replace(text, std::regex("/ID *\\[[^\\]]*\\]"), "/ID");
    return text;
}

} // namespace kdtest
