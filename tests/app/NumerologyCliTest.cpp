/*
 * Checks the zahlen command, which prints eight numbers computed from a first name, a last name
 * and a birth date, one per line. Each case goes through the fixture's run, which returns the exit
 * code and leaves the program's output in out and err. The cases cover the default and American
 * methods, the health number taken from the date, and names without letters. They also cover
 * refusals, which give German messages on err and exit code 2, and the usage text.
 */
#include "CliFixture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

struct NumerologyCli : CliFixture {
    // Puts the three required options first and appends `more` after them, so method or health
    // options always follow the name and date.
    int zahlen(const std::string& first, const std::string& last, const std::string& birth,
               std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"zahlen", "--vorname", first, "--nachname",
                                         last,     "--geburt",  birth};
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }
};

} // namespace

TEST_F(NumerologyCli, PrintsTheEightMainNumbers) {
    ASSERT_EQ(zahlen("Anna", "Müller", "29.11.1965"), 0) << err;
    EXPECT_EQ(out, "Lebenszahl: 34/7\n"
                   "Seelenzahl: 10/1\n"
                   "Persoenlichkeitszahl: 29/11\n"
                   "Schicksalszahl: 39/3\n"
                   "Machtzahl: 1\n"
                   "Berufszahl: 7\n"
                   "FarbMusikzahl: 2\n"
                   "Gesundheitszahl: 2\n");
    EXPECT_EQ(err, "");

    // With amerikanisch and datum, only two numbers change: the Lebenszahl goes from 34/7 to 61/7
    // and the Gesundheitszahl from 2 to 7. The name-based numbers stay as before.
    ASSERT_EQ(zahlen("Anna", "Müller", "29.11.1965",
                     {"--methode", "amerikanisch", "--gesundheit", "datum"}),
              0)
        << err;
    EXPECT_EQ(out, "Lebenszahl: 61/7\n"
                   "Seelenzahl: 10/1\n"
                   "Persoenlichkeitszahl: 29/11\n"
                   "Schicksalszahl: 39/3\n"
                   "Machtzahl: 1\n"
                   "Berufszahl: 7\n"
                   "FarbMusikzahl: 2\n"
                   "Gesundheitszahl: 7\n");
}

// For Yves Lynch the method changes the Lebenszahl and both name-based numbers. find checks just
// these three lines and leaves the rest of out unchecked.
TEST_F(NumerologyCli, TheMethodDecidesAboutY) {
    ASSERT_EQ(zahlen("Yves", "Lynch", "10.01.1980", {"--methode", "europaeisch"}), 0) << err;
    EXPECT_NE(out.find("Lebenszahl: 20/2\nSeelenzahl: 5/5\nPersoenlichkeitszahl: 38/11\n"),
              std::string::npos)
        << out;
    ASSERT_EQ(zahlen("Yves", "Lynch", "10.01.1980", {"--methode", "amerikanisch"}), 0) << err;
    EXPECT_NE(out.find("Lebenszahl: 29/11\nSeelenzahl: 19/1\nPersoenlichkeitszahl: 24/6\n"),
              std::string::npos)
        << out;
}

// A first name of only "-" and an empty last name are accepted with exit code 0. The three paired
// numbers that come from the name show 0/0, while the others stay non-zero.
TEST_F(NumerologyCli, ANameWithoutLettersGivesZeros) {
    ASSERT_EQ(zahlen("-", "", "19.09.1999"), 0) << err;
    EXPECT_EQ(out, "Lebenszahl: 47/11\n"
                   "Seelenzahl: 0/0\n"
                   "Persoenlichkeitszahl: 0/0\n"
                   "Schicksalszahl: 0/0\n"
                   "Machtzahl: 2\n"
                   "Berufszahl: 11\n"
                   "FarbMusikzahl: 1\n"
                   "Gesundheitszahl: 1\n");
}

// Each refusal must exit with 2, put its message plus a newline on err and leave out empty.
// 31.02.1970 is a date that does not exist, and 33 characters is one above the first-name limit.
TEST_F(NumerologyCli, RefusesBadInputInGerman) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"zahlen", "--vorname", "A", "--nachname", "B", "--geburt", "31.02.1970"},
         "Ungültiges Geburtsdatum: 31.02.1970 (erwartet TT.MM.JJJJ)"},
        {{"zahlen", "--vorname", "A", "--nachname", "B"}, "Die Option --geburt fehlt."},
        {{"zahlen", "--nachname", "B", "--geburt", "01.02.1970"}, "Die Option --vorname fehlt."},
        {{"zahlen", "--vorname", "A", "--nachname", "B", "--geburt", "01.02.1970", "--methode",
          "indisch"},
         "Unbekannte Berechnungsmethode: indisch (erwartet europaeisch oder amerikanisch)"},
        {{"zahlen", "--vorname", "A", "--nachname", "B", "--geburt", "01.02.1970", "--gesundheit",
          "jahr"},
         "Unbekannte Berechnung der Gesundheitszahl: jahr (erwartet tag oder datum)"},
        {{"zahlen", "--vorname", std::string(33, 'x'), "--nachname", "B", "--geburt", "01.02.1970"},
         "Der Vorname darf höchstens 32 Zeichen haben."},
        {{"zahlen", "--vorname", "A", "--nachname", "B", "--geburt", "01.02.1970", "--zeit",
          "12:00"},
         "Unbekannte Option: --zeit"},
    };
    // out and err are compared after every run, so each case is judged on its own output alone.
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.message;
        EXPECT_EQ(err, c.message + "\n");
        EXPECT_EQ(out, "");
    }
}

TEST_F(NumerologyCli, TheUsageNamesTheCommand) {
    // The help exits 0 and prints the usage to out. The second find checks the optional parts of
    // the zahlen line.
    ASSERT_EQ(run({"--hilfe"}), 0);
    EXPECT_NE(out.find("zahlen --vorname V --nachname N --geburt TT.MM.JJJJ"), std::string::npos);
    EXPECT_NE(out.find("[--methode europaeisch|amerikanisch] [--gesundheit tag|datum]"),
              std::string::npos);
}
