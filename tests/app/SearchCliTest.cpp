// "suche" as the built tool, run as scripts run it: the rows of the evaluation window's
// search, the row limit with its message on standard error, and the refusals of bad input;
// "pdf auswertung": the printout of a search of a person from a database.

#include "CliProgramFixture.h"
#include "PdfCommandFixture.h"
#include "biorhythm/BioSearch.h"
#include "platform/DateTime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Born at noon, on the day the tool is given with "--geburt", so the model and the tool compute
// from the same birth.
const persons::TPerson Anna("Anna", "Beispiel", platform::datetime::encodeDate(1985, 3, 14) + 0.5,
                            "ABE", persons::SexFemale);

// The rows of the model's search as the tool prints them.
std::string RowsOf(const biorhythm::SearchParameters& p) {
    // Runs the model's search directly and formats each row as the tool does: the date, then each
    // value after a tab, one row per line.
    fakes::Dialogs dialogs;
    std::ostringstream out;
    for (const auto& row : biorhythm::Search(Anna, p, dialogs).rows) {
        out << platform::datetime::formatDate(row.day, '.');
        for (int v : row.values)
            out << '\t' << v;
        out << '\n';
    }
    return out.str();
}

struct SearchProgram : CliProgramFixture {
    ProgramRun Suche(const std::vector<std::string>& more) const {
        // Every run of this fixture has the same birth date as Anna.
        std::vector<std::string> args{"suche", "--geburt", "14.03.1985"};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }
};

TEST_F(SearchProgram, PrintsTheRowsTheWindowLists) {
    ProgramRun run = Suche({"--von", "01.1985", "--bis", "04.1985", "--kritisch", "alle"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The first row is the birth day with all values 0, and the next row is 28.03.1985.
    EXPECT_EQ(run.out.rfind("14.03.1985\t0\t0\t0\t0\t0\n28.03.1985\t", 0), 0u) << run.out;
    biorhythm::SearchParameters p;
    // The model's period starts in March while the tool was asked from January; the rows still
    // match, so the months before the birth add none.
    p.period = {{3, 1985}, {4, 1985}};
    EXPECT_EQ(run.out, RowsOf(p));

    // Changed on the same parameters, so the mode stays the default one used above.
    p.critical = biorhythm::CriticalCount::Zweifach;
    p.period = {{1, 2020}, {12, 2021}};
    run = Suche({"--von", "01.2020", "--bis", "12.2021", "--kritisch", "zweifach"});
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out, RowsOf(p));

    // Only the average used, 90 to 100, over a whole life (such days are rare); and two
    // curves with negative bounds.
    p.mode = biorhythm::SearchMode::Specific;
    // Specific mode with every range switched off, so only the ranges set below filter.
    for (auto& range : p.filter)
        range.used = false;
    // Index 4 is the curve "D" of the tool's "--werte D:90:100".
    p.filter[4] = {true, 90, 100};
    p.period = {{3, 1985}, {12, 2185}};
    run = Suche({"--von", "03.1985", "--bis", "12.2185", "--werte", "D:90:100"});
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out, RowsOf(p));
    p.period = {{1, 2020}, {12, 2021}};
    p.filter[4].used = false;
    // "K" corresponds to index 0 and "G" to index 2. The tool's input lists G first, so the order
    // of the curves in "--werte" does not matter.
    p.filter[0] = {true, -100, -95};
    p.filter[2] = {true, -30, 20};
    run = Suche({"--von", "01.2020", "--bis", "12.2021", "--werte", "G:-30:20,K:-100:-95"});
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out, RowsOf(p));
    EXPECT_EQ(run.err, "");
}

