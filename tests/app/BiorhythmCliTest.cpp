/*
 * Runs the "bio" and "harmonie" commands through the CLI fixture, whose run returns the exit code
 * and leaves the tool's standard output and error in out and err. The tests compare whole outputs.
 * For a day these are the four cycle values with their mean, the bio day with its text files, and
 * the remark. They also cover the per-cycle harmony percentages, the warning for a day before
 * birth, the German refusals with exit code 2, and the usage lines.
 */
#include "CliFixture.h"

#include <gtest/gtest.h>
#include <sstream>

using BiorhythmCli = CliFixture;

TEST_F(BiorhythmCli, BioPrintsTheValuesBioDayTextsAndRemarkOfADay) {
    // The average is the mean of the four cycles: (-40 - 43 + 87 - 32) / 4 = -7 in the first case.
    // The remark is the birth time's distance from noon, so 08:30 gives -3 hours 30 and 23:05
    // gives +11 hours 5.
    const struct {
        std::vector<std::string> args;
        std::string output;
    } cases[] = {
        {{"bio", "--geburt", "15.03.1985", "--zeit", "08:30", "--datum", "24.12.2025"},
         "Koerper: -40\nSeele: -43\nGeist: 87\nIntuitiv: -32\nDurchschnitt: -7\nBiotag: 83\n"
         "Biotagtexte: 81_85.txt\nBemerkung: -3 Stunden und 30 Minuten\n"},
        // Without a time of birth it is noon; the birth date is bio day 1.
        {{"bio", "--geburt", "15.03.1985", "--datum", "15.03.1985"},
         "Koerper: 0\nSeele: 0\nGeist: 0\nIntuitiv: 0\nDurchschnitt: 0\nBiotag: 1\n"
         "Biotagtexte: 1.txt\nBemerkung: +0 Stunde und 0 Minute\n"},
        // Bio day 105 lies in two nested ranges; bio day 449 has a module of its own.
        {{"bio", "--datum", "14.04.2000", "--geburt", "01.01.2000", "--zeit", "11:59"},
         "Koerper: -14\nSeele: -97\nGeist: 81\nIntuitiv: -100\nDurchschnitt: -32\nBiotag: 105\n"
         "Biotagtexte: 104_113.txt 105_112.txt\nBemerkung: -0 Stunde und 1 Minute\n"},
        {{"bio", "--geburt", "15.03.1985", "--zeit", "23:05", "--datum", "06.06.1986"},
         "Koerper: 14\nSeele: 0\nGeist: -46\nIntuitiv: -97\nDurchschnitt: -32\nBiotag: 449\n"
         "Biotagtexte: 449.txt 439_461.txt\nBemerkung: +11 Stunden und 5 Minuten\n"},
    };
    // Each case must succeed with exactly its expected output and nothing on standard error.
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), 0) << err;
        EXPECT_EQ(out, c.output);
        EXPECT_EQ(err, "");
    }
}

TEST_F(BiorhythmCli, BioBeforeTheBirthRunsBackwardsAndWarnsOnStandardError) {
    // A day before the birth still exits with 0 and prints its values as bio day 1, while the
    // warning goes to standard error in full.
    EXPECT_EQ(run({"bio", "--geburt", "15.03.1985", "--datum", "01.03.1985"}), 0);
    EXPECT_EQ(out, "Koerper: 63\nSeele: 0\nGeist: -46\nIntuitiv: -74\nDurchschnitt: -14\n"
                   "Biotag: 1\nBiotagtexte: 1.txt\nBemerkung: +0 Stunde und 0 Minute\n");
    EXPECT_EQ(err, "Sie haben ein Jahr 2000 Problem!\n"
                   "Um das Problem zu beheben, ändern Sie das\n"
                   "kurze Datumsformat auf 4stellig für die Jahresanzeige.\n"
                   "Die nachfolgende Auswertung stimmt nicht, bis Sie die\n"
                   "Änderung ausgeführt haben.\n");
}

