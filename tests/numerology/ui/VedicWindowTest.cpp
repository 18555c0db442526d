// The Vedic square windows of a person and of a group, offscreen: what they open with
// whatever the settings say, kind, order and fill, the square on a large screen, the group
// grid and its labels, the printouts, the commands and the double click of the main
// analysis that open them, and their help pages.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "MainWindowHarness.h"
#include "RecordingCanvas.h"
#include "WindowShots.h"
#include "core/AppState.h"
#include "core/ui/TF_Main.h"
#include "numerology/TVedisch.h"
#include "numerology/VedicReport.h"
#include "numerology/ui/NumerologyWindows.h"
#include "numerology/ui/TF_Hauptanalyse.h"
#include "numerology/ui/TF_Vedisch.h"
#include "numerology/ui/TF_VedischGruppe.h"
#include "persons/TDatenbank.h"
#include "platform/DateTime.h"
#include "platform/qt/QtCanvas.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using numerology::TVedisch;
using numerology::ui::TF_Vedisch;
using numerology::ui::TF_VedischGruppe;

namespace {

// Five of the personalities, the last one with a name too long for its label.
const struct {
    // Given names, family name, birth as day, month and year for encodeDate, and a sex code from
    // persons. SetUp turns each row into a TPerson in this order, so index i here is group member
    // i.
    const char* first;
    const char* last;
    int day, month, year;
    std::uint8_t sex;
} Personalities[] = {
    {"Konrad", "Adenauer", 5, 1, 1876, persons::SexMale},
    {"Hans", "Albers", 22, 9, 1891, persons::SexMale},
    {"Muhammad", "Ali", 17, 1, 1942, persons::SexMale},
    {"Hans Christian", "Andersen", 2, 4, 1805, persons::SexMale},
    {"Marie von", "Ebner-Eschenbach", 13, 9, 1830, persons::SexFemale},
};

// Pixels that are neither white, black nor grey: the fill of some figure.
int colouredPixels(const QImage& image) {
    // Every pixel is read. A pixel counts only when its red, green and blue are not all equal,
    // because white, black and every grey have equal channels. A 1000 by 1000 image means a
    // million reads.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue())
                ++count;
        }
    return count;
}

// Members are built in declaration order, and the code needs that order: state takes the services
// and the host takes the state, so reordering them would hand over objects not yet built.
class VedicWindows : public ::testing::Test {
protected:
    fakes::Services services{KD_PROGRAM_DIR};
    core::AppState state{services.services};
    FakeAnalysisHost host{state};
    // The current group receives raw pointers into this vector, so the vector owns every person
    // for the whole test.
    std::vector<std::unique_ptr<persons::TPerson>> people;

    void SetUp() override {
        // Both Vedic settings the other way round: these windows do not read them.
        state.settings.einstellungen.vedisch_gefuellt = false;
        state.settings.einstellungen.vedisch_vorwaerts = false;
        // Each personality becomes a person in the vector and a member of the current group, in
        // array order.
        for (const auto& p : Personalities) {
            people.push_back(std::make_unique<persons::TPerson>(
                p.first, p.last, platform::datetime::encodeDate(p.year, p.month, p.day), "",
                p.sex));
            state.currentGroup.Add(people.back().get());
        }
        // The current person is taken from the first personality. openSingle and the Einzel2
        // command both open on it.
        state.currentPerson = *people[0];
    }
    // WA_DeleteOnClose is switched off because the unique_ptr owns the window; if Qt deleted it on
    // close, the pointer would dangle. The window is shown before it is returned, so the tests can
    // grab it at once.
    std::unique_ptr<TF_Vedisch> openSingle() {
        auto window = std::make_unique<TF_Vedisch>(host, *state.currentPerson);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return window;
    }
    // kind is 1-based: openGroup(6) shows combo index 5 in the print test. The same
    // delete-on-close rule as in openSingle applies.
    std::unique_ptr<TF_VedischGruppe> openGroup(int kind = 1) {
        auto window = std::make_unique<TF_VedischGruppe>(host, kind);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return window;
    }
    // The label text a member gets for `kind`.
    std::string numberOf(const persons::TPerson& person, int kind) {
        // A separate TVedisch on the same settings computes the expected number. The label is then
        // checked against the calculation, not against the window itself.
        TVedisch vedic(state.settings);
        vedic.SetKind(kind);
        vedic.SetPerson(person.FullName(), person.BirthDateTime());
        return vedic.NumberText(true);
    }
};

