/*
 * Checks the biorhythm calculator: daily values of the four cycles and their average, how birth
 * and date reduce to whole day counts, the 644-day bio-day counter and the text modules it names,
 * partner harmony per cycle with its module file, and the birth-time offset from noon in words.
 * Dates are built with the platform::datetime helpers, and most cases use one fixed person, Eva,
 * so every expectation can be traced back to a day count. Dialog output goes to fakes::Dialogs,
 * which lets the tests check the warning shown for dates before the birth.
 */
#include "biorhythm/BioCalculator.h"

#include "Fakes.h"
#include "platform/DateTime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <stdexcept>

using namespace biorhythm;

namespace {

// Joins the day number of a calendar date with the encoded time of day into one date-time value;
// without hour and minute it is midnight.
double at(int year, int month, int day, int hour = 0, int minute = 0) {
    return platform::datetime::compose(platform::datetime::dayNumber(year, month, day),
                                       platform::datetime::encodeTime(hour, minute));
}

// Every test person differs only in the birth date-time, so any difference in results comes from
// the birth alone.
persons::TPerson bornAt(double birth) {
    return persons::TPerson("Eva", "Berg", birth, "EBE", persons::SexFemale);
}

// 14:45 differs from the fixed time of day that evaDay attaches, so a match with
// CycleValueAt(curve, dayCount) shows that the time of birth plays no part.
const double birth1990 = at(1990, 6, 1, 14, 45);
const persons::TPerson eva = bornAt(birth1990);

// The date `dayCount` days after Eva's birth date, at a time of day other than hers.
double evaDay(int dayCount) {
    // Adds dayCount to the whole day of the birth and attaches the fraction 0.1, so day count 0 is
    // the birth day itself.
    return platform::datetime::compose(platform::datetime::dayOf(birth1990) + dayCount, 0.1);
}

// BioDay and BioDayTextFiles must show exactly this text, lines split by \r, as a Warning box when
// the date lies before the birth. The comparison is exact, so any change to the message must be
// made here too.
const char* const warningText =
    "Sie haben ein Jahr 2000 Problem!\rUm das Problem zu beheben, ändern Sie das\r"
    "kurze Datumsformat auf 4stellig für die Jahresanzeige.\r"
    "Die nachfolgende Auswertung stimmt nicht, bis Sie die\rÄnderung ausgeführt haben.";

} // namespace

