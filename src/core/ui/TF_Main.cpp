/*
 * The main window owns the MDI area for analysis windows, a custom status line with person,
 * partner and progress panels, the replaceable file chooser, and the reading and writing of the
 * settings file. The constructor builds menus, toolbar and status line before it hands the status
 * widgets to the progress display and reads the settings. A settings file that cannot be written
 * sets startupFailed_ and queues the program's exit. That failure also skips the sound and
 * background, and later lets closeEvent accept without questions or saving. The print command
 * follows whether a printable TSuperForm is open, and each form re-checks it through its closing
 * signal. Closing the window closes all children, asks about unsaved changes, records the database
 * in the history and writes the settings.
 */
#include "TF_Main.h"

#include "ChildFrame.h"
#include "ContextHelp.h"
#include "MdiBackground.h"
#include "TSuperForm.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/qt/QtProgress.h"
#include "widgets/FileDialog.h"
#include "widgets/SegmentedGauge.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <cmath>

// The resource initialiser must be called outside any namespace.
static void initIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace core::ui {

void registerIcons() {
    initIconResources();
}

// Registers first, so the resource path resolves even when the icon is asked for before any main
// window exists.
QIcon ProgramIcon() {
    registerIcons();
    return QIcon(":/icons/kalidora.svg");
}

namespace {

constexpr int DesignWidth = 800;
constexpr int DesignHeight = 560;
constexpr int StatusLineHeight = 24;

// The hint is split at '|': the text before the first bar becomes the tooltip and the text after
// the last bar the status tip. "Partner|Doppelklick zum Ändern" gives tooltip "Partner" and status
// tip "Doppelklick zum Ändern"; a hint without a bar, such as "Statuszeile", is used for both.
QLabel* panel(QWidget* parent, const char* name, const char* hint) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const QString text = QString::fromUtf8(hint);
    label->setToolTip(text.section('|', 0, 0));
    label->setStatusTip(text.section('|', -1));
    label->setContentsMargins(4, 0, 4, 0);
    return label;
}

} // namespace

TF_Main::TF_Main(AppState& state, platform::qt::QtProgress& progress, QWidget* parent)
    : QMainWindow(parent), state_(state) {
    registerIcons();
    startedAtMs_ = QDateTime::currentMSecsSinceEpoch();
    setObjectName("TF_Main");
    setWindowTitle("KALIDORA 98");
    setProperty("helpContext", 223);
    contextHelp_ = new ContextHelp(state_.programDir(), this);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(mdi_);
    // The default chooser opens in the folder of the current database file and does no overwrite
    // prompt; setFileChooser can replace it.
    chooseFile_ = [this](const QString& title, const QString& filter, const QString& preset,
                         bool forSaving) {
        widgets::FileRequest request;
        request.title = title;
        request.filter = filter;
        request.folder = widgets::StartFolder(state_.databaseFileName());
        request.preset = preset;
        request.forSaving = forSaving;
        // The program checks existing names itself where it must refuse them.
        request.confirmOverwrite = false;
        return widgets::AskFileName(this, request);
    };
    buildMenus();
    buildToolbar();
    buildStatusLine();
    // The status widgets must already exist here, so buildStatusLine has to run before this call.
    progress.attach(status_, gauge_, progressText_);
    readSettings();
    // After a failed start the program is already quitting, so neither the intro sound nor the MDI
    // background is set up.
    if (!startupFailed_) {
        sound_.startIntro();
        background_ = new MdiBackground(*mdi_, state_, state_.services.dialogs);
        background_->reload();
    }
    // Both callbacks capture this, while the history lives on in AppState; the destructor clears
    // them for that reason.
    state_.history.OnChange = [this] { rebuildHistoryMenu(); };
    state_.history.OnOpen = [this](const std::string& path) { openRecent(path); };
    rebuildHistoryMenu();
    connectCommands();
    RefreshCommands();
    RefreshStatusPanels();
}

TF_Main::~TF_Main() {
    // The analysis windows still open are deleted with the main window's children, after
    // its own members are gone: they must no longer report their closing here.
    for (QMdiSubWindow* child : mdi_->subWindowList())
        if (QWidget* window = child->widget())
            window->disconnect(this);
    state_.history.OnChange = nullptr;
    state_.history.OnOpen = nullptr;
}

void TF_Main::buildStatusLine() {
    // The status line is one panel with the hint text on its left and the person,
    // partner and progress panels laid over its right part.
    statusLine_ = new QWidget(this);
    statusLine_->setObjectName("StatusLine");
    statusLine_->setFixedHeight(StatusLineHeight);
    status_ = panel(statusLine_, "Status", "Statuszeile");
    personPanel_ = panel(statusLine_, "Status2", "Ausgewählte Person|Doppelklick zum Ändern");
    partnerPanel_ = panel(statusLine_, "Status3", "Partner|Doppelklick zum Ändern");
    progressText_ = panel(statusLine_, "ProgressText", "Fortschrittsanzeige");
    progressText_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gauge_ = new widgets::SegmentedGauge(11, statusLine_);
    gauge_->setObjectName("Progress");
    gauge_->setToolTip("Fortschrittsanzeige");
    // The graphical gauge is shown; the percentage panel serves where it is hidden.
    progressText_->hide();
    for (QWidget* w : {static_cast<QWidget*>(personPanel_), static_cast<QWidget*>(partnerPanel_),
                       static_cast<QWidget*>(progressText_)})
        w->installEventFilter(this);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusLine_, 1);
    // Hints of menus and controls appear in the status panel.
    connect(statusBar(), &QStatusBar::messageChanged, this,
            [this](const QString& text) { status_->setText(text); });
}

