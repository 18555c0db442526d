#include "BioCalculator.h"

#include "platform/DateTime.h"
#include "platform/NumberText.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace biorhythm {

const char* const NegativeDayCountWarning =
    "Sie haben ein Jahr 2000 Problem!\rUm das Problem zu beheben, ändern Sie das\rkurze "
    "Datumsformat auf 4stellig für die Jahresanzeige.\rDie nachfolgende Auswertung stimmt "
    "nicht, bis Sie die\rÄnderung ausgeführt haben.";

namespace {

const Curve& cycleOf(int curve) {
    if (curve < 1 || curve > CycleCount)
        throw std::out_of_range("biorhythm cycle " + std::to_string(curve));
    return CurveOf(curve);
}

// The factors of the harmony formula: 200 / period, rounded to one decimal. The rounding
// is what the harmony texts' ranges were written for, so the exact quotients must not be
// used.
double harmonyFactor(int curve) {
    static constexpr double factors[CycleCount] = {8.7, 7.1, 6.0, 5.3};
    return factors[cycleOf(curve).number - 1];
}

struct HarmonyFiles {
    double thresholds[5]; // high to low
    const char* files[6]; // from the top range down
};

constexpr HarmonyFiles harmonyFiles[CycleCount] = {
    {{91, 65, 39, 22, 4},
     {"k91_100.txt", "k65_91.txt", "k39_65.txt", "k22_39.txt", "k4_22.txt", "k0_4.txt"}},
    {{93, 64, 36, 21, 7},
     {"s93_100.txt", "s64_93.txt", "s36_64.txt", "s21_36.txt", "s7_21.txt", "s0_7.txt"}},
    {{94, 64, 39, 21, 3},
     {"g94_100.txt", "g64_94.txt", "g39_64.txt", "g21_39.txt", "g3_21.txt", "g0_3.txt"}},
    {{95, 63, 37, 21, 5},
     {"f95_100.txt", "f63_95.txt", "f37_63.txt", "f21_37.txt", "f5_21.txt", "f0_5.txt"}},
};

std::string withUnit(int count, const char* unit) {
    return std::to_string(count) + " " + unit + (count > 1 ? "n" : "");
}

} // namespace

int DayCount(double date, double birth) {
    return platform::datetime::dayOf(date) - platform::datetime::dayOf(birth);
}

namespace {

// 2π / period of each cycle: the angle by which a cycle moves on in one day.
constexpr std::array<double, CycleCount> DayAngles = [] {
    std::array<double, CycleCount> angles{};
    for (std::size_t i = 0; i < angles.size(); ++i)
        angles[i] = 2.0 * std::numbers::pi / CurveTable[i].period;
    return angles;
}();

// The value of the cycle at `index` (curve number - 1). The periods and angles are
// constants, so evaluations that walk many days pay for little more than the sine.
std::int16_t ValueOfCycle(std::size_t index, int dayCount) {
    // The remainder of truncating division keeps the sign of the day count, so the cycle
    // runs backwards before the birth date.
    const int r = dayCount % CurveTable[index].period;
    return static_cast<std::int16_t>(platform::RoundWhole(std::sin(r * DayAngles[index]) * 100.0));
}

} // namespace

std::int16_t CycleValueAt(int curve, int dayCount) {
    return ValueOfCycle(static_cast<std::size_t>(cycleOf(curve).number - 1), dayCount);
}

std::int16_t CurveValue(int curve, double date, const persons::TPerson& person) {
    return CycleValueAt(curve, DayCount(date, person.BirthDateTime()));
}

std::int16_t AverageOf(std::int16_t koerper, std::int16_t seele, std::int16_t geist,
                       std::int16_t intuitiv) {
    const std::int16_t sum = static_cast<std::int16_t>(koerper + seele + geist + intuitiv);
    return static_cast<std::int16_t>(sum / 4);
}

std::int16_t AverageValue(double date, const persons::TPerson& person) {
    const auto v = CurveValues(date, person);
    return v[Durchschnitt - 1];
}

std::array<std::int16_t, CurveCount> CurveValues(double date, const persons::TPerson& person) {
    return CurveValuesAt(DayCount(date, person.BirthDateTime()));
}

std::array<std::int16_t, CurveCount> CurveValuesAt(int n) {
    std::array<std::int16_t, CurveCount> v{};
    for (std::size_t cycle = 0; cycle < CycleCount; ++cycle)
        v[cycle] = ValueOfCycle(cycle, n);
    v[Durchschnitt - 1] = AverageOf(v[0], v[1], v[2], v[3]);
    return v;
}

std::uint16_t BioDayAt(int dayCount) {
    if (dayCount < 0)
        return 1;
    return static_cast<std::uint16_t>(dayCount % BioDaysPerPeriod + 1);
}

std::uint16_t BioDay(double date, const persons::TPerson& person, platform::Dialogs& dialogs) {
    const int n = DayCount(date, person.BirthDateTime());
    if (n < 0)
        dialogs.show(platform::Box::Warning, NegativeDayCountWarning);
    return BioDayAt(n);
}

BioDayTexts BioDayTextFiles(double date, const persons::TPerson& person,
                            platform::Dialogs& dialogs) {
    return TextFilesOfBioDay(BioDay(date, person, dialogs));
}

double CycleHarmony(int curve, const persons::TPerson& a, const persons::TPerson& b) {
    const Curve& c = cycleOf(curve);
    const int d = std::abs(DayCount(a.BirthDateTime(), b.BirthDateTime()));
    const int f = d % c.period;
    return std::fabs(f * harmonyFactor(curve) - 100.0);
}

double OverallHarmony(const persons::TPerson& a, const persons::TPerson& b) {
    double sum = 0.0;
    for (int curve = 1; curve <= CycleCount; ++curve)
        sum += CycleHarmony(curve, a, b);
    return sum / CycleCount;
}

std::string HarmonyTextFileFor(int curve, double harmony) {
    const HarmonyFiles& table = harmonyFiles[cycleOf(curve).number - 1];
    std::size_t file = 0;
    for (double threshold : table.thresholds) {
        if (harmony >= threshold)
            break;
        ++file;
    }
    return table.files[file];
}

std::string HarmonyTextFile(int curve, const persons::TPerson& a, const persons::TPerson& b) {
    return HarmonyTextFileFor(curve, CycleHarmony(curve, a, b));
}

std::string BirthTimeOffsetText(double birth) {
    const platform::datetime::Time t = platform::datetime::timeOf(birth);
    // Noon and later count forward from noon; earlier times count back to it, where a time
    // with minutes is short of the next full hour.
    if (t.hour >= 12)
        return "+" + withUnit(t.hour - 12, "Stunde") + " und " + withUnit(t.minute, "Minute");
    if (t.minute > 0)
        return "-" + withUnit(11 - t.hour, "Stunde") + " und " + withUnit(60 - t.minute, "Minute");
    return "-" + withUnit(12 - t.hour, "Stunde") + " und " + withUnit(0, "Minute");
}

} // namespace biorhythm
