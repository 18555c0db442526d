/*
 * Turns the calculator's main numbers into screen text and a printout. RegisterMainAnalysisTexts
 * computes the numbers and registers their texts, and ComposeMainAnalysis,
 * MainAnalysisIntroduction and PrintMainAnalysis call it before they read texts.
 * MainAnalysisNumberString joins the display texts of the ticked numbers; its emptiness decides
 * whether a printout happens, and it feeds the Vedic square. The printout runs inside one
 * PrintDocument callback in a fixed order. It starts with an optional title page holding the name,
 * square, birth line and number table. Then come the heading, the sections of
 * SectionsBeforeCorrespondences, the Lebenszahl correspondences, and the Gesundheitszahl last.
 */
#include "MainAnalysisReport.h"

#include "core/Settings.h"
#include "numerology/TNumerologie.h"
#include "numerology/TVedisch.h"
#include "numerology/VedicNumberFigure.h"
#include "platform/Services.h"
#include "printing/PrintJob.h"
#include "texts/TNumTexts.h"

#include <array>

namespace numerology {
namespace {

// The labels of the number table on the title page, in display order.
constexpr std::array<const char*, MainNumberCount> TitlePageLabels{
    "Lebensaufgabenzahl", "Seelenzahl",     "Äussere Persönlichkeitszahl",
    "Schicksalzahl",      "Machtzahl",      "Berufszahl",
    "Farben und Musik",   "Gesundheitszahl"};

constexpr const char* ReportTitle = "Numerologische-Einzel-Analyse";

// x = (page width − text width) / 2: on a page 2400 dots wide, a text 600 dots wide starts at 900.
void PrintCentred(platform::Canvas& canvas, int y, const std::string& text) {
    canvas.text((canvas.pageWidth() - canvas.textWidth(text)) / 2, y, text);
}

// An unticked section prints nothing; a ticked one prints every key of the ranges the settings
// select, in order, moving `y` down.
void PrintSection(printing::PrintJob& job, int& y, TNumerologie& numerology, MainNumber n,
                  const core::NumerologieSettings& switches) {
    if (!numerology.SectionSwitch(n))
        return;
    for (int key : KeysIn(SectionRanges(n, switches)))
        job.PrintTextModule(0, y, key, numerology.Texts());
}

void PrintTitlePage(printing::PrintJob& job, const TNumerologie& numerology,
                    const MainNumbers& numbers, const TVedisch& vedic,
                    const persons::TPerson& person) {
    platform::Canvas& canvas = job.Canvas();
    int y = 0;
    job.PrintTitleBlock(y, ReportTitle);
    y += job.TextHeight() / 4 * 5;

    // The 20-point font stays set for the rest of the title page, so the number table at its end
    // is drawn in it too.
    platform::Font font = canvas.font();
    font.points = 20;
    canvas.setFont(font);
    PrintCentred(canvas, y, "für");
    y += job.TextHeight() * 5 / 4;
    PrintCentred(canvas, y, person.FullName());
    y += job.TextHeight() * 7 / 3;

    // The square about half a page wide, centred between the name and the birth data.
    const int halfWidth = canvas.pageWidth() / 2;
    const bool filled = job.Settings().einstellungen.vedisch_gefuellt;
    // The square starts a quarter page in from the left and is drawn at half the page width; `y`
    // then moves down by that same size.
    vedic.PrintAt(canvas, (canvas.pageWidth() - halfWidth) / 2, y, halfWidth, filled, false);
    y += halfWidth;

    job.PrintBirthLine(y, person);
    y += 4 * job.TextHeight();
    // The ticked flags are the calculator's section switches, so the table lists the same numbers
    // as MainAnalysisNumberString.
    PrintMainNumberTable(job, y, numbers, numerology.SectionSwitches());
}

} // namespace

MainNumbers RegisterMainAnalysisTexts(TNumerologie& numerology) {
    if (!numerology.Person())
        return {};
    const MainNumbers numbers = numerology.Numbers();
    RegisterMainNumberTexts(numerology.Texts(), numerology.Place(), numbers);
    return numbers;
}

void PrintMainNumberTable(printing::PrintJob& job, int& y, const MainNumbers& numbers,
                          const std::array<bool, MainNumberCount>& ticked) {
    platform::Canvas& canvas = job.Canvas();
    // Each row is 9/8 of the text height: 40 dots of text give 45-dot rows.
    const int lineHeight = job.TextHeight() * 9 / 8;
    const int labelX = canvas.pageWidth() / 3;
    // Values end up left of the two-thirds mark by the width of "555": on a 2400-dot page, with
    // "555" 90 dots wide, they start at 1510.
    const int valueX = canvas.pageWidth() * 2 / 3 - canvas.textWidth("555");
    for (int i = 0; i < MainNumberCount; ++i) {
        const MainNumber n = MainNumberAt(i);
        // An unticked number leaves no empty row; the next ticked one takes its place.
        if (!ticked[static_cast<std::size_t>(i)])
            continue;
        canvas.text(labelX, y, TitlePageLabels[static_cast<std::size_t>(i)]);
        canvas.text(valueX, y, DisplayText(numbers, n));
        y += lineHeight;
    }
}

std::string MainAnalysisNumberString(const TNumerologie& numerology) {
    const MainNumbers numbers = numerology.Numbers();
    std::string result;
    // The texts are joined without separators, so the result serves only as a whole: as a test for
    // emptiness and as the square's number string.
    for (int i = 0; i < MainNumberCount; ++i)
        if (numerology.SectionSwitch(MainNumberAt(i)))
            result += DisplayText(numbers, MainNumberAt(i));
    return result;
}

void SetMainAnalysisSquare(TVedisch& vedic, const TNumerologie& numerology, bool forward) {
    vedic.SetForward(forward);
    vedic.SetNumberFromText(MainAnalysisNumberString(numerology));
}

std::string ComposeMainAnalysis(TNumerologie& numerology, texts::HeadingStyle style) {
    RegisterMainAnalysisTexts(numerology);
    std::string text;
    std::string piece;
    // Each report range is composed into `piece` and then appended, in the order ReportRanges
    // gives.
    for (const KeyRange& range : numerology.ReportRanges()) {
        texts::ComposeRange(numerology.Texts(), piece, range.first, range.last, style);
        text += piece;
    }
    return text;
}

std::string MainAnalysisIntroduction(TNumerologie& numerology, texts::HeadingStyle style) {
    RegisterMainAnalysisTexts(numerology);
    std::string text;
    texts::ComposeRange(numerology.Texts(), text, keys::LebenszahlLegend, keys::LebenszahlLegend,
                        style);
    return text;
}

void PrintMainAnalysis(printing::PrintJob& job, TNumerologie& numerology, const TVedisch& vedic,
                       platform::Services& services) {
    const persons::TPerson* person = numerology.Person();
    // Checked before PrintDocument is called, so without a person or a ticked number no page is
    // started at all.
    if (!person || MainAnalysisNumberString(numerology).empty()) {
        services.dialogs.show(platform::Box::Error,
                              "Sie haben keine Auswertung ausgewählt.\rWählen Sie mindestens "
                              "eine aus.");
        return;
    }
    const MainNumbers numbers = RegisterMainAnalysisTexts(numerology);
    const core::NumerologieSettings& switches = job.Settings().numerologie;
    // The small Vedic square beside the numbered headings, for this printout only.
    const VedicFigureInstalled figure(job);
    platform::Progress& progress = services.progress;

    job.PrintDocument([&] {
        int y = job.TopMargin();
        if (job.Settings().einstellungen.titelblatt) {
            PrintTitlePage(job, numerology, numbers, vedic, *person);
            job.NewPageWithoutFooter();
        }
        job.PrintHeading(y, std::string(ReportTitle) + " für " + person->FullName());
        y += job.Dots(80);

        // One mark per entry of SectionsBeforeCorrespondences; the −1 for the Berufszahl leaves
        // the progress at 0.5 until the Farb- und Musikzahl sets 0.6.
        const double marks[] = {0.1, 0.2, 0.3, 0.4, 0.5, -1.0, 0.6};
        for (std::size_t i = 0; i < SectionsBeforeCorrespondences.size(); ++i) {
            if (marks[i] >= 0)
                progress.setProgress(marks[i]);
            PrintSection(job, y, numerology, SectionsBeforeCorrespondences[i], switches);
        }
        // The astrology and tarot texts need the Lebenszahl ticked as well as their own switches;
        // progress still moves to 0.7 and 0.8 when both switches are off.
        if (numerology.SectionSwitch(MainNumber::Lebenszahl)) {
            progress.setProgress(0.7);
            if (switches.lebenszahl_astrologisch)
                job.PrintTextModule(0, y, keys::LebenszahlAstrology, numerology.Texts());
            if (switches.lebenszahl_tarot)
                job.PrintTextModule(0, y, keys::LebenszahlTarot, numerology.Texts());
            progress.setProgress(0.8);
        }
        progress.setProgress(0.9);
        // PrintSection checks the Gesundheitszahl's own switch, so after the forced 0.9 mark this
        // may print nothing.
        PrintSection(job, y, numerology, MainNumber::Gesundheitszahl, switches);
        progress.setProgress(1.0);
    });
}

} // namespace numerology