// The progress control takes an eighth of the window width at the right, and the status panel
// fills the rest. The person and partner panels are laid over it, starting at (line − w) / 3.5.
// For a window and line both 800 wide: w = 100, left2 = 200, width2 = 250; the person panel covers
// 200–450, the partner panel 450–700 and the progress control 700–800.
void TF_Main::layoutStatusLine() {
    const int lineWidth = statusLine_->width();
    const int h = statusLine_->height();
    const int w = width() / 8;
    const int left2 = static_cast<int>(std::lround((lineWidth - w) / 3.5));
    const int width2 = (lineWidth - w - left2) / 2;
    QWidget* progressControl = gauge_->isHidden() ? static_cast<QWidget*>(progressText_) : gauge_;
    progressControl->setGeometry(lineWidth - w, 0, w, h);
    status_->setGeometry(0, 0, lineWidth - w, h);
    personPanel_->setGeometry(left2, 0, width2, h);
    partnerPanel_->setGeometry(left2 + width2, 0, lineWidth - w - (left2 + width2), h);
}

bool TF_Main::eventFilter(QObject* watched, QEvent* event) {
    // Double clicks act only while a database is in use, and the event still goes on to the base
    // filter.
    if (event->type() == QEvent::MouseButtonDblClick && state_.databaseInUse()) {
        if (watched == personPanel_)
            command("Datenndern1")->trigger();
        else if (watched == partnerPanel_ || watched == progressText_)
            command("Partner")->trigger();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TF_Main::RefreshStatusPanels() {
    // currentPerson is dereferenced like an optional while currentPartner is already a pointer; a
    // null value shows the placeholder text.
    const char sep = state_.settings.dateSeparator;
    personPanel_->setText(QString::fromStdString(PersonPanelText(
        state_.currentPerson ? &*state_.currentPerson : nullptr, "Keine Person ausgewählt", sep)));
    partnerPanel_->setText(QString::fromStdString(
        PersonPanelText(state_.currentPartner, "Kein Partner ausgewählt", sep)));
}

void TF_Main::CloseAllChildren() {
    for (QMdiSubWindow* child : mdi_->subWindowList())
        child->close();
}

// inherits() compares meta-object class names, so only classes declared with Q_OBJECT can match
// className.
void TF_Main::CloseChildrenOfClass(const char* className) {
    for (QMdiSubWindow* child : mdi_->subWindowList())
        if (child->widget() && child->widget()->inherits(className))
            child->close();
}

void TF_Main::AddChild(QWidget* window) {
    mdi_->addSubWindow(new ChildFrame(window));
    // The closing signal comes from the form's destructor and passes the form, so the print
    // command is re-evaluated without it.
    if (auto* form = qobject_cast<TSuperForm*>(window))
        connect(form, &TSuperForm::closing, this, &TF_Main::UpdatePrintCommand);
    window->show();
    RefreshCommands();
}

std::vector<QWidget*> TF_Main::Children() const {
    std::vector<QWidget*> windows;
    // CreationOrder lists the oldest window first; sub-windows without a widget are skipped.
    for (QMdiSubWindow* child : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (child->widget())
            windows.push_back(child->widget());
    return windows;
}

const persons::TPerson* TF_Main::CurrentPerson() const {
    return state_.currentPerson ? &*state_.currentPerson : nullptr;
}

const persons::TPerson* TF_Main::CurrentPartner() const {
    return state_.currentPartner;
}

const persons::TGruppe& TF_Main::CurrentGroup() const {
    return state_.currentGroup;
}

const Settings& TF_Main::CurrentSettings() const {
    return state_.settings;
}

platform::Services& TF_Main::Services() const {
    return state_.services;
}

// ignoring leaves out a window that is being destroyed but still sits in the sub-window list.
bool TF_Main::printableWindowOpen(QWidget* ignoring) const {
    for (QMdiSubWindow* child : mdi_->subWindowList()) {
        QWidget* w = child->widget();
        auto* form = qobject_cast<TSuperForm*>(w);
        if (form && w != ignoring && form->isPrintable())
            return true;
    }
    return false;
}

void TF_Main::UpdatePrintCommand(QWidget* closingWindow) {
    const bool print = printableWindowOpen(closingWindow);
    command("Drucken1")->setEnabled(print);
    command("Speed_Drucken")->setEnabled(print);
}

// Nothing happens without a database or without changes. An unnamed database asks for a name, and
// cancelling leaves it unsaved. ".kdf" is appended unless the name already ends in it in any case:
// "Ahnen" becomes "Ahnen.kdf", while "A.KDF" stays as it is. The history is updated only after a
// successful save; an error is shown and the history is left unchanged.
void TF_Main::SaveDatabase() {
    persons::TDatenbank* db = state_.currentDatabase.get();
    if (!db || !db->IsModified())
        return;
    if (db->FileName().empty()) {
        // A database made by an import has no name yet: ask for one rather than fail.
        const QString path =
            chooseFile_("Datenbank speichern unter", "Datenfiles (*.kdf)", {}, true);
        if (path.isEmpty())
            return;
        db->SetFileName(QString(path.endsWith(".kdf", Qt::CaseInsensitive) ? path : path + ".kdf")
                            .toStdString());
    }
    try {
        db->Save();
        state_.history.Add(db->FileName());
    } catch (const platform::Error& e) {
        state_.services.dialogs.show(platform::Box::Error, e.what());
    }
}

// Every analysis window makes its calculators from the application state when it opens,
// and all of them are closed before the person or partner changes; what lives longer (the
// answers of the psychological tests) is dropped by the steps the libraries added.
void TF_Main::CurrentPersonChanged() {
    // The steps run in the order they were registered through AddPersonChangedStep.
    for (const auto& step : personChangedSteps_)
        step();
}

void TF_Main::CurrentPartnerChanged() {}

void TF_Main::readSettings() {
    // Without a primary screen, a 1024×768 area stands in for the screen size used by ReadSettings
    // and for centring.
    const QRect screen = QApplication::primaryScreen()
                             ? QApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    // Writing the window state back at once tests that the settings can be stored at all.
    try {
        platform::IniFile ini(state_.services.files, state_.settingsPath());
        state_.settings =
            ReadSettings(ini, {screen.width(), screen.height(), DesignWidth, DesignHeight});
        state_.history.LoadFrom(ini, HistorySection);
        ini.writeInteger("General", "windowstate",
                         static_cast<int>(state_.settings.general.windowstate));
        ini.flush();
    } catch (const platform::Error& e) {
        state_.services.dialogs.show(platform::Box::Error,
                                     std::string(e.what()) +
                                         "\rDie Einstellungen von KALIDORA 98 können nicht "
                                         "gespeichert werden. Starten Sie KALIDORA 98 aus einem "
                                         "Ordner, in dem Sie schreiben dürfen.");
        startupFailed_ = true;
        // The quit is queued and runs once the event loop starts; the constructor returns normally
        // and the caller can check startupFailed().
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return;
    }
    const GeneralSettings& g = state_.settings.general;
    resize(g.width, g.height);
    // Only a normal window gets its saved position back; any other state is centred on the
    // available screen area.
    if (g.windowstate == WindowState::Normal)
        move(g.left, g.top);
    else
        move(screen.center() - rect().center());
}

void TF_Main::writeSettings() {
    GeneralSettings& g = state_.settings.general;
    // A maximised window keeps the previously stored frame, so un-maximising after the next start
    // returns to the last normal size; normalGeometry gives a minimised window its restored frame.
    g.windowstate = isMaximized()   ? WindowState::Maximised
                    : isMinimized() ? WindowState::Minimised
                                    : WindowState::Normal;
    if (g.windowstate != WindowState::Maximised) {
        const QRect frame = normalGeometry();
        g.left = frame.x();
        g.top = frame.y();
        g.width = frame.width();
        g.height = frame.height();
    }
    try {
        platform::IniFile ini(state_.services.files, state_.settingsPath());
        state_.history.SaveTo(ini, HistorySection);
        WriteSettings(ini, state_.settings);
        ini.flush();
    } catch (const platform::Error& e) {
        state_.services.dialogs.show(platform::Box::Error, e.what());
    }
}

void TF_Main::closeEvent(QCloseEvent* event) {
    // After a failed start, nothing is asked and the unwritable settings file is not touched
    // again.
    if (startupFailed_) {
        event->accept();
        return;
    }
    // Children close before the question, so they are already gone even when the user then
    // cancels.
    CloseAllChildren();
    if (state_.currentDatabase && state_.currentDatabase->IsModified()) {
        const int choice = state_.services.dialogs.confirm(
            "Änderungen in Datenbank noch nicht gespeichert!\r\nKALIDORA trotzdem beenden?",
            {"OK", "Abbrechen"}, "KALIDORA 98 beenden");
        // Only the first button, "OK", goes on; any other answer keeps the program running.
        if (choice != 0) {
            event->ignore();
            return;
        }
    }
    // Only a named database with at least one person enters the history.
    if (state_.currentDatabase && state_.currentDatabase->Count() > 0 &&
        !state_.currentDatabase->FileName().empty())
        state_.history.Add(state_.currentDatabase->FileName());
    writeSettings();
    sound_.shutdown();
    event->accept();
}

void TF_Main::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutStatusLine();
}

void TF_Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    layoutStatusLine();
    // Queued with a zero timer, so the first activation runs after this show event has finished.
    if (firstActivationPending_)
        QTimer::singleShot(0, this, &TF_Main::runFirstActivation);
}

QAction* TF_Main::command(const QString& name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : it->second;
}

} // namespace core::ui
