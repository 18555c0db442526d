// Every analysis and test window as the user meets it: opened by its menu or toolbar
// command in the program's main window, it opens large enough for all of its controls and
// leaves no empty frame behind, however it is closed.

#include "ProgramWindowsHarness.h"
#include "WindowShots.h"
#include "core/CommandTable.h"
#include "psychology/Catalogue.h"
#include "psychology/TQATest.h"
#include "psychology/TestFiles.h"
#include "psychology/ui/EvaluationWindows.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Runs `open`; a modal dialog that appears meanwhile is noted and cancelled, so that a
// command that asks first cannot block the test.
std::string OpenNotingDialogs(const std::function<void()>& open) {
    // Collects the object names of the cancelled dialogs, each followed by a space. An empty
    // result means no dialog appeared.
    std::string dialogs;
    QTimer watch;
    // The timer only fires while an event loop runs, such as a modal dialog's exec inside open. It
    // then finds the active modal widget and cancels it.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogs += modal->objectName().toStdString() + " ";
            // reject ends a QDialog's exec so that open can return; other modal widgets are simply
            // closed.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    // Polls every 20 ms.
    watch.start(20);
    open();
    watch.stop();
    return dialogs;
}

// Whether `control` lies inside the scrolled contents of a scroll area below `window`,
// where it may be anywhere.
bool InsideScrolledContents(const QWidget* control, const QWidget* window) {
    // Walks up from the control's parent to the window. A widget that is the viewport of its
    // parent scroll area marks scrolled content.
    for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()))
            if (area->viewport() == w)
                return true;
    return false;
}

// Every visible control of the window lies inside its frame, and the frame inside the main
// window's area.
void ExpectEveryControlVisible(QMdiSubWindow& frame, const QMdiArea& area,
                               const std::string& what) {
    QWidget* window = frame.widget();
    ASSERT_NE(window, nullptr) << what;
    // The frame's whole geometry must fit in the visible viewport of the main window's area.
    EXPECT_TRUE(area.viewport()->rect().contains(frame.geometry()))
        << what << ": frame " << frame.width() << "×" << frame.height() << " at " << frame.x()
        << "," << frame.y();
    // The frame's contents rectangle in frame coordinates, compared with each control mapped into
    // the same coordinates.
    const QRect inside = frame.contentsRect();
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // Hidden controls, separate top-level windows and scrolled content are not required to
        // fit.
        if (!control->isVisible() || control->isWindow() || InsideScrolledContents(control, window))
            continue;
        const QRect at(control->mapTo(&frame, QPoint(0, 0)), control->size());
        EXPECT_TRUE(inside.contains(at))
            << what << ": " << control->metaObject()->className() << " \""
            << control->objectName().toStdString() << "\" at " << at.x() << "," << at.y() << " "
            << at.width() << "×" << at.height() << " outside " << inside.width() << "×"
            << inside.height();
    }
}

QPushButton* CloseButton(QWidget& window) {
    // The & of a keyboard mnemonic is removed before the text is compared.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible() && button->text().remove('&') == "Schliessen")
            return button;
    return nullptr;
}

// hasCloseButton says whether the window is expected to show a visible Schliessen button.
struct ChildCommand {
    const char* command;
    bool hasCloseButton;
};

// The commands that open no analysis or test window: dialogs, toggles, the window menu,
// the program's end, and the menus themselves.
const std::set<std::string> OtherCommands = {"Datei1",
                                             "Neu2",
                                             "ffnen2",
                                             "Datenndern1",
                                             "Partner",
                                             "Gruppe1",
                                             "DruckerSetup1",
                                             "Drucken1",
                                             "Importieren1",
                                             "Beenden2",
                                             "Numerologie1",
                                             "Pythagoras1",
                                             "VedischesQuadrat1",
                                             "Biorhythmus1",
                                             "Biojahr1",
                                             "Rhythmenharmonie1",
                                             "Psychologie1",
                                             "Einzeltests1",
                                             "Fenster1",
                                             "Nebeneinander1",
                                             "berlappend1",
                                             "Symboleanordnen1",
                                             "Alleschliessen1",
                                             "Optionen1",
                                             "Toolbar1",
                                             "Statusbar1",
                                             "Darstellung1",
                                             "Hilfe1",
                                             "Inhalt1",
                                             "ber1",
                                             "Speed_Oeffnen",
                                             "SpeedButton1",
                                             "SpeedButton2",
                                             "SpeedButton3",
                                             "Speed_Aendern",
                                             "Speed_Drucken",
                                             "Speed_Text",
                                             "Speed_Ausrichtung",
                                             "Speed_Form",
                                             "Speed_NumMethode",
                                             "Speed_Sound",
                                             "Speed_Beenden"};

