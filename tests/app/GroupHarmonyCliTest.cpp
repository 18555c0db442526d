// "harmonie --gruppe" and "pdf gruppenharmonie" as the built tool, run as scripts run it:
// the pair rows agree with the harmony of each pair alone, the averages line, the
// refusals with exit code 2, and the pages of the printout.

#include "CliProgramFixture.h"
#include "PdfFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Each test starts with a new database of four persons, each with the first name "Person" and the
// short sign as last name. AAC and OAC share a birth date, which the test of equal harmonies
// relies on.
struct GroupHarmonyProgram : CliProgramFixture {
    std::string db;
    // Short sign and birth date of each member.
    const std::vector<std::pair<std::string, std::string>> people = {
        {"EEL", "07.07.1977"}, {"SSI", "29.11.1965"}, {"AAC", "08.01.2006"}, {"OAC", "08.01.2006"}};

    // The base SetUp runs first, before any Run call or use of `work`.
    void SetUp() override {
        CliProgramFixture::SetUp();
        db = work.file("gruppe.kdf");
        // The sexes are listed in the same order as `people`, and the loop reads sex[k] for each
        // of the four members.
        const char* const sex[] = {"w", "m", "w", "m"};
        for (std::size_t k = 0; k < people.size(); ++k)
            ASSERT_EQ(Run({"db", "add", db, "--vorname", "Person", "--nachname", people[k].first,
                           "--geburt", people[k].second, "--kurzzeichen", people[k].first,
                           "--geschlecht", sex[k]})
                          .exitCode,
                      0);
    }

    // "91.3" for each cycle and the mean, as "harmonie --geburt-a --geburt-b" prints them.
    std::vector<std::string> PairValues(const std::string& a, const std::string& b) const {
        // Runs the two-person harmony command and keeps, from each output line, the text between
        // ": " and the first '%'. A line ending in ": 91.3%" gives "91.3".
        const ProgramRun pair = Run({"harmonie", "--geburt-a", a, "--geburt-b", b});
        EXPECT_EQ(pair.exitCode, 0) << pair.err;
        std::vector<std::string> values;
        std::istringstream lines(pair.out);
        std::string line;
        while (std::getline(lines, line)) {
            const std::size_t start = line.find(": ") + 2;
            values.push_back(line.substr(start, line.find('%') - start));
        }
        return values;
    }
};

// Splits a line at tabs. std::getline yields no empty field after a trailing tab, and an empty
// line gives no fields at all.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

} // namespace

