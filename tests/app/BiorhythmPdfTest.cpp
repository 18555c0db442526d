// "pdf biorhythmus": the printed chart report of a person from a database into a PDF file,
// with the texts of the build's dat/ folder and no display.

#include "PdfCommandFixture.h"
#include "PdfFiles.h"
#include "cli/PdfOutput.h"
#include "platform/Canvas.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct BiorhythmPdf : PdfCommandFixture {
    void SetUp() override {
        UseTheBuildsTexts();
        AddPerson("ABE", {"--vorname", "Anna", "--nachname", "Beispiel", "--geburt", "14.03.1985",
                          "--zeit", "08:30", "--geschlecht", "w"});
    }

    int print(const std::string& from, const std::string& to, const std::string& file) {
        return PdfCommandFixture::print("biorhythmus", file, {"--von", from, "--bis", to});
    }
};

TEST_F(BiorhythmPdf, WritesOnePageMoreForEachFurtherMonth) {
    ASSERT_EQ(print("06.2026", "06.2026", "one.pdf"), 0) << err;
    ASSERT_TRUE(std::filesystem::exists(dir.file("one.pdf")));
    const int oneMonth = kdtest::PdfPages(dir.file("one.pdf"));
    EXPECT_EQ(out,
              "Datei: " + dir.file("one.pdf") + "\nSeiten: " + std::to_string(oneMonth) + "\n");
    // Title page, at least one page of introduction, the month.
    EXPECT_GE(oneMonth, 3);

    // December to January of the next year: two months.
    ASSERT_EQ(print("12.2025", "01.2026", "two.pdf"), 0) << err;
    EXPECT_EQ(kdtest::PdfPages(dir.file("two.pdf")), oneMonth + 1);
    EXPECT_TRUE(err.empty()) << err;
}

// A document that cannot be saved (here: a full disk) is reported with exit code 2 and no
// "Seiten:", and the PDF that was there before stays whole.
TEST_F(BiorhythmPdf, AFailedSaveKeepsTheEarlierFile) {
    ASSERT_EQ(print("06.2026", "06.2026", "one.pdf"), 0) << err;
    const std::string before = TempDir::read(dir.file("one.pdf"));
    files.failWrites = true;
    EXPECT_EQ(print("06.2026", "07.2026", "one.pdf"), 2);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("Der Datenträger ist voll"), std::string::npos) << err;
    EXPECT_EQ(TempDir::read(dir.file("one.pdf")), before);
}

// A PDF page has no unprintable border of its own: the tool's pages keep a printer's 5 mm
// free along every edge of the A4 sheet (2479 × 3508 whole dots at 300 dpi), in portrait and
// in landscape.
TEST_F(BiorhythmPdf, PagesKeepAPrintersBorderFree) {
    const int border = 5 * 300 * 10 / 254;
    std::vector<std::pair<int, int>> pages;
    cli::PrintToPdf(files, dir.file("leer.pdf"), [&](platform::Canvas& canvas) {
        pages.emplace_back(canvas.pageWidth(), canvas.pageHeight());
        canvas.setLandscape(true);
        canvas.newPage();
        pages.emplace_back(canvas.pageWidth(), canvas.pageHeight());
    });
    EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{2479 - 2 * border, 3508 - 2 * border},
                                                       {3508 - 2 * border, 2479 - 2 * border}}));
}

TEST_F(BiorhythmPdf, RefusesBadInputWithExitCode2) {
    const std::string pdf = dir.file("x.pdf");
    ExpectRefused({"pdf", "biorhythmus", "--db", db(), "--ausgabe", pdf},
                  {
                      {{"--kurzzeichen", "ABE", "--von", "13.2026", "--bis", "01.2027"},
                       "Ungültiger Monat: 13.2026"},
                      {{"--kurzzeichen", "ABE", "--von", "02.2026", "--bis", "01.2026"}, "--bis"},
                      {{"--kurzzeichen", "XYZ", "--von", "01.2026", "--bis", "01.2026"},
                       "Keine Person mit dem Kurzzeichen XYZ"},
                  },
                  pdf);
}

} // namespace
