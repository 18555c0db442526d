#pragma once
// Letter-analysis texts of a test's own, in one text form folder of a temporary program
// folder: the legend "Legende", "Buchstabe A" … "Buchstabe Z" and "Erster Vokal A" … for
// A, E, I, O, U and Y. Each body names its title and the text form's word ("Sie" or "du"),
// so a test sees which file and which form a report shows.

#include "FixtureTexts.h"

#include <string>

namespace kdtest {

inline constexpr const char* LetterLegendTitle = "Legende";

inline std::string LetterTitle(char letter) {
    return std::string("Buchstabe ") + letter;
}
inline std::string FirstVowelTitle(char letter) {
    return std::string("Erster Vokal ") + letter;
}
// The first paragraph of a body: its title and the form's word in brackets.
inline std::string LetterBodyStart(const std::string& title, const std::string& word) {
    return title + " (" + word + ")";
}

// Writes the texts into <dir>/dat/buchstab/<form>/ (form "sie" or "du"); bodies of
// `paragraphs` paragraphs, so printed pages have text to wrap.
inline void WriteLetterTexts(const TempDir& dir, const std::string& form, const std::string& word,
                             int paragraphs = 1) {
    const auto write = [&](const std::string& file, const std::string& title) {
        std::string body = LetterBodyStart(title, word) + "\r\n";
        for (int i = 1; i < paragraphs; ++i)
            body += "Ein weiterer Absatz zu " + title +
                    ", lang genug, damit er auf dem Papier "
                    "umbricht und zeigt, wie Blocksatz und Abstaende zwischen den Absaetzen "
                    "wirken, wenn ein Text mehr als eine Zeile braucht.\r\n";
        WriteFixtureText(dir, "buchstab/" + form + "/" + file, "\\t1" + title + "\r\n" + body);
    };
    write("lbu.txt", LetterLegendTitle);
    for (char c = 'A'; c <= 'Z'; ++c)
        write(std::string(1, c) + ".txt", LetterTitle(c));
    for (char c : std::string("AEIOUY"))
        write(std::string("v") + c + ".txt", FirstVowelTitle(c));
}

} // namespace kdtest
