/*
 * Prints the bio year reports for one person or a couple, either for a single day or for a range
 * of months. For each month, a calendar grid marks the bio day in every cell from the birth date
 * on. The month's bio-day text modules are then collected by name, entered into a TNumTexts under
 * consecutive keys and printed in key order. The title spacing and paragraph spacing printer
 * settings are changed through ScopedValue objects, which restore them when they go out of scope.
 * For a couple, the person marked female is placed first.
 */
#include "BioYearReport.h"

#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "platform/Services.h"
#include "printing/CellGrids.h"
#include "printing/PrintJob.h"
#include "texts/TNumTexts.h"

#include <algorithm>
#include <cmath>

namespace biorhythm {
namespace {

// A linear search; the lists hold at most a few dozen names per month.
bool Listed(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Appends a day's modules by the rule of the month lists.
void Collect(std::vector<std::string>& list, const BioDayTexts& day) {
    // Only the first module is checked for duplicates, and a day with no first module adds nothing
    // even if it has a second. The second module is appended unchecked, so it can be listed twice.
    // Example: the days (a, b), (a, c), (d, "") give a, b, d.
    if (day.first.empty() || Listed(list, day.first))
        return;
    list.push_back(day.first);
    if (!day.second.empty())
        list.push_back(day.second);
}

bool Lived(double date, const persons::TPerson& person) {
    // The birth day itself counts as lived, because its day count is 0.
    return DayCount(date, person.BirthDateTime()) >= 0;
}

void Centre(platform::Canvas& canvas, int y, const std::string& text) {
    // Centres across the whole page width, not between the margins.
    canvas.text((canvas.pageWidth() - canvas.textWidth(text)) / 2, y, text);
}

std::string MonthTitle(const printing::MonthYear& m) {
    return std::string(printing::GermanMonthNames[m.month - 1]) + " " + std::to_string(m.year);
}

// Runs `print` for every month of the range with a page break between two months.
template <typename PrintMonth>
void ForEachMonth(printing::PrintJob& job, const printing::MonthPair& months, int& y,
                  PrintMonth print) {
    printing::MonthYear month = months.from;
    while (!printing::IsBefore(months.to, month)) {
        print(month);
        month = printing::NextMonth(month);
        if (!printing::IsBefore(months.to, month))
            job.NewPage(y);
    }
}

// During a bio year report the title spacing is the line spacing × 1.1.
platform::ScopedValue<int> TitleSpacing(printing::PrintJob& job) {
    core::DruckerSettings& drucker = job.Settings().drucker;
    return {drucker.titelabstand, static_cast<int>(std::lround(drucker.zeilenabstand * 1.1))};
}

const char* Extent(const printing::BiotageRange& range) {
    return range.singleDay ? "für einen Tag" : "für einen Monat";
}

} // namespace

// Compares whole days. An earlier date is replaced by the birth day as a whole-day number, which
// drops the time part; a later date is returned unchanged.
double NotBeforeBirth(double date, const persons::TPerson& person) {
    const int birth = platform::datetime::dayOf(person.BirthDateTime());
    return platform::datetime::dayOf(date) < birth ? static_cast<double>(birth) : date;
}

// Chains DayCount, then BioDayAt, then TextFilesOfBioDay for the day's one or two module names.
BioDayTexts DayTextsOf(double date, const persons::TPerson& person) {
    return TextFilesOfBioDay(BioDayAt(DayCount(date, person.BirthDateTime())));
}

std::vector<std::string> MonthTextFiles(const persons::TPerson& person, int month, int year) {
    std::vector<std::string> list;
    const int first = platform::datetime::dayNumber(year, month, 1);
    // Days are visited from the 1st to the last of the month, so the list follows calendar order.
    for (int day = 0; day < platform::datetime::daysInMonth(year, month); ++day)
        if (Lived(first + day, person))
            Collect(list, DayTextsOf(first + day, person));
    return list;
}

std::vector<std::string> PartnerMonthTextFiles(const persons::TPerson& first,
                                               const persons::TPerson& second, int month,
                                               int year) {
    struct Record {
        int bioDay;
        BioDayTexts texts;
    };
    std::vector<Record> records;
    const int start = platform::datetime::dayNumber(year, month, 1);
    // Each day adds one record per person who is already born on it, first before second.
    for (int day = 0; day < platform::datetime::daysInMonth(year, month); ++day)
        for (const persons::TPerson* p : {&first, &second})
            if (Lived(start + day, *p)) {
                const int bioDay = BioDayAt(DayCount(start + day, p->BirthDateTime()));
                records.push_back({bioDay, TextFilesOfBioDay(bioDay)});
            }
    // stable_sort keeps calendar order, and first before second, among equal bio days. Example: if
    // on the 1st the first person is at bio day 12 and the second at 5, the second's texts come
    // earlier.
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.bioDay < b.bioDay; });
    std::vector<std::string> list;
    for (const Record& r : records)
        Collect(list, r.texts);
    return list;
}