// Four members give six rows in the order i < j: EEL-SSI, EEL-AAC, EEL-OAC, SSI-AAC, SSI-OAC,
// AAC-OAC. Each row holds both signs and five values, and those values must match, as text, the
// lines the pair command prints for the same two birth dates.
TEST_F(GroupHarmonyProgram, PrintsEveryPairAsThePairCommandRatesItAndTheAverages) {
    const ProgramRun result =
        Run({"harmonie", "--gruppe", "--db", db, "--kurzzeichen", "EEL,SSI,AAC,OAC"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    std::istringstream lines(result.out);
    std::string line;
    std::vector<double> sums(4, 0);
    for (std::size_t i = 0; i < people.size(); ++i)
        for (std::size_t j = i + 1; j < people.size(); ++j) {
            ASSERT_TRUE(std::getline(lines, line));
            const std::vector<std::string> fields = Split(line);
            ASSERT_EQ(fields.size(), 7u) << line;
            EXPECT_EQ(fields[0], people[i].first);
            EXPECT_EQ(fields[1], people[j].first);
            const std::vector<std::string> pair = PairValues(people[i].second, people[j].second);
            EXPECT_EQ(std::vector<std::string>(fields.begin() + 2, fields.end()), pair) << line;
        }
    ASSERT_TRUE(std::getline(lines, line));
    const std::vector<std::string> averages = Split(line);
    ASSERT_EQ(averages.size(), 6u) << line;
    EXPECT_EQ(averages[0], "Durchschnitt");
    // Only the trailing percent sign of the five averages is checked, not their values.
    for (std::size_t k = 1; k < averages.size(); ++k)
        EXPECT_EQ(averages[k].back(), '%') << averages[k];
    // The averages line must be the last line of output.
    EXPECT_FALSE(std::getline(lines, line)) << line;

    // Born on the same day: every harmony is 100.
    const ProgramRun same = Run({"harmonie", "--gruppe", "--db", db, "--kurzzeichen", "AAC,OAC"});
    // Pair rows carry no percent sign, while the averages line does.
    EXPECT_EQ(same.out, "AAC\tOAC\t100.0\t100.0\t100.0\t100.0\t100.0\n"
                        "Durchschnitt\t100.0%\t100.0%\t100.0%\t100.0%\t100.0%\n");
}

TEST_F(GroupHarmonyProgram, RefusesBadInputWithExitCode2) {
    const std::vector<std::vector<std::string>> bad = {
        {"harmonie", "--gruppe", "--db", db, "--kurzzeichen", "EEL"},
        {"harmonie", "--gruppe", "--db", db, "--kurzzeichen", "EEL,QQQ"},
        {"harmonie", "--gruppe", "--db", db, "--kurzzeichen", "EEL,EEL"},
        {"harmonie", "--gruppe", "--db", work.file("fehlt.kdf"), "--kurzzeichen", "EEL,SSI"},
        {"harmonie", "--gruppe", "--kurzzeichen", "EEL,SSI"},
        {"harmonie", "--gruppe", "--db", db, "--kurzzeichen", "EEL,SSI", "--geburt-a",
         "01.01.1970"},
        {"pdf", "gruppenharmonie", "--db", db, "--kurzzeichen", "EEL", "--ausgabe",
         work.file("x.pdf")},
        {"pdf", "gruppenharmonie", "--db", db, "--kurzzeichen", "EEL,SSI"},
    };
    // Each case must end with exit code 2, nothing on standard output and a message on standard
    // error. The cases are one member only, an unknown or repeated sign, a missing database file,
    // no --db, a --geburt-a beside --gruppe, and a PDF without --ausgabe.
    for (const auto& args : bad) {
        const ProgramRun result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << args[4];
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(result.err.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(work.file("x.pdf")));
    // The one-member case is run again to check that its message asks for at least two.
    EXPECT_NE(Run(bad[0]).err.find("mindestens zwei"), std::string::npos);
}

TEST_F(GroupHarmonyProgram, PrintsTheOverviewAndThePairTextsIntoAPdfFile) {
    // Links the program's own dat folder into the test's program folder so the pair texts can be
    // found. The settings turn the title page on and the introduction off.
    std::filesystem::create_directory_symlink(std::filesystem::path(KD_PROGRAM_DIR) / "dat",
                                              programFolder->path() / "dat");
    WriteSettings("[Einstellungen]\r\ntitelblatt=1\r\neinleitung=0\r\n");
    const std::string pdf = work.file("gruppe.pdf");
    const std::vector<std::string> args = {"pdf",           "gruppenharmonie", "--db",      db,
                                           "--kurzzeichen", "EEL,SSI,AAC",     "--ausgabe", pdf};
    ProgramRun result = Run(args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Datei: " + pdf + "\nSeiten: 2\n");
    EXPECT_EQ(kdtest::PdfPages(pdf), 2);

    // With the texts of every pair: one more page per pair.
    WriteSettings("[Einstellungen]\r\ntitelblatt=1\r\neinleitung=0\r\n"
                  "[Numerologie]\r\nrhythmenharmonie=1\r\n");
    result = Run(args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find(".txt"), std::string::npos) << "every text was found";
    // The five pages are the two of the first run plus one for each of the three pairs EEL-SSI,
    // EEL-AAC and SSI-AAC.
    EXPECT_EQ(result.out, "Datei: " + pdf + "\nSeiten: 5\n");
    EXPECT_EQ(kdtest::PdfPages(pdf), 5);
    // std::filesystem::remove on the link deletes only the link, not the program's dat folder it
    // points to.
    std::filesystem::remove(programFolder->path() / "dat");
}
