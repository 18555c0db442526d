/*
 * Tests the page frame of PrintJob on a RecordingCanvas. The tests cover how margins stored in
 * 1/251 inch become device dots, where footers, page numbers, headings and the title page are
 * placed, and how BeginDocument and EndDocument must pair. Each test builds its job through the
 * fixture's Job(), which ties the canvas, settings and fake services together. Settings must
 * therefore be changed before Job() is called. The recorded calls are then checked for text,
 * position, font and page. Expected positions use the canvas's own HeightOf and WidthOf, so they
 * follow its font metrics.
 */
#include "Fakes.h"
#include "RecordingCanvas.h"
#include "TempDir.h"
#include "persons/TPerson.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"

#include <climits>
#include <gtest/gtest.h>

using fakes::RecordingCanvas;
using Op = RecordingCanvas::Op;
using printing::PrintJob;

namespace {

struct PrintFrame : ::testing::Test {
    TempDir dir;
    // The fake services use the temporary directory, so dir must stay declared before services:
    // members are built in declaration order.
    fakes::Services services{dir.path().string()};
    RecordingCanvas canvas; // 300 dpi, 2400 × 3400 dots
    core::Settings settings;

    PrintJob Job() { return PrintJob(canvas, settings, services); }
    // The width of `text` in a font of `points`, as the recording canvas measures it.
    int Width(const std::string& text, int points) const {
        // Measures the text by its length in cp1252 rather than its byte count, which differs for
        // characters such as ® or ü.
        return canvas.WidthOf(static_cast<int>(platform::cp1252::length(text)), points);
    }
    // Today's date from the fake clock, in the format the footer and title page print.
    std::string Today() const { return platform::datetime::formatDate(services.clock.today()); }
};

// Born 16 May 1980 at noon; the title page test expects this to be printed as a Friday.
persons::TPerson Anna() {
    return persons::TPerson("Anna", "Berger",
                            platform::datetime::encodeDate(1980, 5, 16) +
                                platform::datetime::encodeTime(12, 0),
                            "ABE", persons::SexFemale);
}

} // namespace

TEST_F(PrintFrame, MarginsAndPositionsFollowTheResolution) {
    struct Case {
        int dpi;
        int left, right, top, bottom; // expected dots
        int dots80;                   // 80/300 inch
    };
    // Stored in 1/251 inch. At 300 dpi, 100 gives 100·300/251 = 119.5, kept as 119, and 250 gives
    // 298.8, kept as 298, so the conversion truncates. 251 is exactly one inch.
    settings.drucker.left = 100;
    settings.drucker.right = 50;
    settings.drucker.top = 251;
    settings.drucker.bottom = 250;
    for (const Case& c : {Case{300, 119, 59, 300, 298, 80}, Case{600, 239, 119, 600, 597, 160},
                          Case{1200, 478, 239, 1200, 1195, 320}}) {
        // A page of 8 × 11 inches at each resolution, so BottomEdge is the page height less the
        // bottom margin.
        RecordingCanvas device(c.dpi, 8 * c.dpi, 11 * c.dpi);
        PrintJob job(device, settings, services);
        job.BeginDocument();
        EXPECT_EQ(job.Resolution(), c.dpi);
        EXPECT_EQ(job.LeftMargin(), c.left) << c.dpi;
        EXPECT_EQ(job.RightMargin(), c.right) << c.dpi;
        EXPECT_EQ(job.TopMargin(), c.top) << c.dpi;
        EXPECT_EQ(job.BottomMargin(), c.bottom) << c.dpi;
        EXPECT_EQ(job.BottomEdge(), 11 * c.dpi - c.bottom) << c.dpi;
        // Dots(n) scales n three-hundredths of an inch to the device, so 80 at 600 dpi gives 160.
        EXPECT_EQ(job.Dots(80), c.dots80) << c.dpi;
    }
}

