#pragma once
// The bio days of the current person and the current partner side by side: for a chosen
// date each one's bio day and texts, printed for one day or as month grids of both with
// the texts of every bio day in them.

#include "core/ui/TSuperForm.h"

#include <memory>

class QLabel;

namespace core::ui {
class AnalysisHost;
}
namespace texts {
class TNumTexts;
}
namespace widgets {
class DateEdit;
class RichTextView;
} // namespace widgets

namespace biorhythm::ui {

class TF_BiotagPartner : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 47;
    static constexpr int FormWidth = 439;
    static constexpr int FormHeight = 464;

    // Works on the current person and partner of `host` (both must exist) and opens on
    // today's date with its texts.
    explicit TF_BiotagPartner(core::ui::AnalysisHost& host, QWidget* parent = nullptr);
    ~TF_BiotagPartner() override;

    void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog) override;

    void SetDate(double date);
    double date() const;
    // Takes the date of the field, never before the later of the two births, and shows
    // both persons' bio days and texts.
    void DateUpdate();

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

private:
    void buildControls();

    core::ui::AnalysisHost& host_;
    std::unique_ptr<texts::TNumTexts> texts_;
    widgets::DateEdit* date_ = nullptr; // "DateEdit1"
    // The person's side and the partner's side, with their control names.
    QLabel* personName_ = nullptr;                  // "Edit1"
    QLabel* personBiotag_ = nullptr;                // "Label3"
    widgets::RichTextView* personTexte_ = nullptr;  // "Memo1"
    QLabel* partnerName_ = nullptr;                 // "Edit2"
    QLabel* partnerBiotag_ = nullptr;               // "Label6"
    widgets::RichTextView* partnerTexte_ = nullptr; // "Memo2"
    bool updating_ = false;
};

} // namespace biorhythm::ui
