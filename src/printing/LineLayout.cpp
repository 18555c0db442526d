#include "LineLayout.h"

#include "platform/Canvas.h"
#include "platform/Cp1252.h"

namespace printing {

namespace {

struct Word {
    std::size_t begin, end; // byte positions in the paragraph
};

std::vector<Word> WordsOf(std::string_view text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i == text.size())
            break;
        const std::size_t begin = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        words.push_back({begin, i});
    }
    return words;
}

std::string WithoutStyleMarks(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (char c : text)
        if (c != '\x02' && c != '\x15')
            plain += c;
    return plain;
}

std::vector<std::string_view> ParagraphsOf(std::string_view text) {
    std::vector<std::string_view> paragraphs;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        paragraphs.push_back(text.substr(begin, i - begin));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    if (begin < text.size())
        paragraphs.push_back(text.substr(begin));
    return paragraphs;
}

// The byte length of the longest start of `text` (at least one character) that fits.
std::size_t FittingPrefix(const platform::Canvas& canvas, std::string_view text, int width) {
    std::size_t pos = 0, fitting = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        platform::cp1252::nextCodePoint(text, next);
        if (fitting > 0 && canvas.textWidth(std::string(text.substr(0, next))) > width)
            break;
        fitting = pos = next;
    }
    return fitting;
}

void BreakParagraph(const platform::Canvas& canvas, std::string_view paragraph, int width,
                    LaidOutParagraph& lines) {
    const std::vector<Word> words = WordsOf(paragraph);
    if (words.empty()) {
        lines.push_back({std::string(paragraph), true});
        return;
    }
    auto fits = [&](std::size_t begin, std::size_t end) {
        return canvas.textWidth(std::string(paragraph.substr(begin, end - begin))) <= width;
    };
    // The first line keeps the paragraph's leading blanks as an indent.
    std::size_t lineBegin = 0;
    std::size_t w = 0;
    while (w < words.size()) {
        if (!fits(lineBegin, words[w].end)) {
            // A word wider than a whole line: as much of it as fits, at least one
            // character. When that takes the word's last piece (on a line too narrow for
            // even one character), the next line starts with the next word.
            std::string_view rest = paragraph.substr(lineBegin, words[w].end - lineBegin);
            const std::size_t cut = lineBegin + FittingPrefix(canvas, rest, width);
            lines.push_back({std::string(paragraph.substr(lineBegin, cut - lineBegin)), false});
            lineBegin = cut;
            if (cut == words[w].end && ++w < words.size())
                lineBegin = words[w].begin;
            continue;
        }
        std::size_t last = w;
        while (last + 1 < words.size() && fits(lineBegin, words[last + 1].end))
            ++last;
        lines.push_back(
            {std::string(paragraph.substr(lineBegin, words[last].end - lineBegin)), false});
        w = last + 1;
        if (w < words.size())
            lineBegin = words[w].begin;
    }
    lines.back().endsParagraph = true;
}

} // namespace

std::vector<LaidOutParagraph> LayOutText(const platform::Canvas& canvas, std::string_view text,
                                         int width) {
    const std::string plain = WithoutStyleMarks(text);
    std::vector<LaidOutParagraph> paragraphs;
    for (std::string_view paragraph : ParagraphsOf(plain)) {
        paragraphs.emplace_back();
        BreakParagraph(canvas, paragraph, width, paragraphs.back());
    }
    return paragraphs;
}

void DrawLine(platform::Canvas& canvas, const LaidOutLine& line, int left, int y, int width,
              bool justified) {
    const std::vector<Word> words = WordsOf(line.text);
    const int gaps = static_cast<int>(words.size()) - 1;
    const int extra = width - canvas.textWidth(line.text);
    if (!justified || line.endsParagraph || gaps <= 0 || extra <= 0) {
        canvas.text(left, y, line.text);
        return;
    }
    // Each word keeps its natural offset in the line plus its share of the extra room,
    // so that the last word ends exactly at the right edge.
    for (int k = 0; k <= gaps; ++k) {
        const Word& word = words[k];
        const int offset = canvas.textWidth(line.text.substr(0, word.begin));
        const int share = static_cast<int>(static_cast<long long>(extra) * k / gaps);
        canvas.text(left + offset + share, y, line.text.substr(word.begin, word.end - word.begin));
    }
}

} // namespace printing
