/*
 * Drives the Qt-backed canvas against real Qt paint devices. A high-resolution PDF printer
 * receives a complete two-page report, built by a print job from enciphered text modules and a
 * title picture. Two printers at different resolutions are compared for text measurement, a PDF
 * writer checks when a landscape switch takes effect, and an in-memory image checks that drawing
 * through an existing painter lands on the expected pixels. The report test works in a temporary
 * folder with fake services, and each check reads results back from the output itself (the PDF
 * bytes or the image pixels).
 */
#include "platform/qt/QtCanvas.h"

#include "Fakes.h"
#include "TempDir.h"
#include "TestKey.h"
#include "persons/TPerson.h"
#include "platform/Cp1252.h"
#include "platform/DateTime.h"
#include "printing/PrintJob.h"
#include "texts/TFileCrypt.h"
#include "texts/TNumTexts.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

using platform::qt::QtCanvas;

namespace {

// A three-by-three grid with the number in its middle, standing in for the Vedic square.
struct GridFigure : printing::NumberFigure {
    // Draws the square at topLeft with edge side, then two inner lines each way at side/3 and
    // 2*side/3, then centres the number. For side 300 the pen is 5 dots wide and the lines fall
    // 100 and 200 dots in.
    void Draw(platform::Canvas& canvas, int number, platform::Point topLeft,
              int side) const override {
        // The pen width scales with the square but is at least 1, so a figure smaller than 60 dots
        // still gets visible lines.
        const platform::Pen pen{{40, 40, 160}, std::max(1, side / 60), {}};
        canvas.rectangle({topLeft.x, topLeft.y, topLeft.x + side, topLeft.y + side}, pen,
                         {{225, 230, 250}});
        for (int i = 1; i < 3; ++i) {
            canvas.line({topLeft.x + side * i / 3, topLeft.y},
                        {topLeft.x + side * i / 3, topLeft.y + side}, pen);
            canvas.line({topLeft.x, topLeft.y + side * i / 3},
                        {topLeft.x + side, topLeft.y + side * i / 3}, pen);
        }
        // The current font is saved and restored at the end so the bold number font does not carry
        // over into whatever the print job draws next.
        const platform::Font old = canvas.font();
        canvas.setFont({"Arial", 8, true});
        const std::string text = std::to_string(number);
        // Centring halves the space left after the measured text extent. With side 300 and a text
        // 40 wide, x is topLeft.x + 130.
        canvas.text(topLeft.x + (side - canvas.textWidth(text)) / 2,
                    topLeft.y + (side - canvas.textHeight(text)) / 2, text);
        canvas.setFont(old);
    }
};

const char* const Paragraphs[] = {
    "Die Sieben ist die Zahl der Suche. Wer sie trägt, will verstehen, was hinter den Dingen "
    "liegt, und gibt sich mit einfachen Antworten selten zufrieden. Stille Stunden, Bücher und "
    "lange Gespräche mit wenigen vertrauten Menschen geben Ihnen mehr Kraft als laute Feste.",
    "Im Beruf schätzt man Ihre Gründlichkeit. Sie prüfen lieber zweimal, bevor Sie sich "
    "festlegen, und Ihr Urteil hat deshalb Gewicht. Achten Sie darauf, dass aus der Vorsicht "
    "kein Zögern wird, wenn eine Gelegenheit rasches Handeln verlangt.",
    "In der Partnerschaft brauchen Sie Raum für sich. Ein Mensch, der Ihre Rückzüge nicht als "
    "Kränkung versteht, sondern als Teil Ihres Wesens annimmt, wird in Ihnen einen treuen und "
    "tiefgründigen Begleiter finden.",
};

// Counts page objects in the raw PDF bytes. Requiring a newline, space or '>' right after the type
// name keeps the longer /Pages tree entries out of the count.
int PdfPages(const QByteArray& pdf) {
    return static_cast<int>(pdf.count(QByteArray("/Type /Page\n")) +
                            pdf.count(QByteArray("/Type /Page ")) +
                            pdf.count(QByteArray("/Type /Page>")));
}

} // namespace