// The template keyword is needed because findChild is a member template called on the dependent
// type W. The result is null when no radio button has that name.
template <class W> QRadioButton* radio(W& window, const char* name) {
    return window.template findChild<QRadioButton*>(name);
}

// grab paints the widget in its current state into a pixmap; the QImage copy allows pixelColor
// reads.
QImage shotOf(QWidget& widget) {
    return widget.grab().toImage();
}

} // namespace

// Checks the default state of the single window: title, size, help context, the read-only name,
// the seven kinds starting at the first, fill and forward. Then it checks the layout, and then
// that each control changes the TVedisch or the drawing.
TEST_F(VedicWindows, TheSingleWindowOpensFilledAndForwardsAndFollowsItsControls) {
    auto window = openSingle();
    EXPECT_EQ(window->windowTitle(), "Vedisches Quadrat");
    // The default size of 368 by 455 is the base for the layout numbers below.
    EXPECT_EQ(window->size(), QSize(368, 455));
    EXPECT_EQ(window->property("helpContext").toInt(), 41);
    auto* name = window->findChild<QLineEdit*>("Edit1");
    EXPECT_EQ(name->text(), "Konrad Adenauer");
    EXPECT_TRUE(name->isReadOnly());
    auto* kinds = window->findChild<QComboBox*>("ComboBox1");
    ASSERT_EQ(kinds->count(), 7);
    EXPECT_EQ(kinds->itemText(2), "Persönlichkeitszahl");
    EXPECT_EQ(kinds->currentIndex(), 0);
    EXPECT_TRUE(radio(*window, "Flaeche")->isChecked());
    EXPECT_TRUE(radio(*window, "vorwaerts")->isChecked());
    // Combo index 0 stands for kind 1, so kind numbers are the index plus one.
    EXPECT_EQ(window->Vedic().Kind(), 1);
    EXPECT_TRUE(window->Vedic().Forward());
    EXPECT_EQ(window->Vedic().NameText(), "Konrad Adenauer");

    auto* box = window->findChild<QWidget*>("PaintBox1");
    // Square, centred, between the controls and the buttons.
    EXPECT_EQ(box->width(), box->height());
    // Centred with a one-pixel shift to the left: a box of width w in the 368-wide window starts
    // at (368 - w) / 2 - 1.
    EXPECT_EQ(box->x(), (window->width() - box->width()) / 2 - 1);
    auto* print = window->findChild<QPushButton*>("Drucken");
    auto* close = window->findChild<QPushButton*>("Schliessen");
    // The buttons lie 10 pixels to either side of the middle: close starts at 194, and print ends
    // at 174.
    EXPECT_EQ(close->x(), window->width() / 2 + 10);
    EXPECT_EQ(print->x(), window->width() / 2 - print->width() - 10);
    // The close button's bottom is 35 pixels above the window's bottom.
    EXPECT_EQ(close->y(), window->height() - close->height() - 35);
    // The square ends 10 pixels above the top of the buttons. The button top is the height minus
    // the button height minus 35; the square's bottom is the same minus 45.
    EXPECT_EQ(box->y() + box->height(), window->height() - close->height() - 45);
    EXPECT_GT(colouredPixels(shotOf(*box)), 0);
    saveWindowShot(*window, "Vedisch");

    // Index 3 gives kind 4, and the window's TVedisch follows the combo with no further step.
    kinds->setCurrentIndex(3);
    EXPECT_EQ(window->Vedic().Kind(), 4);
    // click() both checks the radio button and emits its signals, so the window reacts as it would
    // to a real click.
    radio(*window, "rueckwaerts")->click();
    EXPECT_FALSE(window->Vedic().Forward());
    radio(*window, "Gitter")->click();
    EXPECT_EQ(colouredPixels(shotOf(*box)), 0) << "a grid is black on white";
    radio(*window, "Flaeche")->click();
    // Back to a filled square, which colours the figure again.
    EXPECT_GT(colouredPixels(shotOf(*box)), 0);
    radio(*window, "vorwaerts")->click();
    EXPECT_TRUE(window->Vedic().Forward());
    // No step above may raise a dialog; the fake services collect any dialog that would be shown.
    EXPECT_TRUE(services.dialogs.shown.empty());
}

