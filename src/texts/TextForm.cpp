/*
 * Builds a text form's file path from a folder, a tag and a file name, with one slash between the
 * parts.
 */
#include "TextForm.h"

namespace texts {

std::string FormPath(std::string_view folder, std::string_view textFormTag,
                     std::string_view fileName) {
    std::string path(folder);
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    // A tag like "/sie" brings its own slash, so only a tag without one gets it added; for example
    // "texte/", "du" and "a.txt" give "texte/du/a.txt".
    if (!textFormTag.empty() && textFormTag.front() != '/')
        path += '/';
    path += textFormTag;
    path += '/';
    path += fileName;
    return path;
}

} // namespace texts
