// "kalidora-cli pdf test" as a script runs it, on the fixture tests of tests/psychology:
// the evaluation printout of an answered test, its two output lines, and the refusals.

#include "CliProgramFixture.h"
#include "PdfFiles.h"
#include "PdfPictures.h"
#include "PsychoFixture.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

struct PdfTestProgram : CliProgramFixture {
    // GoogleTest runs this once for the whole suite. The base's suite setup comes first, and only
    // then are the psychology fixtures installed into *programFolder, which every test of the
    // suite shares.
    static void SetUpTestSuite() {
        CliProgramFixture::SetUpTestSuite();
        kdtest::InstallPsychoFixtures(*programFolder);
    }
    // Each test writes the settings again before it runs, so the fixture key is in place whatever
    // an earlier test left in the settings file.
    void SetUp() override {
        CliProgramFixture::SetUp();
        WriteSettings(std::string("[General]\r\ntextschluessel=") + kdtest::FixtureKey + "\r\n");
    }
    // Runs "pdf test" with one answer per question, separated by commas, and always writes
    // test.pdf in the work folder. The name defaults to a first and a last name, because a single
    // word such as "Anna" is refused.
    ProgramRun Print(const std::string& test, const std::string& answers,
                     const std::string& name = "Anna Berg") const {
        return Run({"pdf", "test", "--test", test, "--antworten", answers, "--name", name,
                    "--ausgabe", work.file("test.pdf")});
    }
};

} // namespace

TEST_F(PdfTestProgram, PrintsTheEvaluationOfEachKindOfTest) {
    const struct {
        const char* test;
        const char* answers;
        const char* picture;
    } cases[] = {
        {"dat/psycho/rational/rationa1", "1,2,3", "pdf-test-faktoren"},
        {"sichanst/abhangig/abhangig", "1,3,1,1,3,1", "pdf-test-kategorien"},
        {"eq1/eq1_6/test6", "1,1,2", "pdf-test-einzeltest"},
    };
    // The three fixture tests are of three kinds: factors, categories and a single test. Every
    // case writes over the same test.pdf, so each case's file is checked and saved before the next
    // run.
    for (const auto& c : cases) {
        const ProgramRun r = Print(c.test, c.answers);
        ASSERT_EQ(r.exitCode, 0) << c.test << ": " << r.err;
        // Stdout holds exactly two lines, the file written and its page count. Each of these
        // fixture evaluations must fit on one page.
        EXPECT_EQ(r.out, "Datei: " + work.file("test.pdf") + "\nSeiten: 1\n");
        EXPECT_EQ(kdtest::PdfPages(work.file("test.pdf")), 1);
        kdtest::SavePdfPictures(work.file("test.pdf"), c.picture);
    }
}

TEST_F(PdfTestProgram, RefusesBadInputWithExitCode2) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--test", "eq1/eq1_6/test6", "--antworten", "1,1,2", "--name", "Anna"},
         "Ungültiger Name"},
        {{"--test", "eq1/eq1_6/test6", "--antworten", "1,0,2", "--name", "Anna Berg"},
         "nicht vollständig beantwortet"},
        {{"--test", "eq1/eq1_6/test6", "--antworten", "1,9,2", "--name", "Anna Berg"},
         "Frage 2 hat keine Antwort 9"},
        {{"--test", "eq1/gibtsnicht", "--antworten", "1", "--name", "Anna Berg"},
         "Unbekannter Test"},
        {{"--test", "eq1/eq1_6/test6", "--antworten", "1,1,2", "--name", "Anna Berg", "--farbe",
          "rot"},
         ""},
    };
    // Each case starts from the output option and appends its own arguments, so the refusal comes
    // from those arguments alone. "1,0,2" leaves question 2 unanswered, and "1,9,2" gives it an
    // answer it does not have. The last case's message is empty, which HasSubstr always matches,
    // so that case checks only the exit code and the empty stdout.
    for (const auto& c : cases) {
        std::vector<std::string> args{"pdf", "test", "--ausgabe", work.file("bad.pdf")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun r = Run(args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_THAT(r.err, HasSubstr(c.message));
        EXPECT_EQ(r.out, "");
    }
    // Without --ausgabe the run is refused too, and the message names the missing option.
    const ProgramRun missing = Run({"pdf", "test", "--test", "eq1/eq1_6/test6", "--antworten",
                                    "1,1,2", "--name", "Anna Berg"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_THAT(missing.err, HasSubstr("ausgabe"));
}