TEST_F(PrintFrame, MarginsBeyondThePageLeaveTwoInchesForTheText) {
    struct Case {
        const char* what;
        int left, right, top, bottom; // as a settings file may hold them
        int leftDots, rightDots, topDots, bottomDots;
    };
    // The page is 2400 × 3400 dots at 300 dpi; two inches are 600 dots.
    const Case cases[] = {
        {"margins wider than the page", 2500, 0, 0, 5000, 1800, 0, 0, 2800},
        {"the largest numbers", INT_MAX, INT_MAX, INT_MAX, INT_MAX, 900, 900, 1400, 1400},
        {"negative numbers", -100, INT_MIN, -1, -250, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        settings.drucker.left = c.left;
        settings.drucker.right = c.right;
        settings.drucker.top = c.top;
        settings.drucker.bottom = c.bottom;
        PrintJob job = Job();
        EXPECT_EQ(job.LeftMargin(), c.leftDots) << c.what;
        EXPECT_EQ(job.RightMargin(), c.rightDots) << c.what;
        EXPECT_EQ(job.TopMargin(), c.topDots) << c.what;
        EXPECT_EQ(job.BottomMargin(), c.bottomDots) << c.what;
        // The title block starts no lower than the top margin.
        int y = -1;
        // y goes in as −1 and comes back below the title line, so PrintTitleBlock starts from the
        // top margin and not from y.
        job.PrintTitleBlock(y, "Titel");
        EXPECT_EQ(y, c.topDots + canvas.HeightOf(30) * 3 / 2) << c.what;
    }
}

TEST_F(PrintFrame, FooterShowsNameDateTextAndPageNumber) {
    settings.drucker.fusszeile = "Praxis Sonnenweg";
    // 251 in 1/251 inch is one inch, 300 dots, which sets the page number's right edge at 2400 −
    // 300.
    settings.drucker.right = 251; // 300 dots
    for (bool datum : {true, false}) {
        settings.drucker.datum = datum;
        canvas.Clear();
        PrintJob job = Job();
        // A font set by the caller before the footer, so the check below can show that PrintFooter
        // restores it.
        canvas.setFont({"Times", 17, true});
        job.PrintFooter();

        // The footer line ends flush with the page's lower edge, below the bottom margin.
        const int y = 3400 - canvas.HeightOf(8); // footer font: print font size - 2
        const auto texts = canvas.Texts();
        ASSERT_EQ(texts.size(), 4u);
        // With the date on, the name is followed by "   / " and today's date; with it off, by two
        // spaces. The registered sign is drawn separately after the width of the bare name.
        EXPECT_EQ(texts[0].text, datum ? "KALIDORA 98   / " + Today() : "KALIDORA 98  ");
        EXPECT_EQ(texts[0].x, 119);
        EXPECT_EQ(texts[0].font, (platform::Font{"Arial", 8}));
        // The registered sign right after the name, smaller.
        EXPECT_EQ(texts[1].text, "®");
        EXPECT_EQ(texts[1].x, 119 + Width("KALIDORA 98", 8));
        EXPECT_EQ(texts[1].font, (platform::Font{"Arial", 6}));
        EXPECT_EQ(texts[2].text, "Praxis Sonnenweg");
        // The footer text is centred on the full page width, not between the margins.
        EXPECT_EQ(texts[2].x, (2400 - Width("Praxis Sonnenweg", 8)) / 2);
        EXPECT_EQ(texts[2].font.points, 8);
        EXPECT_EQ(texts[3].text, "1");
        EXPECT_EQ(texts[3].x, 2400 - 300 - Width("1", 8));
        for (const auto& t : texts)
            EXPECT_EQ(t.y, y);
        // The caller's font is back.
        EXPECT_EQ(canvas.font(), (platform::Font{"Times", 17, true}));
    }
}

TEST_F(PrintFrame, PageNumbersComeFromTheCanvasOrTheCounter) {
    auto footerNumbers = [&] {
        std::vector<std::string> numbers;
        const auto texts = canvas.Texts();
        // Each footer draws four texts with the page number last, so every fourth text from index
        // 3 is a page number.
        for (std::size_t i = 3; i < texts.size(); i += 4)
            numbers.push_back(texts[i].text);
        return numbers;
    };
    {
        PrintJob job = Job();
        job.BeginDocument();
        int y = 500;
        // NewPage prints the footer of the page it closes. Two calls plus EndDocument therefore
        // give three footers but only two canvas page breaks.
        job.NewPage(y);
        EXPECT_EQ(y, 0);
        job.NewPage(y);
        job.EndDocument();
        EXPECT_EQ(footerNumbers(), (std::vector<std::string>{"1", "2", "3"}));
        EXPECT_EQ(canvas.Count(Op::NewPage), 2);
    }
    // A group printout starts its count at 2, whatever the printer's count is.
    canvas.Clear();
    PrintJob job = Job();
    job.BeginDocument();
    // Set after BeginDocument. The footers then count from 2, and the counter is back at 0 once
    // EndDocument has run.
    job.SetPageCounter(2);
    int y = 0;
    job.NewPage(y);
    job.NewPage(y);
    EXPECT_EQ(job.PageCounter(), 4);
    job.EndDocument();
    EXPECT_EQ(footerNumbers(), (std::vector<std::string>{"2", "3", "4"}));
    EXPECT_EQ(job.PageCounter(), 0);
}

TEST_F(PrintFrame, EndDocumentNeedsBeginDocument) {
    PrintJob job = Job();
    job.BeginDocument();
    EXPECT_TRUE(job.DocumentStarted());
    job.EndDocument();
    EXPECT_FALSE(job.DocumentStarted());
    EXPECT_EQ(canvas.Count(Op::BeginDocument), 1);
    EXPECT_EQ(canvas.Count(Op::EndDocument), 1);
    EXPECT_EQ(canvas.calls.back().op, Op::EndDocument); // the last footer came before it
    EXPECT_TRUE(services.dialogs.shown.empty());
    EXPECT_EQ(services.progress.resets, 1);

    // A second EndDocument without BeginDocument shows the error dialog instead of ending the
    // canvas document, but it still resets the progress display.
    job.EndDocument();
    ASSERT_EQ(services.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.dialogs.shown[0].kind, platform::Box::Error);
    EXPECT_EQ(services.dialogs.shown[0].text,
              "Interner Fehler:\r\nPrinterroutine nicht mit BeginDocument gestartet");
    EXPECT_EQ(canvas.Count(Op::EndDocument), 1);
    EXPECT_EQ(services.progress.resets, 2);
}

TEST_F(PrintFrame, HeadingStartsAtTheTopMarginWhateverYWas) {
    // 502 in 1/251 inch is two inches, 600 dots; the heading goes there although y was 2000.
    settings.drucker.top = 502; // 600 dots
    PrintJob job = Job();
    int y = 2000;
    job.PrintHeading(y, "Numerologische-Einzel-Analyse für Anna Berger");
    const auto* heading = canvas.FindText("Numerologische-Einzel-Analyse für Anna Berger");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 119);
    EXPECT_EQ(heading->y, 600);
    EXPECT_EQ(heading->font, (platform::Font{"Arial", 14, true}));
    // y comes back one 14 point line below the heading.
    EXPECT_EQ(y, 600 + canvas.HeightOf(14));
}

