#pragma once
// Composition of an analysis window's report for the screen: the registered text modules
// in key order, their captions and titles between heading marks, each line end of a body
// doubled into a paragraph break with an empty line. The rich-text view reads the marks.

#include <string>

namespace texts {

class TNumTexts;
struct TextModule;

// In-band control characters of a composed text: each toggles its style in the view.
inline constexpr char BoldMark = '\x02';
inline constexpr char UnderlineMark = '\x15';

// How headings are marked ([Einstellungen] titel_fett and titel_unterstreichen).
struct HeadingStyle {
    bool bold = true;
    bool underline = true;
};

// The mark put before and after a heading: the bold mark, then the underline mark, each
// only when its style is on; empty when neither is.
std::string HeadingMark(HeadingStyle style);

// Appends one module to `buffer`: its caption (when `texts` composes captions), its title
// (when `texts` composes titles), its body with every carriage return and the character
// after it replaced by two line ends, and a final line end.
void AppendModule(const TNumTexts& texts, const TextModule& module, HeadingStyle style,
                  std::string& buffer);

// Empties `buffer` and appends every module whose key lies in firstKey … lastKey, in
// ascending key order; keys without a registered module are skipped. Modules are read on
// first use.
void ComposeRange(TNumTexts& texts, std::string& buffer, int firstKey, int lastKey,
                  HeadingStyle style);

} // namespace texts