TEST_F(BiorhythmCli, HarmoniePrintsEachCycleWithItsModuleAndTheMean) {
    // Each cycle names a module by its letter and a percent band, so 91.3% falls in k91_100.txt.
    // Gesamt is the mean of the four: (91.3 + 92.9 + 94.0 + 94.7) / 4 = 93.2 in the second case.
    const struct {
        std::string a, b;
        std::string output;
    } cases[] = {
        {"15.03.1985", "15.03.1985",
         "Koerper: 100.0% k91_100.txt\nSeele: 100.0% s93_100.txt\nGeist: 100.0% g94_100.txt\n"
         "Intuitiv: 100.0% f95_100.txt\nGesamt: 100.0%\n"},
        {"15.03.1985", "16.03.1985",
         "Koerper: 91.3% k91_100.txt\nSeele: 92.9% s64_93.txt\nGeist: 94.0% g94_100.txt\n"
         "Intuitiv: 94.7% f63_95.txt\nGesamt: 93.2%\n"},
        {"10.01.1986", "15.03.1985",
         "Koerper: 82.6% k65_91.txt\nSeele: 49.1% s36_64.txt\nGeist: 76.0% g64_94.txt\n"
         "Intuitiv: 85.5% f63_95.txt\nGesamt: 73.3%\n"},
        {"15.03.1985", "26.03.1985",
         "Koerper: 4.3% k4_22.txt\nSeele: 21.9% s21_36.txt\nGeist: 34.0% g21_39.txt\n"
         "Intuitiv: 41.7% f37_63.txt\nGesamt: 25.5%\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run({"harmonie", "--geburt-a", c.a, "--geburt-b", c.b}), 0) << err;
        EXPECT_EQ(out, c.output);
        EXPECT_EQ(err, "");
    }
}

TEST_F(BiorhythmCli, RefusesBadInputWithExitCode2) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"bio", "--geburt", "15.03.1985"}, "Die Option --datum fehlt.\n"},
        {{"bio", "--datum", "15.03.1985"}, "Die Option --geburt fehlt.\n"},
        {{"bio", "--geburt", "31.02.1985", "--datum", "01.03.1985"},
         "Ungültiges Geburtsdatum: 31.02.1985 (erwartet TT.MM.JJJJ)\n"},
        {{"bio", "--geburt", "15.03.1985", "--datum", "morgen"},
         "Ungültiges Datum: morgen (erwartet TT.MM.JJJJ)\n"},
        {{"bio", "--geburt", "15.03.1985", "--zeit", "12:60", "--datum", "01.03.1985"},
         "Ungültige Geburtszeit: 12:60 (erwartet hh:mm)\n"},
        {{"bio", "--geburt", "15.03.1985", "--datum", "01.03.1985", "--name", "x"},
         "Unbekannte Option: --name\n"},
        {{"harmonie", "--geburt-a", "15.03.1985"}, "Die Option --geburt-b fehlt.\n"},
        {{"harmonie", "--geburt-a", "15.13.1985", "--geburt-b", "15.03.1985"},
         "Ungültiges Geburtsdatum: 15.13.1985 (erwartet TT.MM.JJJJ)\n"},
    };
    // A refusal exits with 2 and prints nothing on standard output and exactly one message line on
    // standard error.
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), 2);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, c.message);
    }
}

TEST_F(BiorhythmCli, UsageNamesTheBiorhythmCommands) {
    // Only the two usage lines of these commands are looked for in the help text, with their exact
    // indentation.
    EXPECT_EQ(run({"--hilfe"}), 0);
    EXPECT_NE(out.find("  bio --geburt TT.MM.JJJJ [--zeit hh:mm] --datum TT.MM.JJJJ\n"),
              std::string::npos);
    EXPECT_NE(out.find("  harmonie --geburt-a TT.MM.JJJJ --geburt-b TT.MM.JJJJ\n"),
              std::string::npos);
}
