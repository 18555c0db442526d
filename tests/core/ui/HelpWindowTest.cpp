// The help: the help window on its pages, a page for every help context that a window or
// dialog of the program carries, and F1 wherever the user is, modal dialogs included.

#include "core/ui/HelpWindow.h"

#include "MainWindowHarness.h"
#include "ModalHelper.h"
#include "ProgramStart.h"
#include "PsychoFixture.h"
#include "TempDir.h"
#include "WindowShots.h"
#include "biorhythm/ui/BioWindows.h"
#include "core/ui/ContextHelp.h"
#include "numerology/ui/NumerologyWindows.h"
#include "persons/ui/TF_DatenNeu.h"
#include "platform/DateTime.h"
#include "printing/ui/TF_DruckEinstellung.h"
#include "psychology/TestSession.h"
#include "psychology/ui/OverviewWindows.h"
#include "psychology/ui/SingleTestWindows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

using core::ui::ContextHelp;
using core::ui::HelpWindow;

namespace {

const std::filesystem::path BuiltHelp = std::filesystem::path(KD_PROGRAM_DIR) / "dat" / "help";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The pages a help page links to.
std::set<std::string> linksOf(const std::filesystem::path& page) {
    std::set<std::string> links;
    static const QRegularExpression href(R"(href="([^"#]+)(#[^"]*)?")");
    auto it = href.globalMatch(QString::fromStdString(readFile(page)));
    while (it.hasNext())
        links.insert(it.next().captured(1).toStdString());
    return links;
}

// A main window with the analysis windows registered, a database of two persons, the
// first of them current and the second the partner, and the help pages of the build.
struct HelpHarness : MainWindowHarness {
    // The tests of Persönlichkeitstest 1 and 2 (fixture copies) for their overviews.
    psychology::TestSession psychoSession;

    HelpHarness() {
        const char* key = state.settings.general.textschluessel.c_str();
        kdtest::InstallTest1Copies(dir, key);
        kdtest::InstallTest2Copies(dir, key);
        std::filesystem::copy(BuiltHelp, dir.path() / "dat" / "help",
                              std::filesystem::copy_options::recursive);
        app::RegisterAnalysisWindows(main, psychoSession);
        state.currentDatabase = std::make_unique<persons::TDatenbank>(state.services);
        state.currentDatabase->SetFileName(dir.file("familie.kdf"));
        state.currentPerson = state.currentDatabase->AddPerson(
            persons::TPerson("Anna", "Meier", platform::datetime::encodeDate(1975, 3, 14) + 0.5,
                             "AME", persons::SexFemale));
        state.currentPartner = &state.currentDatabase->AddPerson(
            persons::TPerson("Bernd", "Muster", platform::datetime::encodeDate(1972, 8, 2) + 0.5,
                             "BMU", persons::SexMale));
        main.RefreshCommands();
    }
    // The test windows go before the tests they show.
    ~HelpHarness() {
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
            delete sub;
    }

    HelpWindow* help() const { return main.contextHelp().window(); }
    std::string shownPage() const { return help() ? help()->currentPage().toStdString() : ""; }
};

void pressF1(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// The help contexts that `root` and everything inside it carry.
void collectContexts(const QWidget* root, std::set<int>& contexts) {
    std::vector<const QWidget*> widgets{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        widgets.push_back(w);
    for (const QWidget* w : widgets) {
        if (const int context = w->property("helpContext").toInt(); context > 0)
            contexts.insert(context);
    }
}

} // namespace

TEST(HelpWindow, OpensThePageOfAHelpContextOrTheContents) {
    TempDir dir;
    dir.write("dat/help/index.html", "<h1>Inhalt</h1>");
    dir.write("dat/help/5.html", "<h1>Datenbank ändern</h1>");
    core::ui::HelpWindow help(dir.path().string() + "/");
    help.showContext(5);
    EXPECT_EQ(help.currentPage(), "5.html");
    help.showContext(77); // no page of its own
    EXPECT_EQ(help.currentPage(), "index.html");
    help.showContext(0);
    EXPECT_EQ(help.currentPage(), "index.html");
}

TEST(HelpWindow, ShowsTheProgramsOwnPages) {
    core::ui::HelpWindow help(KD_PROGRAM_DIR "/");
    const struct {
        int context;
        const char* heading;
    } pages[] = {{5, "Datenbank ändern"},
                 {21, "Die numerologische Hauptanalyse"},
                 {44, "Biorhythmus: die Einzelanalyse"},
                 {11, "Drucker Einstellungen: Biotage"}};
    for (const auto& page : pages) {
        help.showContext(page.context);
        EXPECT_EQ(help.currentPage().toStdString(), std::to_string(page.context) + ".html");
        EXPECT_TRUE(help.findChild<QTextBrowser*>("HelpText")
                        ->toPlainText()
                        .contains(QString::fromUtf8(page.heading)))
            << page.context;
        saveWindowShot(help, QString("HelpWindow%1").arg(page.context));
    }
}

TEST(HelpPages, EveryLinkLeadsToAPage) {
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BuiltHelp)) {
        if (entry.path().extension() != ".html")
            continue;
        ++pages;
        for (const std::string& link : linksOf(entry.path()))
            EXPECT_TRUE(std::filesystem::exists(BuiltHelp / link))
                << entry.path().filename() << " → " << link;
    }
    EXPECT_GT(pages, 40);
}

