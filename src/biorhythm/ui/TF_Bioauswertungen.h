#pragma once
// The biorhythm evaluations of one person: a period of whole months searched for critical
// days (curves at exactly 0 %) or for days whose curves lie within chosen ranges, the days
// found listed with their five values, and their printout.

#include "biorhythm/BioSearch.h"
#include "core/ui/TSuperForm.h"
#include "persons/TPerson.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace core::ui {
class AnalysisHost;
}

namespace biorhythm::ui {

class SearchResultModel;

class TF_Bioauswertungen : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 51;
    static constexpr int FormWidth = 450;
    static constexpr int FormHeight = 480;
    static constexpr int MinHeight = 300;
    static constexpr int MaxHeight = 1024;

    // The evaluations of `person`; the period starts and ends in the month of today.
    TF_Bioauswertungen(core::ui::AnalysisHost& host, const persons::TPerson& person,
                       QWidget* parent = nullptr);
    ~TF_Bioauswertungen() override;

    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

    const persons::TPerson& person() const { return person_; }
    // What the controls ask for now.
    SearchParameters parameters() const;
    const ValueFilter& filter() const { return filter_; }
    // The last search with its parameters and rows.
    const SearchResult& result() const;

    // "&Berechne": searches with the controls' parameters and lists the days found.
    void BerechneClick();
    // "Auswahl...": edits the ranges of the specific-value search in the dialog.
    void AuswahlClick();

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void resizeEvent(QResizeEvent* event) override;
    // Return runs "&Berechne", the window's default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void periodChanged();
    void modeChanged();

    core::ui::AnalysisHost& host_;
    persons::TPerson person_;
    ValueFilter filter_{};
    bool updating_ = false;
    QComboBox* fromMonth_ = nullptr;
    QSpinBox* fromYear_ = nullptr;
    QComboBox* toMonth_ = nullptr;
    QSpinBox* toYear_ = nullptr;
    QRadioButton* critical_ = nullptr;
    QRadioButton* specific_ = nullptr;
    QComboBox* criticalCount_ = nullptr;
    QPushButton* auswahl_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QTableView* table_ = nullptr;
    SearchResultModel* model_ = nullptr;
};

} // namespace biorhythm::ui
