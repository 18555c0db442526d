// The menus and the toolbar of the main window, built from the command table, and the
// enabling of the commands.

#include "TF_Main.h"
#include "core/CommandTable.h"
#include "core/Commands.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace core::ui {
namespace {

using platform::qt::ToQString;

// Built once on the first call and then shared; RefreshCommands walks this list, and names
// starting with "Speed" (with SpeedButton4 and SpeedButton6 as a separate case) are enabled by
// different flags than the plain menu commands.
const QStringList& analysisCommands() {
    static const QStringList names = {"Hauptanalyse1",
                                      "persnlichesJahr1",
                                      "persnlicherMonat1",
                                      "GuteoderschlechteTageVar11",
                                      "Buchstaben1",
                                      "Partneranalyse1",
                                      "Gruppenanalyse1",
                                      "DiePfeile1",
                                      "DiePfeilefrPartner1",
                                      "KleinesVerfahren1",
                                      "GrossesVerfahren1",
                                      "Einzel2",
                                      "Gruppe2",
                                      "Zyklen1",
                                      "Einzel1",
                                      "Partner2",
                                      "Partner1",
                                      "Gruppen1",
                                      "Auswertungen1",
                                      "Testfragen11",
                                      "Testfragen21",
                                      "Speed_Numero",
                                      "Speed_Vedisch",
                                      "Speed_Bio",
                                      "Speed_Psycho",
                                      "SpeedButton4",
                                      "SpeedButton6"};
    return names;
}

} // namespace

// Walks the MainMenu table in order. Level 0 opens a menu on the menu bar, level 1 goes into that
// menu, and level 2 goes into the submenu opened last. Every named entry lands in commands_ under
// its name.
void TF_Main::buildMenus() {
    QMenu* top = nullptr;
    QMenu* sub = nullptr;
    const auto& table = MainMenu();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MenuEntry& e = table[i];
        // An entry opens a submenu when the next entry is deeper. Example: for levels A0, B1, C2,
        // D1, the entry B becomes a submenu, C goes into B, and D goes back into A.
        const bool opensSubmenu = i + 1 < table.size() && table[i + 1].level > e.level;
        if (e.level == 0) {
            top = menuBar()->addMenu(ToQString(e.caption));
            top->setObjectName(ToQString(e.name));
            top->menuAction()->setObjectName(ToQString(e.name));
            top->menuAction()->setStatusTip(ToQString(e.hint));
            top->menuAction()->setProperty("helpContext", e.helpContext);
            commands_[ToQString(e.name)] = top->menuAction();
            // Cleared so that level-2 entries under a new top menu never reach the previous menu's
            // submenu.
            sub = nullptr;
            if (e.name == "Datei1")
                fileMenu_ = top;
            continue;
        }
        // A level-2 entry with no open submenu falls back to the top menu.
        QMenu* parentMenu = e.level == 2 && sub ? sub : top;
        // An entry with an empty name stands for a separator.
        if (e.name.empty()) {
            parentMenu->addSeparator();
            continue;
        }
        // "Einzeltests1" always becomes a submenu, even with no deeper entries after it. Its items
        // come from SingleTests(), each taking the submenu's helpContext and its test name as
        // status tip.
        if (opensSubmenu || e.name == "Einzeltests1") {
            // Submenus always hang from the top menu, so menus nest at most two deep.
            sub = top->addMenu(ToQString(e.caption));
            sub->setObjectName(ToQString(e.name));
            sub->menuAction()->setObjectName(ToQString(e.name));
            sub->menuAction()->setStatusTip(ToQString(e.hint));
            sub->menuAction()->setProperty("helpContext", e.helpContext);
            commands_[ToQString(e.name)] = sub->menuAction();
            if (e.name == "Einzeltests1")
                for (const SingleTest& t : SingleTests()) {
                    QAction* a = sub->addAction(ToQString(t.caption));
                    a->setObjectName(ToQString(t.name));
                    a->setStatusTip(ToQString(t.testName));
                    a->setProperty("helpContext", e.helpContext);
                    commands_[ToQString(t.name)] = a;
                }
            continue;
        }
        // A plain level-1 action closes the open submenu, so level-2 entries after it go to the
        // top menu.
        if (e.level == 1)
            sub = nullptr;
        QAction* a = parentMenu->addAction(ToQString(e.caption));
        a->setObjectName(ToQString(e.name));
        a->setStatusTip(ToQString(e.hint));
        a->setProperty("helpContext", e.helpContext);
        if (!e.shortcut.empty())
            a->setShortcut(QKeySequence(ToQString(e.shortcut)));
        // A checkable entry starts out checked.
        a->setCheckable(e.checkable);
        a->setChecked(e.checkable);
        commands_[ToQString(e.name)] = a;
    }
    // The window list of the "&Fenster" menu.
    QMenu* windows = menuBar()->findChild<QMenu*>("Fenster1");
    // Rebuilt each time the menu opens. Only actions tagged "windowEntry" are removed first, so
    // the menu's own commands stay.
    connect(windows, &QMenu::aboutToShow, this, [this, windows] {
        for (QAction* a : windows->actions())
            if (a->property("windowEntry").toBool())
                windows->removeAction(a), a->deleteLater();
        const auto children = mdi_->subWindowList();
        if (!children.isEmpty()) {
            // Added only when a window exists, and tagged so the next opening removes it too.
            QAction* sep = windows->addSeparator();
            sep->setProperty("windowEntry", true);
        }
        int n = 0;
        for (QMdiSubWindow* child : children) {
            // Numbered from 1 with a mnemonic, so the third window reads "&3 " followed by its
            // title.
            QAction* a = windows->addAction(QString("&%1 %2").arg(++n).arg(child->windowTitle()));
            a->setProperty("windowEntry", true);
            a->setCheckable(true);
            // Only the active subwindow is shown checked.
            a->setChecked(child == mdi_->activeSubWindow());
            connect(a, &QAction::triggered, this,
                    [this, child] { mdi_->setActiveSubWindow(child); });
        }
    });
    // The popup menu of the frame.
    auto* popup = new QMenu(this);
    popup->setObjectName("PopupMenu1");
    // Each popup item runs the command named by its third value, so it shares that command's
    // handler and enabled state.
    for (auto [name, caption, target] :
         {std::tuple{"Datenbankffnen1", "Datenbank öffnen", "ffnen2"},
          std::tuple{"Datenauswhlen1", "Datenbank ändern", "Datenndern1"},
          std::tuple{"Partner3", "Partner", "Partner"},
          std::tuple{"Gruppe3", "Gruppe", "Gruppe1"}}) {
        QAction* a = popup->addAction(caption);
        a->setObjectName(name);
        // Registered so that command("Datenauswhlen1") below finds this popup item.
        commands_[name] = a;
        connect(a, &QAction::triggered, this,
                [this, target = QString(target)] { command(target)->trigger(); });
    }
    // The click position comes in the MDI area's coordinates and is mapped to the screen before
    // the popup opens.
    connect(mdi_, &QWidget::customContextMenuRequested, this, [this, popup](const QPoint& pos) {
        command("Datenauswhlen1")->setVisible(state_.currentDatabase != nullptr);
        popup->popup(mdi_->mapToGlobal(pos));
    });
}

