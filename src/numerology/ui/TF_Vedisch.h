#pragma once
// The Vedic square of one person, large: the user picks which of the seven numbers is
// drawn, whether its digits are drawn forwards or backwards, and whether the figures are
// filled or only their grid. The square grows with the window (at most 1000 pixels).

#include "VedicControls.h"
#include "core/ui/TSuperForm.h"
#include "numerology/TVedisch.h"
#include "persons/TPerson.h"

#include <memory>

class QLineEdit;

namespace core::ui {
class AnalysisHost;
}

namespace numerology::ui {

class VedicSquareBox;

class TF_Vedisch : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 41;
    static constexpr int FormWidth = 368;
    static constexpr int FormHeight = 455;

    // Shows the squares of `person` (remembered as it is now), the first kind, forwards
    // and filled.
    TF_Vedisch(core::ui::AnalysisHost& host, const persons::TPerson& person,
               QWidget* parent = nullptr);
    ~TF_Vedisch() override;

    const TVedisch& Vedic() const { return vedic_; }

    // Where the square and the buttons go for a client area of `client`: the square's
    // side is the height left between the controls and the buttons, at most
    // TVedisch::MaxShowSide, and it stands centred.
    static QRect SquareGeometry(QSize client, int top, int buttonHeight);

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    void layoutControls();

    core::ui::AnalysisHost& host_;
    persons::TPerson person_;
    TVedisch vedic_;
    QLineEdit* name_ = nullptr; // "Edit1"
    std::unique_ptr<VedicControls> controls_;
    VedicSquareBox* paintBox_ = nullptr; // "PaintBox1"
};

} // namespace numerology::ui