// The calendar calls the lambda once for each day cell. Cells before the person's birth stay
// blank, apart from what PrintMonthCalendar itself draws.
void PrintMonthGrid(printing::PrintJob& job, int& y, int& n, texts::TNumTexts& texts, int month,
                    int year, const persons::TPerson& person, const BioTextFolder& folder) {
    platform::Canvas& canvas = job.Canvas();
    const std::string fontName = job.Settings().drucker.fontname;
    printing::PrintMonthCalendar(
        job, y, month, year, [&](const platform::Rect& half, int, double date) {
            if (!Lived(date, person))
                return;
            // "Biotag" is set at 6 points a sixth of the way down the half cell, and the number in
            // 9-point bold at the middle.
            canvas.setFont(platform::Font{fontName, 6});
            printing::TextCentredIn(canvas, half.left, half.right, half.top + half.height() / 6,
                                    "Biotag");
            canvas.setFont(platform::Font{fontName, 9, true});
            printing::TextCentredIn(
                canvas, half.left, half.right, half.top + half.height() / 2,
                std::to_string(BioDayAt(DayCount(date, person.BirthDateTime()))));
        });
    // n is left one past the last key used, so the next grid or PrintCollectedTexts can continue
    // from it.
    for (const std::string& name : MonthTextFiles(person, month, year))
        texts.Add(folder.DayModule(name), n++);
}

void PrintCollectedTexts(printing::PrintJob& job, platform::Progress& progress, int& y, int n,
                         texts::TNumTexts& texts) {
    // Half the paragraph spacing, but never less than the line spacing: below it the next
    // paragraph would overprint the last line of the one before.
    int& spacing = job.Settings().drucker.absatzabstand;
    const platform::ScopedValue<int> halved(
        spacing, std::max(spacing / 2, job.Settings().drucker.zeilenabstand));
    // Keys run from 1 to n - 1, so nothing is printed when n is 1. Example: with absatzabstand 120
    // and zeilenabstand 50, the spacing is max(60, 50) = 60 while printing.
    for (int key = 1; key < n; ++key) {
        progress.setProgress(static_cast<double>(key) / n);
        job.PrintTextModule(0, y, key, texts);
    }
}

void PrintBioYearReport(printing::PrintJob& job, platform::Services& services,
                        const persons::TPerson& person, const printing::BiotageRange& range,
                        double date, const BioTextFolder& folder) {
    // The ScopedValue is declared before PrintDocument, so the title spacing holds for the whole
    // document and is restored on return.
    const platform::ScopedValue<int> spacing = TitleSpacing(job);
    // A single TNumTexts serves every month; each month numbers its texts from 1 again.
    texts::TNumTexts texts(services.files, services.dialogs, job.Settings().general.textschluessel);
    job.PrintDocument([&] {
        job.PrintTitlePageIfWanted("Biojahr-Analyse", Extent(range), BioPicture, person);
        int y = job.TopMargin();
        if (range.singleDay) {
            services.progress.setProgress(0.3);
            // A date before birth is moved to the birth day so the heading and texts are for a
            // lived day. The progress steps 0.3 and 0.8 are fixed marks.
            date = NotBeforeBirth(date, person);
            const BioDayTexts day = DayTextsOf(date, person);
            // Keys 1 and 2 hold the day's first and optional second module. The same check on
            // day.second decides whether key 2 is added and whether it is printed.
            texts.Add(folder.DayModule(day.first), 1);
            if (!day.second.empty())
                texts.Add(folder.DayModule(day.second), 2);
            job.PrintHeading(
                y, std::to_string(BioDayAt(DayCount(date, person.BirthDateTime()))) +
                       ". Biotag am " +
                       platform::datetime::formatDate(date, job.Settings().dateSeparator) +
                       " für " + person.FullName());
            y += job.Dots(100);
            services.progress.setProgress(0.8);
            job.PrintTextModule(0, y, 1, texts);
            if (!day.second.empty())
                job.PrintTextModule(0, y, 2, texts);
        } else {
            ForEachMonth(job, range.months, y, [&](const printing::MonthYear& m) {
                job.PrintHeading(y, "Biotage für " + person.FullName() + " für Monat " +
                                        MonthTitle(m));
                y += job.Dots(50);
                int n = 1;
                PrintMonthGrid(job, y, n, texts, m.month, m.year, person, folder);
                y += job.Dots(50);
                PrintCollectedTexts(job, services.progress, y, n, texts);
            });
        }
    });
}

