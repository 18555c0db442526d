#pragma once
// The ranges of the specific-value search: for each curve whether it counts and between
// which values (-100 … 100) it must lie. Bounds stay as typed; "Ok" refuses a lower bound
// above its upper one with a message and keeps the dialog open for correcting it.

#include "biorhythm/BioSearch.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QSpinBox;

namespace platform {
class Dialogs;
}

namespace biorhythm::ui {

class TF_BioAuswertungOption : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 51;

    // The dialog shows `filter`; refused bounds are reported through `dialogs`.
    TF_BioAuswertungOption(const ValueFilter& filter, platform::Dialogs& dialogs,
                           QWidget* parent = nullptr);

    // The flags and bounds as the dialog shows them now.
    ValueFilter filter() const;

    // "Ok" and Enter: closes only with ranges that can be searched.
    void accept() override;

private:
    platform::Dialogs& dialogs_;
    std::array<QCheckBox*, CurveCount> used_{};
    std::array<QSpinBox*, CurveCount> lower_{};
    std::array<QSpinBox*, CurveCount> upper_{};
};

} // namespace biorhythm::ui
