#pragma once
// The print settings dialog "Drucker Einstellungen": the printer, the margins and
// spacings, the print options, and one page of ranges per kind of printout (months and
// years of the biorhythm, years of the personal months, cycles of the personal years,
// parts of the test evaluations). An analysis window chooses which pages its printout
// offers (SetPrintMode); the other tabs refuse to open with a short hint. The general
// pages show the print settings each time the dialog opens and store them only when the
// user prints (or previews); the range pages keep their values between print jobs.

#include "TF_RegisterWechsel.h"
#include "core/AppState.h"
#include "printing/PrintRanges.h"

#include <QDialog>
#include <QPointer>
#include <QPrinter>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace platform {
class Dialogs;
}

namespace widgets {
class DateEdit;
class TabRows;
} // namespace widgets

namespace printing::ui {

class TF_DruckEinstellung : public QDialog {
    Q_OBJECT
public:
    enum class Choice { Cancel, Print, Preview };

    // Asked for the PDF file to write when printing into a file starts; gets the name
    // proposed and answers the chosen path, empty when the user cancelled.
    using OutputFileChooser = std::function<QString(const QString& proposed)>;
    // Shows the set-up dialog of the chosen printer.
    using PrinterProperties = std::function<void(QPrinter& printer)>;

    TF_DruckEinstellung(core::AppState& state, platform::Dialogs& dialogs,
                        QWidget* parent = nullptr);
    ~TF_DruckEinstellung() override;

    // Offers the pages 0, 1, 2 and `mode` (and the weekday table with the "Biotage" and
    // "Tage/Rhythmus" pages), opens the dialog on page `mode` next time, chooses "Einzelne
    // Jahre", gives every year field its full range again and forgets the cycle years.
    void SetPrintMode(printing::PrintPage mode);
    // Offers page `n` as well.
    void AllowPage(printing::PrintPage n);
    // Offers every page (the print settings without a printout).
    void AllowAllPages();
    // The calendar years that the chosen personal-year cycles span, shown beside the cycle
    // numbers; given by a window whose printout covers cycles (or for the print settings
    // alone), until the next SetPrintMode.
    using CycleYears = std::function<printing::YearPair(const printing::YearPair& cycles)>;
    void setCycleYears(CycleYears cycleYears);
    bool pageAllowed(int n) const { return pages_.Allowed(n); }

    // Shows the dialog modally. Print and Preview have taken the values over into the
    // settings; a PDF printout has its file name.
    Choice run();

    // The choices of the range pages, as the dialog shows them.
    const printing::ReportRanges& ranges() const { return ranges_; }
    // Puts ranges into the range pages (each field within its limits).
    void setRanges(const printing::ReportRanges& ranges);
    // Limits the year fields of a range page (Biotage, Monate, Tage/Rhythmus, and the single
    // years of Pers. Jahr); SetPrintMode gives them 0 … 3000 again.
    void setYearLimits(printing::PrintPage page, int minYear, int maxYear);
    // "Zyklen ausdrucken" may be switched off for one print job; closing the dialog
    // switches it on again.
    void setZyklenAusdruckenEnabled(bool enabled);
    // Printer set-up without printing: the action button says "Ok", there is no preview,
    // and no file name is asked for.
    void setSettingsOnly(bool settingsOnly);

    // The printer chosen on the first page.
    QPrinter& printer() { return *printer_; }
    // Whether the output goes into a PDF file rather than to a printer.
    bool printsToPdf() const;
    // For a PDF printout asks for the file name (the main window also needs it when the
    // user prints from the preview); false when the user cancelled.
    bool prepareOutputFile();

    int currentPage() const;
    // Opens a page the way a click on its tab does: a page the printout does not offer
    // stays closed and the hint appears. True when the page is shown.
    bool RegisterChange(int page);
    // The hint shown last, while it is open.
    TF_RegisterWechsel* registerHint() const { return hint_; }

    OutputFileChooser chooseOutputFile;
    PrinterProperties showPrinterProperties;

    static constexpr const char* InvalidValuesMessage =
        "Einer oder mehrere der eingegebenen Werte sind falsch!\rÜberprüfen Sie die Werte und "
        "versuchen Sie erneut zu drucken.";
    static constexpr const char* PdfEntry = "PDF-Datei";

protected:
    void done(int result) override;

private:
    // The values of the general pages, checked to be whole numbers.
    struct GeneralValues {
        int left, right, top, bottom;
        int zeilenabstand, absatzabstand, titelabstand;
    };

    QWidget* buildDruckerPage();
    QWidget* buildAllgemeinPage();
    QWidget* buildOptionenPage();
    QWidget* buildBiotagePage();
    QWidget* buildMonatePage();
    QWidget* buildTagePage();
    QWidget* buildPartneranalysePage();
    QWidget* buildPsychologiePage();
    QWidget* buildJahrPage();
    QWidget* buildTabellePage();