// A square above 1000 pixels would not be drawn at all; on a large screen the window's
// square stops growing at 1000 and still shows its figure.
TEST_F(VedicWindows, OnALargeScreenTheSquareStopsAtAThousandPixels) {
    // For the default size the square is 245 wide at top 140, so its left edge is -1 + (368 - 245)
    // / 2 = 60.
    EXPECT_EQ(TF_Vedisch::SquareGeometry({368, 455}, 140, 25),
              QRect(-1 + (368 - 245) / 2, 140, 245, 245));
    // A 2000 by 1600 area would allow a larger square, but the width is held at 1000.
    EXPECT_EQ(TF_Vedisch::SquareGeometry({2000, 1600}, 140, 25).width(), 1000);
    // With a height of 100, less than the top of 140, the width comes out as 0.
    EXPECT_EQ(TF_Vedisch::SquareGeometry({300, 100}, 140, 25).width(), 0);

    auto window = openSingle();
    window->resize(1800, 1500);
    auto* box = window->findChild<QWidget*>("PaintBox1");
    // After resizing to 1800 by 1500 the box sits at the cap and stays square.
    EXPECT_EQ(box->size(), QSize(1000, 1000));
    // The centring rule still holds: (1800 - 1000) / 2 - 1 = 399.
    EXPECT_EQ(box->x(), (1800 - 1000) / 2 - 1);
    const QImage image = shotOf(*box);
    // More than 10000 coloured pixels shows a figure drawn across the large square, not a blank
    // box.
    EXPECT_GT(colouredPixels(image), 10000);
    // The figure reaches into the lower right part of the square.
    EXPECT_GT(colouredPixels(image.copy(500, 500, 500, 500)), 0);
}