const ChildCommand ChildCommands[] = {
    {"Hauptanalyse1", true},
    {"Speed_Numero", true},
    {"persnlichesJahr1", true},
    {"persnlicherMonat1", true},
    {"GuteoderschlechteTageVar11", true},
    {"Buchstaben1", true},
    {"Partneranalyse1", true},
    {"Gruppenanalyse1", true},
    {"DiePfeile1", true},
    {"DiePfeilefrPartner1", true},
    {"KleinesVerfahren1", true},
    {"GrossesVerfahren1", true},
    {"Einzel2", true},
    {"Speed_Vedisch", true},
    {"Gruppe2", true},
    {"Zyklen1", true},
    {"Speed_Bio", true},
    {"Einzel1", true},
    {"Partner2", true},
    {"Partner1", true},
    {"Gruppen1", true},
    {"Auswertungen1", true},
    {"Testfragen11", true},
    {"Speed_Psycho", true},
    {"Testfragen21", true},
    {"SpeedButton4", true},
    {"SpeedButton6", true},
    {"Selbstbewusstsein1", true},
    {"Selbstmanagement1", true},
    {"Slebstmotivation1", true},
    {"Empathie1", true},
    {"EngagementmitandereMenschen1", true},
    {"KennenSiesichinIhremLebenaus1", true},
    {"KennenSiesichimLebenaus21", true},
    {"SindSiebereitfrdenErfolg1", true},
    {"PartnerschaftundLiebe1", true},
};

} // namespace

// No command of the menus and the toolbar escapes the table below.
TEST(ChildWindows, EveryCommandIsInTheTable) {
    // Every name that either table knows, whether or not it opens a window.
    std::set<std::string, std::less<>> listed(OtherCommands.begin(), OtherCommands.end());
    for (const ChildCommand& row : ChildCommands)
        listed.insert(row.command);
    // Menu entries with an empty name are skipped.
    for (const core::MenuEntry& e : core::MainMenu())
        if (!e.name.empty()) {
            EXPECT_TRUE(listed.count(std::string(e.name))) << e.name;
        }
    for (const core::ToolbarEntry& e : core::MainToolbar())
        EXPECT_TRUE(listed.count(std::string(e.name))) << e.name;
    for (const core::SingleTest& t : core::SingleTests())
        EXPECT_TRUE(listed.count(std::string(t.name))) << t.name;
}

