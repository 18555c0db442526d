/*
 * Implements the range rules of the print settings dialog: ordering and stepping of months, start
 * values for every printout, keeping a from-to pair ordered, the preview picture name, margin unit
 * conversion, number parsing for the text fields, the set of offered pages and where the refusal
 * hint goes. OrderMonths first moves both ends up to the birth month and only then orders them.
 * PrintPages keeps a flag per dialog page plus the page to open, and SetPrintMode rebuilds both
 * from scratch.
 */
#include "PrintRanges.h"

#include <charconv>
#include <cmath>

namespace printing {

bool IsBefore(const MonthYear& a, const MonthYear& b) {
    if (a.year != b.year)
        return a.year < b.year;
    return a.month < b.month;
}

// Example: month 12 of year 5 becomes month 1 of year 6.
MonthYear NextMonth(MonthYear m) {
    if (++m.month > 12) {
        m.month = 1;
        ++m.year;
    }
    return m;
}

ReportRanges StartRanges(const MonthYear& current, double today) {
    ReportRanges r;
    r.biotage.months = {current, current};
    r.biotage.day = today;
    r.monate.years = {current.year, current.year};
    r.tage.months = {current, current};
    r.persJahr.years = {current.year, current.year};
    return r;
}

YearPair OrderYears(YearPair years, Edited edited) {
    // Equal years stay as they are. Example: from 7, to 3: edited From gives {7, 7}, edited To
    // gives {3, 3}.
    if (years.to < years.from) {
        if (edited == Edited::From)
            years.to = years.from;
        else
            years.from = years.to;
    }
    return years;
}

MonthYear NotBeforeBirth(const MonthYear& value, const std::optional<MonthYear>& birth) {
    if (birth && IsBefore(value, *birth))
        return *birth;
    return value;
}

MonthPair OrderMonths(MonthPair months, Edited edited, const std::optional<MonthYear>& birth) {
    months.from = NotBeforeBirth(months.from, birth);
    months.to = NotBeforeBirth(months.to, birth);
    // Example: birth {3, y}, from {5, y}, to {1, y}: "to" first becomes {3, y}, which still lies
    // before "from", so edited From makes it {5, y}.
    if (IsBefore(months.to, months.from)) {
        if (edited == Edited::From)
            months.to = months.from;
        else
            months.from = months.to;
    }
    return months;
}

std::string PsychoPreviewFile(const PsychologieRange& parts) {
    auto digit = [](bool on) { return on ? '1' : '0'; };
    std::string name = "dat/psycho/pre";
    name += digit(parts.graphic);
    name += digit(parts.table);
    name += digit(parts.texts);
    return name + ".bmp";
}

int MarginShown(int stored) {
    // Example: stored 100 gives 8.37, shown as 8; MarginStored(8) gives 95.6, stored as 96, so a
    // round trip need not return the stored value.
    return static_cast<int>(std::lround(stored * 251.0 / 3000.0));
}

int MarginStored(int shown) {
    return static_cast<int>(std::lround(shown * 3000.0 / 251.0));
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    // Only spaces and tabs are trimmed, so "12 3" fails at the inner blank. "+" alone or "+-5" is
    // rejected, and so is a value outside int, since from_chars then reports an error.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus sign but no plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

void PrintPages::SetPrintMode(PrintPage mode) {
    // Clearing first drops pages offered by earlier AllowPage calls.
    allowed_.fill(false);
    allowed_[DruckerPage] = allowed_[AllgemeinPage] = allowed_[OptionenPage] = true;
    AllowPage(mode);
    if (mode == BiotagePage || mode == TagePage)
        AllowPage(TabellePage);
    // A mode outside 0 … PrintPageCount - 1 is ignored by AllowPage and is not allowed, so the
    // dialog then opens on "Allgemein".
    openPage_ = Allowed(mode) ? mode : AllgemeinPage;
}

void PrintPages::AllowPage(PrintPage n) {
    if (n >= 0 && n < PrintPageCount)
        allowed_[n] = true;
}

void PrintPages::AllowAllPages() {
    allowed_.fill(true);
}

bool PrintPages::Allowed(int n) const {
    return n >= 0 && n < PrintPageCount && allowed_[n];
}

ScreenPoint TabHintPosition(int page, int dialogLeft, int dialogTop, int hintWidth) {
    // Example with the default width 121: page 7 sits in row 1, column 2, so the hint goes to
    // (dialogLeft + 240, dialogTop + 40). Each further row moves it 20 pixels up.
    return {(page % TabsPerRow) * 100 + dialogLeft - hintWidth / 2 + 100,
            dialogTop - (page / TabsPerRow) * 20 + 60};
}

} // namespace printing