// Every window and dialog is opened the way the user opens it; each must carry its help
// context, and every context found in any of them, notebook pages included, must have a
// page in the built help that the contents page links to.
TEST(HelpPages, EveryHelpContextOfAWindowOrDialogHasAPageInTheContents) {
    HelpHarness h;
    enum class Opens { Modal, Child, Window };
    struct Row {
        const char* command; // nullptr: the main window itself
        Opens opens;
        int context;
    } rows[] = {
        {nullptr, Opens::Window, 223},      {"Datenndern1", Opens::Modal, 5},
        {"Partner", Opens::Modal, 218},     {"Gruppe1", Opens::Modal, 7},
        {"Importieren1", Opens::Modal, 9},  {"Darstellung1", Opens::Modal, 207},
        {"DruckerSetup1", Opens::Modal, 8}, {"ber1", Opens::Modal, 222},
        {"Inhalt1", Opens::Window, 216},    {"Hauptanalyse1", Opens::Child, 21},
        {"Zyklen1", Opens::Child, 44},      {"Einzel1", Opens::Child, 46},
        {"Partner2", Opens::Child, 47},     {"Auswertungen1", Opens::Child, 51},
        {"Partner1", Opens::Child, 49},     {"Testfragen11", Opens::Child, 53},
        {"Testfragen21", Opens::Child, 58}, {"SpeedButton6", Opens::Child, 103},
    };
    std::set<int> contexts;
    for (const Row& row : rows) {
        const QWidget* opened = nullptr;
        int carried = 0;
        if (!row.command) {
            opened = &h.main;
        } else if (row.opens == Opens::Modal) {
            whenModalShown([&](QWidget* dialog) {
                carried = dialog->property("helpContext").toInt();
                collectContexts(dialog, contexts);
                qobject_cast<QDialog*>(dialog)->reject();
            });
            h.main.command(row.command)->trigger();
        } else {
            h.main.command(row.command)->trigger();
            opened = row.opens == Opens::Child ? h.main.mdiArea()->activeSubWindow()->widget()
                                               : static_cast<QWidget*>(h.help());
        }
        if (opened) {
            carried = opened->property("helpContext").toInt();
            collectContexts(opened, contexts);
        }
        EXPECT_EQ(carried, row.context) << (row.command ? row.command : "TF_Main");
    }
    // The texts of the main analysis, and the progress window of a printout.
    h.main.command("Hauptanalyse1")->trigger();
    h.main.mdiArea()->activeSubWindow()->widget()->findChild<QPushButton*>("Anzeigen")->click();
    collectContexts(h.main.mdiArea()->activeSubWindow()->widget(), contexts);
    h.main.BeginPrintProgress();
    h.main.EndPrintProgress();
    for (const QWidget* w : QApplication::topLevelWidgets())
        collectContexts(w, contexts);

    const std::set<std::string> contents = linksOf(BuiltHelp / "index.html");
    for (int context : contexts) {
        const std::string page = std::to_string(context) + ".html";
        EXPECT_TRUE(std::filesystem::exists(BuiltHelp / page)) << page;
        EXPECT_TRUE(contents.count(page)) << page << " is not linked from the contents";
    }
    // The notebook pages were found: all ten of the print settings, all of the settings.
    for (int page : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 208, 210, 211, 212, 213, 214})
        EXPECT_TRUE(contexts.count(page)) << page;
}