// Opens the group window on kind 1 and checks its size and the grid of squares and labels. It then
// switches kind, direction and mode, and finally resizes the window.
TEST_F(VedicWindows, TheGroupWindowLaysTheMembersInColumnsWithTheirNumbersAndNames) {
    auto window = openGroup();
    EXPECT_EQ(window->windowTitle(), "Vedisches Quadrat Gruppenanalyse");
    // It opens large enough to show the squares of all five members without scrolling.
    auto* scrollBox = window->findChild<QScrollArea*>("ScrollBox1");
    ASSERT_TRUE(scrollBox && scrollBox->widget());
    // Five members in three columns need two rows: 3 * 136 = 408 by 2 * 144 = 288 pixels of
    // content.
    EXPECT_EQ(scrollBox->widget()->size(), QSize(3 * 136, 2 * 144));
    // The frame lies on both sides, so the viewport is the widget size less twice the frame width,
    // and it must hold the whole content.
    const int frame = 2 * scrollBox->frameWidth();
    EXPECT_GE(scrollBox->width() - frame, 3 * 136);
    EXPECT_GE(scrollBox->height() - frame, 2 * 144);
    EXPECT_GE(window->width(), 368);
    // The minimum size is 368 by 368, the width matching the single window's default.
    EXPECT_EQ(window->minimumSize(), QSize(368, 368));
    EXPECT_EQ(window->property("helpContext").toInt(), 42);
    EXPECT_TRUE(radio(*window, "Flaeche")->isChecked());
    EXPECT_TRUE(radio(*window, "vorwaerts")->isChecked());
    // Five members: three columns.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* image = window->findChild<QLabel*>(QString("vedisch_%1").arg(i));
        auto* label = window->findChild<QLabel*>(QString("person_%1").arg(i));
        ASSERT_TRUE(image && label);
        // Member i is in column i % 3 and row i / 3. Each cell is 136 by 144, with a 120-pixel
        // square at its corner, so member 4 sits at (136, 144).
        EXPECT_EQ(image->geometry(), QRect(136 * (i % 3), 144 * (i / 3), 120, 120));
        // The label is centred under the square to within one pixel, because halving an odd width
        // rounds down.
        EXPECT_NEAR(label->x() + label->width() / 2, image->x() + 60, 1);
        // Labels start 2 pixels below the 120-pixel square.
        EXPECT_EQ(label->y(), image->y() + 122);
        // Each square is a pixmap drawn with fill on, so it holds coloured pixels.
        EXPECT_GT(colouredPixels(image->pixmap().toImage()), 0);
        const persons::TPerson& member = *people[static_cast<std::size_t>(i)];
        const std::string number = numberOf(member, 1);
        // The full name when it fits under the square, else the initial form; the short
        // names fit, the longest does not.
        const QString full = QString::fromStdString(number + " " + member.FullName());
        // Fit is measured with the label's own font against the 120-pixel square width; the text
        // measured is the number, a space and the full name.
        const bool fits = QFontMetrics(label->font()).horizontalAdvance(full) <= 120;
        // Only the first three members and the last one have a known outcome. For member 3, the
        // check below accepts whichever form the font gives.
        if (i <= 2) {
            EXPECT_TRUE(fits) << full.toStdString();
        }
        if (i == 4) {
            EXPECT_FALSE(fits) << full.toStdString();
        }
        // A text that is too long gives the number followed by ShortName instead of FullName.
        EXPECT_EQ(label->text().toStdString(),
                  number + " " + (fits ? member.FullName() : member.ShortName()));
    }
    // No square exists beyond the five members.
    EXPECT_EQ(window->findChild<QLabel*>("vedisch_5"), nullptr);
    saveWindowShot(*window, "VedischGruppe");

    // Another kind, backwards, as a grid: every square and label follows.
    window->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(4);
    // Combo index 4 is kind 5; the two radio clicks switch to backwards and to grid.
    radio(*window, "rueckwaerts")->click();
    radio(*window, "Gitter")->click();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* image = window->findChild<QLabel*>(QString("vedisch_%1").arg(i));
        // Grid mode leaves every square without colour.
        EXPECT_EQ(colouredPixels(image->pixmap().toImage()), 0);
        // Each label now starts with the member's kind-5 number and a space.
        EXPECT_TRUE(window->findChild<QLabel*>(QString("person_%1").arg(i))
                        ->text()
                        .startsWith(QString::fromStdString(
                            numberOf(*people[static_cast<std::size_t>(i)], 5) + " ")));
    }
    saveWindowShot(*window, "VedischGruppe-Gitter");

    // The scroll box and the buttons follow the window's size.
    window->resize(700, 600);
    auto* scroll = window->findChild<QScrollArea*>("ScrollBox1");
    // The scroll box's right edge stays 8 pixels inside the window: 692 of 700.
    EXPECT_EQ(scroll->x() + scroll->width(), 700 - 8);
    auto* close = window->findChild<QPushButton*>("Schliessen");
    // Its bottom is 16 pixels above the close button's top, which lies 35 pixels plus the button
    // height above the window's bottom.
    EXPECT_EQ(scroll->y() + scroll->height(), 600 - close->height() - 51);
    // Here the close button starts 8 pixels right of the middle, at 358, not 10 as in the single
    // window.
    EXPECT_EQ(close->x(), 700 / 2 + 8);
    EXPECT_EQ(close->y(), 600 - close->height() - 35);
    // Pending events are handled before the picture is saved, so the image is taken after the
    // resize has been processed.
    QApplication::processEvents();
    saveWindowShot(*window, "VedischGruppe-gross");
    EXPECT_TRUE(services.dialogs.shown.empty());
}

