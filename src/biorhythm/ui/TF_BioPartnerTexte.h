#pragma once
// The texts of a couple's rhythm harmonies in a resizable window of their own.

#include "core/ui/TTextForm.h"

#include <string>

namespace biorhythm::ui {

class TF_BioPartnerTexte : public core::ui::TTextForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 49;
    static constexpr int FormWidth = 480;
    static constexpr int FormHeight = 420;

    // `composed` is a text composed for the screen.
    TF_BioPartnerTexte(const std::string& composed, const core::Settings& settings,
                       QWidget* parent = nullptr);

    // The window only shows the texts; the partner window prints them.
    bool isPrintable() const override { return false; }

protected:
    void layoutControls() override;
};

} // namespace biorhythm::ui
