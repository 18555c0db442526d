// Every text file name that the numbers of the main analysis can produce exists below
// data/ in both text forms, and no text file there is one the program never asks for.
// The names are produced by the program's own recipes and registrations, run over every
// date from 1000 to 2299 under both methods and over every letter sum a name can have.

#include "Fakes.h"
#include "core/AppState.h"
#include "numerology/ArrowAnalysis.h"
#include "numerology/ArrowSquare.h"
#include "numerology/DivineTriangle.h"
#include "numerology/LetterAnalysisReport.h"
#include "numerology/Numbers.h"
#include "numerology/PartnerCombination.h"
#include "numerology/TNumerologie.h"
#include "numerology/TextLibrary.h"
#include "persons/TPerson.h"
#include "platform/DateTime.h"
#include "texts/TNumTexts.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>

using namespace numerology;
namespace fs = std::filesystem;

namespace {

const std::string ProgramDir = "/p/";
const std::string DataPrefix = ProgramDir + "dat/";
const std::string FormTag = "/sie";

// Folder → file names, as the registrations give them.
using NamesByFolder = std::map<std::string, std::set<std::string>>;

// Adds the names registered in `texts` under the keys first … last.
void collectNames(NamesByFolder& names, const texts::TNumTexts& texts, int first, int last) {
    for (int key = first; key <= last; ++key) {
        const std::string* path = texts.FileName(key);
        if (!path)
            continue;
        const std::string rest = path->substr(DataPrefix.size());
        const auto form = rest.find(FormTag + "/");
        names[rest.substr(0, form)].insert(rest.substr(form + FormTag.size() + 1));
    }
}

struct Producer {
    fakes::Services services{"/p"};
    texts::TNumTexts texts{services.files, services.dialogs, "9586"};
    TextPlace place{ProgramDir, FormTag};
    NamesByFolder names;