// Each hint is split at the first '|'. For "A|B", A becomes the button text and tooltip and B the
// status tip. A hint without '|' gives an empty status tip.
void TF_Main::buildToolbar() {
    toolbar_ = addToolBar("Toolbar");
    toolbar_->setObjectName("SpeedPanel");
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(24, 24));
    for (const ToolbarEntry& e : MainToolbar()) {
        const QString hint = ToQString(e.hint);
        QAction* a = toolbar_->addAction(QIcon(":/icons/" + ToQString(e.icon) + ".svg"),
                                         hint.section('|', 0, 0));
        a->setObjectName(ToQString(e.name));
        a->setToolTip(hint.section('|', 0, 0));
        a->setStatusTip(hint.section('|', 1));
        a->setCheckable(e.checkable);
        // The button widget gets the same object name as its action, so it can be found by name.
        toolbar_->widgetForAction(a)->setObjectName(ToQString(e.name));
        commands_[ToQString(e.name)] = a;
        if (!e.command.empty())
            connect(a, &QAction::triggered, this,
                    [this, target = ToQString(e.command)] { command(target)->trigger(); });
        // These four buttons each start a new group, so a separator goes in front of them.
        if (e.name == "Speed_Drucken" || e.name == "Speed_Text" || e.name == "Speed_Beenden" ||
            e.name == "Speed_Sound")
            toolbar_->insertSeparator(a);
    }
}

