#pragma once
// Where a text of the chosen text form lies. Every text folder holds the same file names
// twice, below "sie" for the formal and below "du" for the familiar texts; the settings
// give the form as a tag, "/sie" or "/du".

#include <string>
#include <string_view>

namespace texts {

// `folder` + text form tag + "/" + `fileName`, with one "/" between the parts however the
// folder ends; an empty file name gives the form's folder, ending with "/".
std::string FormPath(std::string_view folder, std::string_view textFormTag,
                     std::string_view fileName);

} // namespace texts
