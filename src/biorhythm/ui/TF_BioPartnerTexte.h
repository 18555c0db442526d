#pragma once
// The texts of a couple's rhythm harmonies in a resizable window of their own.

#include "core/ui/TSuperForm.h"

#include <string>

class QPushButton;

namespace widgets {
class RichTextView;
}

namespace biorhythm::ui {

class TF_BioPartnerTexte : public core::ui::TSuperForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 49;
    static constexpr int FormWidth = 480;
    static constexpr int FormHeight = 420;

    // `composed` is a text composed for the screen; `justified` follows memoalignment.
    TF_BioPartnerTexte(const std::string& composed, bool justified, QWidget* parent = nullptr);

    // The window only shows the texts; the partner window prints them.
    bool isPrintable() const override { return false; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();

    widgets::RichTextView* memo_ = nullptr; // "PlusMemo1"
    QPushButton* close_ = nullptr;          // "Schliessen"
};

} // namespace biorhythm::ui
