#include "DayAnalysisReport.h"

#include "TNumerologie.h"
#include "core/Settings.h"
#include "persons/TPerson.h"
#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "platform/Services.h"
#include "printing/CellGrids.h"
#include "printing/MeasuringCanvas.h"
#include "printing/PrintJob.h"
#include "texts/TNumTexts.h"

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
// 170 %; 6 point (the smallest print font) when only that keeps the block on its page.
constexpr int ReferenceFontSize = 7;
constexpr int SmallestReferenceFontSize = core::MinFontPoints;
constexpr int ReferenceLineSpacing = 120;
constexpr int ReferenceParagraphSpacing = 170;

// During the printout the margins are 100 (left) and 220 (right), in 1/251 inch.
constexpr int PrintoutLeftMargin = 100;
constexpr int PrintoutRightMargin = 220;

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

// A column of the reference block: x right of the left margin, the right edge moved left
// by rightIndent.
struct Column {
    int x;
    int rightIndent;
};

constexpr int MoreThanAPage = 1 << 24;

// The line above the day texts that run on to another page, in the bold type of their
// titles; y moves below it with the titles' spacing.
void PrintContinuationLine(printing::PrintJob& job, int& y) {
    platform::Canvas& canvas = job.Canvas();
    canvas.setFont(job.PrintFont(true, 1));
    canvas.text(job.LeftMargin(), y, DayTextsContinued);
    y += job.Settings().drucker.titelabstand * job.TextHeight() / 100;
}

// How far down the text `key` reaches in `column` when it is printed from the top margin
// of an empty page; MoreThanAPage when it does not fit on one. Measured on a canvas that
// draws nothing, with the job's settings of the moment.
int MeasuredHeight(printing::PrintJob& job, platform::Services& services, texts::TNumTexts& texts,
                   int key, const Column& column) {
    printing::MeasuringCanvas measuring(job.Canvas());
    printing::PrintJob trial(measuring, job.Settings(), services);
    int y = trial.TopMargin();
    trial.PrintTextModuleIndented(column.x, y, column.rightIndent, key, texts);
    return measuring.pageNumber() == 1 ? y - trial.TopMargin() : MoreThanAPage;
}

} // namespace

void RegisterDayTexts(texts::TNumTexts& texts, const TextPlace& place) {
    for (int k = FirstDayKey; k <= LastDayKey; ++k)
        texts.Add(place.Path(folders::Days, PlainFileName("gs", static_cast<unsigned>(k))), k);
}

void RegisterDayIntroduction(texts::TNumTexts& texts, const TextPlace& place) {
    texts.Add(place.Path(folders::Days, IntroductionFile), DayIntroductionKey);
}

std::vector<unsigned> MonthDayNumbers(const TNumerologie& numerology, int month, int year) {
    const unsigned base = DayBase(numerology.Numbers());
    std::vector<unsigned> numbers;
    for (int day = 1; day <= platform::datetime::daysInMonth(year, month); ++day)
        numbers.push_back(DayNumberOf(base, day));
    return numbers;
}

std::string DayText(texts::TNumTexts& texts, unsigned n, texts::HeadingStyle style) {
    std::string text;
    const int key = static_cast<int>(n);
    texts::ComposeRange(texts, text, key, key, style);
    return text;
}

void PrintDayCalendar(printing::PrintJob& job, int& y, const TNumerologie& numerology, int month,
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
    printing::PrintMonthCalendar(
        job, y, month, year, [&](const platform::Rect& half, int day, double) {
            PrintDayNumberHalf(canvas, fontName, half, half.top + numberOffset, numbers[day - 1]);
            progress.setProgress(day / 31.0);
        });
}

