#include "Compose.h"

#include "TNumTexts.h"

#include <algorithm>

namespace texts {

namespace {

constexpr const char* LineEnd = "\r\n";

void AppendHeading(const std::string& heading, const std::string& mark, std::string& buffer) {
    buffer += mark;
    buffer += heading;
    buffer += mark;
}

// Each carriage return of a module's body ends a paragraph: it and the character after it
// (normally the line feed) become two line ends, so that an empty line separates the
// paragraphs in the view.
void AppendBody(const std::string& body, std::string& buffer) {
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\r') {
            buffer += LineEnd;
            buffer += LineEnd;
            ++i; // the character after the carriage return goes with it
        } else {
            buffer += body[i];
        }
    }
}

} // namespace

std::string HeadingMark(HeadingStyle style) {
    std::string mark;
    if (style.bold)
        mark += BoldMark;
    if (style.underline)
        mark += UnderlineMark;
    return mark;
}

void AppendModule(const TNumTexts& texts, const TextModule& module, HeadingStyle style,
                  std::string& buffer) {
    const std::string mark = HeadingMark(style);
    buffer.reserve(buffer.size() + module.Body.size() * 2 + module.Title.size() + 16);
    if (texts.WithCaptions && module.Caption) {
        AppendHeading(*module.Caption, mark, buffer);
        buffer += LineEnd;
    }
    if (module.HasTitle && texts.WithTitles) {
        AppendHeading(module.Title, mark, buffer);
        buffer += LineEnd;
        buffer += LineEnd;
    }
    AppendBody(module.Body, buffer);
    buffer += LineEnd;
}

void ComposeRange(TNumTexts& texts, std::string& buffer, int firstKey, int lastKey,
                  HeadingStyle style) {
    buffer.clear();
    // Keys are small 16-bit numbers; the range is walked as such so that a range reaching
    // the end of int cannot overflow.
    const long long first = std::max<long long>(firstKey, -32768);
    const long long last = std::min<long long>(lastKey, 32767);
    for (long long key = first; key <= last; ++key)
        if (const TextModule* module = texts.Get(static_cast<int>(key)))
            AppendModule(texts, *module, style, buffer);
}

} // namespace texts
