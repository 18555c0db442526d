#include "DayAnalysisReport.h"

#include "TNumerologie.h"
#include "core/Settings.h"
#include "core/printing/CellGrids.h"
#include "core/printing/PrintJob.h"
#include "core/texts/TNumTexts.h"
#include "persons/TPerson.h"
#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "platform/Services.h"

#include <algorithm>

namespace numerology {
namespace {

constexpr const char* IntroductionFile = "gse.txt";

// Lengths of the printout in 1/300 inch.
constexpr int GapAfterHeading = 50;
constexpr int GapAfterCalendar = 50;
constexpr int MonthTitleHeight = 100;
constexpr int CalendarRows = 4;
// The reference columns: the left one ends this much right of the page's middle (before
// the right margin), the right one starts this much left of it (after the left margin).
constexpr int LeftColumnOverhang = 200;
constexpr int RightColumnInset = 50;
constexpr int CalendarsPerPage = 4;

// The reference block's type: 7 point, line spacing 120 %, paragraph and title spacing
// 170 %.
constexpr int ReferenceFontSize = 7;
constexpr int ReferenceLineSpacing = 120;
constexpr int ReferenceParagraphSpacing = 170;

// During the printout the margins are 100 (left) and 220 (right), in 1/251 inch.
constexpr int PrintoutLeftMargin = 100;
constexpr int PrintoutRightMargin = 220;

TextPlace PlaceOf(const core::Settings& settings, platform::Services& services) {
    return TextPlace(services.files.programDir(), core::TextFormTag(settings));
}

// Height of a calendar with its title line, in dots.
int CalendarHeight(const printing::PrintJob& job) {
    return job.Dots(MonthTitleHeight + CalendarRows * printing::CalendarCellHeight +
                    (CalendarRows - 1) * printing::CalendarRowGap);
}

// The right half of a day cell: "numero-" and "logisch" in small type, the day number
// below them.
void PrintDayNumberHalf(platform::Canvas& canvas, const std::string& fontName,
                        const platform::Rect& half, int topOfNumber, unsigned number) {
    canvas.setFont(platform::Font{fontName, 6});
    const int captionTop = half.top + half.height() / 24;
    printing::TextCentredIn(canvas, half.left, half.right, captionTop, "numero-");
    printing::TextCentredIn(canvas, half.left, half.right, captionTop + canvas.textHeight("Tg"),
                            "logisch");
    canvas.setFont(platform::Font{fontName, 9, true});
    printing::TextCentredIn(canvas, half.left, half.right, topOfNumber, std::to_string(number));
}

} // namespace

void RegisterDayTexts(texts::TNumTexts& texts, const TextPlace& place) {
    for (int k = FirstDayKey; k <= LastDayKey; ++k)
        texts.Add(place.Path(folders::Days, PlainFileName("gs", static_cast<unsigned>(k))), k);
}

void RegisterDayIntroduction(texts::TNumTexts& texts, const TextPlace& place) {
    texts.Add(place.Path(folders::Days, IntroductionFile), DayIntroductionKey);
}

std::vector<unsigned> MonthDayNumbers(TNumerologie& numerology, int month, int year) {
    std::vector<unsigned> numbers;
    for (int day = 1; day <= platform::datetime::daysInMonth(year, month); ++day)
        numbers.push_back(numerology.DayNumber(day, month, year));
    return numbers;
}

std::string DayText(texts::TNumTexts& texts, unsigned n, texts::HeadingStyle style) {
    std::string text;
    const int key = static_cast<int>(n);
    texts::ComposeRange(texts, text, key, key, style);
    return text;
}

void PrintDayCalendar(printing::PrintJob& job, int& y, TNumerologie& numerology, int month,
                      int year, platform::Progress& progress) {
    platform::Canvas& canvas = job.Canvas();
    const std::string fontName = job.Settings().drucker.fontname;
    // A calendar that would reach below the bottom margin starts on the next page.
    if (y > job.TopMargin() && y + CalendarHeight(job) > job.BottomEdge()) {
        job.NewPage(y);
        y = job.TopMargin();
    }
    canvas.setFont(platform::Font{fontName, 12});
    canvas.text(job.LeftMargin(), y,
                "Monat " + std::string(printing::GermanMonthNames[month - 1]) + " " +
                    std::to_string(year));
    y += job.Dots(MonthTitleHeight);
    const std::vector<unsigned> numbers = MonthDayNumbers(numerology, month, year);
    const int numberOffset = job.Dots(printing::CalendarCellHeight) / 2 + job.Dots(5);
    printing::PrintMonthCalendar(job, y, month, year,
                                 [&](const platform::Rect& half, int day, double) {
                                     PrintDayNumberHalf(canvas, fontName, half,
                                                        half.top + numberOffset,
                                                        numbers[day - 1]);
                                     progress.setProgress(day / 31.0);
                                 });
}

void PrintDayReference(printing::PrintJob& job, int& y, texts::TNumTexts& texts,
                       const TextPlace& place) {
    core::DruckerSettings& drucker = job.Settings().drucker;
    const platform::ScopedValue<int> font(drucker.fontsize, ReferenceFontSize);
    const platform::ScopedValue<int> lines(drucker.zeilenabstand, ReferenceLineSpacing);
    const platform::ScopedValue<int> paragraphs(drucker.absatzabstand, ReferenceParagraphSpacing);
    const platform::ScopedValue<int> titles(drucker.titelabstand, ReferenceParagraphSpacing);
    platform::Canvas& canvas = job.Canvas();
    const int halfPage = canvas.pageWidth() / 2;
    const int startY = y;
    const int startPage = canvas.pageNumber();

    const int leftIndent = halfPage - job.Dots(LeftColumnOverhang);
    if (job.Settings().einstellungen.einleitung) {
        RegisterDayIntroduction(texts, place);
        job.PrintTextModuleIndented(0, y, leftIndent, DayIntroductionKey, texts);
    }
    for (int k = FirstDayKey; k <= 5; ++k)
        job.PrintTextModuleIndented(0, y, leftIndent, k, texts);

    // The right column starts beside the introduction. When the left column ran onto a
    // further page, the right one cannot go back: it starts at the top of that page.
    const int leftEnd = y;
    const int leftPage = canvas.pageNumber();
    y = leftPage == startPage ? startY : job.TopMargin();
    for (int k = 6; k <= LastDayKey; ++k)
        job.PrintTextModule(halfPage - job.Dots(RightColumnInset), y, k, texts);
    if (canvas.pageNumber() == leftPage)
        y = std::max(y, leftEnd);
}

void PrintDayAnalysis(printing::PrintJob& job, TNumerologie& numerology, texts::TNumTexts& texts,
                      const printing::MonthPair& months, platform::Services& services) {
    const persons::TPerson* person = numerology.Person();
    if (!person)
        return;
    core::DruckerSettings& drucker = job.Settings().drucker;
    const platform::ScopedValue<int> left(drucker.left, PrintoutLeftMargin);
    const platform::ScopedValue<int> right(drucker.right, PrintoutRightMargin);
    const TextPlace place = PlaceOf(job.Settings(), services);

    job.BeginDocument();
    try {
        if (job.Settings().einstellungen.titelblatt) {
            job.PrintTitlePage("Numerologische", "Tages-Analyse", DayAnalysisPicture, *person);
            job.NewPageWithoutFooter();
        }
        int y = job.TopMargin();
        job.PrintHeading(y, std::string(DayAnalysisTitle) + " für " + person->FullName());
        y += job.Dots(GapAfterHeading);

        printing::MonthYear month = months.from;
        PrintDayCalendar(job, y, numerology, month.month, month.year, services.progress);
        y += job.Dots(GapAfterCalendar);
        PrintDayReference(job, y, texts, place);

        // The further months, four to a page; a page is begun only for a month to print.
        int onPage = 0;
        for (month = printing::NextMonth(month); !printing::IsBefore(months.to, month);
             month = printing::NextMonth(month)) {
            if (onPage == 0) {
                job.NewPage(y);
                y = job.TopMargin();
            }
            PrintDayCalendar(job, y, numerology, month.month, month.year, services.progress);
            y += job.Dots(GapAfterCalendar);
            onPage = (onPage + 1) % CalendarsPerPage;
        }
    } catch (...) {
        // The document is ended even when a page fails, so the printer is released.
        try {
            job.EndDocument();
        } catch (...) {
        }
        throw;
    }
    job.EndDocument();
}

} // namespace numerology
