#pragma once
// The resizable window with the composed texts of the main analysis. Its printout is that
// of the main analysis opened last.

#include "core/ui/TSuperForm.h"

#include <string>

class QPushButton;

namespace core {
struct AppState;
}
namespace widgets {
class RichTextView;
}

namespace numerology::ui {

class TF_Haupttext : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 21;

    explicit TF_Haupttext(const core::AppState& state, QWidget* parent = nullptr);

    void setReportText(const std::string& text);
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutControls();

    widgets::RichTextView* memo_ = nullptr;
    QPushButton* button_ = nullptr;
};

} // namespace numerology::ui