// For each window: open it, check its size, then close it by its button, by Esc and by its frame.
// It is reopened between the ways, and no frame may remain after each.
TEST(ChildWindows, OpenLargeEnoughAndCloseWithTheirFrameEveryWay) {
    ProgramWindowsHarness h;
    // A large main window, so that each child can fit inside its area.
    h.main.resize(1280, 960);
    QMdiArea& area = *h.main.mdiArea();
    for (const ChildCommand& row : ChildCommands) {
        const std::string what = row.command;
        // Falls back to an action found by object name when command() knows none.
        QAction* command = h.main.command(row.command);
        if (!command)
            command = h.main.findChild<QAction*>(row.command);
        ASSERT_NE(command, nullptr) << what;
        ASSERT_TRUE(command->isEnabled()) << what;
        const auto open = [&]() -> QMdiSubWindow* {
            // Opening must ask nothing. processEvents lets the new frame appear, and exactly one
            // frame is expected because the previous one was closed.
            EXPECT_EQ(OpenNotingDialogs([&] { command->trigger(); }), "") << what;
            QApplication::processEvents();
            const auto frames = area.subWindowList();
            EXPECT_EQ(frames.size(), 1) << what;
            return frames.isEmpty() ? nullptr : frames.front();
        };

        QMdiSubWindow* frame = open();
        ASSERT_NE(frame, nullptr) << what;
        ExpectEveryControlVisible(*frame, area, what);
        saveWindowShot(*frame, QString("Child-%1").arg(row.command));
        QPushButton* close = CloseButton(*frame->widget());
        // The button's presence must match the table row.
        EXPECT_EQ(close != nullptr, row.hasCloseButton) << what;
        if (close) {
            close->click();
            EXPECT_EQ(h.openFrames(), 0) << what << ": closed by its button";
            frame = open();
            ASSERT_NE(frame, nullptr) << what;
        }
        // Esc is sent straight to the window inside the frame.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(frame->widget(), &escape);
        EXPECT_EQ(h.openFrames(), 0) << what << ": closed by Esc";
        frame = open();
        ASSERT_NE(frame, nullptr) << what;
        frame->close(); // the frame's close box
        EXPECT_EQ(h.openFrames(), 0) << what << ": closed by its frame";
    }
}