// F1 in a modal dialog opens the dialog's page; the help window belongs to the dialog, so
// that it is not blocked while the dialog stays open.
TEST(ContextHelp, F1InAModalDialogOpensItsPage) {
    HelpHarness h;
    struct Row {
        const char* command;
        const char* focus; // the control with the keyboard focus; nullptr: as the dialog opens
        std::string page;
    } rows[] = {
        {"Datenndern1", "Edit1", "5.html"},    {"Partner", "StringGrid1", "218.html"},
        {"Gruppe1", "StringGrid1", "7.html"},  {"Importieren1", "Dateiname", "9.html"},
        {"Darstellung1", nullptr, "207.html"}, {"Speed_Text", nullptr, "209.html"},
        {"DruckerSetup1", nullptr, "10.html"}, {"ber1", nullptr, "222.html"},
    };
    for (const Row& row : rows) {
        bool checked = false;
        whenModalShown([&](QWidget* dialog) {
            QWidget* target = dialog;
            if (row.focus) {
                target = dialog->findChild<QWidget*>(row.focus);
                target->setFocus();
            } else if (dialog->focusWidget()) {
                target = dialog->focusWidget();
            }
            pressF1(target);
            ASSERT_NE(h.help(), nullptr) << row.command;
            EXPECT_EQ(h.shownPage(), row.page) << row.command;
            EXPECT_TRUE(h.help()->isVisible()) << row.command;
            EXPECT_EQ(h.help()->parentWidget(), dialog) << row.command;
            EXPECT_EQ(QApplication::activeModalWidget(), dialog) << row.command;
            if (row.page == "5.html")
                saveWindowShot(*h.help(), "HelpFromPersonEditor");
            checked = true;
            qobject_cast<QDialog*>(dialog)->reject();
        });
        h.main.command(row.command)->trigger();
        EXPECT_TRUE(checked) << row.command;
    }
}

// A dialog opened from a dialog ("Sortieren nach" from the person editor) has no page of its
// own; F1 there explains the dialog it belongs to.
TEST(ContextHelp, F1InADialogOfADialogOpensThePageOfItsOwner) {
    HelpHarness h;
    bool checked = false;
    whenModalShown([&](QWidget* editor) {
        whenModalShown([&](QWidget* sort) {
            if (sort != editor) {
                pressF1(sort->focusWidget() ? sort->focusWidget() : sort);
                EXPECT_EQ(h.shownPage(), "5.html");
                EXPECT_EQ(h.help()->parentWidget(), sort);
                checked = true;
            }
            qobject_cast<QDialog*>(sort)->reject();
        });
        qobject_cast<persons::ui::TF_DatenNeu*>(editor)->PrimeEditor(h.state.currentDatabase.get());
        editor->findChild<QPushButton*>("Sort")->click();
        qobject_cast<QDialog*>(editor)->reject();
    });
    h.main.command("Datenndern1")->trigger();
    EXPECT_TRUE(checked);
}

TEST(ContextHelp, F1InThePrintSettingsOpensThePageOfTheOpenTab) {
    HelpHarness h;
    const std::map<int, std::string> pages = {
        {0, "14.html"}, {1, "10.html"}, {2, "19.html"}, {3, "11.html"}, {4, "12.html"},
        {5, "13.html"}, {6, "15.html"}, {7, "16.html"}, {8, "17.html"}, {9, "18.html"}};
    whenModalShown([&](QWidget* dialog) {
        auto* settings = qobject_cast<printing::ui::TF_DruckEinstellung*>(dialog);
        ASSERT_NE(settings, nullptr);
        for (const auto& [page, helpPage] : pages) {
            ASSERT_TRUE(settings->RegisterChange(page)) << page;
            // Wherever the focus is: on the page, or on the buttons below it.
            pressF1(dialog->focusWidget() ? dialog->focusWidget() : dialog);
            EXPECT_EQ(h.shownPage(), helpPage) << page;
            pressF1(dialog->findChild<QPushButton*>("CancelBtn"));
            EXPECT_EQ(h.shownPage(), helpPage) << page;
        }
        saveWindowShot(*dialog, "PrintSettingsWithHelp");
        saveWindowShot(*h.help(), "HelpPrintSettingsPage");
        settings->reject();
    });
    h.main.command("DruckerSetup1")->trigger();
}

TEST(ContextHelp, F1InTheMainWindowOpensThePageOfTheActiveWindowOrMenuEntry) {
    HelpHarness h;
    pressF1(&h.main);
    EXPECT_EQ(h.shownPage(), "223.html");
    EXPECT_EQ(h.help()->parentWidget(), &h.main);

    h.main.command("Zyklen1")->trigger();
    QWidget* chart = h.main.mdiArea()->activeSubWindow()->widget();
    pressF1(chart->findChild<QPushButton*>("Schliessen"));
    EXPECT_EQ(h.shownPage(), "44.html");

    // A highlighted menu entry: its own page, and the menu closes.
    QAction* entry = h.main.command("Hauptanalyse1");
    QMenu* menu = nullptr;
    for (QMenu* m : h.main.findChildren<QMenu*>()) {
        if (m->actions().contains(entry))
            menu = m;
    }
    ASSERT_NE(menu, nullptr);
    menu->popup(h.main.mapToGlobal(QPoint(20, 20)));
    menu->setActiveAction(entry);
    pressF1(menu);
    EXPECT_EQ(h.shownPage(), "21.html");
    EXPECT_FALSE(menu->isVisible());

    // In the help window itself: how to use the help.
    pressF1(h.help());
    EXPECT_EQ(h.shownPage(), "216.html");
}