TEST_F(PrintFrame, TitlePageWithSubtitlePictureAndBirthLines) {
    settings.drucker.top = 251;
    settings.drucker.fontname = "Verdana";
    // The file is written with forward slashes and a capital J, but the title page gets
    // backslashes and lower case. The drawn image names the written file, so PrintTitlePage finds
    // it despite both differences.
    const std::string picture = dir.write("dat/monjahr/Jahr.bmp", "BM");
    // 300 × 150 pixels, drawn at double size as 600 × 300 dots.
    canvas.images[picture] = {300, 150};
    PrintJob job = Job();
    // A subtitle of 200 characters is made smaller until it fits the 2400 dots.
    const std::string subtitle(200, 'x');
    job.PrintTitlePage("Numerologische", subtitle, "\\dat\\monjahr\\jahr.bmp", Anna());

    const auto texts = canvas.Texts();
    std::vector<std::string> order;
    for (const auto& t : texts)
        order.push_back(t.text);
    // Days from birth to the fake clock's date, 12.12.2026, less one.
    const std::string lived = std::to_string(platform::datetime::dayNumber(2026, 12, 12) -
                                             platform::datetime::dayNumber(1980, 5, 16) - 1);
    EXPECT_EQ(order,
              (std::vector<std::string>{"KALIDORA 98", "®", "Numerologische", subtitle, "für",
                                        "Anna Berger", "Geboren am 16.05.1980 an einem Freitag",
                                        "gelebte Tage: " + lived + " am 12.12.2026"}));

    // The title block: 300 dots per inch of the top margin here, not 251.
    EXPECT_EQ(texts[0].y, 251);
    // The name is centred on the whole 2400 dot page in the chosen font at 30 points. The
    // registered sign follows it in Arial at half that size.
    EXPECT_EQ(texts[0].x, (2400 - Width("KALIDORA 98", 30)) / 2);
    EXPECT_EQ(texts[0].font, (platform::Font{"Verdana", 30}));
    EXPECT_EQ(texts[1].x, texts[0].x + Width("KALIDORA 98", 30));
    EXPECT_EQ(texts[1].font, (platform::Font{"Arial", 15}));
    const int titleY = 251 + canvas.HeightOf(30) * 3 / 2;
    EXPECT_EQ(texts[2].y, titleY);
    EXPECT_EQ(texts[2].font.points, 30);

    // Each following line sits 5/4 of the previous line's font height lower.
    const int subtitleY = titleY + canvas.HeightOf(30) * 5 / 4;
    EXPECT_EQ(texts[3].y, subtitleY);
    EXPECT_EQ(texts[3].font.points, 5); // 200 characters of 5 points: 2083 dots
    EXPECT_LE(Width(subtitle, 5), 2400);
    // 5 points is the largest size that fits: at 6 the subtitle is wider than the page.
    EXPECT_GT(Width(subtitle, 6), 2400);

    const int forY = subtitleY + canvas.HeightOf(5) * 5 / 4;
    EXPECT_EQ(texts[4].y, forY);
    EXPECT_EQ(texts[4].font.points, 20);
    const int nameY = forY + canvas.HeightOf(20) * 5 / 4;
    EXPECT_EQ(texts[5].y, nameY);
    EXPECT_EQ(texts[5].x, (2400 - Width("Anna Berger", 20)) / 2);

    // The picture at double size: 300 × 150 pixels of 2/300 inch.
    const auto images = canvas.Calls(Op::Image);
    ASSERT_EQ(images.size(), 1u);
    const int pictureY = nameY + canvas.HeightOf(20) * 3 / 2;
    EXPECT_EQ(images[0].text, picture);
    // Centred as (2400 − 600) / 2 = 900, so it runs from 900 to 1500 and is 300 dots high.
    EXPECT_EQ(images[0].rect, (platform::Rect{900, pictureY, 1500, pictureY + 300}));

    // Below the picture comes half a 20 point line, then 9/8 of a 12 point line. The two birth
    // lines are also 9/8 of a 12 point line apart.
    const int birthY = pictureY + 300 + canvas.HeightOf(20) / 2 + canvas.HeightOf(12) * 9 / 8;
    EXPECT_EQ(texts[6].y, birthY);
    EXPECT_EQ(texts[6].font, (platform::Font{"Verdana", 12}));
    EXPECT_EQ(texts[7].y, birthY + canvas.HeightOf(12) * 9 / 8);
    EXPECT_EQ(canvas.Count(Op::NewPage), 0);
}