namespace {

void Click(QWidget& window, const char* button) {
    auto* b = window.findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// A double click on the pair of the first two members (below the row and beside the column
// of short signs) in the window's visible grid.
void DoubleClickFirstPair(QWidget& window) {
    for (QTableWidget* grid : window.findChildren<QTableWidget*>())
        if (grid->isVisible()) {
            // Row 2, column 1 is the cell named in the comment above.
            emit grid->cellDoubleClicked(2, 1);
            return;
        }
    // Reached only when no grid is visible. FAIL records the failure and returns from this
    // function.
    FAIL() << "no grid";
}

struct DetailCommand {
    const char* command;
    const char* what;
    std::function<void(QWidget&)> open;
};

} // namespace

// The windows that analysis windows open themselves (texts, details, charts) open large
// enough too, and close with their frames; "Alle schliessen" leaves no frame at all.
TEST(ChildWindows, DetailWindowsOpenLargeEnoughAndAllCloseAtOnce) {
    ProgramWindowsHarness h;
    h.main.resize(1280, 960);
    QMdiArea& area = *h.main.mdiArea();
    // Each row names an analysis command, a label, and the action on the analysis window that
    // opens its detail window.
    const DetailCommand rows[] = {
        {"Hauptanalyse1", "Auswertung", [](QWidget& w) { Click(w, "Anzeigen"); }},
        {"Partneranalyse1", "Partnertexte", [](QWidget& w) { Click(w, "Auswertung"); }},
        {"KleinesVerfahren1", "Dreieckstexte", [](QWidget& w) { Click(w, "Button2"); }},
        {"Gruppenanalyse1", "Paar", DoubleClickFirstPair},
        {"Gruppenanalyse1", "Vedische Gruppe", [](QWidget& w) { Click(w, "Button3"); }},
        {"Partner1", "Harmonietexte", [](QWidget& w) { Click(w, "Auswertung"); }},
        {"Gruppen1", "Paar", DoubleClickFirstPair},
        {"Gruppen1", "Kurven", [](QWidget& w) { Click(w, "Button3"); }},
    };
    for (const DetailCommand& row : rows) {
        const std::string what = std::string(row.command) + " → " + row.what;
        h.main.command(row.command)->trigger();
        // The freshly opened analysis is the active frame.
        QMdiSubWindow* analysis = area.activeSubWindow();
        ASSERT_NE(analysis, nullptr) << what;
        EXPECT_EQ(OpenNotingDialogs([&] { row.open(*analysis->widget()); }), "") << what;
        QApplication::processEvents();
        // The analysis and its detail window.
        ASSERT_EQ(h.openFrames(), 2) << what;
        // The last frame in creation order is the detail window just opened.
        QMdiSubWindow* detail = area.subWindowList(QMdiArea::CreationOrder).back();
        ExpectEveryControlVisible(*detail, area, what);
        saveWindowShot(*detail, QString("Detail-%1-%2").arg(row.command, row.what));
        saveWindowShot(h.main, QString("Main-%1-%2").arg(row.command, row.what));
        if (QPushButton* close = CloseButton(*detail->widget())) {
            close->click();
            EXPECT_EQ(h.openFrames(), 1) << what << ": closed by its button";
            // Reopens the detail window so it can be closed by Esc next.
            row.open(*analysis->widget());
            detail = area.subWindowList(QMdiArea::CreationOrder).back();
        }
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(detail->widget(), &escape);
        EXPECT_EQ(h.openFrames(), 1) << what << ": closed by Esc";
        // Reopened so that Alle schliessen must close two frames at once.
        row.open(*analysis->widget());
        h.main.command("Alleschliessen1")->trigger();
        EXPECT_EQ(h.openFrames(), 0) << what << ": Alle schliessen";
    }
    // A second triangle of the same procedure replaces the first, frame and all.
    h.main.command("KleinesVerfahren1")->trigger();
    h.main.command("KleinesVerfahren1")->trigger();
    // Two triggers in a row leave a single frame, not two.
    EXPECT_EQ(h.openFrames(), 1);
}

// The evaluation windows of the tests, on the program's own tests, open in the main window
// large enough for their grids and texts.
TEST(ChildWindows, TestEvaluationsOpenLargeEnough) {
    ProgramWindowsHarness h;
    h.main.resize(1280, 960);
    QMdiArea& area = *h.main.mdiArea();
    // The context hands the tests the fake files, the fake dialogs and the text key from the
    // settings.
    const psychology::TestContext context{h.fake.files, h.fake.dialogs,
                                          h.state.settings.general.textschluessel};
    psychology::TestSet tests;
    // Only the tests of the Persoenlichkeitstest2 group are loaded.
    for (const psychology::CatalogueGroup& group : psychology::TestCatalogue())
        if (group.kind == psychology::CatalogueKind::Persoenlichkeitstest2)
            for (const psychology::CatalogueTest& test : group.tests)
                tests.Load(context, *psychology::FindCatalogueTest(test.Path()));
    for (int g = 0; g < psychology::GroupsOfTest2; ++g)
        for (int i = 0; i < psychology::TestsPerGroupOfTest2; ++i) {
            psychology::TQATest& test = tests.Test2(g, i);
            for (int q = 0; q < test.Count(); ++q)
                test.SetAnswer(test.Question(q), static_cast<std::size_t>((q + g + i) % 2));
        }
    psychology::TQATest& first = tests.Test2(0, 0);
    const struct {
        const char* what;
        std::function<QWidget*()> open;
    } rows[] = {
        {"Testauswertung",
         [&] { return psychology::ui::OpenPsychoauswertung(h.main, first, "Auswertung"); }},
        {"Gesamtauswertung",
         [&] {
             // The overall evaluation takes the first test of four groups.
             return psychology::ui::OpenGesamtauswertung(
                 h.main, {&first, &tests.Test2(1, 0), &tests.Test2(2, 0), &tests.Test2(3, 0)});
         }},
        {"Charakter-Index", [&] { return psychology::ui::OpenPersQuot(h.main, tests, [] {}); }},
    };
    for (const auto& row : rows) {
        // Each open function must return the window it opened.
        ASSERT_NE(row.open(), nullptr) << row.what;
        QApplication::processEvents();
        ASSERT_EQ(h.openFrames(), 1) << row.what;
        // With exactly one frame open, the front of the list is the new window.
        QMdiSubWindow* frame = area.subWindowList().front();
        ExpectEveryControlVisible(*frame, area, row.what);
        saveWindowShot(*frame, QString("Evaluation-%1").arg(row.what));
        // Closing it leaves the area empty for the next row.
        frame->close();
        EXPECT_EQ(h.openFrames(), 0) << row.what;
    }
}