// Each row is checked three ways: CurveValue from a date, CycleValueAt from the day count and
// CurveValues for all values at once. The date path and the day-count path must therefore give the
// same integers.
TEST(BioCalculator, CurveValuesAndAverageByDayCount) {
    // Day count, then Körper, Seele, Geist, Intuitiv and Durchschnitt.
    const struct {
        int n;
        // CycleCount cycle values, then the average at index 4, which AverageValue and the last
        // entry of CurveValues must both return.
        int values[CurveCount];
    } cases[] = {
        {0, {0, 0, 0, 0, 0}},             // birth date: everything starts at 0
        {1, {27, 22, 19, 16, 21}},        //
        {6, {100, 97, 91, 84, 93}},       // from the sines the average would be 92.98
        {7, {94, 100, 97, 92, 95}},       // Seele at its top
        {10, {40, 78, 95, 100, 78}},      // Geist 94.5001 rounds up
        {14, {-63, 0, 46, 74, 14}},       // Seele critical
        {21, {-52, -100, -76, -32, -65}}, // Seele at its bottom
        {83, {-63, -22, -10, 92, 0}},     // sum -3: the average truncates to 0
        {243, {-40, -90, 76, 61, 1}},     // sum 7
        {-619, {52, -62, 100, -97, -1}},  // sum -7: -1, not -2
        {-1, {-27, -22, -19, -16, -21}},  // before the birth the cycles run backwards
        {-7, {-94, -100, -97, -92, -95}},
        {-21, {52, 100, 76, 32, 65}},
        {-100, {-82, 43, -19, 74, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const double date = evaDay(c.n);
        const auto all = CurveValues(date, eva);
        // Curve numbers are 1-based, so a curve's value sits at index curve - 1.
        for (int curve = 1; curve <= CycleCount; ++curve) {
            EXPECT_EQ(CurveValue(curve, date, eva), c.values[curve - 1]) << curve;
            EXPECT_EQ(CycleValueAt(curve, c.n), c.values[curve - 1]) << curve;
        }
        // The average comes from the rounded cycle integers, not from the sines: on day 6 the
        // values 100 + 97 + 91 + 84 = 372 give 372 / 4 = 93.
        EXPECT_EQ(AverageValue(date, eva), c.values[4]);
        for (int curve = 1; curve <= CurveCount; ++curve)
            EXPECT_EQ(all[curve - 1], c.values[curve - 1]) << curve;
    }
}

// For each cycle over three full periods: the values repeat after one period, they are odd in the
// day count (value at -n is -v, which also forces 0 on day 0), they stay within ±100, and they are
// 0 exactly on whole and half periods.
TEST(BioCalculator, CyclesRepeatAndAreCriticalOnlyAtTheirZeroCrossings) {
    for (int curve = 1; curve <= CycleCount; ++curve) {
        const int period = CurveOf(curve).period;
        for (int n = 0; n < 3 * period; ++n) {
            const int v = CycleValueAt(curve, n);
            EXPECT_EQ(CycleValueAt(curve, n + period), v) << curve << " " << n;
            EXPECT_EQ(CycleValueAt(curve, -n), -v) << curve << " " << n;
            EXPECT_LE(std::abs(v), 100);
            const int r = n % period;
            // Only an even period has a zero at its half, r = period / 2. A period of 28 gives
            // zeros at r = 0 and 14, which matches the Seele row at day 14. For an odd period, 2 *
            // r never equals period.
            const bool zeroCrossing = r == 0 || 2 * r == period;
            EXPECT_EQ(v == 0, zeroCrossing) << curve << " " << n;
        }
    }
}

// DayCount must take the difference of whole days only. A birth at 23:59 and a date at 00:00 a
// week later still count 7, and so do a birth at 00:00 and a date at 23:59.
TEST(BioCalculator, OnlyWholeDaysOfBirthAndDateCount) {
    const struct {
        const char* what;
        double birth;
        double date;
        int dayCount;
    } cases[] = {
        {"late birth, early date", at(1990, 6, 1, 23, 59), at(1990, 6, 8, 0, 0), 7},
        {"early birth, late date", at(1990, 6, 1, 0, 0), at(1990, 6, 8, 23, 59), 7},
        // Before 1900 the whole day is the truncation toward zero: 29.12.1899 18:00 is
        // -1.75 and lies on day -1.
        {"birth before 1900", at(1899, 12, 29, 18, 0), at(1900, 1, 5, 6, 0), 7},
        {"both before 1900", at(1899, 12, 27, 12, 0), at(1899, 12, 20, 12, 0), -7},
        {"date on the day before", at(1899, 12, 30, 0, 0), at(1899, 12, 29, 23, 0), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DayCount(c.date, c.birth), c.dayCount);
        const persons::TPerson p = bornAt(c.birth);
        // Links CurveValue to DayCount: a person's value on a date equals the cycle value of the
        // whole-day count between the two.
        EXPECT_EQ(CurveValue(Seele, c.date, p), CycleValueAt(Seele, c.dayCount));
        EXPECT_EQ(CurveValue(Koerper, c.date, p), CycleValueAt(Koerper, c.dayCount));
    }
}

// The sum of the four values is divided by 4 and truncated toward zero: -3 / 4 = -0.75 gives 0,
// and -7 / 4 = -1.75 gives -1. Rounding down would give -1 and -2 instead.
TEST(BioCalculator, AverageTruncatesTowardsZero) {
    EXPECT_EQ(AverageOf(-1, -1, -1, 0), 0);
    EXPECT_EQ(AverageOf(-2, -2, -2, -1), -1);
    EXPECT_EQ(AverageOf(2, 2, 2, 1), 1);
    EXPECT_EQ(AverageOf(100, 100, 100, 100), 100);
    EXPECT_EQ(AverageOf(-100, -100, -100, -100), -100);
}

// Only 1 to CycleCount are valid cycle numbers. Both 0 and Durchschnitt, the average, make these
// functions throw std::out_of_range.
TEST(BioCalculator, RefusesCurveNumbersOutsideTheCycles) {
    EXPECT_THROW(CurveValue(0, birth1990, eva), std::out_of_range);
    EXPECT_THROW(CurveValue(Durchschnitt, birth1990, eva), std::out_of_range);
    EXPECT_THROW(CycleHarmony(Durchschnitt, eva, eva), std::out_of_range);
    EXPECT_THROW(HarmonyTextFileFor(0, 50.0), std::out_of_range);
}

// Bio day 1 is day count 0, and the counter wraps after 644: n = 643 gives 644, n = 644 gives 1
// again, n = 1287 gives 644. Every negative count gives 1, and BioDay then shows one warning.
TEST(BioCalculator, BioDayCountsThrough644DaysAndWarnsBeforeTheBirth) {
    const struct {
        int n;
        int bioDay;
        bool warns;
    } cases[] = {
        {0, 1, false},      {1, 2, false},    {643, 644, false}, {644, 1, false}, {645, 2, false},
        {1287, 644, false}, {1288, 1, false}, {-1, 1, true},     {-644, 1, true}, {-645, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // A fresh Dialogs per case, so shown holds only the boxes of this case.
        fakes::Dialogs dialogs;
        EXPECT_EQ(BioDay(evaDay(c.n), eva, dialogs), c.bioDay);
        // BioDayAt takes the day count directly and no dialogs, yet must give the same bio day.
        EXPECT_EQ(BioDayAt(c.n), c.bioDay);
        if (c.warns) {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].kind, platform::Box::Warning);
            EXPECT_EQ(dialogs.shown[0].text, warningText);
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
        }
    }
}

// A module is named "a_b.txt" for a range and "d.txt" for a single day, and the second name is
// empty unless two modules meet on the day. The cases cover nested ranges (105_112 inside
// 104_113), a shared end day (113 in 104_113 and 113_116), and days 449 and 461, where the
// single-day module comes before its enclosing range.
TEST(BioCalculator, BioDayTextFilesOfRangesSingleDaysAndNestings) {
    const struct {
        int bioDay;
        const char* first;
        const char* second;
    } cases[] = {
        {1, "1.txt", ""},
        {2, "2_11.txt", ""},
        {11, "2_11.txt", ""},
        {29, "29.txt", ""},
        {104, "104_113.txt", ""},
        {105, "104_113.txt", "105_112.txt"},
        {112, "104_113.txt", "105_112.txt"},
        {113, "104_113.txt", "113_116.txt"},
        {114, "113_116.txt", ""},
        {357, "357_365.txt", ""},
        {358, "357_365.txt", "358_364.txt"},
        {364, "357_365.txt", "358_364.txt"},
        {365, "357_365.txt", ""},
        {439, "439_461.txt", ""},
        {448, "439_461.txt", ""},
        {449, "449.txt", "439_461.txt"},
        {450, "439_461.txt", "450_460.txt"},
        {460, "439_461.txt", "450_460.txt"},
        {461, "461.txt", "439_461.txt"},
        {462, "462_463.txt", ""},
        {491, "491_495.txt", ""},
        {492, "492_494.txt", "491_495.txt"},
        {493, "492_494.txt", "491_495.txt"},
        {494, "492_494.txt", "491_495.txt"},
        {495, "491_495.txt", ""},
        {622, "622.txt", ""},
        {634, "634_644.txt", ""},
        {644, "634_644.txt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bioDay);
        const BioDayTexts expected{c.first, c.second};
        EXPECT_EQ(TextFilesOfBioDay(c.bioDay), expected);
        fakes::Dialogs dialogs;
        // Bio day d is day count d - 1. Adding 644 checks that the next round of the counter names
        // the same files.
        EXPECT_EQ(BioDayTextFiles(evaDay(c.bioDay - 1), eva, dialogs), expected);
        EXPECT_EQ(BioDayTextFiles(evaDay(c.bioDay - 1 + 644), eva, dialogs), expected);
        EXPECT_TRUE(dialogs.shown.empty());
    }
    // Bio days outside 1 to 644 give two empty names.
    EXPECT_EQ(TextFilesOfBioDay(645), BioDayTexts{});
    EXPECT_EQ(TextFilesOfBioDay(0), BioDayTexts{});
}

TEST(BioCalculator, EveryBioDayNamesModulesThatCoverIt) {
    // The days that no range covers have a module of their own.
    const std::set<int> singleDays = {1,   29,  35,  70,  71,  93,  99,  127, 139, 140, 141, 150,
                                      155, 162, 169, 173, 208, 211, 231, 277, 281, 288, 295, 300,
                                      323, 346, 351, 369, 392, 393, 415, 421, 426, 484, 530, 533,
                                      541, 547, 553, 561, 564, 599, 603, 610, 617, 622};
    std::set<int> twoModuleDays;
    for (int d = 105; d <= 113; ++d)
        twoModuleDays.insert(d);
    for (int d = 358; d <= 364; ++d)
        twoModuleDays.insert(d);
    for (int d = 449; d <= 461; ++d)
        twoModuleDays.insert(d);
    for (int d = 492; d <= 494; ++d)
        twoModuleDays.insert(d);

    // Reads "first_last.txt" with sscanf. When both numbers are read it checks that the day lies
    // in the range, so "104_113.txt" covers 113. For "29.txt" the '_' fails to match, only one
    // number is read, and the name must be exactly the day's own.
    const auto covers = [](const std::string& name, int day) {
        int first = 0, last = 0;
        if (std::sscanf(name.c_str(), "%d_%d.txt", &first, &last) == 2)
            return first <= day && day <= last;
        return name == std::to_string(day) + ".txt";
    };
    for (int day = 1; day <= 644; ++day) {
        SCOPED_TRACE(day);
        const BioDayTexts t = TextFilesOfBioDay(day);
        EXPECT_TRUE(covers(t.first, day)) << t.first;
        // A day has only its own single-day module exactly when it is in singleDays.
        EXPECT_EQ(t.first == std::to_string(day) + ".txt" && t.second.empty(),
                  singleDays.count(day) == 1)
            << t.first;
        // A second module appears exactly on the days of the four nested spans built above.
        EXPECT_EQ(!t.second.empty(), twoModuleDays.count(day) == 1);
        if (!t.second.empty()) {
            EXPECT_TRUE(covers(t.second, day)) << t.second;
            EXPECT_NE(t.first, t.second);
        }
    }
}

TEST(BioCalculator, BioDayTextsBeforeTheBirthAreThoseOfDayOneWithTheWarning) {
    fakes::Dialogs dialogs;
    // Thirty days before the birth, the result is that of bio day 1, with the warning shown once.
    EXPECT_EQ(BioDayTextFiles(evaDay(-30), eva, dialogs), (BioDayTexts{"1.txt", ""}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, warningText);
}

// Harmony depends only on the whole days between the two birth dates and is symmetric in the two
// persons. At 0 days apart every cycle reaches 100. Each cycle's file has its own prefix and the
// range of harmony it covers. OverallHarmony is the mean of the four cycle harmonies.
TEST(BioCalculator, HarmonyDependsOnTheWholeDaysBetweenTheBirthDates) {
    const struct {
        int daysApart;
        double harmony[CycleCount];
        const char* files[CycleCount];
    } cases[] = {
        {0, {100, 100, 100, 100}, {"k91_100.txt", "s93_100.txt", "g94_100.txt", "f95_100.txt"}},
        {1, {91.3, 92.9, 94.0, 94.7}, {"k91_100.txt", "s64_93.txt", "g94_100.txt", "f63_95.txt"}},
        {6, {47.8, 57.4, 64.0, 68.2}, {"k39_65.txt", "s36_64.txt", "g64_94.txt", "f63_95.txt"}},
        {11, {4.3, 21.9, 34.0, 41.7}, {"k4_22.txt", "s21_36.txt", "g21_39.txt", "f37_63.txt"}},
        {12, {4.4, 14.8, 28.0, 36.4}, {"k4_22.txt", "s7_21.txt", "g21_39.txt", "f21_37.txt"}},
        {17, {47.9, 20.7, 2.0, 9.9}, {"k39_65.txt", "s7_21.txt", "g0_3.txt", "f5_21.txt"}},
        {22, {91.4, 56.2, 32.0, 16.6}, {"k91_100.txt", "s36_64.txt", "g21_39.txt", "f5_21.txt"}},
        {37, {21.8, 36.1, 76.0, 96.1}, {"k4_22.txt", "s36_64.txt", "g64_94.txt", "f95_100.txt"}},
        {301, {82.6, 49.1, 76.0, 85.5}, {"k65_91.txt", "s36_64.txt", "g64_94.txt", "f63_95.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daysApart);
        // The times of birth do not matter: A is born late in the day, B early.
        const persons::TPerson a = bornAt(at(1970, 3, 10, 23, 59));
        const persons::TPerson b = bornAt(platform::datetime::compose(
            platform::datetime::dayOf(a.BirthDateTime()) + c.daysApart, 0.01));
        double sum = 0;
        for (int curve = 1; curve <= CycleCount; ++curve) {
            // The expected values have one decimal and the tolerance is 1e-9, so CycleHarmony must
            // come out at exactly that precision.
            EXPECT_NEAR(CycleHarmony(curve, a, b), c.harmony[curve - 1], 1e-9) << curve;
            EXPECT_EQ(CycleHarmony(curve, a, b), CycleHarmony(curve, b, a)) << curve;
            EXPECT_EQ(HarmonyTextFile(curve, a, b), c.files[curve - 1]) << curve;
            EXPECT_EQ(HarmonyTextFile(curve, b, a), c.files[curve - 1]) << curve;
            sum += c.harmony[curve - 1];
        }
        EXPECT_NEAR(OverallHarmony(a, b), sum / 4, 1e-9);
    }
}

TEST(BioCalculator, HarmonyBeforeNineteenHundredUsesTruncatedDays) {
    // 29.12.1899 18:00 lies on day -1, 31.12.1899 on day 1: two days apart.
    const persons::TPerson a = bornAt(at(1899, 12, 29, 18, 0));
    const persons::TPerson b = bornAt(at(1899, 12, 31, 6, 0));
    // These are the harmonies of a two-day gap, since the truncated days -1 and 1 are two apart.
    const double expected[CycleCount] = {82.6, 85.8, 88.0, 89.4};
    for (int curve = 1; curve <= CycleCount; ++curve)
        EXPECT_NEAR(CycleHarmony(curve, a, b), expected[curve - 1], 1e-9) << curve;
}

// Each table gives five thresholds in falling order and six files. A harmony equal to a threshold
// takes the higher module, files[i], and 0.05 below it the next one: Koerper 91 gives
// "k91_100.txt" and 90.95 gives "k65_91.txt". 100 takes the top file and 0 the bottom one.
TEST(BioCalculator, HarmonyOnAThresholdTakesTheHigherModule) {
    const struct {
        int curve;
        double thresholds[5];
        const char* files[6];
    } tables[] = {
        {Koerper,
         {91, 65, 39, 22, 4},
         {"k91_100.txt", "k65_91.txt", "k39_65.txt", "k22_39.txt", "k4_22.txt", "k0_4.txt"}},
        {Seele,
         {93, 64, 36, 21, 7},
         {"s93_100.txt", "s64_93.txt", "s36_64.txt", "s21_36.txt", "s7_21.txt", "s0_7.txt"}},
        {Geist,
         {94, 64, 39, 21, 3},
         {"g94_100.txt", "g64_94.txt", "g39_64.txt", "g21_39.txt", "g3_21.txt", "g0_3.txt"}},
        {Intuitiv,
         {95, 63, 37, 21, 5},
         {"f95_100.txt", "f63_95.txt", "f37_63.txt", "f21_37.txt", "f5_21.txt", "f0_5.txt"}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.curve);
        EXPECT_EQ(HarmonyTextFileFor(t.curve, 100.0), t.files[0]);
        EXPECT_EQ(HarmonyTextFileFor(t.curve, 0.0), t.files[5]);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(HarmonyTextFileFor(t.curve, t.thresholds[i]), t.files[i]);
            EXPECT_EQ(HarmonyTextFileFor(t.curve, t.thresholds[i] - 0.05), t.files[i + 1]);
        }
    }
}

// The offset from noon is written with a sign, then hours and minutes. 0 and 1 take "Stunde" or
// "Minute", other numbers the plural. 11:59 is one minute before noon, so its hour part is 0 but
// the sign stays: "-0 Stunde und 1 Minute". 00:01 gives -11 hours 59 minutes, and 19:15 before
// 1900 gives +7 hours 15 minutes.
TEST(BioCalculator, BirthTimeOffsetFromNoonInWords) {
    const struct {
        double birth;
        const char* text;
    } cases[] = {
        {at(1990, 6, 1, 12, 0), "+0 Stunde und 0 Minute"},
        {at(1990, 6, 1, 8, 30), "-3 Stunden und 30 Minuten"},
        {at(1990, 6, 1, 0, 0), "-12 Stunden und 0 Minute"},
        {at(1990, 6, 1, 13, 1), "+1 Stunde und 1 Minute"},
        {at(1990, 6, 1, 11, 59), "-0 Stunde und 1 Minute"},
        {at(1990, 6, 1, 11, 0), "-1 Stunde und 0 Minute"},
        {at(1990, 6, 1, 10, 0), "-2 Stunden und 0 Minute"},
        {at(1990, 6, 1, 0, 1), "-11 Stunden und 59 Minuten"},
        {at(1990, 6, 1, 14, 2), "+2 Stunden und 2 Minuten"},
        {at(1990, 6, 1, 23, 59), "+11 Stunden und 59 Minuten"},
        // Seconds are ignored.
        {at(1990, 6, 1, 12, 1) + platform::datetime::encodeTime(0, 0, 59),
         "+0 Stunde und 1 Minute"},
        // Before 1900 the time is the fraction's absolute value: -1.25 is 06:00.
        {at(1899, 12, 29, 6, 0), "-6 Stunden und 0 Minute"},
        {at(1899, 12, 29, 19, 15), "+7 Stunden und 15 Minuten"},
    };
    // The birth is printed with a failing case to show which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(BirthTimeOffsetText(c.birth), c.text)
            << platform::datetime::formatDateTimeRounded(c.birth);
}