namespace {

// The reference block in the type of the job's settings of the moment: `leftKeys` (the
// introduction, if any, and 1 … 5) down the left column and 6 … 9 down the right one when
// they fit below y, else flowing as whole texts (see PrintDayReference).
void PrintReferenceBlock(printing::PrintJob& job, int& y, texts::TNumTexts& texts,
                         const std::vector<int>& leftKeys, platform::Services& services) {
    platform::Canvas& canvas = job.Canvas();
    const int halfPage = canvas.pageWidth() / 2;
    const Column left{0, halfPage - job.Dots(LeftColumnOverhang)};
    const Column right{halfPage - job.Dots(RightColumnInset), 0};
    const std::vector<int> rightKeys{6, 7, 8, 9};
    const auto print = [&](int key, const Column& column) {
        job.PrintTextModuleIndented(column.x, y, column.rightIndent, key, texts);
    };
    const auto columnHeight = [&](const std::vector<int>& keys, const Column& column) {
        int sum = 0;
        for (int key : keys)
            sum = std::min(sum + MeasuredHeight(job, services, texts, key, column), MoreThanAPage);
        return sum;
    };

    // The block as designed: 1 … 5 (after the introduction) down the left column and 6 … 9
    // down the right one, both starting where the block starts.
    const int room = job.BottomEdge() - y;
    if (columnHeight(leftKeys, left) <= room && columnHeight(rightKeys, right) <= room) {
        const int top = y;
        for (int key : leftKeys)
            print(key, left);
        const int leftEnd = y;
        y = top;
        for (int key : rightKeys)
            print(key, right);
        y = std::max(y, leftEnd);
        return;
    }

    // Texts too long to stand beside each other there: whole texts in the same order flow
    // down the left column, then down the right one, then onto the next page, so that no
    // column is left empty while the other runs on. Texts that fit into the two columns
    // from y on share them evenly: the left column ends once it holds half of their height.
    // A page they run on to starts with a line that says what continues there.
    std::vector<int> keys = leftKeys;
    keys.insert(keys.end(), rightKeys.begin(), rightKeys.end());
    const auto balancedHeight = [&](std::size_t from, int columnRoom) {
        int total = 0;
        for (std::size_t i = from; i < keys.size(); ++i)
            total = std::min(total + MeasuredHeight(job, services, texts, keys[i], left),
                             MoreThanAPage);
        return total <= 2 * columnRoom ? total / 2 : MoreThanAPage;
    };
    int top = y;
    int leftEnd = y;
    bool inRight = false;
    int switchAt = balancedHeight(0, room);
    const auto toRightColumn = [&] {
        leftEnd = y;
        y = top;
        inRight = true;
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int key = keys[i];
        if (!inRight && y - top >= switchAt)
            toRightColumn();
        for (;;) {
            if (MeasuredHeight(job, services, texts, key, inRight ? right : left) <=
                job.BottomEdge() - y)
                break;
            // A text longer than a whole column is printed all the same and breaks the page.
            if (y == top && top == job.TopMargin())
                break;
            if (!inRight) {
                toRightColumn();
            } else {
                job.NewPage(y);
                y = job.TopMargin();
                PrintContinuationLine(job, y);
                top = leftEnd = y;
                inRight = false;
                switchAt = balancedHeight(i, job.BottomEdge() - y);
            }
        }
        const int page = canvas.pageNumber();
        print(key, inRight ? right : left);
        if (canvas.pageNumber() != page)
            top = leftEnd = job.TopMargin();
    }
    y = std::max(y, leftEnd);
}

// Whether the reference block in `points` type stays on the page on which it starts at y:
// printed first on a canvas that draws nothing.
bool BlockStaysOnItsPage(printing::PrintJob& job, int y, texts::TNumTexts& texts,
                         const std::vector<int>& leftKeys, platform::Services& services,
                         int points) {
    const platform::ScopedValue<int> font(job.Settings().drucker.fontsize, points);
    printing::MeasuringCanvas measuring(job.Canvas());
    printing::PrintJob trial(measuring, job.Settings(), services);
    PrintReferenceBlock(trial, y, texts, leftKeys, services);
    return measuring.pageNumber() == 1;
}

} // namespace

void PrintDayReference(printing::PrintJob& job, int& y, texts::TNumTexts& texts,
                       const TextPlace& place, platform::Services& services) {
    core::DruckerSettings& drucker = job.Settings().drucker;
    const platform::ScopedValue<int> lines(drucker.zeilenabstand, ReferenceLineSpacing);
    const platform::ScopedValue<int> paragraphs(drucker.absatzabstand, ReferenceParagraphSpacing);
    const platform::ScopedValue<int> titles(drucker.titelabstand, ReferenceParagraphSpacing);
    std::vector<int> leftKeys;
    if (job.Settings().einstellungen.einleitung) {
        RegisterDayIntroduction(texts, place);
        leftKeys.push_back(DayIntroductionKey);
    }
    for (int k = FirstDayKey; k <= 5; ++k)
        leftKeys.push_back(k);
    // The smallest type only when it keeps on the calendar's page a block that would run
    // on to another page in the usual one.
    const bool smaller =
        !BlockStaysOnItsPage(job, y, texts, leftKeys, services, ReferenceFontSize) &&
        BlockStaysOnItsPage(job, y, texts, leftKeys, services, SmallestReferenceFontSize);
    const platform::ScopedValue<int> font(drucker.fontsize,
                                          smaller ? SmallestReferenceFontSize : ReferenceFontSize);
    PrintReferenceBlock(job, y, texts, leftKeys, services);
}

void PrintDayAnalysis(printing::PrintJob& job, const TNumerologie& numerology,
                      texts::TNumTexts& texts, const printing::MonthPair& months,
                      platform::Services& services) {
    const persons::TPerson* person = numerology.Person();
    if (!person)
        return;
    core::DruckerSettings& drucker = job.Settings().drucker;
    const platform::ScopedValue<int> left(drucker.left, PrintoutLeftMargin);
    const platform::ScopedValue<int> right(drucker.right, PrintoutRightMargin);
    const TextPlace place = TextPlaceOf(job.Settings(), services.files);

    job.PrintDocument([&] {
        job.PrintTitlePageIfWanted("Numerologische", "Tages-Analyse", DayAnalysisPicture, *person);
        int y = job.TopMargin();
        job.PrintHeading(y, std::string(DayAnalysisTitle) + " für " + person->FullName());
        y += job.Dots(GapAfterHeading);

        printing::MonthYear month = months.from;
        PrintDayCalendar(job, y, numerology, month.month, month.year, services.progress);
        y += job.Dots(GapAfterCalendar);
        PrintDayReference(job, y, texts, place, services);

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
    });
}

} // namespace numerology