    // Takes every name registered under the main analysis' keys so far.
    void collect() { collectNames(names, texts, keys::LebenszahlLegend, keys::Gesundheitszahl); }
};

NamesByFolder produceAll() {
    Producer p;
    const Method methods[] = {Method::Amerikanisch, Method::Europaeisch};

    // The birth dates: Lebenszahl, Berufszahl, astrology, tarot, colour, health.
    std::set<std::pair<unsigned, unsigned>> datePairs;
    std::map<unsigned, double> dateWithReduced[2];
    std::set<unsigned> colours, healths;
    for (int day = platform::datetime::dayNumber(1000, 1, 1);
         day <= platform::datetime::dayNumber(2299, 12, 31); ++day) {
        const double date = day;
        for (Method m : methods) {
            const NumberPair n = DateNumber(date, m);
            datePairs.insert({n.compound, n.reduced});
            dateWithReduced[static_cast<int>(m)].emplace(n.reduced, date);
        }
        colours.insert(ColourMusicNumber(date));
        healths.insert(HealthNumber(date, HealthMethod::NurTag));
        healths.insert(HealthNumber(date, HealthMethod::GanzesDatum));
    }
    for (const auto& [c, r] : datePairs) {
        RegisterLebenszahlTexts(p.texts, p.place, {c, r});
        p.collect();
    }
    for (unsigned n : colours) {
        RegisterFarbMusikzahlTexts(p.texts, p.place, n);
        p.collect();
    }
    for (unsigned n : healths) {
        RegisterGesundheitszahlTexts(p.texts, p.place, n);
        p.collect();
    }

    // Vowel and consonant sums of 0 … 255 × 9, made of A (1) and of J (1).
    for (unsigned sum = 0; sum <= 255 * 9; ++sum) {
        RegisterSeelenzahlTexts(p.texts, p.place,
                                VowelNumber(std::string(sum, 'A'), Method::Europaeisch));
        RegisterPersoenlichkeitszahlTexts(
            p.texts, p.place, ConsonantNumber(std::string(sum, 'J'), Method::Europaeisch));
        p.collect();
    }
    // All letters: every pair of (clamped) vowel and consonant compounds 0 … 78.
    std::map<unsigned, std::string> nameWithReduced;
    for (unsigned vowels = 0; vowels <= 78; ++vowels)
        for (unsigned consonants = 0; consonants <= 78; ++consonants) {
            const std::string name = std::string(vowels, 'A') + " " + std::string(consonants, 'J');
            const NumberPair n = NameNumber(name, Method::Europaeisch);
            nameWithReduced.emplace(n.reduced, name);
            RegisterSchicksalszahlTexts(p.texts, p.place, n);
            p.collect();
        }
    // The Machtzahl of every reduced name with every reduced date.
    for (Method m : methods)
        for (const auto& [nameReduced, name] : nameWithReduced)
            for (const auto& [dateReduced, date] : dateWithReduced[static_cast<int>(m)]) {
                RegisterMachtzahlTexts(p.texts, p.place, PowerNumber(name, date, m));
                p.collect();
            }
    return p.names;
}

// The divine triangle of every third day of two centuries, for first names whose cells
// reach small and large letter values, by both procedures and methods, for both figures
// with their tarot texts: the square and period texts of temporae and temporae/temtarot.
void produceTriangles(NamesByFolder& names) {
    Producer p;
    for (Method method : {Method::Amerikanisch, Method::Europaeisch})
        for (const char* first : {"Anna Maria", "Zyx Wvut", "Kim", "Sonja-Beate"})
            for (int day = platform::datetime::dayNumber(1900, 1, 1);
                 day <= platform::datetime::dayNumber(2099, 12, 31); day += 3) {
                const persons::TPerson person(first, "B", day, "", persons::SexFemale);
                const TriangleNumbers numbers = ComputeTriangle(person, method);
                for (TriangleProcedure procedure :
                     {TriangleProcedure::Klein, TriangleProcedure::Gross})
                    for (TriangleFigure figure :
                         {TriangleFigure::BisAlter81, TriangleFigure::AbAlter81}) {
                        const TriangleTexts t = RegisterTriangleTexts(p.texts, p.place, numbers,
                                                                      procedure, figure, true);
                        collectNames(names, p.texts, t.firstKey, t.lastKey);
                    }
            }
}

// The Pythagoras square of first names holding every set of digits one to five times: every
// arrow, every digit count and the legend.
void produceArrows(NamesByFolder& names) {
    fakes::Services services{"/p"};
    core::AppState app{services};
    std::string letterOf[10];
    for (char c = 'Z'; c >= 'A'; --c)
        letterOf[NameCharacterDigit(static_cast<char32_t>(c))] = std::string(1, c);
    for (unsigned digits = 1; digits < 512; ++digits)
        for (unsigned times = 1; times <= 5; ++times) {
            std::string first;
            for (int d = 1; d <= 9; ++d)
                if (digits & (1u << (d - 1)))
                    for (unsigned i = 0; i < times; ++i)
                        first += letterOf[d];
            TNumerologie num(app.settings, app.services);
            num.SetPerson(persons::TPerson(first, "", 0.0, "", persons::SexMale));
            ArrowAnalysis arrows(num, app.settings, services.files);
            arrows.ArrowList(true, false);
            collectNames(names, num.Texts(), keys::Pythagoras,
                         keys::Pythagoras + arrows.TextsRegistered() - 1);
        }
}

// The other analyses of one person: personal years of every date pair with the months of
// every birth month, the partner digits of every pair of reduced Lebenszahlen, the
// letters with every first vowel, the day numbers of every day of a month with the
// legend of the day printout, the divine triangles and the Pythagoras squares.
NamesByFolder produceOtherAnalyses() {
    fakes::Services services{"/p"};
    core::AppState app{services};
    NamesByFolder names;
    const auto take = [&](const TNumerologie& num) {
        collectNames(names, num.Texts(), keys::PersonalYearLegend, keys::PersonalMonth);
        collectNames(names, num.Texts(), keys::LettersLegend, keys::PartnerLegend);
    };
    for (int method : {0, 1}) {
        app.settings.general.lebenszahl = static_cast<core::NumerologyMethod>(method);
        std::map<std::pair<unsigned, unsigned>, platform::datetime::Date> datePairs;
        std::map<unsigned, double> dateWithReduced;
        for (int day = platform::datetime::dayNumber(1000, 1, 1);
             day <= platform::datetime::dayNumber(2299, 12, 31); ++day) {
            const NumberPair n = DateNumber(day, static_cast<Method>(method));
            datePairs.emplace(std::pair{n.compound, n.reduced}, platform::datetime::dateOf(day));
            dateWithReduced.emplace(n.reduced, day);
        }
        for (const auto& [pair, d] : datePairs)
            for (int birthMonth = 1; birthMonth <= 12; ++birthMonth)
                for (int month = 1; month <= 12; ++month) {
                    TNumerologie num(app.settings, app.services);
                    const NumberPair year =
                        DateNumber(d.day, d.month, d.year, CalculationMethod(app.settings.general));
                    RegisterPersonalYearTexts(num.Texts(), num.Place(), year);
                    RegisterPersonalMonthTexts(num.Texts(), num.Place(),
                                               PersonalMonthOf(year, birthMonth, month));
                    take(num);
                }
        for (const auto& [personReduced, personDate] : dateWithReduced)
            for (const auto& [partnerReduced, partnerDate] : dateWithReduced) {
                TNumerologie num(app.settings, app.services);
                num.SetPerson(persons::TPerson("A", "B", personDate, "", persons::SexMale));
                num.SetPartner(persons::TPerson("C", "D", partnerDate, "", persons::SexFemale));
                RegisterPartnerCombinationTexts(num);
                take(num);
            }
    }
    for (const char* first : {"Abcdefghijklmnopqrstuvwxyz", "E", "I", "O", "U", "Y"}) {
        TNumerologie num(app.settings, app.services);
        num.SetPerson(persons::TPerson(first, "", 0.0, "", persons::SexMale));
        RegisterLetterAnalysisTexts(num);
        take(num);
    }
    // The day analysis names its texts by the day number alone: gs + number, and gse.
    std::set<std::string>& days = names[std::string(folders::Days)];
    for (const char* first : {"A", "Abcdefghijklmnopqrstuvwxyz"}) {
        TNumerologie num(app.settings, app.services);
        num.SetPerson(persons::TPerson(first, "B", 0.0, "", persons::SexMale));
        for (int day = 1; day <= 31; ++day)
            days.insert(PlainFileName("gs", DayNumberOf(DayBase(num.Numbers()), day)));
    }
    days.insert("gse.txt");
    produceTriangles(names);
    produceArrows(names);
    return names;
}

std::set<std::string> textFilesIn(const fs::path& folder) {
    std::set<std::string> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.insert(entry.path().filename().string());
    return files;
}

// Every file of `names` exists below data/ in both text forms, and no other text lies in
// their folders.
void ExpectExactlyTheseFilesInBothTextForms(const NamesByFolder& names) {
    const fs::path data(KD_DATA_SOURCE_DIR);
    for (const auto& [folder, wanted] : names) {
        for (const char* form : {"sie", "du"}) {
            SCOPED_TRACE(folder + "/" + form);
            const std::set<std::string> present = textFilesIn(data / folder / form);
            std::vector<std::string> missing, unused;
            std::set_difference(wanted.begin(), wanted.end(), present.begin(), present.end(),
                                std::back_inserter(missing));
            std::set_difference(present.begin(), present.end(), wanted.begin(), wanted.end(),
                                std::back_inserter(unused));
            EXPECT_TRUE(missing.empty()) << "fehlt: " << ::testing::PrintToString(missing);
            EXPECT_TRUE(unused.empty()) << "nie verlangt: " << ::testing::PrintToString(unused);
        }
    }
}

std::set<std::string> plainNames(const std::string& prefix, std::set<unsigned> values) {
    std::set<std::string> names = {prefix + "e.txt"};
    for (unsigned v : values)
        names.insert(PlainFileName(prefix, v));
    return names;
}

} // namespace

