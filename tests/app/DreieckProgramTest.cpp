// "kalidora-cli dreieck" as a script runs it: the whole output of both procedures and both
// calculation methods, and the refusals of bad input.

#include "CliProgramFixture.h"

namespace {

using Dreieck = CliProgramFixture;

// Builds the dreieck arguments for Anna Müller, born 29.11.1965, and appends `more` after them, so
// each case differs only in the options at its end, such as the procedure, the method or an
// unknown option.
std::vector<std::string> Anna(const std::vector<std::string>& more = {}) {
    std::vector<std::string> args{"dreieck", "--vorname", "Anna",      "--nachname",
                                  "Müller",  "--geburt",  "29.11.1965"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The twelve cells come from the first name's letters, repeated in order until twelve are filled:
// A N N A three times. A cell shows the letter's place in the alphabet, and for two digits also
// their sum, so N is 14 and 1 + 4 = 5, written 14/5, while A is 1 alone.
const std::string AnnaCells =
    "Zellen: A=1 N=14/5 N=14/5 A=1 A=1 N=14/5 N=14/5 A=1 A=1 N=14/5 N=14/5 A=1\n";

// Month 11, day 29, CrossSum(1965) = 21; date 2 + 9 + 1 + 1 + 21 = 34 (European).
const std::string AnnaLarge =
    AnnaCells + "Quadrat der Jugend: 40/4\n"
                "Quadrat der Macht: 45/9\n"
                "Quadrat der Weisheit: 37/1\n"
                "Seiten des Dreieck: 34/7\n"
                "Quadrat ab 81: 40/4\n"
                "Im Alter von 4, 5, 13, 14, 22, 23 Jahren gab es eine 40/4 Erfahrung\n"
                "Im Alter von 2, 7, 11, 16, 20, 25 Jahren gab es eine 11/2 Erfahrung\n"
                "Im Alter von 2, 7, 11, 16, 20, 25, 29, 34, 38, 43, 47, 52, 56, 61, "
                "65, 70, 74, 79 Jahren gab es eine 34/7 Erfahrung\n"
                "Im Alter von 27, 36, 45, 54 Jahren gab es eine 45/9 Erfahrung\n"
                "Im Alter von 25, 34, 38, 43, 47, 56 Jahren gab es eine 29/11 "
                "Erfahrung\n"
                "Im Alter von 55, 62, 64, 71, 73, 80 Jahren gab es eine 37/1 Erfahrung\n"
                "Im Alter von 57, 60, 66, 69, 75, 78 Jahren gab es eine 21/3 Erfahrung\n"
                "Ab Alter 81\n"
                "Im Alter von 85, 98, 106, 119, 127, 140 Jahren gab es eine 40/4 "
                "Erfahrung\n"
                "Im Alter von 83, 100, 104, 121, 125, 142 Jahren gab es eine 11/2 "
                "Erfahrung\n"
                "Im Alter von 88, 95, 109, 116, 130, 137 Jahren gab es eine 34/7 "
                "Erfahrung\n";

// The small procedure with the American date 29 + 11 + 21 = 61: in each stretch the earlier
// of the ages 9k + r and 9k + 9 − r takes letter + square, the later birth part + letter.
const std::string AnnaSmallAmerican = AnnaCells +
                                      "Quadrat der Jugend: 40/4\n"
                                      "Quadrat der Macht: 45/9\n"
                                      "Quadrat der Weisheit: 37/1\n"
                                      "Seiten des Dreieck: 61/7\n"
                                      "Quadrat ab 81: 40/4\n"
                                      "Im Alter von 1 Jahren gab es eine 41/5 Erfahrung\n"
                                      "Im Alter von 8 Jahren gab es eine 12/3 Erfahrung\n"
                                      "Im Alter von 14, 23 Jahren gab es eine 25/7 Erfahrung\n"
                                      "Im Alter von 13, 22 Jahren gab es eine 54/9 Erfahrung\n"
                                      "Im Alter von 28, 37 Jahren gab es eine 46/1 Erfahrung\n"
                                      "Im Alter von 35, 44 Jahren gab es eine 30/3 Erfahrung\n"
                                      "Im Alter von 50 Jahren gab es eine 43/7 Erfahrung\n"
                                      "Im Alter von 49 Jahren gab es eine 14/5 Erfahrung\n"
                                      "Im Alter von 59 Jahren gab es eine 35/8 Erfahrung\n"
                                      "Im Alter von 58 Jahren gab es eine 51/6 Erfahrung\n"
                                      "Im Alter von 64, 73 Jahren gab es eine 38/11 Erfahrung\n"
                                      "Im Alter von 71, 80 Jahren gab es eine 22/4 Erfahrung\n"
                                      "Ab Alter 81\n"
                                      "Im Alter von 86, 107 Jahren gab es eine 54/9 Erfahrung\n"
                                      "Im Alter von 97, 118 Jahren gab es eine 25/7 Erfahrung\n"
                                      "Im Alter von 124 Jahren gab es eine 41/5 Erfahrung\n"
                                      "Im Alter von 143 Jahren gab es eine 12/3 Erfahrung\n";

// Running without --verfahren must print exactly what --verfahren gross prints, so the large
// procedure with the European method is what the command does by default. Each run is compared
// whole: exit code 0, the full standard output and an empty standard error.
TEST_F(Dreieck, PrintsCellsSquaresAndTheExperiencesOfBothFigures) {
    for (const auto& [args, expected] :
         {std::pair{Anna(), AnnaLarge}, std::pair{Anna({"--verfahren", "gross"}), AnnaLarge},
          std::pair{Anna({"--verfahren", "klein", "--methode", "amerikanisch"}),
                    AnnaSmallAmerican}}) {
        const ProgramRun result = Run(args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // The expected text holds every line, so any change in order, spacing or a single age
        // makes the comparison fail.
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.err, "");
    }
    // Word ends and skipped characters give the same cells as the letters alone would.
    const ProgramRun hyphen =
        Run({"dreieck", "--vorname", "Jo-2 Ann", "--nachname", "X", "--geburt", "01.01.2000"});
    // Only the first output line is compared. Of "Jo-2 Ann" the hyphen, the digit and the space
    // are dropped, leaving J O A N N. These five letters repeat to fill the twelve cells, so two
    // full rounds are followed by J and O.
    EXPECT_EQ(hyphen.out.substr(0, hyphen.out.find('\n')),
              "Zellen: J=10/1 O=15/6 A=1 N=14/5 N=14/5 J=10/1 O=15/6 A=1 N=14/5 N=14/5 J=10/1 "
              "O=15/6");
}

// Each refusal must exit with 2, print nothing on standard output and put exactly the given text
// on standard error, including its closing newline.
TEST_F(Dreieck, RefusesBadInputWithExitCode2) {
    // A first name without any letter from A to Z fails with two lines: one saying the name has no
    // letter, and one saying the triangle cannot be computed without letters.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"dreieck", "--vorname", "12 - 3", "--nachname", "X", "--geburt", "01.01.2000"},
         "Der Vorname enthält keinen Buchstaben von A bis Z.\nDas Göttliche Dreieck lässt sich "
         "ohne Buchstaben nicht berechnen.\n"},
        {Anna({"--verfahren", "mittel"}),
         "Unbekanntes Verfahren: mittel (erwartet gross oder klein)\n"},
        {Anna({"--methode", "indisch"}),
         "Unbekannte Berechnungsmethode: indisch (erwartet europaeisch oder amerikanisch)\n"},
        {{"dreieck", "--vorname", "Anna", "--geburt", "29.11.1965"},
         "Die Option --nachname fehlt.\n"},
        {Anna({"--ab81"}), "Unbekannte Option: --ab81\n"},
    };
    // SCOPED_TRACE labels a failure with the expected message, since all the cases share one loop.
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        const ProgramRun result = Run(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, message);
        EXPECT_EQ(result.out, "");
    }
    // 31 February does not exist. Only the exit code and a non-empty standard error are required
    // here, not the wording of the message.
    const ProgramRun badDate =
        Run({"dreieck", "--vorname", "Anna", "--nachname", "X", "--geburt", "31.02.2000"});
    EXPECT_EQ(badDate.exitCode, 2);
    EXPECT_FALSE(badDate.err.empty());
}

} // namespace
