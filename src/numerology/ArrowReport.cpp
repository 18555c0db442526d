/*
 * Lays out the Pythagoras printout on a PrintJob, carrying the vertical position y through each
 * helper by reference and calling NewPage when the next piece would pass the bottom edge.
 * PrintPart drives one person: optional title page, heading, optional introduction, then
 * PrintSquares. The last ArrowSquare call in PrintSquares leaves the arrows and text keys in the
 * analysis, and PrintArrowTexts and PrintDigitTexts then read them. The two text helpers share one
 * done/total counter for the progress.
 */
#include "ArrowReport.h"

#include "ArrowAnalysis.h"
#include "TNumerologie.h"
#include "platform/DateTime.h"
#include "platform/Progress.h"
#include "platform/ScopedValue.h"
#include "printing/CellGrids.h"
#include "printing/PrintJob.h"

#include <algorithm>

namespace numerology {
namespace {

constexpr const char* ReportTitle = "Die Pfeile von Pythagoras für ";
constexpr const char* TitlePageTitle = "Die Pfeile";
constexpr const char* TitlePageSubtitle = "von Pythagoras";
constexpr const char* TitlePagePicture = "dat/pythagor/pythagor.bmp";
constexpr const char* BirthDateLabel = "Geburtstag";
// Lengths in 1/300 inch.
constexpr int SpaceBelowHeading = 70;
constexpr int SpaceAboveSquares = 200;
constexpr int Cell = 100;
constexpr int SquareStep = 450; // from one square's left edge to the next
constexpr int SpaceBelowSquares = 150;
constexpr int ArrowStep = 400; // the height of an arrow's place
// The width of an arrow's line on paper, in 1/300 inch.
constexpr int ArrowPenWidth = 2;

void PrintCentredLine(printing::PrintJob& job, int y, const std::string& text) {
    printing::TextCentredIn(job.Canvas(), 0, job.Canvas().pageWidth(), y, text);
}

void PrintTitlePage(printing::PrintJob& job, const persons::TPerson& person) {
    platform::Canvas& canvas = job.Canvas();
    int y = 0;
    job.PrintTitleBlock(y, TitlePageTitle);
    y += job.TextHeight();
    PrintCentredLine(job, y, TitlePageSubtitle);
    // The picture starts one and a half subtitle heights below the subtitle, measured in the
    // current font.
    y += canvas.textHeight(TitlePageSubtitle) * 3 / 2;
    job.PrintBitmapCentered(job.ProgramFile(TitlePagePicture), 1, y, 0);
    y += job.TextHeight() / 2;
    platform::Font font = canvas.font();
    // The lines under the picture use a 20-point copy of the current font; PrintSquares sets the
    // print font again, so this size does not reach the squares.
    font.points = 20;
    canvas.setFont(font);
    y += 2 * job.TextHeight();
    PrintCentredLine(job, y, "für");
    y += 2 * job.TextHeight();
    PrintCentredLine(job, y, person.FullName());
    y += job.TextHeight();
    job.PrintBirthLine(y, person);
    job.NewPageWithoutFooter();
}

// Lines of `lineHeight` as a fraction: `halves` / 2 lines.
int HalfLines(int halves, int lineHeight) {
    return halves * lineHeight / 2;
}

// The squares side by side: the reference square with the row labels, then the squares of
// the ticked sources with their labels above them. y starts at the squares' top and ends
// below them; the last square's arrows and texts stay in `analysis`.
void PrintSquares(printing::PrintJob& job, ArrowAnalysis& analysis, ArrowSources sources,
                  const persons::TPerson& person, platform::Progress& progress, int& y) {
    platform::Canvas& canvas = job.Canvas();
    canvas.setFont(job.PrintFont());
    const int th = job.TextHeight();
    const int inch = job.Resolution();
    const std::vector<NameLine> name =
        sources.name ? NameLines(person.FirstName()) : std::vector<NameLine>{};
    // Each name line is two lines tall (letters, then their digits one line below), so it takes
    // four half lines.
    const int nameHalves = 4 * static_cast<int>(name.size());
    const int labelHalves = nameHalves + (sources.birthDate ? 5 : 0);
    y += std::max(job.Dots(SpaceAboveSquares), HalfLines(labelHalves + 1, th));
    // The check reserves one inch (Resolution) for the three cells of Cell plus the space below.
    // If the squares would cross the bottom edge, they move to a new page and get their label room
    // again below the top margin.
    if (y + inch + job.Dots(SpaceBelowSquares) > job.BottomEdge()) {
        job.NewPage(y);
        y = job.TopMargin() + HalfLines(labelHalves + 1, th);
    }

    const int left = job.LeftMargin();
    SquareStyle style{
        {left + inch, y}, job.Dots(Cell), job.PrintFont(false, -3), false, job.Dots(ArrowPenWidth)};
    // The offset sets each label's text height in the middle of its row.
    DrawRowLabels(canvas, left, y, style.cell, (style.cell - th) / 2);
    DigitTally everyDigit;
    // Every digit once, so the reference square shows each cell's digit in its own place.
    everyDigit.fill(1);
    DrawDigitSquare(canvas, everyDigit, style);
    progress.setProgress(0.1);

    const std::string date =
        platform::datetime::formatDate(person.BirthDateTime(), job.Settings().dateSeparator);
    // Letters spaced by the width of "W", closer when a long name would reach the next square.
    std::size_t longest = 1;
    for (const NameLine& line : name)
        longest = std::max(longest, line.size());
    // With a long name, each letter gets its share of a square step less a third of a cell. The
    // line ends at this square's right edge and runs leftwards, so it stays a third of a cell
    // right of the previous square.
    const int advance =
        std::min(canvas.textWidth("W"),
                 (job.Dots(SquareStep) - job.Dots(Cell) / 3) / static_cast<int>(longest));
    int squareY = y;
    const auto square = [&](bool useName, bool useDate, int dateHalves) {
        // Each source square sits one SquareStep right of the one before, the first one step right
        // of the reference square.
        style.topLeft.x += job.Dots(SquareStep);
        const int x = style.topLeft.x;
        if (useDate) {
            // The label stands one line above the date, and the date stands dateHalves half lines
            // above the square's top.
            canvas.text(x, y - HalfLines(dateHalves + 2, th), BirthDateLabel);
            canvas.text(x, y - HalfLines(dateHalves, th), date);
        }
        if (useName)
            DrawNameLines(canvas, name, x + 3 * style.cell, y - HalfLines(nameHalves, th), advance,
                          th);
        // Reset for each square, so that after the last one squareY is that square's top plus
        // three cells.
        squareY = y;
        // No arrow lines and no summaries here; each call replaces the analysis's arrows and text
        // keys, so the last square printed decides which texts follow.
        analysis.ArrowSquare(analysis.DigitCounts(useName, useDate), &canvas, style, squareY, false,
                             false);
    };
    if (sources.birthDate) {
        square(false, true, 2);
        progress.setProgress(0.2);
    }
    if (sources.name) {
        square(true, false, 0);
        progress.setProgress(0.3);
    }
    if (sources.name && sources.birthDate)
        square(true, true, nameHalves + 3);
    y = squareY + job.Dots(SpaceBelowSquares);
    progress.setProgress(0.5);
}

// Each arrow found with a text: a small square with the arrow's digits (a full arrow's in
// bold) and its line, its text beside it. A text longer than its place pushes the next
// arrow down.
void PrintArrowTexts(printing::PrintJob& job, ArrowAnalysis& analysis, platform::Progress& progress,
                     int& y, int& done, int total) {
    platform::Canvas& canvas = job.Canvas();
    const int place = job.Dots(ArrowStep);
    for (int arrow : analysis.ArrowsFound()) {
        // Arrows without a registered text (pfeile_pfeile off) are skipped and do not count toward
        // progress either.
        const int key = analysis.ArrowTextKey(arrow);
        if (key < 0)
            continue;
        if (y + place >= job.BottomEdge()) {
            job.NewPage(y);
            y = job.TopMargin();
        }
        DigitTally digits{};
        // Only full arrows show their three digits, once each; an empty arrow shows its line in an
        // empty grid.
        if (IsFullArrow(arrow))
            for (int d : ArrowDigits(arrow))
                digits[static_cast<std::size_t>(d - 1)] = 1;
        const SquareStyle style{{job.LeftMargin(), y},
                                job.Dots(Cell),
                                job.PrintFont(true),
                                false,
                                job.Dots(ArrowPenWidth)};
        DrawDigitSquare(canvas, digits, style);
        DrawArrowLine(canvas, arrow, style);
        const int page = canvas.pageNumber();
        int textY = y;
        job.PrintTextModule(place, textY, key, analysis.Numerology().Texts());
        // If the text broke onto a new page, printing goes on where it ended; otherwise y moves at
        // least one arrow place lower, so a short text still leaves room for the small square.
        y = canvas.pageNumber() != page ? textY : std::max(y + place, textY);
        progress.setProgress(static_cast<double>(++done) / total);
    }
}

void PrintDigitTexts(printing::PrintJob& job, ArrowAnalysis& analysis, platform::Progress& progress,
                     int& y, int& done, int total) {
    // Half the paragraph spacing, never less than the line spacing, so that the short digit
    // texts stand closer together; the job's settings get their value back afterwards.
    int& spacing = job.Settings().drucker.absatzabstand;
    // Example: a paragraph spacing of 40 and a line spacing of 12 give 20 while the digit texts
    // print; 40 is back when the function returns.
    const platform::ScopedValue<int> halved(
        spacing, std::max(spacing / 2, job.Settings().drucker.zeilenabstand));
    for (int key : analysis.DigitTextKeys()) {
        job.PrintTextModule(0, y, key, analysis.Numerology().Texts());
        progress.setProgress(static_cast<double>(++done) / total);
    }
}

void PrintPart(printing::PrintJob& job, ArrowAnalysis& analysis, ArrowSources sources,
               platform::Progress& progress) {
    const persons::TPerson* person = analysis.Numerology().Person();
    if (!person || !sources.Any())
        return;
    if (job.Settings().einstellungen.titelblatt)
        PrintTitlePage(job, *person);
    int y = job.TopMargin();
    job.PrintHeading(y, ReportTitle + person->FullName());
    y += job.Dots(SpaceBelowHeading);
    if (job.Settings().einstellungen.einleitung) {
        // The legend is registered under its own key right before it is printed as the
        // introduction.
        analysis.RegisterIntroduction();
        job.PrintTextModule(0, y, keys::ArrowIntroduction, analysis.Numerology().Texts());
    }
    PrintSquares(job, analysis, sources, *person, progress, y);
    int done = 0;
    // total counts exactly the texts the two loops will print, so done reaches total at the end.
    int total = static_cast<int>(analysis.DigitTextKeys().size());
    for (int arrow : analysis.ArrowsFound())
        total += analysis.ArrowTextKey(arrow) >= 0 ? 1 : 0;
    // At least 1, so the progress fraction never divides by zero when there are no texts.
    total = std::max(total, 1);
    PrintArrowTexts(job, analysis, progress, y, done, total);
    PrintDigitTexts(job, analysis, progress, y, done, total);
}

} // namespace

void PrintArrows(printing::PrintJob& job, ArrowAnalysis& analysis, ArrowSources sources,
                 platform::Progress& progress) {
    if (!analysis.Numerology().Person() || !sources.Any())
        return;
    // Checked here as well, so that no empty document is started.
    job.PrintDocument([&] { PrintPart(job, analysis, sources, progress); });
}

void PrintPartnerArrows(printing::PrintJob& job, ArrowAnalysis& person, ArrowSources personSources,
                        ArrowAnalysis& partner, ArrowSources partnerSources,
                        platform::Progress& progress) {
    const bool personPart = person.Numerology().Person() && personSources.Any();
    const bool partnerPart = partner.Numerology().Person() && partnerSources.Any();
    if (!personPart && !partnerPart)
        return;
    job.PrintDocument([&] {
        if (personPart)
            PrintPart(job, person, personSources, progress);
        if (personPart && partnerPart) {
            // The partner's part starts on a new page; this y only serves the NewPage call.
            int y = 0;
            job.NewPage(y);
        }
        if (partnerPart)
            PrintPart(job, partner, partnerSources, progress);
    });
}

} // namespace numerology