TEST_F(PrintFrame, TitlePageWithoutSubtitleOrPicture) {
    PrintJob job = Job();
    // The subtitle is empty and the picture path names no file, so seven texts remain and "für"
    // follows the title directly.
    job.PrintTitlePage("Biorhythmus", "", "dat/fehlt.bmp", Anna());
    const auto texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[2].text, "Biorhythmus");
    EXPECT_EQ(texts[3].text, "für");
    EXPECT_EQ(texts[3].y, texts[2].y + canvas.HeightOf(30) * 5 / 4);
    // A missing picture takes no room.
    EXPECT_EQ(canvas.Count(Op::Image), 0);
    // The gap from the name to the birth line is the same as with a picture, less the picture's
    // 300 dots.
    EXPECT_EQ(texts[5].y, texts[4].y + canvas.HeightOf(20) * 3 / 2 + canvas.HeightOf(20) / 2 +
                              canvas.HeightOf(12) * 9 / 8);
}

TEST_F(PrintFrame, PicturesAreCentredInThreeHundredthsOfAnInch) {
    RecordingCanvas device(600, 4800, 6600);
    device.images["/bild.bmp"] = {120, 60};
    PrintJob job(device, settings, services);
    int y = 1000;
    // Centred on the 4800 dot page as (4800 − 240) / 2 = 2280 and shifted right by the last
    // argument, 100. 60 pixels high gives 120 dots, so y ends at 1120.
    job.PrintBitmapCentered("/bild.bmp", 1, y, 100);
    // 120 pixels of 1/300 inch are 240 dots at 600 dpi.
    EXPECT_EQ(device.Calls(Op::Image).at(0).rect,
              (platform::Rect{2280 + 100, 1000, 2280 + 100 + 240, 1120}));
    EXPECT_EQ(y, 1120);
}

TEST(PartnerNames, AWomanComesFirst) {
    const persons::TPerson anna("Anna", "Berger", 0, "ABE", persons::SexFemale);
    const persons::TPerson max("Max", "Huber", 0, "MHU", persons::SexMale);
    const persons::TPerson ute("Ute", "Lang", 0, "ULA", persons::SexFemale);
    auto names = printing::PartnerNamesFor(anna, max);
    EXPECT_EQ(names.A, "Anna Berger");
    EXPECT_EQ(names.B, "Max Huber");
    names = printing::PartnerNamesFor(max, anna);
    EXPECT_EQ(names.A, "Anna Berger");
    EXPECT_EQ(names.B, "Max Huber");
    // With two women, the first argument stays first.
    names = printing::PartnerNamesFor(ute, anna);
    EXPECT_EQ(names.A, "Ute Lang");
}
