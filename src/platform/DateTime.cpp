/*
 * Converts between stored date-time doubles and calendar dates. Days are counted with Hinnant's
 * civil-date algorithms from 01.01.1970, then shifted by the constant kEpochFrom1970 so that
 * 30.12.1899 becomes day 0. dayOf, timeOfDayOf and compose split and join a value, keeping the
 * sign of a negative day in the integer part only. The formatters build on these three functions,
 * and the parsers check text with parseNumber and isValidDate before encoding it.
 */
#include "DateTime.h"

#include <cmath>
#include <cstdio>

namespace platform::datetime {
namespace {

// Days from 01.01.1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Years start in March, so the leap day is the last day of a year, and January and February
    // belong to the year before. Each 400-year era holds 146097 days, and 719468 shifts the count
    // from 01.03.0000 to 01.01.1970.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

Date civilFromDays(long long z) {
    z += 719468;
    // Floor division keeps the era right for negative counts; the return moves January and
    // February back into their calendar year.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Date{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// A compile-time constant, so that date functions work while other files set up their
// own static values.
constexpr long long kEpochFrom1970 = daysFromCivil(1899, 12, 30);

// Accepts digits only, with no sign or spaces; the 2- or 4-digit limits used here keep the value
// far from overflow, and an empty part such as in "1..2024" gives no number.
std::optional<int> parseNumber(std::string_view s, int maxDigits) {
    if (s.empty() || static_cast<int>(s.size()) > maxDigits)
        return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string dateText(const Date& d, char sep) {
    char buf[32];
    // Pads day and month to two digits and the year to four: day 5, month 3, year 1 gives
    // "05.03.0001".
    std::snprintf(buf, sizeof buf, "%02d%c%02d%c%04d", d.day, sep, d.month, sep, d.year);
    return buf;
}

std::string timeText(int hour, int minute, char sep) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%c%02d", hour, sep, minute);
    return buf;
}

} // namespace

bool isLeapYear(int y) {
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must lie in 1..12, because it indexes the table.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool isValidDate(int year, int month, int day) {
    // The month range is tested before daysInMonth, which needs it, and && stops at the first
    // failed test.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

int dayNumber(int year, int month, int day) {
    // Subtracting the epoch moves the origin from 01.01.1970 to 30.12.1899: 01.01.1970 gives 0 -
    // (-25569) = 25569.
    return static_cast<int>(
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
        kEpochFrom1970);
}

Date dateFromDayNumber(int n) {
    return civilFromDays(n + kEpochFrom1970);
}

// isfinite rules out NaN and infinities, so every accepted value truncates to an int day within
// the years of isValidDate.
bool isSupportedValue(double value) {
    // The day is the value truncated toward zero, so the first day reaches down to one
    // day below its number (its time of day counts away from zero).
    return std::isfinite(value) && value > dayNumber(1, 1, 1) - 1.0 &&
           value < dayNumber(9999, 12, 31) + 1.0;
}

int dayOf(double value) {
    // Truncation, not floor: -1.25 gives day -1.
    return static_cast<int>(std::trunc(value));
}

double timeOfDayOf(double value) {
    // -1.25 gives |-1.25 - (-1)| = 0.25, which is 06:00.
    return std::fabs(value - std::trunc(value));
}

double compose(int day, double timeOfDay) {
    // compose(-1, 0.25) gives -1.25, so the time counts away from zero on negative days.
    return day < 0 ? day - timeOfDay : day + timeOfDay;
}

double encodeTime(int hour, int minute, int second, int msec) {
    // 12:30 is 45000000 ms, and 45000000 / 86400000 = 0.520833.
    return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / 86400000.0;
}

Date dateOf(double value) {
    return dateFromDayNumber(dayOf(value));
}

Time timeOf(double value) {
    long long ms = std::llround(timeOfDayOf(value) * 86400000.0);
    // A fraction that rounds to a full day stays at 23:59:59.999 of its own day instead of turning
    // into 24:00.
    if (ms >= 86400000)
        ms = 86399999;
    Time t;
    // 0.75 gives 64800000 ms: 18 hours, 0 minutes, 0 seconds, 0 ms.
    t.hour = static_cast<int>(ms / 3600000);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.msec = static_cast<int>(ms % 1000);
    return t;
}

int dayOfWeek(double value) {
    // 30.12.1899 was a Saturday (7).
    int n = dayOf(value);
    // C++ % keeps the sign of the left operand, so the +7 handles negative days: day -1 gives 6, a
    // Friday; day 1 gives 1, a Sunday.
    int r = ((n % 7) + 7) % 7; // 0 = Saturday
    return r == 0 ? 7 : r;
}

std::string formatDate(double value, char separator) {
    return dateText(dateOf(value), separator);
}

std::string formatTime(double value, char separator) {
    // Minutes come from the time rounded to the millisecond and are then cut: 10:59:59.9 shows
    // 10:59.
    Time t = timeOf(value);
    return timeText(t.hour, t.minute, separator);
}

std::string formatDateTimeRounded(double value, const Format& format) {
    int day = dayOf(value);
    // 0.9999 of a day is 1439.856 minutes, which rounds to 1440, so the text shows 00:00 of the
    // next day.
    long long minutes = std::llround(timeOfDayOf(value) * 1440.0);
    if (minutes >= 1440) {
        // The last supported day has no next one: its last seconds stay at 23:59.
        if (day == dayNumber(9999, 12, 31)) {
            minutes = 1439;
        } else {
            minutes -= 1440;
            ++day;
        }
    }
    return dateText(dateFromDayNumber(day), format.dateSeparator) + " " +
           timeText(static_cast<int>(minutes / 60), static_cast<int>(minutes % 60),
                    format.timeSeparator);
}

std::optional<double> parseDate(std::string_view text, char separator, int currentYear) {
    text = trim(text);
    // Both separators are required; the year is everything after the second one, so a third
    // separator makes the year fail to parse.
    std::size_t a = text.find(separator);
    if (a == std::string_view::npos)
        return std::nullopt;
    std::size_t b = text.find(separator, a + 1);
    if (b == std::string_view::npos)
        return std::nullopt;
    auto day = parseNumber(text.substr(0, a), 2);
    auto month = parseNumber(text.substr(a + 1, b - a - 1), 2);
    std::string_view yearText = text.substr(b + 1);
    auto year = parseNumber(yearText, 4);
    if (!day || !month || !year)
        return std::nullopt;
    int y = *year;
    // A one- or two-digit year takes the century of currentYear: "1.2.24" with 2025 gives 2024. A
    // three-digit "024" stays year 24.
    if (yearText.size() <= 2)
        y += currentYear / 100 * 100;
    // Rejects dates that do not exist, such as 31.04., and month 0 or day 0.
    if (!isValidDate(y, *month, *day))
        return std::nullopt;
    return encodeDate(y, *month, *day);
}

std::string dateTextFault(std::string_view text, char separator, int firstYear) {
    text = trim(text);
    const std::string quoted = "„" + std::string(text) + "“";
    const std::size_t a = text.find(separator);
    const std::size_t b = a == std::string_view::npos ? a : text.find(separator, a + 1);
    std::optional<int> dayPart, monthPart, yearPart;
    // Only exactly four year digits make a complete date, so "1.2.24" is reported here even though
    // parseDate accepts it.
    if (b != std::string_view::npos && text.size() - b - 1 == 4) {
        dayPart = parseNumber(text.substr(0, a), 2);
        monthPart = parseNumber(text.substr(a + 1, b - a - 1), 2);
        yearPart = parseNumber(text.substr(b + 1), 4);
    }
    if (!dayPart || !monthPart || !yearPart) {
        const std::string sep(1, separator);
        return quoted + " ist kein vollständiges Datum. Bitte Tag, Monat und Jahr als TT" + sep +
               "MM" + sep + "JJJJ eingeben.";
    }
    const int day = *dayPart, month = *monthPart, year = *yearPart;
    // The checks run in this order and report the first fault. The month comes first because
    // daysInMonth indexes by it, and parseNumber never yields a negative day, so a day below 1 is
    // 0.
    if (month < 1 || month > 12)
        return quoted + " ist kein gültiges Datum: Es gibt keinen Monat " + std::to_string(month) +
               ".";
    if (day < 1)
        return quoted + " ist kein gültiges Datum: Es gibt keinen Tag 0.";
    // Four digits keep the year at 9999 at most, so only the lower bound needs a test.
    if (year < firstYear)
        return quoted + " liegt vor dem Jahr " + std::to_string(firstYear) + ".";
    const int days = daysInMonth(year, month);
    if (day > days) {
        char monthText[16];
        // Names the month and year of the date: "04.2024" for "31.04.2024", whose month has 30
        // days.
        std::snprintf(monthText, sizeof monthText, "%02d%c%04d", month, separator, year);
        return quoted + " ist kein gültiges Datum: Der Monat " + monthText + " hat nur " +
               std::to_string(days) + " Tage.";
    }
    return {};
}

std::optional<double> parseTime(std::string_view text, char separator) {
    text = trim(text);
    std::size_t a = text.find(separator);
    if (a == std::string_view::npos)
        return std::nullopt;
    std::size_t b = text.find(separator, a + 1);
    auto hour = parseNumber(text.substr(0, a), 2);
    // Without a second separator the minutes run to the end of the text and the seconds stay 0:
    // "7:05" gives 7 h 5 min.
    auto minute = parseNumber(text.substr(a + 1, b == std::string_view::npos ? b : b - a - 1), 2);
    std::optional<int> second = 0;
    if (b != std::string_view::npos)
        second = parseNumber(text.substr(b + 1), 2);
    // Hours must lie in 0..23 and minutes and seconds in 0..59, so "24:00" is refused.
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return encodeTime(*hour, *minute, *second);
}

} // namespace platform::datetime