// Prints both windows into a recording canvas and checks the texts and drawing calls. With
// KD_SCREENSHOT_DIR set, it also writes each printout as a PDF and as a PNG of page 1.
TEST_F(VedicWindows, TheWindowsPrintWhatTheirControlsShow) {
    auto single = openSingle();
    // Index 1 is kind 2, whose calculation name appears as the second printed text.
    single->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(1);
    fakes::RecordingCanvas canvas;
    {
        // The job exists only inside the braces, so it has ended before the recorded texts are
        // read.
        printing::PrintJob job(canvas, state.settings, services);
        single->PrintReport(job, printing::ReportRanges{});
    }
    EXPECT_EQ(canvas.Texts()[0].text, "Vedisches Quadrat für Konrad Adenauer");
    EXPECT_EQ(canvas.Texts()[1].text, "(berechnet nach Seelenzahl)");

    auto group = openGroup(6);
    // Kind 6 opens at combo index 5.
    EXPECT_EQ(group->findChild<QComboBox*>("ComboBox1")->currentIndex(), 5);
    radio(*group, "Gitter")->click();
    // Clear drops the single window's recording, so the indices below count from the group
    // printout alone.
    canvas.Clear();
    {
        printing::PrintJob job(canvas, state.settings, services);
        group->PrintReport(job, printing::ReportRanges{});
    }
    EXPECT_EQ(canvas.Texts()[0].text, "Vedisches Quadrat für Gruppe (berechnet nach Berufszahl)");
    // Text 5 is the last member's label. It is printed with the full name, although on screen that
    // name does not fit under its square.
    EXPECT_EQ(canvas.Texts()[5].text, numberOf(*people[4], 6) + " Marie von Ebner-Eschenbach");
    // In grid mode no polygon has a brush, so nothing in the printout is filled.
    for (const auto& polygon : canvas.Calls(fakes::RecordingCanvas::Op::Polygon))
        EXPECT_EQ(polygon.brush.style, platform::BrushStyle::None);
    // A page of each printout as a picture, to look at.
    if (const char* shots = std::getenv("KD_SCREENSHOT_DIR")) {
        // Each window prints to an A4 PDF at 300 dpi through the Qt canvas. pdftoppm then renders
        // page 1 of it at 60 dpi as a PNG with the same base name.
        for (core::ui::TSuperForm* window :
             std::initializer_list<core::ui::TSuperForm*>{single.get(), group.get()}) {
            const QString pdf = QString(shots) + "/print-" + window->objectName() + ".pdf";
            {
                // Writer, canvas and job end at the closing brace, before pdftoppm is run on the
                // file.
                QPdfWriter writer(pdf);
                writer.setPageSize(QPageSize(QPageSize::A4));
                writer.setResolution(300);
                platform::qt::QtCanvas pdfCanvas(writer);
                printing::PrintJob job(pdfCanvas, state.settings, services);
                window->PrintReport(job, printing::ReportRanges{});
            }
            QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", pdf,
                                           QString(shots) + "/print-" + window->objectName()});
        }
    }
}

// Registers the numerology commands on the fake host and runs the two Vedic commands, the group
// one first with an empty group and then with the members. It then opens both windows directly, as
// the group and partner analyses do.
TEST_F(VedicWindows, TheCommandsOpenTheWindowsTheGroupOneOnlyWithAGroup) {
    numerology::ui::RegisterNumerologyWindows(host, host);
    ASSERT_TRUE(host.commands.count("Einzel2"));
    ASSERT_TRUE(host.commands.count("Gruppe2"));
    // Einzel2 opens one single window, on the current person.
    host.commands["Einzel2"]();
    ASSERT_EQ(host.ChildrenOf<TF_Vedisch>().size(), 1u);
    EXPECT_EQ(host.ChildrenOf<TF_Vedisch>()[0]->Vedic().NameText(), "Konrad Adenauer");

    host.calls.clear();
    // The group is kept aside, cleared, and restored further down.
    persons::TGruppe group = state.currentGroup;
    state.currentGroup.Clear();
    host.commands["Gruppe2"]();
    // With no members the host is only asked for a group, and no window is added.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"RequireGroup"}));
    EXPECT_TRUE(host.ChildrenOf<TF_VedischGruppe>().empty());

    state.currentGroup = group;
    host.commands["Gruppe2"]();
    ASSERT_EQ(host.ChildrenOf<TF_VedischGruppe>().size(), 1u);
    // With members present, the command adds the group window as a child of the host.
    EXPECT_EQ(host.calls.back(), "AddChild numerology::ui::TF_VedischGruppe");

    // The group analysis opens it on its own kind.
    numerology::ui::OpenVedischGruppe(host, 3);
    ASSERT_EQ(host.ChildrenOf<TF_VedischGruppe>().size(), 2u);
    EXPECT_EQ(
        host.ChildrenOf<TF_VedischGruppe>()[1]->findChild<QComboBox*>("ComboBox1")->currentText(),
        "Persönlichkeitszahl");
    // The partner analysis opens it for the partner.
    numerology::ui::OpenVedisch(host, *people[1]);
    // The window opened for a given person shows that person's name, not the current person's.
    EXPECT_EQ(host.ChildrenOf<TF_Vedisch>().back()->findChild<QLineEdit*>("Edit1")->text(),
              "Hans Albers");
}

