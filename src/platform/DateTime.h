#pragma once
// Date-time values as the program's files store them: a double counting days since
// 30.12.1899 00:00, with the time of day in the fraction. For days before that date the
// integer part is the (negative) day and the absolute value of the fraction is the time
// of day: 29.12.1899 06:00 is -1.25. Every composition and decomposition of such values
// goes through the functions below.

#include <optional>
#include <string>
#include <string_view>

namespace platform::datetime {

struct Date {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const Date&) const = default;
};

struct Time {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    bool operator==(const Time&) const = default;
};

// Separators of dates and times in texts; "." and ":" unless the user chose others.
struct Format {
    char dateSeparator = '.';
    char timeSeparator = ':';
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool isValidDate(int year, int month, int day);

// Day number of a date of the proleptic Gregorian calendar (30.12.1899 is 0).
int dayNumber(int year, int month, int day);
Date dateFromDayNumber(int dayNumber);

// Whether a stored value is a date-time the program handles: a finite number whose day
// lies between 01.01.0001 and 31.12.9999 (the years of isValidDate).
bool isSupportedValue(double value);

// The whole day of a stored value: its truncation toward zero.
int dayOf(double value);
// The time of day of a stored value, as a fraction of a day in [0, 1).
double timeOfDayOf(double value);
// A stored value from a day and a time of day (fraction in [0, 1)).
double compose(int dayNumber, double timeOfDay);

inline double encodeDate(int year, int month, int day) {
    return compose(dayNumber(year, month, day), 0.0);
}
double encodeTime(int hour, int minute, int second = 0, int msec = 0);

Date dateOf(double value);
// Time of day, rounded to the millisecond.
Time timeOf(double value);
// Day of the week, 1 = Sunday … 7 = Saturday.
int dayOfWeek(double value);

// "dd.mm.yyyy" with the given separator.
std::string formatDate(double value, char separator = '.');
// "hh:mm", minutes truncated as the time of day shows them.
std::string formatTime(double value, char separator = ':');
// "dd.mm.yyyy hh:mm" with the time rounded to the nearest minute; a time that rounds up
// to 24:00 moves to 00:00 of the next day.
std::string formatDateTimeRounded(double value, const Format& format = {});

// Parses a date "d.m.yyyy" (one or two digits for day and month; a year of one or two
// digits lies in the current century `currentYear` gives). Empty if it is no valid date.
std::optional<double> parseDate(std::string_view text, char separator, int currentYear);
// Why `text` is no date "d.m.yyyy" (one or two digits for day and month, four for the
// year, between the years `firstYear` and 9999), as a German message for the user; empty
// when it is such a date. A date that does not exist (31.04., 29.02. of a common year,
// 00.00.) is named as such, so that nobody takes it for a typing slip the program mended.
std::string dateTextFault(std::string_view text, char separator, int firstYear = 1);
// Parses a time "h:mm" or "h:mm:ss" into a fraction of a day.
std::optional<double> parseTime(std::string_view text, char separator);

} // namespace platform::datetime