// The recipes walk every date and every letter sum once per run: what they ask for is
// checked first, then that exactly those files lie below data/.
TEST(NumerologyData, TheRecipesAskForTheseFilesAndExactlyTheseExist) {
    const NamesByFolder names = produceAll();
    const std::set<unsigned> withZero = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    const std::set<unsigned> withMaster = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    const std::set<unsigned> digits = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(names.at("lebensau"), plainNames("laz", withMaster));
    EXPECT_EQ(names.at("berufsza"), plainNames("bz", withMaster));
    EXPECT_EQ(names.at("seelenza"), plainNames("sz", withZero));
    EXPECT_EQ(names.at("auesperz"), plainNames("ap", withZero));
    EXPECT_EQ(names.at("schicksa"), plainNames("shz", withZero));
    EXPECT_EQ(names.at("machtzah"), plainNames("mz", digits));
    EXPECT_EQ(names.at("farmusi"), plainNames("fm", digits));
    EXPECT_EQ(names.at("gesheil"), plainNames("gh", digits));

    // Lebenszahl pairs 3/3 … 71/8; names add 0/0, 1/1, 2/2, 72/9 … 78/6 and 11/11.
    EXPECT_EQ(names.at("astrolog").size(), 69u);
    EXPECT_EQ(names.at("tarot").size(), 69u);
    EXPECT_EQ(names.at("persoenl").size(), 80u);
    for (const char* file : {"a3.txt", "a2911.txt", "a718.txt"})
        EXPECT_EQ(names.at("astrolog").count(file), 1u) << file;
    for (const char* file : {"pz0.txt", "pz11.txt", "pz112.txt", "pz786.txt", "pz7411.txt"})
        EXPECT_EQ(names.at("persoenl").count(file), 1u) << file;
    EXPECT_EQ(names.at("persoenl").count("pz7911.txt"), 0u);
    EXPECT_EQ(names.size(), 11u);

    // Every file exists in both text forms, and no other text lies there.
    ExpectExactlyTheseFilesInBothTextForms(names);
}