TEST_F(VedicWindows, ADoubleClickOnTheMainAnalysisSquareOpensTheWindowForThePerson) {
    numerology::ui::TF_Hauptanalyse main(host);
    main.show();
    auto* box = main.findChild<QWidget*>("PaintBox1");
    EXPECT_EQ(box->toolTip(), "Doppelklick für Vedisch Quadrat");
    const QPointF at(10, 10);
    // A left double click at (10, 10) inside the paint box, sent straight to it, with the global
    // position mapped from the box.
    QMouseEvent click(QEvent::MouseButtonDblClick, at, box->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &click);
    // The host then holds one single window, opened on the current person.
    ASSERT_EQ(host.ChildrenOf<TF_Vedisch>().size(), 1u);
    EXPECT_EQ(host.ChildrenOf<TF_Vedisch>()[0]->findChild<QLineEdit*>("Edit1")->text(),
              "Konrad Adenauer");
}

TEST_F(VedicWindows, EachWindowHasItsHelpPageInTheContents) {
    // The help pages lie in dat/help under the program directory, and index.html is their contents
    // page.
    const std::filesystem::path help = std::filesystem::path(KD_PROGRAM_DIR) / "dat" / "help";
    QFile index(QString::fromStdString((help / "index.html").string()));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(index.readAll());
    // For each window's HelpContext, the page named after the context number must exist, and the
    // contents must link to it with exactly that href.
    for (int context : {TF_Vedisch::HelpContext, TF_VedischGruppe::HelpContext}) {
        const std::string page = std::to_string(context) + ".html";
        EXPECT_TRUE(std::filesystem::exists(help / page)) << page;
        EXPECT_TRUE(contents.contains(QString::fromStdString("href=\"" + page + "\""))) << page;
    }
}

// Uses the real main window instead of the fake host.
TEST(VedicCommand, TheToolbarButtonOfTheMainWindowOpensTheSquareOfThePerson) {
    MainWindowHarness harness;
    core::ui::TF_Main& main = harness.main;
    numerology::ui::RegisterNumerologyWindows(main, main);
    // A database and a current person are set before RefreshCommands, which then enables all three
    // Vedic commands.
    harness.state.currentDatabase = std::make_unique<persons::TDatenbank>(harness.fake.services);
    harness.state.currentPerson = persons::TPerson(
        "Karl", "Rot", platform::datetime::encodeDate(1980, 1, 10), "KRO", persons::SexMale);
    main.RefreshCommands();
    for (const char* name : {"Einzel2", "Speed_Vedisch", "Gruppe2"})
        EXPECT_TRUE(main.command(name)->isEnabled()) << name;
    // Triggering the toolbar command opens a single window on the current person, with the same
    // help context 41 as the other routes.
    main.command("Speed_Vedisch")->trigger();
    auto* window = main.LastChildOf<TF_Vedisch>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<QLineEdit*>("Edit1")->text(), "Karl Rot");
    EXPECT_EQ(window->property("helpContext").toInt(), 41);
    // The opened child is closed before the harness is torn down.
    main.CloseAllChildren();
}