TEST_F(SearchProgram, StopsAt9999RowsWithTheMessageOnStandardError) {
    const ProgramRun run = Suche({"--von", "03.1985", "--bis", "12.2185", "--kritisch", "alle"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 9999 rows printed, and the message names 10000 as the maximum.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 9999);
    EXPECT_EQ(run.err, "Es können max. 10000 Einträge gemacht werden.\n"
                       "Die Berechnung wird abgebrochen.\n");
}

TEST_F(SearchProgram, RefusesBadInputWithExitCode2) {
    const std::vector<std::string> period{"--von", "01.2020", "--bis", "02.2020"};
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--werte", "X:1:2"}, "unbekannte Kurve \"X\""},
        {{"--werte", "K:1"}, "\"K:1\" ist nicht Kurve:von:bis"},
        {{"--werte", "K:a:5"}, "keine ganzen Zahlen"},
        {{"--werte", "K:-101:0"}, "keine ganzen Zahlen"},
        {{"--werte", "K:50:10"}, "liegt bis unter von"},
        {{"--werte", "K:1:2,K:3:4"}, "doppelt"},
        {{"--werte", "K:1:2,"}, "ist nicht Kurve:von:bis"},
        {{"--werte", ""}, "keine Kurve angegeben"},
        {{"--kritisch", "vierfach"}, "Ungültige Angabe --kritisch vierfach"},
        {{"--kritisch", "alle", "--werte", "D:0:5"}, "genau eine der Optionen"},
        {{}, "genau eine der Optionen"},
    };
    for (const auto& c : cases) {
        // Each case gets a valid period first, so only its own options can be the cause of the
        // refusal.
        std::vector<std::string> args = period;
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = Suche(args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Whole argument lists: no birth date, 31 February, a start after the end, and an end in
    // 02.2186, past the 12.2185 accepted above.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"suche", "--von", "01.2020", "--bis", "02.2020", "--kritisch", "alle"},
             {"suche", "--geburt", "31.02.1985", "--von", "01.2020", "--bis", "02.2020",
              "--kritisch", "alle"},
             {"suche", "--geburt", "14.03.1985", "--von", "05.2020", "--bis", "02.2020",
              "--kritisch", "alle"},
             {"suche", "--geburt", "14.03.1985", "--von", "05.2020", "--bis", "02.2186",
              "--kritisch", "alle"},
         }) {
        const ProgramRun run = Run(args);
        // args[2] labels the failure by the option that follows "suche".
        EXPECT_EQ(run.exitCode, 2) << args[2];
        EXPECT_FALSE(run.err.empty());
        EXPECT_EQ(run.out, "");
    }
}

struct SearchPdf : PdfCommandFixture {
    void SetUp() override {
        AddPerson("ABE", {"--vorname", "Anna", "--nachname", "Beispiel", "--geburt", "14.03.1985",
                          "--geschlecht", "w"});
    }
};

TEST_F(SearchPdf, PrintsTheRowsOfTheSearchOnAsManyPagesAsTheyNeed) {
    ASSERT_EQ(print("auswertung", "kurz.pdf",
                    {"--von", "03.1985", "--bis", "04.1985", "--kritisch", "alle"}),
              0)
        << err;
    // March to April 1985 with all critical days fits on one page.
    EXPECT_EQ(reportedPages("kurz.pdf"), 1);
    // Ten years with two ranges gives enough rows for more than two pages.
    ASSERT_EQ(print("auswertung", "lang.pdf",
                    {"--von", "01.2000", "--bis", "12.2009", "--werte", "K:0:100,D:50:100"}),
              0)
        << err;
    EXPECT_GT(reportedPages("lang.pdf"), 2);
}

TEST_F(SearchPdf, RefusesBadInputWithExitCode2) {
    const std::string pdf = dir.file("x.pdf");
    std::vector<Refusal> cases = DatabaseAndOutputRefusals(pdf);
    // The shared refusals of the database and output options get a valid period and "--kritisch",
    // so those options alone are wrong.
    for (Refusal& c : cases)
        c.args.insert(c.args.end(), {"--von", "01.2020", "--bis", "02.2020", "--kritisch", "alle"});
    // Everything valid except the curve Q, which must be refused as with "suche".
    cases.push_back({{"--db", db(), "--kurzzeichen", "ABE", "--ausgabe", pdf, "--von", "01.2020",
                      "--bis", "02.2020", "--werte", "Q:1:2"},
                     "unbekannte Kurve"});
    ExpectRefused({"pdf", "auswertung"}, cases, pdf);
}

} // namespace