// The other analyses walk every date once per run as well: what they ask for, then that
// each of their folders is complete in both text forms and holds no text that no rule
// asks for.
TEST(NumerologyData, TheOtherAnalysesAskForTheseFilesAndExactlyTheseExist) {
    const NamesByFolder names = produceOtherAnalyses();
    EXPECT_EQ(names.at("jahrmon"), (std::set<std::string>{"pje.txt", "pme.txt"}));
    EXPECT_EQ(names.at("partner").size(), 82u); // 1_1.txt … 9_9.txt and the legend
    EXPECT_EQ(names.at("buchstab").size(), 26u + 6u + 1u);
    // Temporary vibrations: ts1 … ts9 (the triangle's birth parts give 1 and 2) and one name
    // for each compound 10 … 78; the triangle's tarot texts carry the same names.
    const std::set<std::string>& temporary = names.at("temporae");
    EXPECT_EQ(temporary.size(), 9u + 69u);
    for (const char* file : {"ts1.txt", "ts2.txt", "ts3.txt", "ts9.txt", "ts101.txt", "ts191.txt",
                             "ts2911.txt", "ts786.txt"})
        EXPECT_EQ(temporary.count(file), 1u) << file;
    std::set<std::string> tarot;
    for (const std::string& file : temporary)
        tarot.insert("te" + file.substr(2));
    EXPECT_EQ(names.at("temporae/temtarot"), tarot);
    // The arrows: the legend, the sixteen arrows, the digits 1 and 2 up to five times and
    // 3 … 9 up to four times.
    const std::set<std::string>& arrows = names.at("pythagor");
    EXPECT_EQ(arrows.size(), 1u + 16u + 2u * 5u + 7u * 4u);
    for (const char* file :
         {"pyt.txt", "text1.txt", "text16.txt", "1_5.txt", "2_5.txt", "3_4.txt", "9_4.txt"})
        EXPECT_EQ(arrows.count(file), 1u) << file;
    EXPECT_EQ(names.at("gutschl"),
              (std::set<std::string>{"gs1.txt", "gs2.txt", "gs3.txt", "gs4.txt", "gs5.txt",
                                     "gs6.txt", "gs7.txt", "gs8.txt", "gs9.txt", "gse.txt"}));
    EXPECT_EQ(names.size(), 7u);

    ExpectExactlyTheseFilesInBothTextForms(names);
}
