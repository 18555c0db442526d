// "pdf biorhythmus": the printed chart report of a person from a database into a PDF file,
// with the texts of the build's dat/ folder and no display.

#include "Fakes.h"
#include "PdfFiles.h"
#include "TempDir.h"
#include "cli/Cli.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct BiorhythmPdf : ::testing::Test {
    TempDir dir;
    fakes::Files files{KD_PROGRAM_DIR};
    fakes::Clock clock;
    std::string out, err;

    void SetUp() override {
        ASSERT_EQ(
            run({"db", "add", db(), "--vorname", "Anna", "--nachname", "Beispiel", "--geburt",
                 "14.03.1985", "--zeit", "08:30", "--kurzzeichen", "ABE", "--geschlecht", "w"}),
            0)
            << err;
    }

    std::string db() const { return (dir.path() / "t.kdf").string(); }
    std::string pdf(const std::string& name) const { return (dir.path() / name).string(); }

    int run(std::vector<std::string> args) {
        std::ostringstream o, e;
        int code = cli::Run(args, o, e, files, clock);
        out = o.str();
        err = e.str();
        return code;
    }

    int print(const std::string& from, const std::string& to, const std::string& file) {
        return run({"pdf", "biorhythmus", "--db", db(), "--kurzzeichen", "ABE", "--von", from,
                    "--bis", to, "--ausgabe", pdf(file)});
    }
};

TEST_F(BiorhythmPdf, WritesOnePageMoreForEachFurtherMonth) {
    ASSERT_EQ(print("06.2026", "06.2026", "one.pdf"), 0) << err;
    ASSERT_TRUE(std::filesystem::exists(pdf("one.pdf")));
    const int oneMonth = kdtest::PdfPages(pdf("one.pdf"));
    EXPECT_EQ(out, "Datei: " + pdf("one.pdf") + "\nSeiten: " + std::to_string(oneMonth) + "\n");
    // Title page, at least one page of introduction, the month.
    EXPECT_GE(oneMonth, 3);

    // December to January of the next year: two months.
    ASSERT_EQ(print("12.2025", "01.2026", "two.pdf"), 0) << err;
    EXPECT_EQ(kdtest::PdfPages(pdf("two.pdf")), oneMonth + 1);
    EXPECT_TRUE(err.empty()) << err;
}

TEST_F(BiorhythmPdf, RefusesBadInputWithExitCode2) {
    EXPECT_EQ(print("13.2026", "01.2027", "x.pdf"), 2);
    EXPECT_NE(err.find("Ungültiger Monat: 13.2026"), std::string::npos) << err;
    EXPECT_EQ(print("02.2026", "01.2026", "x.pdf"), 2);
    EXPECT_NE(err.find("--bis"), std::string::npos) << err;
    EXPECT_EQ(run({"pdf", "biorhythmus", "--db", db(), "--kurzzeichen", "XYZ", "--von", "01.2026",
                   "--bis", "01.2026", "--ausgabe", pdf("x.pdf")}),
              2);
    EXPECT_NE(err.find("Keine Person mit dem Kurzzeichen XYZ"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(pdf("x.pdf")));
}

} // namespace