    QSpinBox* yearSpin(QWidget* parent, const char* name);
    QSpinBox* cycleSpin(QWidget* parent, const char* name);
    QComboBox* monthCombo(QWidget* parent, const char* name);
    QCheckBox* check(QWidget* parent, const char* name, const QString& caption);
    QLineEdit* numberField(QWidget* parent, const char* name);

    void showPage(int page);
    void showSelectablePages();
    void loadGeneralSettings();
    std::optional<GeneralValues> readGeneralValues() const;
    // Refuses margins that leave the text too little room on the chosen printer's page:
    // tells the user and puts the focus into the margin to correct.
    bool marginsFitPage(const GeneralValues& values);
    // The values that OK and Vorschau take over, or nullopt: a typed day that does not
    // exist and margins that leave the text no room keep the dialog open; unreadable
    // values are reported and cancel it.
    std::optional<GeneralValues> valuesToTakeOver();
    void takeOver(const GeneralValues& values);
    void finish(Choice choice);

    // The ranges whose two ends keep their order.
    enum class RangePair { BiotageMonths, MonateYears, TageMonths, SingleYears, CycleNumbers };

    // Ranges: the controls are read into ranges_, a rule adjusts ranges_, and the controls
    // show the result.
    void rangeEdited(RangePair pair, printing::Edited edited);
    void readRanges();
    void showRanges();
    void showDependentControls();
    void showPsychoPreview();
    std::optional<printing::MonthYear> birthMonth() const;

    void fillPrinterList();
    void drucker_auswahlChange(int index);
    void selectPrinterEntry();
    void EigenschaftenClick();
    void defaultPrinterProperties(QPrinter& printer);
    QString defaultChooseOutputFile(const QString& proposed);
    void OKBtnClick();
    void VorschauClick();

    core::AppState& state_;
    platform::Dialogs& dialogs_;
    std::unique_ptr<QPrinter> printer_;
    printing::PrintPages pages_;
    printing::ReportRanges ranges_;
    CycleYears cycleYears_;
    Choice choice_ = Choice::Cancel;
    bool settingsOnly_ = false;
    bool showingRanges_ = false;
    QString lastPdfFile_;
    QPointer<TF_RegisterWechsel> hint_;

    widgets::TabRows* tabs_ = nullptr;
    QTabWidget* register_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* vorschau_ = nullptr;

    // Page 0.
    QComboBox* druckerAuswahl_ = nullptr;
    QPushButton* eigenschaften_ = nullptr;
    QLabel* druckerInfo_ = nullptr;
    // Pages 1 and 2.
    QLineEdit* margins_[4] = {};
    QLineEdit* spacings_[3] = {};
    QCheckBox* titelblatt_ = nullptr;
    QCheckBox* einleitung_ = nullptr;
    QCheckBox* vedischintext_ = nullptr;
    QCheckBox* datum_ = nullptr;
    QLineEdit* fusszeile_ = nullptr;
    // Page 3.
    QRadioButton* biotageMonate_ = nullptr;
    QRadioButton* biotageEinzeltag_ = nullptr;
    QComboBox* biotageMonatVon_ = nullptr;
    QSpinBox* biotageJahrVon_ = nullptr;
    QComboBox* biotageMonatBis_ = nullptr;
    QSpinBox* biotageJahrBis_ = nullptr;
    widgets::DateEdit* biotageTag_ = nullptr;
    // Page 4.
    QSpinBox* monateVon_ = nullptr;
    QSpinBox* monateBis_ = nullptr;
    QCheckBox* monateTexte_ = nullptr;
    // Page 5.
    QComboBox* tageVonmonat_ = nullptr;
    QSpinBox* tageVonjahr_ = nullptr;
    QComboBox* tageBismonat_ = nullptr;
    QSpinBox* tageBisjahr_ = nullptr;
    QCheckBox* tageZyklen_ = nullptr;
    // Page 6.
    QCheckBox* partnerHaupttexte_ = nullptr;
    // Page 7.
    QCheckBox* psychoGrafik_ = nullptr;
    QCheckBox* psychoTabelle_ = nullptr;
    QCheckBox* psychoTexte_ = nullptr;
    QLabel* psychoVorschau_ = nullptr;
    // Page 8.
    QRadioButton* jahrEinzeljahre_ = nullptr;
    QRadioButton* jahrZyklen_ = nullptr;
    QSpinBox* jahrEinzeljahrVon_ = nullptr;
    QSpinBox* jahrEinzeljahrBis_ = nullptr;
    QSpinBox* jahrVon_ = nullptr;
    QSpinBox* jahrBis_ = nullptr;
    QLineEdit* zyklusVon_ = nullptr;
    QLineEdit* zyklusBis_ = nullptr;
    QCheckBox* jahrTexte_ = nullptr;
    // Page 9.
    QCheckBox* wochentage_ = nullptr;
};

} // namespace printing::ui