TEST(QtCanvas, PrintsATwoPageReportIntoAPdfFile) {
    TempDir dir;
    fakes::Services services(dir.path().string());
    core::Settings settings;
    settings.drucker.fusszeile = "Praxis für Lebensberatung";
    settings.drucker.datum = true;
    settings.drucker.top = 200;

    // A title picture and two text modules, the first numbered.
    QImage picture(240, 120, QImage::Format_RGB32);
    picture.fill(QColor(250, 240, 200));
    {
        QPainter p(&picture);
        p.setPen(QPen(QColor(150, 90, 20), 4));
        p.drawEllipse(QRect(70, 10, 100, 100));
    }
    std::filesystem::create_directories(dir.path() / "dat");
    // The title picture has to exist as a file before the job runs, since the job is given only
    // its path.
    ASSERT_TRUE(picture.save(QString::fromStdString(dir.file("dat/titel.bmp")), "BMP"));
    std::string body;
    for (const char* p : Paragraphs)
        body += std::string(p) + "\r\n";
    // The text store is built with the same fixture key that enciphers the module files below;
    // both sides must agree for the modules to be read back.
    texts::TNumTexts texts(services.files, services.dialogs, std::string(kdtest::FixtureKey));
    // Each module is converted from UTF-8 to CP1252 and then enciphered, giving the on-disk form
    // the text store reads. The lambda returns the written path for Add.
    auto write = [&](const std::string& name, const std::string& plain) {
        return dir.write(
            name, texts::EncipherBytes(platform::cp1252::fromUtf8(plain), kdtest::FixtureKey));
    };
    // Module number 1 gets the body once and number 2 gets it twice; the leading backslash codes
    // are passed through unchanged as module markup.
    texts.Add(write("zahl7.txt", "\\t1Die Lebenszahl 7\r\n\\v" + body), 1);
    texts.Add(write("seele.txt", "\\t0Die Seelenzahl\r\n" + body + body), 2);

    const std::string pdfPath = dir.file("bericht.pdf");
    {
        // The printer lives in its own scope so it is destroyed, finishing the PDF, before the
        // file is opened and read below.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdfPath));
        printer.setPageSize(QPageSize(QPageSize::A4));
        QtCanvas canvas(printer);
        // The canvas reports the printer's own resolution, so every page measure below is in
        // device dots.
        EXPECT_EQ(canvas.dpiX(), printer.resolution());
        // The printable part of A4, 8.27 inch wide.
        EXPECT_GT(canvas.pageWidth(), 7 * canvas.dpiX());
        EXPECT_LT(canvas.pageWidth(), 827 * canvas.dpiX() / 100);
        GridFigure figure;
        printing::PrintJob job(canvas, settings, services, &figure);
        const persons::TPerson anna("Anna", "Berger", platform::datetime::encodeDate(1980, 5, 16),
                                    "ABE", persons::SexFemale);
        // The job is driven in the order a report needs: begin, title page, a page without footer,
        // heading, modules, end.
        job.BeginDocument();
        job.PrintTitlePage("Numerologische", "Einzel-Analyse", "\\dat\\TITEL.BMP", anna);
        job.NewPageWithoutFooter();
        int y = 0;
        job.PrintHeading(y, "Numerologische-Einzel-Analyse für Anna Berger");
        y += job.Dots(80);
        job.PrintTextModule(0, y, 1, texts);
        job.PrintTextModule(0, y, 2, texts);
        // The title page plus one report page: both modules have to fit on page 2 even with a top
        // margin of 200.
        EXPECT_EQ(canvas.pageNumber(), 2);
        job.EndDocument();
    }
    QFile file(QString::fromStdString(pdfPath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    // A PDF of more than 10000 bytes rules out an empty or stub file.
    EXPECT_GT(pdf.size(), 10000);
    EXPECT_EQ(PdfPages(pdf), 2);
    // Arial is printed as its metric twin.
    EXPECT_TRUE(pdf.contains("LiberationSans")) << "fonts-liberation2 fehlt";
    // No message box was raised anywhere during the job.
    EXPECT_TRUE(services.dialogs.shown.empty());

    // Setting KD_SCREENSHOT_DIR keeps a copy of the report; otherwise the PDF goes away with the
    // temporary folder.
    if (const char* shots = std::getenv("KD_SCREENSHOT_DIR"))
        QFile::copy(file.fileName(), QString::fromLocal8Bit(shots) + "/QtCanvasReport.pdf");
}

TEST(QtCanvas, MeasuresInTheDevicesResolution) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPrinter lowRes(QPrinter::ScreenResolution);
    lowRes.setOutputFormat(QPrinter::PdfFormat);
    lowRes.setResolution(300);
    printer.setResolution(1200);
    // Both resolutions are set explicitly, so the canvas has to take its dots per inch from each
    // device.
    QtCanvas high(printer), low(lowRes);
    for (QtCanvas* c : {&high, &low})
        c->setFont({"Arial", 10});
    EXPECT_EQ(high.dpiX(), 1200);
    EXPECT_EQ(low.dpiX(), 300);
    // The same text is four times as many dots at four times the resolution.
    EXPECT_NEAR(high.textWidth("Lebenszahl"), 4 * low.textWidth("Lebenszahl"), 8);
    EXPECT_NEAR(high.textHeight("Tg"), 4 * low.textHeight("Tg"), 8);
    // 10 point text is about 10/72 inch high, a little more with its line gap.
    EXPECT_GT(low.textHeight("Tg"), 40);
    EXPECT_LT(low.textHeight("Tg"), 55);
    const int regular = low.textWidth("Lebenszahl");
    low.setFont({"Arial", 10, true});
    EXPECT_GT(low.textWidth("Lebenszahl"), regular);
    // Empty text measures 0, and a missing picture gives a zero size and a false result instead of
    // an error.
    EXPECT_EQ(low.textWidth(""), 0);
    EXPECT_EQ(low.imageSize("/gibt/es/nicht.bmp"), (platform::Point{0, 0}));
    EXPECT_FALSE(low.image({0, 0, 10, 10}, "/gibt/es/nicht.bmp"));
}

// A landscape page between portrait pages: the page being drawn keeps its size until the
// next page begins, before anything is drawn the first page turns at once.
TEST(QtCanvas, TurnsTheNextPageToLandscapeAndBack) {
    TempDir dir;
    QPdfWriter writer(QString::fromStdString(dir.file("quer.pdf")));
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QtCanvas canvas(writer);
    // With nothing drawn yet, setLandscape turns the current page at once, so the next width
    // reported is the long side.
    EXPECT_FALSE(canvas.landscape());
    canvas.setLandscape(true);
    const int wide = canvas.pageWidth();
    EXPECT_GT(wide, canvas.pageHeight());
    canvas.text(10, 10, "quer");
    // After drawing, switching back is only recorded: the current page keeps its landscape width
    // until newPage.
    canvas.setLandscape(false);
    EXPECT_EQ(canvas.pageWidth(), wide);
    canvas.newPage();
    EXPECT_LT(canvas.pageWidth(), canvas.pageHeight());
    EXPECT_FALSE(canvas.landscape());
    canvas.text(10, 10, "hoch");
    canvas.endDocument();
}

TEST(QtCanvas, DrawsOnAScreenPainter) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Built on an existing painter, the canvas takes its page size from the painter's device,
        // here the 200×100 image.
        QtCanvas canvas(painter);
        EXPECT_EQ(canvas.pageWidth(), 200);
        EXPECT_EQ(canvas.pageHeight(), 100);
        canvas.rectangle({10, 10, 60, 60}, {{0, 0, 0}, 1, {}}, {{255, 0, 0}});
        canvas.line({100, 50}, {190, 50}, {{0, 0, 255}, 3, {}});
        canvas.setFont({"Arial", 12});
        canvas.text(100, 60, "Tg");
        // On a painter-based canvas newPage keeps the page number at 1 and leaves the painter
        // active.
        canvas.newPage(); // a screen has one page
        EXPECT_EQ(canvas.pageNumber(), 1);
        EXPECT_TRUE(painter.isActive());
    }
    // The checks run after the painter's scope has ended. (35,35) lies inside the red-filled
    // rectangle and (150,50) on the 3-wide blue line.
    EXPECT_EQ(image.pixelColor(35, 35), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(150, 50), QColor(0, 0, 255));
    // Text drawn at (100,60) has to ink at least one non-white pixel within the 30×25 box starting
    // there.
    bool inked = false;
    for (int x = 100; x < 130; ++x)
        for (int y = 60; y < 85; ++y)
            inked = inked || image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(inked);
}
