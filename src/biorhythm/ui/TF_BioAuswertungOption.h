#pragma once
// The ranges of the specific-value search: for each curve whether it counts and between
// which values (-100 … 100) it must lie. A lower bound raised above the upper one takes the
// upper one with it, and the other way round.

#include "biorhythm/BioSearch.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QSpinBox;

namespace biorhythm::ui {

class TF_BioAuswertungOption : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 51;

    // The dialog shows `filter`.
    explicit TF_BioAuswertungOption(const ValueFilter& filter, QWidget* parent = nullptr);

    // The flags and bounds as the dialog shows them now.
    ValueFilter filter() const;

private:
    void lowerChanged(int curve);
    void upperChanged(int curve);
    void showRange(int curve, const ValueRange& range);

    std::array<QCheckBox*, CurveCount> used_{};
    std::array<QSpinBox*, CurveCount> lower_{};
    std::array<QSpinBox*, CurveCount> upper_{};
};

} // namespace biorhythm::ui
