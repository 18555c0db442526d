/*
 * Builds the letter analysis of the calculator's person from how often each letter A … Z occurs in
 * the name. RegisterLetterAnalysisTexts counts the letters and registers their texts. The print
 * and compose paths call it before they read any text, so the texts exist before they are printed
 * or composed. OccurringLetters turns the counts into alphabetical grid rows without registering
 * anything. ComposeLetterText builds one letter's screen text, and PrintLetterAnalysis runs the
 * title page, heading and letter texts inside one print document.
 */
#include "LetterAnalysisReport.h"

#include "core/Settings.h"
#include "numerology/TNumerologie.h"
#include "platform/Services.h"
#include "printing/PrintJob.h"
#include "texts/TNumTexts.h"

namespace numerology {
namespace {

constexpr const char* ReportTitle = "Buchstaben Analyse für ";
constexpr const char* TitlePageTitle = "Numerologische";
constexpr const char* TitlePageSubtitle = "Buchstaben-Analyse";
constexpr const char* TitlePagePicture = "\\dat\\buchstab\\abc.bmp";
// The space between the heading line and the first text, in 1/300 inch.
constexpr int SpaceBelowHeading = 70;

// Appends the composed text of `key` to `text`.
void AppendKey(texts::TNumTexts& texts, int key, texts::HeadingStyle style, std::string& text) {
    std::string piece;
    // A range from `key` to `key` composes that single key, into its own piece before it is
    // appended.
    texts::ComposeRange(texts, piece, key, key, style);
    text += piece;
}

// Registers the texts again before printing them, and advances `y` through each PrintTextModule
// call.
void PrintLetterTexts(printing::PrintJob& job, int& y, TNumerologie& numerology,
                      platform::Progress& progress) {
    const NameLetters letters = RegisterLetterAnalysisTexts(numerology);
    // With no letter A … Z the legend and first-vowel text are skipped as well, so the page keeps
    // only the heading.
    if (OccurringLetters(letters).empty())
        return;
    if (job.Settings().einstellungen.einleitung)
        job.PrintTextModule(0, y, keys::LettersLegend, numerology.Texts());
    // A firstVowel of 0 means the name has no first vowel to print.
    if (letters.firstVowel != 0)
        job.PrintTextModule(0, y, keys::FirstVowel, numerology.Texts());
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Progress moves for every letter, including those that do not occur: 'A' gives 1/26 and
        // 'Z' gives 26/26 = 1.
        progress.setProgress(static_cast<double>(letter - 'A' + 1) / 26.0);
        if (letters.Count(letter) > 0)
            job.PrintTextModule(0, y, keys::Letter(letter), numerology.Texts());
    }
}

} // namespace

NameLetters RegisterLetterAnalysisTexts(TNumerologie& numerology) {
    if (!numerology.Person())
        return {};
    const NameLetters letters = NameLettersOf(*numerology.Person());
    RegisterLetterTexts(numerology.Texts(), numerology.Place(), letters);
    return letters;
}

// Only counts the letters; unlike RegisterLetterAnalysisTexts it registers no text, and without a
// person it gives no rows.
std::vector<LetterRow> OccurringLetters(const TNumerologie& numerology) {
    return numerology.Person() ? OccurringLetters(NameLettersOf(*numerology.Person()))
                               : std::vector<LetterRow>{};
}

std::vector<LetterRow> OccurringLetters(const NameLetters& letters) {
    const LetterCounts& counts = letters.counts;
    std::vector<LetterRow> rows;
    // Index i stands for the letter 'A' + i, so a count of 3 at index 2 becomes the row {'C', 3}.
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] > 0)
            rows.push_back({static_cast<char>('A' + i), counts[i]});
    return rows;
}

std::string LetterCountCell(unsigned count) {
    return " " + std::to_string(count);
}

std::string ComposeLetterText(TNumerologie& numerology, char letter, texts::HeadingStyle style) {
    const NameLetters letters = RegisterLetterAnalysisTexts(numerology);
    std::string text;
    // The first-vowel text goes before the letter's own text, so a letter that opens the name
    // shows both in that order.
    if (letters.firstVowel != 0 && letters.firstVowel == letter)
        AppendKey(numerology.Texts(), keys::FirstVowel, style, text);
    if (letters.Count(letter) > 0)
        AppendKey(numerology.Texts(), keys::Letter(letter), style, text);
    return text;
}

void PrintLetterAnalysis(printing::PrintJob& job, TNumerologie& numerology,
                         platform::Services& services) {
    const persons::TPerson* person = numerology.Person();
    if (!person)
        return;
    // The whole printout happens inside the PrintDocument callback, with `y` starting at the top
    // margin.
    job.PrintDocument([&] {
        int y = job.TopMargin();
        job.PrintTitlePageIfWanted(TitlePageTitle, TitlePageSubtitle, TitlePagePicture, *person);
        job.PrintHeading(y, ReportTitle + person->FullName());
        y += job.Dots(SpaceBelowHeading);
        PrintLetterTexts(job, y, numerology, services.progress);
    });
}

} // namespace numerology