void PrintBioDayPartnerReport(printing::PrintJob& job, platform::Services& services,
                              const persons::TPerson& person, const persons::TPerson& partner,
                              const printing::BiotageRange& range, double date,
                              const BioTextFolder& folder) {
    const platform::ScopedValue<int> spacing = TitleSpacing(job);
    platform::Canvas& canvas = job.Canvas();
    // The person comes first only when marked female; otherwise the partner comes first, including
    // when neither is.
    const bool personFirst = person.Sex() == persons::SexFemale;
    const persons::TPerson& first = personFirst ? person : partner;
    const persons::TPerson& second = personFirst ? partner : person;
    texts::TNumTexts texts(services.files, services.dialogs, job.Settings().general.textschluessel);
    job.PrintDocument([&] {
        if (job.Settings().einstellungen.titelblatt) {
            int y = 0;
            job.PrintTitleBlock(y, "Biojahr-Partnerschafts-Analyse");
            // The extent line is placed 5/4 of its text height below the title block. The names
            // below are spaced by twice the height of "Tg" in the 20-point font.
            y += canvas.textHeight(Extent(range)) * 5 / 4;
            Centre(canvas, y, Extent(range));
            y += 2 * canvas.textHeight("Tg");
            platform::Font font = canvas.font();
            font.points = 20;
            canvas.setFont(font);
            job.PrintBitmapCentered(job.ProgramFile(BioPicture), 2, y, 0);
            const int step = 2 * canvas.textHeight("Tg");
            y += step / 2;
            for (const std::string& line : {std::string("zwischen"), first.FullName()}) {
                Centre(canvas, y, line);
                y += step;
            }
            job.PrintBirthLine(y, first);
            // The 20-point font is set again after the birth line, so the second name block uses
            // the same size as the first.
            canvas.setFont(font);
            y += step;
            for (const std::string& line : {std::string("und"), second.FullName()}) {
                Centre(canvas, y, line);
                y += step;
            }
            job.PrintBirthLine(y, second);
            job.NewPageWithoutFooter();
        }
        int y = job.TopMargin();
        // Captures y by reference, so each call both prints the line and moves y below it.
        auto personLine = [&](const platform::Font& font, const std::string& text) {
            canvas.setFont(font);
            canvas.text(job.LeftMargin(), y, text);
            y += canvas.textHeight(text);
        };
        if (range.singleDay) {
            // Moves the date forward past both birth dates so the bio day is defined for each
            // person.
            date = NotBeforeBirth(NotBeforeBirth(date, person), partner);
            job.PrintHeading(y, "Partner Biotage für " + platform::datetime::formatDate(
                                                             date, job.Settings().dateSeparator));
            y += job.Dots(100);
            int key = 1;
            for (const persons::TPerson* p : {&first, &second}) {
                const int bioDay = BioDayAt(DayCount(date, p->BirthDateTime()));
                personLine(job.PrintFont(true, 2),
                           std::to_string(bioDay) + ". Biotag für " + p->FullName());
                y += job.Dots(100);
                const BioDayTexts day = TextFilesOfBioDay(bioDay);
                services.progress.setProgress(p == &first ? 0.3 : 0.9);
                // key advances for each slot even when a module name is empty, so the first person
                // always uses keys 1 and 2 and the second uses 3 and 4.
                for (const std::string& name : {day.first, day.second}) {
                    if (!name.empty()) {
                        texts.Add(folder.DayModule(name), key);
                        job.PrintTextModule(0, y, key, texts);
                    }
                    ++key;
                }
                if (p == &first) {
                    services.progress.setProgress(0.6);
                    y += job.Dots(30);
                }
            }
        } else {
            const platform::Font nameFont{job.Settings().drucker.fontname, 12, true};
            ForEachMonth(job, range.months, y, [&](const printing::MonthYear& m) {
                job.PrintHeading(y, "Partner Biotage für Monat " + MonthTitle(m));
                y += job.Dots(100);
                personLine(nameFont, first.FullName());
                y += job.Dots(100);
                int n = 1;
                // Both grids add their own month texts under keys that continue from n.
                PrintMonthGrid(job, y, n, texts, m.month, m.year, first, folder);
                y += job.Dots(80);
                personLine(nameFont, second.FullName());
                y += job.Dots(100);
                PrintMonthGrid(job, y, n, texts, m.month, m.year, second, folder);
                y += job.Dots(50);
                // The grids' key numbering is dropped: the couple's combined list is numbered from
                // 1 again, and only those keys, 1 to n - 1, are printed.
                n = 1;
                for (const std::string& name :
                     PartnerMonthTextFiles(first, second, m.month, m.year))
                    texts.Add(folder.DayModule(name), n++);
                PrintCollectedTexts(job, services.progress, y, n, texts);
            });
        }
    });
}

} // namespace biorhythm
