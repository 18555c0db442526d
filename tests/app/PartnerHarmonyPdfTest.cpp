// "pdf rhythmenharmonie": the printed rhythm harmony of a person and a partner from a
// database into a PDF file, with the texts of the build's dat/ folder and no display.

#include "PdfCommandFixture.h"
#include "PdfFiles.h"
#include "PdfPictures.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct PartnerHarmonyPdf : PdfCommandFixture {
    void SetUp() override {
        UseTheBuildsTexts();
        // ABE gets a birth time of 08:30; BMU has none.
        AddPerson("ABE", {"--vorname", "Anna", "--nachname", "Beispiel", "--geburt", "14.03.1985",
                          "--zeit", "08:30", "--geschlecht", "w"});
        AddPerson("BMU", {"--vorname", "Bernd", "--nachname", "Muster", "--geburt", "02.07.1990",
                          "--geschlecht", "m"});
    }

    // Adds the partner ABE and an inclusive month range, written MM.YYYY, to the options the
    // fixture's print passes.
    int print(const std::string& from, const std::string& to, const std::string& file) {
        return PdfCommandFixture::print("rhythmenharmonie", file,
                                        {"--partner", "ABE", "--von", from, "--bis", to});
    }
};

TEST_F(PartnerHarmonyPdf, PrintsOnePageMoreForEachFurtherMonth) {
    ASSERT_EQ(print("06.2026", "06.2026", "one.pdf"), 0) << err;
    const int oneMonth = reportedPages("one.pdf");
    // Title page, introduction, the texts of the four harmonies, the month.
    EXPECT_GE(oneMonth, 4);

    // December 2025 to January 2026 crosses a year and must give exactly one page more than June
    // 2026 alone.
    ASSERT_EQ(print("12.2025", "01.2026", "two.pdf"), 0) << err;
    EXPECT_EQ(reportedPages("two.pdf"), oneMonth + 1);
    kdtest::SavePdfPictures(dir.file("two.pdf"), "pdf-rhythmenharmonie");
}

TEST_F(PartnerHarmonyPdf, RefusesBadInputWithExitCode2) {
    const std::string pdf = dir.file("x.pdf");
    // These refusals share the database and output options. A month 13, a --von after --bis and a
    // missing --von are each refused; the last two are matched only by the option the message
    // names.
    ExpectRefused(
        {"pdf", "rhythmenharmonie", "--db", db(), "--ausgabe", pdf},
        {
            {{"--kurzzeichen", "BMU", "--von", "01.2026", "--bis", "01.2026"},
             "Die Option --partner fehlt."},
            {{"--kurzzeichen", "BMU", "--partner", "XYZ", "--von", "01.2026", "--bis", "01.2026"},
             "Keine Person mit dem Kurzzeichen XYZ"},
            {{"--kurzzeichen", "BMU", "--partner", "ABE", "--von", "13.2026", "--bis", "01.2027"},
             "Ungültiger Monat: 13.2026"},
            {{"--kurzzeichen", "BMU", "--partner", "ABE", "--von", "02.2026", "--bis", "01.2026"},
             "--bis"},
            {{"--kurzzeichen", "BMU", "--partner", "ABE", "--bis", "01.2026"}, "--von"},
        },
        pdf);
    // The shared database and output refusals get a valid partner and month range appended, so
    // each can only fail on its own point.
    std::vector<Refusal> common = DatabaseAndOutputRefusals(pdf);
    for (Refusal& r : common)
        for (const char* more : {"--partner", "ABE", "--von", "01.2026", "--bis", "01.2026"})
            r.args.push_back(more);
    ExpectRefused({"pdf", "rhythmenharmonie"}, common, pdf);
}

} // namespace
