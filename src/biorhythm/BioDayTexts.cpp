// The choice of the text modules of a bio day. A range module covers a run of bio days and
// is named after its first and last day ("104_113.txt"); a day that no range covers has a
// module named after the day itself ("29.txt"). Where ranges nest or meet, or a day inside
// a range has a module of its own, the day gets two modules in a fixed order.

#include "BioCalculator.h"

#include <string>

namespace biorhythm {
namespace {

struct DayRun {
    int first;
    int last;
};

constexpr DayRun rangeModules[] = {
    {2, 11},    {12, 15},   {16, 24},   {25, 28},   {30, 34},   {36, 42},   {43, 47},   {48, 56},
    {57, 58},   {59, 69},   {72, 80},   {81, 85},   {86, 92},   {94, 98},   {100, 103}, {104, 113},
    {105, 112}, {113, 116}, {117, 126}, {128, 138}, {142, 149}, {151, 154}, {156, 161}, {163, 168},
    {170, 172}, {174, 182}, {183, 185}, {186, 195}, {196, 197}, {198, 207}, {209, 210}, {212, 218},
    {219, 225}, {226, 230}, {232, 238}, {239, 242}, {243, 252}, {253, 254}, {255, 264}, {265, 267},
    {268, 276}, {278, 280}, {282, 287}, {289, 294}, {296, 299}, {301, 308}, {309, 311}, {312, 322},
    {324, 333}, {334, 337}, {338, 345}, {347, 350}, {352, 356}, {357, 365}, {358, 364}, {366, 368},
    {370, 378}, {379, 380}, {381, 391}, {394, 402}, {403, 407}, {408, 414}, {416, 420}, {422, 425},
    {427, 434}, {435, 438}, {439, 461}, {450, 460}, {462, 463}, {464, 471}, {472, 477}, {478, 483},
    {485, 490}, {491, 495}, {492, 494}, {496, 504}, {505, 507}, {508, 517}, {518, 519}, {520, 529},
    {531, 532}, {534, 540}, {542, 546}, {548, 552}, {554, 560}, {562, 563}, {565, 574}, {575, 576},
    {577, 586}, {587, 588}, {589, 598}, {600, 602}, {604, 609}, {611, 616}, {618, 621}, {623, 630},
    {631, 633}, {634, 644},
};

// Days with two modules. Every other day lies in at most one range.
struct TwoModules {
    DayRun days;
    const char* first;
    const char* second;
};

constexpr TwoModules twoModuleDays[] = {
    {{105, 112}, "104_113.txt", "105_112.txt"}, {{113, 113}, "104_113.txt", "113_116.txt"},
    {{358, 364}, "357_365.txt", "358_364.txt"}, {{449, 449}, "449.txt", "439_461.txt"},
    {{450, 460}, "439_461.txt", "450_460.txt"}, {{461, 461}, "461.txt", "439_461.txt"},
    {{492, 494}, "492_494.txt", "491_495.txt"},
};

bool covers(const DayRun& run, int day) {
    return run.first <= day && day <= run.last;
}

std::string rangeName(const DayRun& run) {
    return std::to_string(run.first) + "_" + std::to_string(run.last) + ".txt";
}

} // namespace

BioDayTexts TextFilesOfBioDay(int bioDay) {
    if (bioDay < 1 || bioDay > BioDaysPerPeriod)
        return {};
    for (const TwoModules& t : twoModuleDays)
        if (covers(t.days, bioDay))
            return {t.first, t.second};
    for (const DayRun& run : rangeModules)
        if (covers(run, bioDay))
            return {rangeName(run), {}};
    return {std::to_string(bioDay) + ".txt", {}};
}

} // namespace biorhythm
