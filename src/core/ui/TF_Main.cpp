#include "TF_Main.h"

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/qt/QtProgress.h"
#include "widgets/SegmentedGauge.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <cmath>

namespace core::ui {
namespace {

constexpr int DesignWidth = 800;
constexpr int DesignHeight = 560;
constexpr int StatusLineHeight = 24;

QLabel* panel(QWidget* parent, const char* name, const char* hint) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setToolTip(QString::fromUtf8(hint).section('|', 0, 0));
    label->setStatusTip(QString::fromUtf8(hint).section('|', -1));
    label->setContentsMargins(4, 0, 4, 0);
    return label;
}

} // namespace

TF_Main::TF_Main(AppState& state, platform::qt::QtProgress& progress, QWidget* parent)
    : QMainWindow(parent), state_(state) {
    setObjectName("TF_Main");
    setWindowTitle("KALIDORA 98");
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    setCentralWidget(mdi_);
    buildMenus();
    buildStatusLine();
    progress.attach(status_, gauge_, progressText_);
    readSettings();
    RefreshStatusPanels();
}

void TF_Main::buildMenus() {
    QMenu* datei = menuBar()->addMenu("&Datei");
    datei->setObjectName("Datei1");
    datei->setStatusTip("Daten eingeben, öffnen");
    QAction* beenden = datei->addAction("&Beenden");
    beenden->setObjectName("Beenden2");
    beenden->setShortcut(QKeySequence("Ctrl+X"));
    beenden->setStatusTip("KALIDORA 98 beenden");
    connect(beenden, &QAction::triggered, this, &QWidget::close);
}

void TF_Main::buildStatusLine() {
    // The status line is one panel with the hint text on its left and the person,
    // partner and progress panels laid over its right part.
    statusLine_ = new QWidget(this);
    statusLine_->setObjectName("StatusLine");
    statusLine_->setFixedHeight(StatusLineHeight);
    status_ = panel(statusLine_, "Status", "Statuszeile");
    status2_ = panel(statusLine_, "Status2", "Ausgewählte Person|Doppelklick zum Ändern");
    status3_ = panel(statusLine_, "Status3", "Partner|Doppelklick zum Ändern");
    progressText_ = panel(statusLine_, "ProgressText", "Fortschrittsanzeige");
    progressText_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gauge_ = new widgets::SegmentedGauge(11, statusLine_);
    gauge_->setObjectName("Progress");
    gauge_->setToolTip("Fortschrittsanzeige");
    // The graphical gauge is shown; the percentage panel serves where it is hidden.
    progressText_->hide();
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusLine_, 1);
    // Hints of menus and controls appear in the status panel.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            status_->setText(text);
    });
}

void TF_Main::layoutStatusLine() {
    const int lineWidth = statusLine_->width();
    const int h = statusLine_->height();
    const int w = width() / 8;
    const int left2 = static_cast<int>(std::lround((lineWidth - w) / 3.5));
    const int width2 = (lineWidth - w - left2) / 2;
    QWidget* progressControl = gauge_->isHidden() ? static_cast<QWidget*>(progressText_) : gauge_;
    progressControl->setGeometry(lineWidth - w, 0, w, h);
    status_->setGeometry(0, 0, lineWidth - w, h);
    status2_->setGeometry(left2, 0, width2, h);
    status3_->setGeometry(left2 + width2, 0, lineWidth - w - (left2 + width2), h);
}

void TF_Main::RefreshStatusPanels() {
    const char sep = state_.settings.dateSeparator;
    status2_->setText(QString::fromStdString(PersonPanelText(
        state_.currentPerson ? &*state_.currentPerson : nullptr, "Keine Person ausgewählt", sep)));
    status3_->setText(QString::fromStdString(
        PersonPanelText(state_.currentPartner, "Kein Partner ausgewählt", sep)));
}

void TF_Main::CloseAllChildren() {
    for (QMdiSubWindow* child : mdi_->subWindowList())
        child->close();
}

void TF_Main::readSettings() {
    const QRect screen = QApplication::primaryScreen()
                             ? QApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    // Writing the window state back at once tests that the settings can be stored at all.
    try {
        platform::IniFile ini(state_.services.files, state_.settingsPath());
        state_.settings =
            ReadSettings(ini, {screen.width(), screen.height(), DesignWidth, DesignHeight});
        state_.history.LoadFrom(ini, HistorySection);
        ini.writeInteger("General", "windowstate", state_.settings.general.windowstate);
        ini.flush();
    } catch (const platform::Error& e) {
        state_.services.dialogs.show(
            platform::Box::Error,
            std::string(e.what()) + "\rDie Einstellungen von KALIDORA 98 können nicht "
                                    "gespeichert werden. Starten Sie KALIDORA 98 aus einem "
                                    "Ordner, in dem Sie schreiben dürfen.");
        startupFailed_ = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return;
    }
    const GeneralSettings& g = state_.settings.general;
    resize(g.width, g.height);
    if (g.windowstate == 0)
        move(g.left, g.top);
    else
        move(screen.center() - rect().center());
}

void TF_Main::writeSettings() {
    GeneralSettings& g = state_.settings.general;
    g.windowstate = isMaximized() ? 2 : (isMinimized() ? 1 : 0);
    if (g.windowstate != 2) {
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
    if (startupFailed_) {
        event->accept();
        return;
    }
    CloseAllChildren();
    if (state_.currentDatabase && state_.currentDatabase->IsModified()) {
        const int choice = state_.services.dialogs.confirm(
            "Änderungen in Datenbank noch nicht gespeichert!\r\nKALIDORA trotzdem beenden?",
            {"OK", "Abbrechen"}, "KALIDORA 98 beenden");
        if (choice != 0) {
            event->ignore();
            return;
        }
    }
    if (state_.currentDatabase && state_.currentDatabase->Count() > 0 &&
        !state_.currentDatabase->FileName().empty())
        state_.history.Add(state_.currentDatabase->FileName());
    writeSettings();
    event->accept();
}

void TF_Main::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutStatusLine();
}

void TF_Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!firstShow_)
        return;
    firstShow_ = false;
    layoutStatusLine();
    const int state = state_.settings.general.windowstate;
    if (state == 2)
        QTimer::singleShot(0, this, &QWidget::showMaximized);
    else if (state == 1)
        QTimer::singleShot(0, this, &QWidget::showMinimized);
}

} // namespace core::ui
