#pragma once
// The partner-combination text of one pair of a group, in a resizable window of its own.

#include "core/ui/TTextForm.h"

class QLabel;

namespace core::ui {
class AnalysisHost;
}
namespace persons {
class TPerson;
}

namespace numerology::ui {

class TF_GruppenNumeroText : public core::ui::TTextForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 34;
    static constexpr int FormWidth = 400;
    static constexpr int FormHeight = 380;

    // The text of `first` as person and `second` as partner, composed without the partner
    // legend by a calculator that lives only for the composition.
    TF_GruppenNumeroText(const core::ui::AnalysisHost& host, const persons::TPerson& first,
                         const persons::TPerson& second, QWidget* parent = nullptr);

    // The window only shows a text; the group analysis prints the pairs.
    bool isPrintable() const override { return false; }

protected:
    void layoutControls() override;

private:
    QLabel* names_ = nullptr;
};

} // namespace numerology::ui
