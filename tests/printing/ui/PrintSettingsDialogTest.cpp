// The print settings dialog driven through its controls as a user would: the pages a
// printout offers, the hint on a refused tab, the margins and their conversion, the range
// rules, the printer choice and the three ways out (print, preview, cancel).

#include "Fakes.h"
#include "ModalHelper.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "printing/ui/TF_RegisterWechsel.h"
#include "widgets/DateEdit.h"
#include "widgets/TabRows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

using printing::ui::TF_DruckEinstellung;
using printing::ui::TF_RegisterWechsel;
using Choice = TF_DruckEinstellung::Choice;

namespace {

// Looks a control up by object name and throws when it is absent, so a renamed control fails the
// test with its name instead of a null dereference.
template <typename T> T& child(QWidget& parent, const char* name) {
    T* widget = parent.findChild<T*>(name);
    if (!widget)
        throw std::runtime_error(std::string("no control ") + name);
    return *widget;
}

// Each test gets a fresh temporary folder, fake services and app state, and a dialog built for a
// fixed current person. The file chooser is replaced by a hook that records each proposed name and
// answers with fileAnswer.
struct PrintSettingsDialog : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    core::AppState state{fake.services};
    std::vector<QString> fileQuestions;
    QString fileAnswer;
    std::unique_ptr<TF_DruckEinstellung> dialog;

    PrintSettingsDialog() {
        // The fake clock says 12.12.2026.
        state.currentPerson = persons::TPerson(
            "Anna", "Muster", platform::datetime::encodeDate(1970, 6, 15), "ANN", 2);
        // The person is set before the dialog is built; the June 1970 birth date is what the month
        // and cycle tests bound against.
        dialog = std::make_unique<TF_DruckEinstellung>(state, fake.dialogs);
        fileAnswer = QString::fromStdString(dir.file("bericht.pdf"));
        // An empty answer plays the user cancelling the file question; tests clear fileAnswer to
        // get it.
        dialog->chooseOutputFile = [this](const QString& proposed) {
            fileQuestions.push_back(proposed);
            return fileAnswer;
        };
    }

    template <typename T = QWidget> T& get(const char* name) { return child<T>(*dialog, name); }
    QSpinBox& spin(const char* name) { return get<QSpinBox>(name); }
    QComboBox& combo(const char* name) { return get<QComboBox>(name); }
    QLineEdit& field(const char* name) { return get<QLineEdit>(name); }

    // Runs the dialog; `act` works on it while it is shown.
    Choice runWith(std::function<void()> act) {
        // The callback runs once the dialog is up inside the modal loop of run. act has to end the
        // dialog with a button or key, or run does not return.
        whenModalShown([act = std::move(act)](QWidget*) { act(); });
        return dialog->run();
    }

    // A click on the tab of `page`, where the user sees it.
    void clickTab(int page) {
        auto& tabs = get<widgets::TabRows>("TabRows");
        // The press goes to the centre of the tab's own rectangle, with matching global
        // coordinates, so the tab bar handles it as a user click. The tests show that a press
        // alone switches the page or refuses it.
        const QPointF at = tabs.tabRect(page).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, tabs.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tabs, &press);
    }

    // Only visible hints are counted, so a hint that was closed or hidden drops out of the result.
    std::vector<TF_RegisterWechsel*> visibleHints() const {
        std::vector<TF_RegisterWechsel*> shown;
        for (TF_RegisterWechsel* hint : dialog->findChildren<TF_RegisterWechsel*>())
            if (hint->isVisible())
                shown.push_back(hint);
        return shown;
    }
};

QStringList items(const QComboBox& combo) {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

// Sends the press and the release straight to the target widget, so the key reaches that control
// regardless of which widget has focus.
void typeKey(QWidget& target, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &release);
}

} // namespace

