/*
 * Checks the day-number form of date and time: the whole part counts days from 30.12.1899, the
 * fraction is the time of day, and earlier days are negative. compose joins a day number and a
 * time, and dateOf, timeOf, dayOf and timeOfDayOf take a value apart again. The tests also cover
 * the years 1 to 9999 as the supported range, formatting with the time rounded to the minute,
 * parsing of dates and times, the messages explaining why a text is no date, and the day of the
 * week.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>
#include <limits>

using namespace platform::datetime;

// Before the epoch the fraction still counts forward from that day's midnight: 29.12.1899 is day
// −1 and 06:00 is 0.25, so compose gives −1 − 0.25 = −1.25, not −0.75.
TEST(DateTime, StoredValuesFollowTheFileFormatsConvention) {
    struct Case {
        Date date;
        int hour, minute;
        double value;
    };
    const Case cases[] = {
        {{1899, 12, 30}, 0, 0, 0.0},      {{1899, 12, 31}, 12, 0, 1.5},
        {{1899, 12, 29}, 6, 0, -1.25},    {{1749, 8, 28}, 12, 0, -54910.5},
        {{1960, 12, 31}, 12, 0, 22281.5}, {{2000, 2, 29}, 18, 0, 36585.75},
        {{1000, 1, 1}, 0, 0, -328716.0},
    };
    for (const Case& c : cases) {
        double v =
            compose(dayNumber(c.date.year, c.date.month, c.date.day), encodeTime(c.hour, c.minute));
        EXPECT_DOUBLE_EQ(v, c.value) << c.date.day << "." << c.date.month << "." << c.date.year;
        EXPECT_EQ(dateOf(v), c.date);
        Time t = timeOf(v);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
    }
}

TEST(DateTime, TheDayIsTheTruncationTowardZero) {
    // −1.25 belongs to day −1, not −2, and its time of day is the 0.25 after the minus sign.
    EXPECT_EQ(dayOf(-1.25), -1);
    EXPECT_DOUBLE_EQ(timeOfDayOf(-1.25), 0.25);
    EXPECT_EQ(dayOf(0.75), 0);
    EXPECT_EQ(dayOf(-54910.5), -54910);
}

TEST(DateTime, SupportsTheDaysOfTheYears1To9999Only) {
    const double first = dayNumber(1, 1, 1), last = dayNumber(9999, 12, 31);
    const double late = encodeTime(23, 59);
    // first − late is the last minute of the first day, stored below its day number because that
    // day is negative; first − 1.0 lies before year 1 and is refused.
    for (double v : {first, first - late, last, last + late, 0.0, -1.25})
        EXPECT_TRUE(isSupportedValue(v)) << v;
    for (double v :
         {first - 1.0, first - 1.5, last + 1.0, 1e300, -1e300,
          std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(isSupportedValue(v)) << v;
    EXPECT_EQ(formatDateTimeRounded(first - late), "01.01.0001 23:59");
    EXPECT_EQ(formatDateTimeRounded(last + late), "31.12.9999 23:59");
    // The last seconds of the last day do not round into a year 10000.
    EXPECT_EQ(formatDateTimeRounded(last + encodeTime(23, 59, 59)), "31.12.9999 23:59");
}

TEST(DateTime, FormatsWithTheTimeRoundedToTheMinute) {
    EXPECT_EQ(formatDateTimeRounded(-1.25), "29.12.1899 06:00");
    // 08:29:31 rounds to the nearest minute, 08:30.
    EXPECT_EQ(formatDateTimeRounded(encodeDate(1970, 2, 1) + encodeTime(8, 29, 31)),
              "01.02.1970 08:30");
    // 23:59:45 rounds up into the next day.
    EXPECT_EQ(formatDateTimeRounded(encodeDate(1970, 12, 31) + encodeTime(23, 59, 45)),
              "01.01.1971 00:00");
    // Before the epoch, rounding also moves forward in clock time: 23:59:50 on 01.03.1850 becomes
    // 00:00 on the next day, although the stored value moves toward zero.
    EXPECT_EQ(formatDateTimeRounded(compose(dayNumber(1850, 3, 1), encodeTime(23, 59, 50))),
              "02.03.1850 00:00");
    // The separator argument replaces the dot.
    EXPECT_EQ(formatDate(encodeDate(2024, 5, 7), '/'), "07/05/2024");
}

TEST(DateTime, ParsesDatesAndRefusesImpossibleOnes) {
    // Blanks around the text are ignored and one-digit days and months are accepted; in this call
    // the two-digit year 60 becomes 2060.
    EXPECT_EQ(parseDate("31.12.1960", '.', 2026), encodeDate(1960, 12, 31));
    EXPECT_EQ(parseDate(" 1.2.1749 ", '.', 2026), encodeDate(1749, 2, 1));
    EXPECT_EQ(parseDate("1.2.60", '.', 2026), encodeDate(2060, 2, 1));
    for (const char* bad : {"31.02.1960", "29.02.1900", "1960-12-31", "12.1960", "", "a.b.c",
                            "01.13.2000", "00.01.2000", "1.1.12345"})
        EXPECT_FALSE(parseDate(bad, '.', 2026)) << bad;
    EXPECT_EQ(parseDate("29.02.2000", '.', 2026), encodeDate(2000, 2, 29));
}

TEST(DateTime, SaysWhyATypedTextIsNoDate) {
    struct Case {
        const char* text;
        char separator;
        const char* fault;
    };
    for (const Case& c : {
             // An empty fault means a valid date. Each fault quotes the text as typed and names
             // the month with the typed separator; with 1000 passed here, 1001 passes, 0999 is
             // refused, and the two-digit year 19 counts as incomplete.
             Case{"29.02.1988", '.', ""},
             Case{"1.2.1001", '.', ""},
             Case{"31/12/9999", '/', ""},
             Case{"31.04.1988", '.',
                  "„31.04.1988“ ist kein gültiges Datum: Der Monat 04.1988 hat nur 30 Tage."},
             Case{"29-02-1900", '-',
                  "„29-02-1900“ ist kein gültiges Datum: Der Monat 02-1900 hat nur 28 Tage."},
             Case{"00.00.1988", '.',
                  "„00.00.1988“ ist kein gültiges Datum: Es gibt keinen Monat 0."},
             Case{"12.13.1988", '.',
                  "„12.13.1988“ ist kein gültiges Datum: Es gibt keinen Monat 13."},
             Case{"00.05.1988", '.', "„00.05.1988“ ist kein gültiges Datum: Es gibt keinen Tag 0."},
             Case{"01.01.0999", '.', "„01.01.0999“ liegt vor dem Jahr 1000."},
             Case{"12.12.19", '.',
                  "„12.12.19“ ist kein vollständiges Datum. Bitte Tag, Monat und Jahr als "
                  "TT.MM.JJJJ eingeben."},
             Case{"", '.',
                  "„“ ist kein vollständiges Datum. Bitte Tag, Monat und Jahr als TT.MM.JJJJ "
                  "eingeben."},
         })
        EXPECT_EQ(platform::datetime::dateTextFault(c.text, c.separator, 1000), c.fault) << c.text;
}

TEST(DateTime, ParsesTimes) {
    // A time is a fraction of a day: 12:00 is 0.5 and 6:00 is 0.25; hour 24, minute 60 and a
    // missing separator are refused.
    EXPECT_DOUBLE_EQ(*parseTime("12:00", ':'), 0.5);
    EXPECT_DOUBLE_EQ(*parseTime("6:00", ':'), 0.25);
    EXPECT_FALSE(parseTime("24:00", ':'));
    EXPECT_FALSE(parseTime("12:60", ':'));
    EXPECT_FALSE(parseTime("1200", ':'));
}

TEST(DateTime, DayOfWeekCountsFromSunday) {
    EXPECT_EQ(dayOfWeek(0.0), 7);                                  // 30.12.1899, a Saturday
    EXPECT_EQ(dayOfWeek(encodeDate(2026, 12, 13)), 1);             // a Sunday
    // The days run from 1 for Sunday to 7 for Saturday, and values before the epoch still map into
    // that range.
    EXPECT_EQ(dayOfWeek(compose(dayNumber(1749, 8, 28), 0.5)), 5); // a Thursday
}