// Needs fileMenu_, which buildMenus sets from "Datei1". It removes the actions and separator added
// last time, then appends one action per history entry.
void TF_Main::rebuildHistoryMenu() {
    for (QAction* a : historyActions_) {
        fileMenu_->removeAction(a);
        a->deleteLater();
    }
    historyActions_.clear();
    if (historySeparator_) {
        fileMenu_->removeAction(historySeparator_);
        historySeparator_->deleteLater();
        historySeparator_ = nullptr;
    }
    // With an empty history no separator is left behind.
    if (state_.history.Count() == 0)
        return;
    historySeparator_ = fileMenu_->addSeparator();
    for (int i = 0; i < state_.history.Count(); ++i) {
        const QString caption = QString::fromStdString(state_.history.MenuCaption(i));
        QAction* a = fileMenu_->addAction(caption);
        a->setObjectName(QString("History%1").arg(i));
        a->setStatusTip(QString::fromStdString(state_.history.Entry(i)));
        // The caption text, not the index, is passed back to Choose.
        connect(a, &QAction::triggered, this,
                [this, caption] { state_.history.Choose(caption.toStdString()); });
        historyActions_.push_back(a);
    }
}

// A name is available when it is registered itself. Failing that, a toolbar button is available
// through its command's registration. A button without a command and not registered itself is
// unavailable.
bool TF_Main::analysisAvailable(const QString& name) const {
    if (registeredAnalyses_.contains(name))
        return true;
    // A toolbar button is available when the menu command it runs is.
    for (const ToolbarEntry& e : MainToolbar())
        if (ToQString(e.name) == name && !e.command.empty())
            return registeredAnalyses_.contains(ToQString(e.command));
    return false;
}

// Sets the title, then the enabled states from ComputeEnabling, then the hints and checked states
// of the option buttons.
void TF_Main::RefreshCommands() {
    setWindowTitle(ToQString(MainWindowTitle(state_)));
    const CommandEnabling e = ComputeEnabling(state_, printableWindowOpen());
    // Names without an action are skipped.
    const auto enable = [this](const char* name, bool on) {
        if (QAction* a = command(name))
            a->setEnabled(on);
    };
    enable("Datenndern1", e.editPersons);
    enable("Importieren1", e.import);
    enable("Numerologie1", e.analysisMenus);
    enable("Biorhythmus1", e.analysisMenus);
    enable("Psychologie1", e.analysisMenus);
    enable("Partner", e.partnerAndGroup);
    enable("Gruppe1", e.partnerAndGroup);
    enable("SpeedButton1", e.personButton);
    enable("SpeedButton2", e.partnerAndGroup);
    enable("SpeedButton3", e.partnerAndGroup);
    enable("Drucken1", e.print);
    enable("Speed_Drucken", e.print);
    enable("Speed_Aendern", e.personalities);
    for (const QString& name : analysisCommands()) {
        // SpeedButton4 and SpeedButton6 follow test2AndSingleTests, other "Speed" names follow
        // analysisButtons, and the rest need only be available. For example, "Speed_Bio" is
        // enabled only when analysisButtons is set and it or its toolbar command is registered.
        const bool usable = name == "SpeedButton4" || name == "SpeedButton6"
                                ? e.test2AndSingleTests
                                : (name.startsWith("Speed") ? e.analysisButtons : true);
        command(name)->setEnabled(usable && analysisAvailable(name));
    }
    for (const SingleTest& t : SingleTests())
        command(ToQString(t.name))->setEnabled(analysisAvailable(ToQString(t.name)));

    const Settings& s = state_.settings;
    const auto hint = [this](const char* name, const std::string& h) {
        QAction* a = command(name);
        const QString full = QString::fromStdString(h);
        // The hint "A|B" becomes the tooltip "A: B" and the status tip B.
        a->setToolTip(full.section('|', 0, 0) + ": " + full.section('|', 1));
        a->setStatusTip(full.section('|', 1));
    };
    hint("Speed_Ausrichtung", AlignmentHint(s.einstellungen.memoalignment));
    hint("Speed_Form", TextFormHint(s.einstellungen.textform));
    const bool european = s.general.lebenszahl == NumerologyMethod::European;
    hint("Speed_NumMethode", MethodHint(european));
    hint("Speed_Text", TextPropertiesHint(s.drucker.fontname, s.drucker.fontsize));
    // Each button shows pressed when its setting is off or zero, and the method button when the
    // method is not European.
    command("Speed_Ausrichtung")->setChecked(!s.einstellungen.memoalignment);
    command("Speed_Form")->setChecked(!s.einstellungen.textform);
    command("Speed_NumMethode")->setChecked(!european);
}

} // namespace core::ui