// Checks captions, focus order, help contexts and defaults. Months default to December and years
// to 2026 because the fields start at the current date.
TEST_F(PrintSettingsDialog, ShowsEveryPageWithItsControls) {
    EXPECT_EQ(dialog->windowTitle(), "Drucker Einstellungen");
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->property("helpContext").toInt(), 8);

    const std::vector<std::pair<const char*, QString>> captions{
        {"Eigenschaften", "&Eigenschaften..."},
        {"titelblatt", "Titelblatt drucken"},
        {"einleitung", "Einleitung drucken"},
        {"vedischintext", "Vedisch Quadrat drucken"},
        {"datum", "Datum in Fusszeile"},
        {"biotage_monate", "Monate von"},
        {"biotage_einzeltag", "Einzelner Tag"},
        {"monate_texte", "inkl. Analysetexte"},
        {"tage_zyklen", "Zyklen ausdrucken"},
        {"partner_haupttexte", "mit Hauptanalysetexten"},
        {"psycho_grafik", "Auswertungsgrafik"},
        {"psycho_tabelle", "Auswertungstabelle"},
        {"psycho_texte", "Auswertungstexte"},
        {"jahr_einzeljahre", "Einzelne Jahre"},
        {"jahr_zyklen", "Zyklen"},
        {"jahr_texte", "Analysetexte mitausdrucken"},
        {"wochentage", "Tabelle mit Wochentagen ausdrucken"},
        {"OKBtn", "Drucken"},
        {"Vorschau", "&Vorschau"},
        {"CancelBtn", "Abbrechen"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(get<QAbstractButton>(name).text(), caption) << name;
    EXPECT_TRUE(get<QPushButton>("OKBtn").isDefault());
    // The Tab key goes along the row of buttons.
    EXPECT_EQ(get("OKBtn").nextInFocusChain(), &get("Vorschau"));
    EXPECT_EQ(get("Vorschau").nextInFocusChain(), &get("CancelBtn"));

    QStringList labels;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text :
         {"links", "rechts", "oben", "unten", "mm", "% zur Schriftgrösse", "Fusszeilentext:",
          "von Jahr:", "bis Jahr:", "von:", "bis:", "von Zyklus:", "bis Zyklus:", "entspricht"})
        EXPECT_TRUE(labels.contains(text)) << text;
    EXPECT_TRUE(get<QLabel>("partner_hinweis")
                    .text()
                    .startsWith("Zum Ändern der Analysetexte-Optionen wählen Sie das Menü:"));

    // Every page carries its own help context.
    const int help[] = {14, 10, 19, 11, 12, 13, 15, 16, 17, 18};
    for (int page = 0; page < printing::PrintPageCount; ++page)
        EXPECT_EQ(
            get(QString("Page%1").arg(page).toUtf8().constData()).property("helpContext").toInt(),
            help[page]);

    // The printers of the system and the PDF file; without printers the PDF file is chosen.
    QComboBox& drucker = combo("drucker_auswahl");
    EXPECT_EQ(items(drucker).last(), "PDF-Datei");
    // The PDF entry is the only item only when the system has no printer, and then it has to be
    // the chosen output already.
    if (drucker.count() == 1) {
        EXPECT_EQ(drucker.currentText(), "PDF-Datei");
        EXPECT_TRUE(dialog->printsToPdf());
    }

    // Month fields name the months and start at the current month; years at the current
    // year within 0 … 3000; cycles within 1 … 20.
    for (const char* name :
         {"biotage_monat_von", "biotage_monat_bis", "tage_vonmonat", "tage_bismonat"}) {
        QComboBox& month = combo(name);
        EXPECT_EQ(items(month),
                  QStringList({"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                               "August", "September", "Oktober", "November", "Dezember"}))
            << name;
        EXPECT_EQ(month.currentText(), "Dezember") << name;
    }
    for (const char* name :
         {"biotage_jahr_von", "biotage_jahr_bis", "monate_von", "monate_bis", "tage_vonjahr",
          "tage_bisjahr", "jahr_einzeljahr_von", "jahr_einzeljahr_bis"}) {
        EXPECT_EQ(spin(name).value(), 2026) << name;
        EXPECT_EQ(spin(name).minimum(), 0) << name;
        EXPECT_EQ(spin(name).maximum(), 3000) << name;
    }
    for (const char* name : {"jahr_von", "jahr_bis"}) {
        EXPECT_EQ(spin(name).value(), 1) << name;
        EXPECT_EQ(spin(name).minimum(), 1) << name;
        EXPECT_EQ(spin(name).maximum(), 20) << name;
    }
    EXPECT_EQ(get<widgets::DateEdit>("biotage_tag").dateValue(),
              platform::datetime::encodeDate(2026, 12, 12));
    EXPECT_TRUE(field("von").isReadOnly());
    EXPECT_TRUE(field("bis").isReadOnly());

    // A picture of every page as the user sees it.
    dialog->AllowAllPages();
    dialog->show();
    dialog->resize(dialog->sizeHint());
    for (int page = 0; page < printing::PrintPageCount; ++page) {
        ASSERT_TRUE(dialog->RegisterChange(page));
        QApplication::processEvents();
        saveWindowShot(*dialog, QString("TF_DruckEinstellung-%1").arg(page));
    }
    dialog->hide();
}

TEST_F(PrintSettingsDialog, RefusedTabShowsTheHintAndKeepsThePage) {
    // Monate mode offers only pages 0 to 2 and its own page, so the psychology tab is refused.
    dialog->SetPrintMode(printing::MonatePage);
    dialog->show();
    dialog->move(200, 150);
    ASSERT_EQ(dialog->currentPage(), printing::MonatePage);

    clickTab(printing::PsychologiePage);
    EXPECT_EQ(dialog->currentPage(), printing::MonatePage);
    std::vector<TF_RegisterWechsel*> hints = visibleHints();
    ASSERT_EQ(hints.size(), 1u);
    TF_RegisterWechsel* hint = hints[0];
    EXPECT_EQ(hint->text(), "Wechseln nicht möglich");
    // The hint is a fixed-size, frameless, yellow window. It is placed where TabHintPosition puts
    // it for the refused page and the dialog's outer top-left corner.
    EXPECT_EQ(hint->size(), QSize(121, 21));
    EXPECT_EQ(hint->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_TRUE(hint->windowFlags() & Qt::FramelessWindowHint);
    const QPoint corner = dialog->frameGeometry().topLeft();
    const printing::ScreenPoint at =
        printing::TabHintPosition(printing::PsychologiePage, corner.x(), corner.y());
    EXPECT_EQ(hint->pos(), QPoint(at.x, at.y));
    // It closes itself after two seconds.
    ASSERT_NE(hint->closeTimer(), nullptr);
    EXPECT_TRUE(hint->closeTimer()->isActive());
    EXPECT_TRUE(hint->closeTimer()->isSingleShot());
    EXPECT_EQ(hint->closeTimer()->interval(), 2000);
    saveWindowShot(*hint, "TF_RegisterWechsel");
    saveWindowShot(*dialog, "TF_DruckEinstellung-Monate");

    // Another refused tab replaces the hint: there is never more than one.
    clickTab(printing::BiotagePage);
    EXPECT_EQ(visibleHints().size(), 1u);
    EXPECT_EQ(dialog->currentPage(), printing::MonatePage);

    // A click closes it.
    hint = dialog->registerHint();
    ASSERT_NE(hint, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), hint->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hint, &press);
    EXPECT_TRUE(visibleHints().empty());

    // An offered tab opens and sets the help context of its page.
    clickTab(printing::DruckerPage);
    EXPECT_EQ(dialog->currentPage(), printing::DruckerPage);
    EXPECT_EQ(dialog->property("helpContext").toInt(), 14);
    EXPECT_TRUE(visibleHints().empty());

    // Closing the dialog closes an open hint.
    clickTab(printing::TabellePage);
    EXPECT_EQ(visibleHints().size(), 1u);
    dialog->reject();
    EXPECT_TRUE(visibleHints().empty());
}

TEST_F(PrintSettingsDialog, EachPrintModeOffersItsPages) {
    struct Case {
        printing::PrintPage mode;
        std::set<int> allowed;
    };
    using namespace printing;
    // Pages 0 to 2 are open in every mode, plus the mode's own page; Biotage and Tage also open
    // page 9. In Biotage mode, for example, clicking page 4 keeps the current page and raises a
    // hint.
    const Case cases[] = {
        {AllgemeinPage, {0, 1, 2}},         {BiotagePage, {0, 1, 2, 3, 9}},
        {MonatePage, {0, 1, 2, 4}},         {TagePage, {0, 1, 2, 5, 9}},
        {PartneranalysePage, {0, 1, 2, 6}}, {PsychologiePage, {0, 1, 2, 7}},
        {JahrPage, {0, 1, 2, 8}},
    };
    dialog->show();
    for (const Case& c : cases) {
        dialog->SetPrintMode(c.mode);
        EXPECT_EQ(dialog->currentPage(), c.mode) << "mode " << c.mode;
        for (int page = 0; page < printing::PrintPageCount; ++page) {
            const bool expected = c.allowed.count(page) > 0;
            EXPECT_EQ(dialog->pageAllowed(page), expected) << "mode " << c.mode << " page " << page;
            // Clicking every tab checks that pageAllowed and the mouse path agree. An allowed
            // click moves the current page, so later clicks start from there.
            clickTab(page);
            EXPECT_EQ(dialog->currentPage() == page, expected)
                << "mode " << c.mode << " page " << page;
        }
    }
    // The printer set-up command offers every page.
    dialog->SetPrintMode(printing::AllgemeinPage);
    dialog->AllowAllPages();
    // Keeping the current hint pointer shows that RegisterChange on allowed pages creates no new
    // hint.
    TF_RegisterWechsel* lastHint = dialog->registerHint();
    for (int page = 0; page < printing::PrintPageCount; ++page)
        EXPECT_TRUE(dialog->RegisterChange(page)) << page;
    EXPECT_EQ(dialog->registerHint(), lastHint); // no new hint
    dialog->hide();
}

TEST_F(PrintSettingsDialog, SpacingsAreKeptBetweenNoneAndTenLines) {
    // Out-of-range spacings are clamped rather than refused: 99999999 becomes 1000, ten lines at
    // 100 per line, and -20 becomes 0. The untouched title spacing keeps 200.
    runWith([&] {
        field("Zeile").setText("99999999");
        field("Absatz").setText("-20");
        get<QPushButton>("OKBtn").click();
    });
    EXPECT_EQ(state.settings.drucker.zeilenabstand, 1000);
    EXPECT_EQ(state.settings.drucker.absatzabstand, 0);
    EXPECT_EQ(state.settings.drucker.titelabstand, 200);
}

TEST_F(PrintSettingsDialog, PrintTakesTheValuesOverWithConvertedMargins) {
    // The defaults: margins 100, 0, 0, 250 in 1/251 inch.
    const Choice choice = runWith([&] {
        EXPECT_EQ(field("left").text(), "8");
        EXPECT_EQ(field("right").text(), "0");
        EXPECT_EQ(field("top").text(), "0");
        EXPECT_EQ(field("bottom").text(), "21");
        EXPECT_EQ(field("Zeile").text(), "120");
        EXPECT_EQ(field("Absatz").text(), "175");
        EXPECT_EQ(field("Titel").text(), "200");
        field("top").setText("10");
        // The leading space in " 150" is accepted; the field still reads as the whole number 150.
        field("Absatz").setText(" 150");
        get<QCheckBox>("titelblatt").setChecked(false);
        get<QCheckBox>("datum").setChecked(true);
        get<QCheckBox>("vedischintext").setChecked(false);
        get<QCheckBox>("wochentage").setChecked(false);
        field("fusszeile").setText("Praxis Sonnenschein");
        get<QPushButton>("OKBtn").click();
    });
    EXPECT_EQ(choice, Choice::Print);
    const core::DruckerSettings& d = state.settings.drucker;
    // The round trip is not exact: 8 mm goes back as 96, 21 mm as 251 and 10 mm as 120.
    EXPECT_EQ(d.left, 96); // 100 shows as 8 and comes back as 96
    EXPECT_EQ(d.right, 0);
    EXPECT_EQ(d.top, 120);
    EXPECT_EQ(d.bottom, 251);
    EXPECT_EQ(d.zeilenabstand, 120);
    EXPECT_EQ(d.absatzabstand, 150);
    EXPECT_EQ(d.titelabstand, 200);
    EXPECT_TRUE(d.datum);
    EXPECT_FALSE(d.vedischintext);
    EXPECT_EQ(d.fusszeile, "Praxis Sonnenschein");
    EXPECT_FALSE(state.settings.einstellungen.titelblatt);
    EXPECT_TRUE(state.settings.einstellungen.einleitung);
    EXPECT_FALSE(state.settings.einstellungen.wochentage);
    // The weekday checkbox sets both the stored settings and this printout's table range.
    EXPECT_FALSE(dialog->ranges().tabelle.weekdays);
    // No message box appears, since every field was a whole number and the margins fit.
    EXPECT_TRUE(fake.dialogs.shown.empty());

    // The next time the fields show the stored values again.
    runWith([&] {
        EXPECT_EQ(field("left").text(), "8");
        EXPECT_EQ(field("top").text(), "10");
        EXPECT_FALSE(get<QCheckBox>("titelblatt").isChecked());
        get<QPushButton>("CancelBtn").click();
    });
}

TEST_F(PrintSettingsDialog, AFieldThatIsNoWholeNumberCancelsThePrintout) {
    // Letters, an empty field and a decimal comma all fail the whole-number check.
    for (const char* bad : {"8a", "", "7,5"}) {
        fake.dialogs.shown.clear();
        const Choice choice = runWith([&] {
            field("Titel").setText(bad);
            field("left").setText("20");
            get<QPushButton>("OKBtn").click();
        });
        // A bad number ends the dialog with Cancel and an error box. A margin that does not fit
        // instead keeps the dialog open.
        EXPECT_EQ(choice, Choice::Cancel) << bad;
        EXPECT_FALSE(dialog->isVisible());
        ASSERT_EQ(fake.dialogs.shown.size(), 1u) << bad;
        EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Error);
        EXPECT_EQ(fake.dialogs.shown[0].text,
                  "Einer oder mehrere der eingegebenen Werte sind falsch!\rÜberprüfen Sie die "
                  "Werte und versuchen Sie erneut zu drucken.");
        // Nothing was taken over, and no file name was asked for.
        EXPECT_EQ(state.settings.drucker.left, 100);
        EXPECT_EQ(state.settings.drucker.titelabstand, 200);
        EXPECT_TRUE(fileQuestions.empty());
    }
    // The preview refuses the same way.
    fake.dialogs.shown.clear();
    const Choice choice = runWith([&] {
        field("bottom").setText("x");
        get<QPushButton>("Vorschau").click();
    });
    EXPECT_EQ(choice, Choice::Cancel);
    EXPECT_EQ(fake.dialogs.shown.size(), 1u);
}

TEST_F(PrintSettingsDialog, MarginsThatLeaveTheTextTooLittleRoomAreRefused) {
    // An A4 sheet without the printer's own margins: two margins together may be 131 wide
    // or 203 high in the dialog's unit.
    dialog->printer().setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // With zero printer margins, the limits depend only on the A4 sheet.
    struct Case {
        const char* field;
        const char* value;
        const char* button;
        const char* refused; // the start of the message
    };
    // Worked limits: with the default left of 8, a right of 174 makes 182 > 131. With the default
    // bottom of 21, a top of 200 makes 221 > 203. A negative margin is refused on its own.
    const Case cases[] = {
        {"right", "174", "OKBtn",
         "Die Ränder lassen zu wenig Platz für den Text.\r\nLinker und "
         "rechter Rand zusammen dürfen auf dieser Seite höchstens 131 mm"},
        {"top", "200", "Vorschau",
         "Die Ränder lassen zu wenig Platz für den Text.\r\nOberer und "
         "unterer Rand zusammen dürfen auf dieser Seite höchstens 203 mm"},
        {"left", "-3", "OKBtn", "Ein Rand kann nicht kleiner als 0 mm sein."},
    };
    for (const Case& c : cases) {
        fake.dialogs.shown.clear();
        bool stillOpen = false;
        QWidget* focused = nullptr;
        int page = -1;
        const Choice choice = runWith([&] {
            // Starting on the options page shows that a refusal switches to the general page,
            // where the margin fields are, and puts the focus in the offending field.
            dialog->RegisterChange(printing::OptionenPage);
            field(c.field).setText(c.value);
            get<QPushButton>(c.button).click();
            stillOpen = dialog->isVisible();
            focused = dialog->focusWidget();
            page = dialog->currentPage();
            // A refusal leaves the dialog running, so Cancel is needed to end it.
            get<QPushButton>("CancelBtn").click();
        });
        EXPECT_TRUE(stillOpen) << c.field;
        EXPECT_EQ(choice, Choice::Cancel) << c.field;
        ASSERT_EQ(fake.dialogs.shown.size(), 1u) << c.field;
        EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Warning);
        EXPECT_EQ(fake.dialogs.shown[0].text.rfind(c.refused, 0), 0u) << fake.dialogs.shown[0].text;
        // The margin to correct is shown with the focus in it; nothing was taken over.
        EXPECT_EQ(page, printing::AllgemeinPage) << c.field;
        EXPECT_EQ(focused, &field(c.field)) << c.field;
        EXPECT_EQ(state.settings.drucker.left, 100);
        EXPECT_EQ(state.settings.drucker.top, 0);
    }
    EXPECT_TRUE(fileQuestions.empty());

    // The most the message names is accepted.
    fake.dialogs.shown.clear();
    // Values exactly at the limits pass: 100 + 31 = 131 and 200 + 3 = 203. Left and right are
    // stored as 1195 and 371.
    const Choice choice = runWith([&] {
        field("left").setText("100");
        field("right").setText("31");
        field("top").setText("200");
        field("bottom").setText("3");
        get<QPushButton>("Vorschau").click();
    });
    EXPECT_EQ(choice, Choice::Preview);
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_EQ(state.settings.drucker.left, 1195);
    EXPECT_EQ(state.settings.drucker.right, 371);
}

TEST_F(PrintSettingsDialog, PreviewTakesTheValuesOverWithoutAskingForAFile) {
    dialog->SetPrintMode(printing::MonatePage);
    const Choice choice = runWith([&] {
        // Preview takes over the ranges and settings just as printing does, but asks for no file.
        spin("monate_bis").setValue(2028);
        get<QCheckBox>("einleitung").setChecked(false);
        get<QPushButton>("Vorschau").click();
    });
    EXPECT_EQ(choice, Choice::Preview);
    EXPECT_FALSE(state.settings.einstellungen.einleitung);
    // The untouched left margin still comes back as 96, because taking the values over converts
    // every shown margin back.
    EXPECT_EQ(state.settings.drucker.left, 96);
    EXPECT_EQ(dialog->ranges().monate.years, (printing::YearPair{2026, 2028}));
    EXPECT_TRUE(fileQuestions.empty());
    // Escape cancels.
    EXPECT_EQ(runWith([&] { typeKey(*dialog, Qt::Key_Escape); }), Choice::Cancel);
}

TEST_F(PrintSettingsDialog, PrintingIntoAPdfFileAsksForItsName) {
    QComboBox& drucker = combo("drucker_auswahl");
    // The PDF entry is the last item, so choosing the last index selects file output whatever
    // printers exist.
    drucker.setCurrentIndex(drucker.count() - 1);
    ASSERT_TRUE(dialog->printsToPdf());
    EXPECT_FALSE(get<QLabel>("drucker_info").text().isEmpty());

    // Cancelling the file question keeps the dialog open.
    fileAnswer.clear();
    bool stillOpen = false;
    // The emptied fileAnswer cancels the file question, which keeps the dialog open; Cancel then
    // ends it.
    Choice choice = runWith([&] {
        get<QPushButton>("OKBtn").click();
        stillOpen = dialog->isVisible();
        get<QPushButton>("CancelBtn").click();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(choice, Choice::Cancel);
    // Exactly one proposal was made, and with no database open it lies in the home folder.
    ASSERT_EQ(fileQuestions.size(), 1u);
    // Without a database the first proposal lies in the home folder.
    EXPECT_EQ(fileQuestions[0], QDir::homePath() + "/KALIDORA.pdf");

    // A name without extension gets ".pdf"; the next question proposes it.
    fileAnswer = QString::fromStdString(dir.file("auswertung"));
    // An answer without an extension gets .pdf appended, and the printer is set to PDF output with
    // that name.
    choice = runWith([&] { get<QPushButton>("OKBtn").click(); });
    EXPECT_EQ(choice, Choice::Print);
    EXPECT_EQ(dialog->printer().outputFileName(),
              QString::fromStdString(dir.file("auswertung.pdf")));
    EXPECT_EQ(dialog->printer().outputFormat(), QPrinter::PdfFormat);
    runWith([&] { get<QPushButton>("OKBtn").click(); });
    // Each print asks again, and the third question proposes the name the second one chose.
    ASSERT_EQ(fileQuestions.size(), 3u);
    EXPECT_EQ(fileQuestions[2], QString::fromStdString(dir.file("auswertung.pdf")));

    // "&Eigenschaften..." shows the set-up of the chosen printer: for a PDF file the page
    // set-up.
    QString setupShown;
    // With no hook set, the properties button opens the page set-up dialog for PDF output; the
    // handler rejects it so the click returns.
    whenModalShown([&](QWidget* setup) {
        setupShown = setup->metaObject()->className();
        if (auto* d = qobject_cast<QDialog*>(setup))
            d->reject();
    });
    get<QPushButton>("Eigenschaften").click();
    EXPECT_EQ(setupShown, "QPageSetupDialog");
    EXPECT_TRUE(dialog->printsToPdf());
    int shownFor = 0;
    // Once showPrinterProperties is set, it replaces the built-in set-up and receives the dialog's
    // own printer.
    dialog->showPrinterProperties = [&](QPrinter& printer) {
        EXPECT_EQ(&printer, &dialog->printer());
        ++shownFor;
    };
    get<QPushButton>("Eigenschaften").click();
    EXPECT_EQ(shownFor, 1);
}

TEST_F(PrintSettingsDialog, SettingsOnlyModeTakesTheValuesOverWithoutPrinting) {
    dialog->SetPrintMode(printing::AllgemeinPage);
    dialog->AllowAllPages();
    // Settings-only mode relabels the print button and hides the preview. It still takes the
    // values over and returns Print without asking for a file: 5 mm on the right is stored as 60.
    dialog->setSettingsOnly(true);
    bool previewShown = true;
    const Choice choice = runWith([&] {
        EXPECT_EQ(get<QPushButton>("OKBtn").text(), "Ok");
        previewShown = get<QPushButton>("Vorschau").isVisible();
        field("right").setText("5");
        get<QPushButton>("OKBtn").click();
    });
    EXPECT_FALSE(previewShown);
    EXPECT_EQ(choice, Choice::Print);
    EXPECT_EQ(state.settings.drucker.right, 60);
    EXPECT_TRUE(fileQuestions.empty());
    dialog->setSettingsOnly(false);
    EXPECT_EQ(get<QPushButton>("OKBtn").text(), "Drucken");
}

TEST_F(PrintSettingsDialog, YearFieldsKeepTheirOrder) {
    struct Case {
        const char *from, *to;
        int fromValue, toValue; // set in this order, "from" first
        int fromShown, toShown;
    };
    // Worked case: von 2030 pulls bis from 2026 up to 2030. In the next case, von 2026 and then
    // bis 2020 pull von down to 2020.
    const Case cases[] = {
        // "von" raised past "bis" takes "bis" along; "bis" lowered takes "von" along.
        {"monate_von", "monate_bis", 2030, 2030, 2030, 2030},
        {"monate_von", "monate_bis", 2026, 2020, 2020, 2020},
        {"jahr_einzeljahr_von", "jahr_einzeljahr_bis", 2031, 2035, 2031, 2035},
        {"jahr_einzeljahr_von", "jahr_einzeljahr_bis", 2040, 2038, 2038, 2038},
        {"jahr_von", "jahr_bis", 4, 2, 2, 2},
        {"jahr_von", "jahr_bis", 5, 7, 5, 7},
    };
    for (const Case& c : cases) {
        spin(c.from).setValue(c.fromValue);
        spin(c.to).setValue(c.toValue);
        EXPECT_EQ(spin(c.from).value(), c.fromShown) << c.from << " " << c.fromValue;
        EXPECT_EQ(spin(c.to).value(), c.toShown) << c.to << " " << c.toValue;
    }
    // The ranges match the last case of each pair.
    EXPECT_EQ(dialog->ranges().monate.years, (printing::YearPair{2020, 2020}));
    EXPECT_EQ(dialog->ranges().persJahr.years, (printing::YearPair{2038, 2038}));
    EXPECT_EQ(dialog->ranges().persJahr.cycleNumbers, (printing::YearPair{5, 7}));
}

TEST_F(PrintSettingsDialog, CyclesShowTheCalendarYearsTheWindowGives) {
    dialog->SetPrintMode(printing::JahrPage);
    // The window's reckoning: here cycle n spans the years 1961 + 9n … 1969 + 9n.
    dialog->setCycleYears([](const printing::YearPair& cycles) {
        return printing::YearPair{1961 + 9 * cycles.from, 1969 + 9 * cycles.to};
    });
    // "Einzelne Jahre" is chosen: the cycle controls wait.
    EXPECT_TRUE(get<QRadioButton>("jahr_einzeljahre").isChecked());
    EXPECT_FALSE(spin("jahr_von").isEnabled());
    EXPECT_FALSE(field("von").isEnabled());
    EXPECT_TRUE(spin("jahr_einzeljahr_von").isEnabled());

    // Choosing cycles enables the cycle spins, disables the single-year spins and marks the range
    // as cycles.
    get<QRadioButton>("jahr_zyklen").click();
    EXPECT_TRUE(dialog->ranges().persJahr.cycles);
    EXPECT_TRUE(spin("jahr_von").isEnabled());
    EXPECT_TRUE(spin("jahr_bis").isEnabled());
    EXPECT_FALSE(spin("jahr_einzeljahr_von").isEnabled());
    EXPECT_FALSE(spin("jahr_einzeljahr_bis").isEnabled());
    // Born in 1970: cycle 1 is 1970 … 1978.
    EXPECT_EQ(field("von").text(), "1970");
    EXPECT_EQ(field("bis").text(), "1978");
    // Cycle 3 for von gives 1961 + 27 = 1988 and pulls bis to 3, so bis shows 1969 + 27 = 1996.
    // Then bis 10 gives 1969 + 90 = 2059.
    spin("jahr_von").setValue(3); // takes "bis" along
    EXPECT_EQ(field("von").text(), "1988");
    EXPECT_EQ(field("bis").text(), "1996");
    spin("jahr_bis").setValue(10);
    EXPECT_EQ(field("bis").text(), "2059");

    // A new print mode chooses "Einzelne Jahre" again and forgets the window's years.
    dialog->SetPrintMode(printing::JahrPage);
    // SetPrintMode resets the radio choice and drops the year function, so the fields stay empty
    // even after cycles are chosen again.
    EXPECT_TRUE(get<QRadioButton>("jahr_einzeljahre").isChecked());
    EXPECT_FALSE(dialog->ranges().persJahr.cycles);
    get<QRadioButton>("jahr_zyklen").click();
    EXPECT_TRUE(field("von").text().isEmpty());
    EXPECT_TRUE(field("bis").text().isEmpty());
}

TEST_F(PrintSettingsDialog, MonthFieldsStayAfterTheBirthMonthAndInOrder) {
    struct Pair {
        const char *monthFrom, *yearFrom, *monthTo, *yearTo;
        // range picks the matching month pair out of the dialog's ranges, so one loop checks both
        // month groups.
        const printing::MonthPair& (*range)(const printing::ReportRanges&);
    };
    const Pair pairs[] = {
        {"biotage_monat_von", "biotage_jahr_von", "biotage_monat_bis", "biotage_jahr_bis",
         [](const printing::ReportRanges& r) -> const printing::MonthPair& {
             return r.biotage.months;
         }},
        {"tage_vonmonat", "tage_vonjahr", "tage_bismonat", "tage_bisjahr",
         [](const printing::ReportRanges& r) -> const printing::MonthPair& {
             return r.tage.months;
         }},
    };
    for (const Pair& p : pairs) {
        // Anna was born in June 1970: March 1970 cannot be chosen.
        spin(p.yearFrom).setValue(1970);
        // December 1970 already lies after the birth month, so the month stays at index 11.
        EXPECT_EQ(combo(p.monthFrom).currentIndex(), 11) << p.monthFrom; // December 1970
        // Index 2, March 1970, lies before the June 1970 birth month and is raised to June.
        combo(p.monthFrom).setCurrentIndex(2);
        EXPECT_EQ(combo(p.monthFrom).currentText(), "Juni") << p.monthFrom;
        // The "bis" pair is not earlier than the "von" pair, year first, then month.
        spin(p.yearTo).setValue(1971);
        combo(p.monthTo).setCurrentIndex(1); // Februar 1971
        combo(p.monthFrom).setCurrentIndex(8);
        // September 1971 for von passes bis at February 1971, so bis is pulled to September 1971.
        spin(p.yearFrom).setValue(1971); // September 1971 takes "bis" along
        EXPECT_EQ(combo(p.monthTo).currentText(), "September") << p.monthTo;
        EXPECT_EQ(spin(p.yearTo).value(), 1971) << p.yearTo;
        // "bis" moved before "von" takes "von" along.
        spin(p.yearTo).setValue(1970);
        // Lowering bis to 1970 makes it September 1970, earlier than von, so von follows down to
        // September 1970.
        EXPECT_EQ(spin(p.yearFrom).value(), 1970) << p.yearFrom;
        EXPECT_EQ(combo(p.monthFrom).currentText(), "September") << p.monthFrom;
        // "bis" moved before the birth month ends at it, and "von" with it.
        combo(p.monthTo).setCurrentIndex(0);
        // January 1970 is before the birth month, so bis becomes June 1970, and von, now later, is
        // pulled back to June 1970 too.
        EXPECT_EQ(combo(p.monthTo).currentText(), "Juni") << p.monthTo;
        EXPECT_EQ(combo(p.monthFrom).currentText(), "Juni") << p.monthFrom;
        EXPECT_EQ(p.range(dialog->ranges()), (printing::MonthPair{{6, 1970}, {6, 1970}}))
            << p.monthFrom;
    }

    // "Einzelner Tag" enables the date and disables the months, and the reverse.
    EXPECT_FALSE(get<widgets::DateEdit>("biotage_tag").isEnabled());
    // The single-day radio swaps which controls are enabled, and the chosen date goes straight
    // into the ranges.
    get<QRadioButton>("biotage_einzeltag").click();
    EXPECT_TRUE(dialog->ranges().biotage.singleDay);
    EXPECT_TRUE(get<widgets::DateEdit>("biotage_tag").isEnabled());
    for (const char* name :
         {"biotage_monat_von", "biotage_jahr_von", "biotage_monat_bis", "biotage_jahr_bis"})
        EXPECT_FALSE(get(name).isEnabled()) << name;
    get<widgets::DateEdit>("biotage_tag").setDateValue(platform::datetime::encodeDate(2027, 3, 1));
    EXPECT_EQ(dialog->ranges().biotage.day, platform::datetime::encodeDate(2027, 3, 1));
    get<QRadioButton>("biotage_monate").click();
    EXPECT_FALSE(get<widgets::DateEdit>("biotage_tag").isEnabled());
    EXPECT_TRUE(get("biotage_monat_von").isEnabled());
}

TEST_F(PrintSettingsDialog, SpinFieldsIgnoreTypingButFollowTheirArrows) {
    dialog->SetPrintMode(printing::MonatePage);
    dialog->show();
    QSpinBox& von = spin("monate_von");
    von.setFocus();
    // Digits, Backspace and Delete leave the value and text at 2026, because the spin boxes take
    // no typing.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_Backspace, Qt::Key_Delete})
        typeKey(von, key, key == Qt::Key_1 ? "1" : "");
    EXPECT_EQ(von.value(), 2026);
    EXPECT_EQ(von.text(), "2026");
    // The Up arrow steps by one and goes through the same ordering rule, pushing bis to 2027.
    typeKey(von, Qt::Key_Up);
    EXPECT_EQ(von.value(), 2027);
    EXPECT_EQ(spin("monate_bis").value(), 2027); // the rule applies to arrow steps too
    dialog->hide();
}

TEST_F(PrintSettingsDialog, AnalysisWindowsSetRangesAndLimits) {
    // The personal-year window offers the years from the birth year on.
    dialog->SetPrintMode(printing::JahrPage);
    // The limits apply to the given mode's year fields: the minimum becomes the birth year.
    dialog->setYearLimits(printing::JahrPage, 1970, 2170);
    EXPECT_EQ(spin("jahr_einzeljahr_von").minimum(), 1970);
    EXPECT_EQ(spin("jahr_einzeljahr_bis").maximum(), 2170);
    printing::ReportRanges wanted = dialog->ranges();
    wanted.persJahr.years = {1960, 2000}; // below the limit: shown at the limit
    wanted.monate.years = {2024, 2025};
    // setRanges clamps values outside the limits, so 1960 shows as 1970 and is read back as 1970.
    dialog->setRanges(wanted);
    EXPECT_EQ(spin("jahr_einzeljahr_von").value(), 1970);
    EXPECT_EQ(dialog->ranges().persJahr.years, (printing::YearPair{1970, 2000}));
    EXPECT_EQ(spin("monate_bis").value(), 2025);
    // A new print mode gives the years their full range again.
    dialog->SetPrintMode(printing::MonatePage);
    // A new print mode restores the full range of 0 to 3000.
    EXPECT_EQ(spin("jahr_einzeljahr_von").minimum(), 0);
    EXPECT_EQ(spin("jahr_einzeljahr_bis").maximum(), 3000);

    // "Zyklen ausdrucken" may be switched off for one printout.
    dialog->SetPrintMode(printing::TagePage);
    // The switch-off lasts for one run: the box is disabled while shown and enabled again after
    // the dialog closes.
    dialog->setZyklenAusdruckenEnabled(false);
    bool enabledWhileShown = true;
    runWith([&] {
        enabledWhileShown = get<QCheckBox>("tage_zyklen").isEnabled();
        get<QPushButton>("CancelBtn").click();
    });
    EXPECT_FALSE(enabledWhileShown);
    EXPECT_TRUE(get<QCheckBox>("tage_zyklen").isEnabled());
}

TEST_F(PrintSettingsDialog, PsychologyPreviewShowsThePictureOfTheChosenParts) {
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The preview name carries the three checkbox states as digits: all checked gives pre111.bmp,
    // texts off gives pre110.bmp.
    const std::string file = dir.file("dat/psycho/pre111.bmp");
    dir.write("dat/psycho/placeholder", "");
    ASSERT_TRUE(picture.save(QString::fromStdString(file), "BMP"));

    // The dialog is rebuilt after the picture exists, so its first preview finds the file.
    dialog = std::make_unique<TF_DruckEinstellung>(state, fake.dialogs);
    auto& preview = get<QLabel>("psycho_vorschau");
    EXPECT_FALSE(preview.pixmap().isNull()); // all three parts: pre111.bmp
    get<QCheckBox>("psycho_texte").click();
    EXPECT_FALSE(dialog->ranges().psychologie.texts);
    // A missing picture leaves an empty label rather than raising an error.
    EXPECT_TRUE(preview.pixmap().isNull()); // pre110.bmp does not exist: an empty frame
    get<QCheckBox>("psycho_texte").click();
    EXPECT_FALSE(preview.pixmap().isNull());
}

TEST_F(PrintSettingsDialog, APdfFileIsFirstProposedBesideTheDatabase) {
    // With a database open, the proposal goes into the database's folder instead of the home
    // folder.
    const std::string database = dir.write("familie/familie.kdf", "");
    state.currentDatabase = std::make_unique<persons::TDatenbank>(state.services);
    state.currentDatabase->SetFileName(database);
    QComboBox& drucker = combo("drucker_auswahl");
    drucker.setCurrentIndex(drucker.count() - 1);
    runWith([&] { get<QPushButton>("OKBtn").click(); });
    ASSERT_EQ(fileQuestions.size(), 1u);
    EXPECT_EQ(fileQuestions[0], QString::fromStdString(dir.file("familie/KALIDORA.pdf")));
}
