#pragma once
// The texts of one page of a divine triangle in a resizable window; it prints the triangle
// whose texts it shows while that window is open.

#include "core/ui/TTextForm.h"

#include <QPointer>
#include <string>

namespace numerology::ui {

class TF_Pythagoras;

class TF_Pythagorastext : public core::ui::TTextForm {
    Q_OBJECT
public:
    static constexpr int FormWidth = 480;
    static constexpr int FormHeight = 320;

    // Shows the composed `text` of `triangle` with `caption` as the window title.
    TF_Pythagorastext(TF_Pythagoras& triangle, const QString& caption, const std::string& text,
                      const core::Settings& settings, QWidget* parent = nullptr);

protected:
    void Print(printing::PrintJob& job, const printing::ReportRanges& ranges) override;
    void layoutControls() override;

private:
    QPointer<TF_Pythagoras> triangle_;
};

} // namespace numerology::ui
