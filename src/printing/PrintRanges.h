#pragma once
// What the print settings dialog decides besides the general print settings: which months,
// years, cycles and parts each kind of printout covers, the rules that keep those ranges
// consistent, which dialog pages a printout offers, the conversion of the page margins
// between their stored unit and the numbers the dialog shows, and where the hint about a
// refused page change appears.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace printing {

// The pages of the print settings dialog.
enum PrintPage {
    DruckerPage = 0,
    AllgemeinPage = 1,
    OptionenPage = 2,
    BiotagePage = 3,
    MonatePage = 4,
    TagePage = 5,
    PartneranalysePage = 6,
    PsychologiePage = 7,
    JahrPage = 8,
    TabellePage = 9,
};
inline constexpr int PrintPageCount = 10;

inline constexpr std::array<const char*, 12> GermanMonthNames{
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// A month of a year; month 1 … 12.
struct MonthYear {
    int month = 1;
    int year = 0;
    bool operator==(const MonthYear&) const = default;
};

// Year first, then month.
bool IsBefore(const MonthYear& a, const MonthYear& b);
// The month after `m` (January of the next year after December).
MonthYear NextMonth(MonthYear m);

struct YearPair {
    int from = 0;
    int to = 0;
    bool operator==(const YearPair&) const = default;
};

struct MonthPair {
    MonthYear from;
    MonthYear to;
    bool operator==(const MonthPair&) const = default;
};

// Which end of a range the user has just changed.
enum class Edited { From, To };

// "Biotage": months from … to, or a single day.
struct BiotageRange {
    bool singleDay = false; // "Einzelner Tag" chosen instead of "Monate von"
    MonthPair months;
    double day = 0.0; // the single day as a stored date value
};

// "Monate": years from … to.
struct MonateRange {
    YearPair years;
    bool withTexts = false; // "inkl. Analysetexte"
};

// "Tage/Rhythmus": months from … to.
struct TageRange {
    MonthPair months;
    bool printCycles = true; // "Zyklen ausdrucken"
};

struct PartneranalyseRange {
    bool withMainTexts = false; // "mit Hauptanalysetexten"
};

struct PsychologieRange {
    bool graphic = true; // "Auswertungsgrafik"
    bool table = true;   // "Auswertungstabelle"
    bool texts = true;   // "Auswertungstexte"
};

// "Pers. Jahr": single years from … to, or nine-year cycles from … to.
struct PersJahrRange {
    bool cycles = false; // "Zyklen" chosen instead of "Einzelne Jahre"
    YearPair years;
    YearPair cycleNumbers{1, 1};
    bool withTexts = false; // "Analysetexte mitausdrucken"
};

struct TabelleRange {
    bool weekdays = true; // "Tabelle mit Wochentagen ausdrucken"
};

struct ReportRanges {
    BiotageRange biotage;
    MonateRange monate;
    TageRange tage;
    PartneranalyseRange partneranalyse;
    PsychologieRange psychologie;
    PersJahrRange persJahr;
    TabelleRange tabelle;
};

// Every range at the current month and year, the single day at `today`.
ReportRanges StartRanges(const MonthYear& current, double today);

// Spin fields of years and of cycle numbers.
inline constexpr int MinSpinYear = 0;
inline constexpr int MaxSpinYear = 3000;
inline constexpr int MinCycle = 1;
inline constexpr int MaxCycle = 20;

// A pair of years keeps from <= to: a "from" raised above "to" raises "to" with it, a "to"
// lowered below "from" lowers "from" with it.
YearPair OrderYears(YearPair years, Edited edited);

// A month before the birth month (in the birth year or earlier) cannot be chosen: it
// becomes the birth month. Without a birth month every month may be chosen.
MonthYear NotBeforeBirth(const MonthYear& value, const std::optional<MonthYear>& birth);

// A pair of months keeps from <= to (year first, then month) the same way as a pair of
// years, after both ends have been kept from lying before the birth month.
MonthPair OrderMonths(MonthPair months, Edited edited, const std::optional<MonthYear>& birth);

// The preview picture of the psychology printout below the program folder:
// "dat/psycho/pre" + one digit (1 or 0) each for graphic, table and texts + ".bmp".
std::string PsychoPreviewFile(const PsychologieRange& parts);

// Margins are stored in 1/251 inch; the dialog shows them as m x 251 / 3000 and stores a
// shown value as shown x 3000 / 251, both rounded to the nearest whole number.
int MarginShown(int stored);
int MarginStored(int shown);

// A field's text as a whole number: optional sign and digits, blanks around them allowed.
std::optional<int> ParseWholeNumber(std::string_view text);

// Which pages of the dialog a printout offers and which one it opens on.
class PrintPages {
public:
    PrintPages() { SetPrintMode(AllgemeinPage); }

    // The pages 0, 1, 2 and `mode`, plus the weekday table when `mode` is the "Biotage" or
    // the "Tage/Rhythmus" page; the dialog opens on page `mode`.
    void SetPrintMode(PrintPage mode);
    // Offers page `n` as well.
    void AllowPage(PrintPage n);
    // Offers every page (the print settings without a printout).
    void AllowAllPages();
    bool Allowed(int n) const;
    int OpenPage() const { return openPage_; }

private:
    std::array<bool, PrintPageCount> allowed_{};
    int openPage_ = AllgemeinPage;
};

// The hint "Wechseln nicht möglich" that appears when a page may not be opened.
inline constexpr int TabHintWidth = 121;
inline constexpr int TabHintHeight = 21;
inline constexpr int TabHintMilliseconds = 2000;
inline constexpr int TabsPerRow = 5;

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Top-left corner of the hint for the tab of `page`, near that tab of a dialog whose
// top-left corner is (dialogLeft, dialogTop).
ScreenPoint TabHintPosition(int page, int dialogLeft, int dialogTop, int hintWidth = TabHintWidth);

} // namespace printing
