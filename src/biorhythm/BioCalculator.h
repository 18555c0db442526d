#pragma once
// The biorhythm calculator: curve values, bio days, rhythm harmonies of two persons, the
// names of the text modules that interpret them, and the remark on the time of birth.
// Stateless functions; only BioDay (and BioDayTextFiles, which uses it) may show a box.
//
// Every day count uses the whole days of the stored date-time values only: the day count
// of a date for a person is dayOf(date) - dayOf(birth). The time of birth changes no value;
// it only enters BirthTimeOffsetText.

#include "Curves.h"
#include "persons/TPerson.h"
#include "platform/Dialogs.h"

#include <array>
#include <cstdint>
#include <string>

namespace biorhythm {

// The warning BioDay shows for a date before the birth date ("\r" is a line break).
extern const char* const NegativeDayCountWarning;

// The period of bio days: after 644 = 23 × 28 days the Körper and Seele cycles are in the
// same phase again.
inline constexpr int BioDaysPerPeriod = 644;

// dayOf(date) - dayOf(birth): 0 on the birth date, negative before it.
int DayCount(double date, double birth);

// The value of cycle 1 to 4 after `dayCount` days, -100 to +100. Negative day counts run
// the cycle backwards. Throws std::out_of_range for another curve number.
std::int16_t CycleValueAt(int curve, int dayCount);
// The value of cycle 1 to 4 on `date` for the person.
std::int16_t CurveValue(int curve, double date, const persons::TPerson& person);
// The average (curve 5): the sum of the four rounded cycle values divided by 4, truncated
// towards zero.
std::int16_t AverageOf(std::int16_t koerper, std::int16_t seele, std::int16_t geist,
                       std::int16_t intuitiv);
std::int16_t AverageValue(double date, const persons::TPerson& person);
// All five values of a day; index curve - 1.
std::array<std::int16_t, CurveCount> CurveValues(double date, const persons::TPerson& person);
// All five values after `dayCount` days, for loops that walk many days.
std::array<std::int16_t, CurveCount> CurveValuesAt(int dayCount);

// The bio day 1 to 644 of a non-negative day count; 1 for a negative one.
std::uint16_t BioDayAt(int dayCount);
// The bio day of `date` for the person. A date before the birth date shows
// NegativeDayCountWarning as a warning box and gives bio day 1.
std::uint16_t BioDay(double date, const persons::TPerson& person, platform::Dialogs& dialogs);

// The one or two text modules of a bio day (bare file names; second empty when there is
// only one).
struct BioDayTexts {
    std::string first;
    std::string second;
    bool operator==(const BioDayTexts&) const = default;
};
// The modules of bio day 1 to 644; outside that range both names are empty.
BioDayTexts TextFilesOfBioDay(int bioDay);
// The modules of the bio day of `date`; warns like BioDay.
BioDayTexts BioDayTextFiles(double date, const persons::TPerson& person,
                            platform::Dialogs& dialogs);

// The rhythm harmony 0 to 100 of cycle 1 to 4 between two persons; it depends only on
// their birth dates, not on the order of the persons.
double CycleHarmony(int curve, const persons::TPerson& a, const persons::TPerson& b);
// The plain mean of the four cycle harmonies.
double OverallHarmony(const persons::TPerson& a, const persons::TPerson& b);
// The text module for a harmony value of cycle 1 to 4; a value on a threshold takes the
// higher module.
std::string HarmonyTextFileFor(int curve, double harmony);
std::string HarmonyTextFile(int curve, const persons::TPerson& a, const persons::TPerson& b);

// The offset of the time of birth from noon in words, "-3 Stunden und 30 Minuten".
std::string BirthTimeOffsetText(double birth);

} // namespace biorhythm
