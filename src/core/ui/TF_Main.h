#pragma once
// The main window: the frame for the analysis windows, the menus and toolbar with every
// command, the status line with the person and partner panels and the progress display,
// and the services that dialogs and analysis windows call.

#include "AnalysisHost.h"
#include "core/AppState.h"
#include "core/MainServices.h"
#include "core/Sound.h"
#include "platform/qt/QtAudioPlayer.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <functional>
#include <map>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolBar;

namespace platform::qt {
class QtProgress;
}
namespace printing::ui {
class TF_DruckEinstellung;
class TF_Drucken;
} // namespace printing::ui
namespace core::ui {
class ContextHelp;
class MdiBackground;
class TF_Einstellung;
} // namespace core::ui
namespace persons::ui {
class TF_Auswahl;
class TF_DatenNeu;
} // namespace persons::ui

namespace core::ui {

// The toolbar icons live in this static library, so they are registered explicitly.
void registerIcons();
// The program's icon; set on the application, every window and dialog shows it in its
// title bar.
QIcon ProgramIcon();

class TF_Main : public QMainWindow,
                public MainServices,
                public AnalysisHost,
                public AnalysisRegistry {
    Q_OBJECT
public:
    // Asks for a file name: title, filter ("Datenfiles (*.kdf)"), preset; returns an empty
    // string when cancelled. Replaceable so that tests need no real file dialog.
    using FileChooser = std::function<QString(const QString& title, const QString& filter,
                                              const QString& preset, bool forSaving)>;

    // Reads the settings and the recent-files list; `startupFailed()` tells whether the
    // settings file could not be written, in which case the program must end.
    TF_Main(AppState& state, platform::qt::QtProgress& progress, QWidget* parent = nullptr);
    ~TF_Main() override;

    bool startupFailed() const { return startupFailed_; }

    // MainServices
    void SaveDatabase() override;
    void CloseAllChildren() override;
    void RefreshStatusPanels() override;
    void RefreshCommands() override;
    void CurrentPersonChanged() override;
    void CurrentPartnerChanged() override;

    // Loads a database, makes it current and shows the person editor on it.
    void OpenDatabaseFile(const std::string& path);
    // The database named on the command line: opened as "Datei → Öffnen" opens it, at the
    // first activation, once the intro is gone (so that no question waits behind it).
    void OpenCommandLineDatabase(const std::string& path);

    // AnalysisHost
    void AddChild(QWidget* window) override;
    std::vector<QWidget*> Children() const override;
    void CloseChildrenOfClass(const char* className) override;
    void PrintWindow(TSuperForm& window) override;
    bool RequirePartner() override;
    bool RequireGroup() override;
    const persons::TPerson* CurrentPerson() const override;
    const persons::TPerson* CurrentPartner() const override;
    const persons::TGruppe& CurrentGroup() const override;
    const Settings& CurrentSettings() const override;
    platform::Services& Services() const override;

    // AnalysisRegistry: the windows live in libraries built on this one, so the program
    // entry lets them register their commands once the main window exists.
    void RegisterAnalysis(const QString& commandName, std::function<void()> open) override;
    void AddPrinterSetupStep(PrinterSetupStep step) override;
    void AddPersonChangedStep(std::function<void()> step) override;
    void SetUnavailableHint(const QString& commandName, const QString& hint) override;

    // Print progress: the progress window and the status text "Drucke..."; the printout
    // holds the hourglass around both.
    void BeginPrintProgress();
    void EndPrintProgress();
    // The print settings dialog, created on first use.
    printing::ui::TF_DruckEinstellung& printSettings();
    // Called by an analysis window while it is destroyed.
    void UpdatePrintCommand(QWidget* closingWindow);

    // Lays out the status line: both progress controls are an eighth of the window
    // wide, the person and partner panels share the rest.
    void layoutStatusLine();

    QMdiArea* mdiArea() const { return mdi_; }
    QAction* command(const QString& name) const;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    ContextHelp& contextHelp() const { return *contextHelp_; }
    // How long the first activation waits (with the intro window shown) before it goes on;
    // negative: the program's own wait.
    void setStartupWait(int milliseconds) { startupWaitMs_ = milliseconds; }
    // Runs the first activation now (normally the first time the window is shown).
    void runFirstActivation();
    // The intro window shown at start; it goes when the first activation is over.
    void setIntroWindow(QWidget* intro) { introWindow_ = intro; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Window, settings, status line (TF_Main.cpp)
    void readSettings();
    void writeSettings();
    void buildStatusLine();
    // Menus and toolbar (MainMenus.cpp)
    void buildMenus();
    void buildToolbar();
    void rebuildHistoryMenu();
    void connectCommands();
    // Commands (MainCommands.cpp)
    void newDatabase();
    void openDatabase();
    void editPersons();
    void choosePartner();
    void chooseGroup();
    void importPersons();
    void openRecent(const std::string& path);
    void loadPersonalities();
    void toggleAlignment();
    void toggleTextForm();
    void toggleMethod();
    void showAbout();
    void showSettings(int page);
    void printerSetup();
    void printActiveWindow();
    void arrangeIcons();
    // Saves a modified database after asking "Alte Datenbank speichern?"; false when the
    // user cancelled (only offered with `withCancel`).
    bool offerToSaveOldDatabase(bool withCancel);
    void replaceDatabase(std::unique_ptr<persons::TDatenbank> database);
    bool printableWindowOpen(QWidget* ignoring = nullptr) const;
    // Whether the window of an analysis command exists (it was registered).
    bool analysisAvailable(const QString& name) const;
    // The person editor lives for the whole run.
    persons::ui::TF_DatenNeu* editor();

    AppState& state_;
    // The player before the sound that drives it.
    platform::qt::QtAudioPlayer player_;
    Sound sound_{state_, player_};
    QMdiArea* mdi_ = nullptr;
    MdiBackground* background_ = nullptr;
    TF_Einstellung* settingsDialog_ = nullptr;
    printing::ui::TF_DruckEinstellung* printDialog_ = nullptr;
    printing::ui::TF_Drucken* printProgress_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* historySeparator_ = nullptr;
    std::vector<QAction*> historyActions_;
    std::map<QString, QAction*> commands_;
    QSet<QString> registeredAnalyses_;
    std::vector<PrinterSetupStep> printerSetupSteps_;
    std::vector<std::function<void()>> personChangedSteps_;
    QWidget* statusLine_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* personPanel_ = nullptr;  // "Status2"
    QLabel* partnerPanel_ = nullptr; // "Status3"
    QProgressBar* gauge_ = nullptr;
    QLabel* progressText_ = nullptr;
    FileChooser chooseFile_;
    persons::ui::TF_DatenNeu* editor_ = nullptr;
    persons::ui::TF_Auswahl* partnerDialog_ = nullptr;
    // F1 in every window and dialog of the program.
    ContextHelp* contextHelp_ = nullptr;
    QPointer<QWidget> introWindow_;
    qint64 startedAtMs_ = 0;
    int startupWaitMs_ = -1;
    bool startupFailed_ = false;
    bool firstActivationPending_ = true;
    std::string commandLineDatabase_;
};

} // namespace core::ui
