/*
 * Rates every pair in a group. RateGroup turns each member into a digit through PersonDigit and
 * looks up each pair of digits in two fixed 9×9 tables, one for business and one for private life.
 * The third value is the mean of the two. It stores the texts for each pair and averages each
 * value over the rated pairs, with every value capped at FullValue. The text helpers format single
 * values and averages for the grids, the window fields and the printout.
 */
#include "GroupRating.h"

#include "persons/TPerson.h"

#include <algorithm>

namespace numerology {
namespace {

using Table = std::array<std::array<int, 9>, 9>;

// Rows: the first person's digit, columns: the second person's; both are symmetric.
constexpr Table Business = {{
    {75, 100, 50, 75, 75, 75, 50, 100, 100},
    {100, 50, 50, 75, 25, 25, 25, 75, 100},
    {50, 50, 25, 50, 75, 75, 75, 100, 25},
    {75, 75, 50, 100, 50, 75, 100, 100, 50},
    {75, 25, 75, 50, 25, 50, 25, 100, 75},
    {75, 25, 75, 75, 50, 25, 25, 75, 100},
    {50, 25, 75, 100, 25, 25, 25, 100, 50},
    {100, 75, 100, 100, 100, 75, 100, 125, 50},
    {100, 100, 25, 50, 75, 100, 50, 50, 75},
}};

constexpr Table Private = {{
    {75, 100, 75, 25, 50, 75, 50, 125, 100},
    {100, 100, 75, 75, 25, 75, 75, 75, 100},
    {75, 75, 25, 50, 50, 75, 75, 50, 100},
    {25, 75, 50, 75, 50, 75, 100, 75, 75},
    {50, 25, 50, 50, 25, 75, 25, 100, 75},
    {75, 75, 75, 75, 75, 100, 25, 100, 100},
    {50, 75, 75, 100, 25, 25, 100, 75, 100},
    {125, 75, 50, 75, 100, 100, 75, 125, 75},
    {100, 100, 100, 75, 75, 100, 100, 75, 100},
}};

// Any digit outside 1 … 9, including the 0 of a member without a digit, gives 0. For example,
// Business(8, 8) reads table[7][7] = 125.
int Lookup(const Table& table, unsigned first, unsigned second) {
    if (first < 1 || first > 9 || second < 1 || second > 9)
        return 0;
    return table[first - 1][second - 1];
}

// With no rated pair the average is empty rather than a division by zero, so the callers show
// NoValueText.
std::optional<double> Average(double sum, int count) {
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

} // namespace

int BusinessValue(unsigned first, unsigned second) {
    return Lookup(Business, first, second);
}

int PrivateValue(unsigned first, unsigned second) {
    return Lookup(Private, first, second);
}

// Always takes the compound of the number for `kind`, whatever the kind, and runs CrossSum on it
// twice. The result is the digit RateGroup stores and looks up.
unsigned PersonDigit(int kind, const persons::TPerson& person, Method method) {
    const NumberPair number = NumberOfKind(kind, person.FullName(), person.BirthDateTime(), method);
    return CrossSum(CrossSum(number.compound));
}

// Only values strictly above FullValue get OverflowText, so exactly 100 prints as "100%".
std::string PairValueText(double value) {
    if (value > FullValue)
        return OverflowText;
    return platform::DecimalText(value, 0, platform::DecimalComma, 0) + "%";
}

// Each threshold includes its own value: 76 gives "hervorragend", 75.9 gives "gut", and 25.9 gives
// "schlecht".
std::string RatingOf(double average) {
    if (average >= 76)
        return "hervorragend";
    if (average >= 51)
        return "gut";
    if (average >= 26)
        return "durchschnittlich";
    return "schlecht";
}

namespace {

// An average with one decimal; `width` pads on the left.
std::string AverageText(double average, int width = 0) {
    return platform::DecimalText(average, 1, platform::DecimalComma, width);
}

} // namespace

std::string AverageFieldText(const std::optional<double>& average) {
    return average ? AverageText(*average, 8) + "%" : NoValueText;
}

std::string AveragePrintText(const std::optional<double>& average) {
    return average ? AverageText(*average) + " % = " + RatingOf(*average) : NoValueText;
}

// A null member gets digit 0, so every pair it belongs to stays unrated. For example, business 125
// and private 75 give a both value of 100. Business then shows OverflowText and switches the
// footnote on, while both shows "100%", and the capped sums add 100, 75 and 100.
GroupRating RateGroup(const std::vector<const persons::TPerson*>& members, int kind,
                      Method method) {
    GroupRating rating;
    for (const persons::TPerson* member : members)
        rating.digits.push_back(member ? PersonDigit(kind, *member, method) : 0);
    double business = 0, privat = 0, both = 0;
    const int count = static_cast<int>(members.size());
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            GroupPair pair;
            pair.first = i;
            pair.second = j;
            const unsigned a = rating.digits[static_cast<std::size_t>(i)];
            const unsigned b = rating.digits[static_cast<std::size_t>(j)];
            pair.rated = a != 0 && b != 0;
            if (pair.rated) {
                pair.business = BusinessValue(a, b);
                pair.privat = PrivateValue(a, b);
                pair.both = (pair.business + pair.privat) / 2;
                pair.businessText = PairValueText(pair.business);
                pair.privatText = PairValueText(pair.privat);
                pair.bothText = PairValueText(pair.both);
                // Once set, the footnote stays on for the rest of the group.
                for (double v : {pair.business, pair.privat, pair.both})
                    rating.footnote = rating.footnote || v > FullValue;
                // Capping happens only in the sums. The pair itself keeps its raw values.
                business += std::min(pair.business, FullValue);
                privat += std::min(pair.privat, FullValue);
                both += std::min(pair.both, FullValue);
                ++rating.ratedPairs;
            }
            rating.pairs.push_back(std::move(pair));
        }
    }
    rating.business = Average(business, rating.ratedPairs);
    rating.privat = Average(privat, rating.ratedPairs);
    rating.both = Average(both, rating.ratedPairs);
    return rating;
}

} // namespace numerology
