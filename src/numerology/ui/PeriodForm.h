#pragma once
// What the personal-year and the personal-month window share: a grid of cells, each a
// period (a year or a month) beside a value box with the period's number; a click on a
// value box selects it and shows the Vedic square of its number and its text. Exactly one
// cell is selected at a time.

#include "core/ui/TSuperForm.h"
#include "numerology/TNumerologie.h"
#include "numerology/TVedisch.h"
#include "texts/Compose.h"

#include <QFrame>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;

namespace core::ui {
class AnalysisHost;
}
namespace widgets {
class RichTextView;
}

namespace numerology::ui {

// A value box: a framed box with its bold value label inside. A press and a release on
// the box (or its label) is a click; a release outside it is none.
class ValueCell : public QFrame {
public:
    ValueCell(const QString& boxName, const QString& labelName, QWidget* parent);

    QLabel* label() const { return label_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    std::function<void()> onClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* label_;
    bool pressed_ = false;
    bool selected_ = false;
};

class PeriodForm : public core::ui::TSuperForm {
    Q_OBJECT
public:
    ~PeriodForm() override;

    // The index of the selected cell (0 for the first).
    int SelectedCell() const { return selected_; }
    // The value text shown last in the square and the text view.
    const std::string& ShownValue() const { return shownValue_; }
    // The text of the selected cell as it was composed.
    const std::string& ShownText() const { return shownText_; }
    const TVedisch& Vedic() const { return vedic_; }
    // A click on the value box of cell `index`: it becomes the selection and is shown.
    void CellClick(int index);

protected:
    // Works on the current person of `host`; the text view follows the alignment setting.
    PeriodForm(core::ui::AnalysisHost& host, QWidget* parent);

    // The framed box of a period with its caption centred in it.
    QLabel* addPeriodBox(const QString& caption, const QRect& geometry);
    // A value box with its label `labelName`; cells are numbered in the order they are added.
    ValueCell* addValueCell(const QString& boxName, const QString& labelName,
                            const QRect& geometry);
    // The Vedic square and the text view.
    void addSquareAndText(const QRect& square, const QRect& text);
    // Makes cell `index` the selection and shows its value.
    void selectCell(int index);
    // The composed text of cell `index` (computed anew through the calculator).
    virtual std::string cellText(int index) = 0;

    texts::HeadingStyle headingStyle() const;
    // The label under the heading: full name, one space, birth date.
    void addNameLine(int top, int width);
    int birthYear() const;
    int currentYear() const;

    core::ui::AnalysisHost& host_;
    std::unique_ptr<TNumerologie> numerology_;
    std::vector<ValueCell*> cells_;

private:
    void showCell(int index);

    TVedisch vedic_;
    QWidget* paintBox_ = nullptr;
    widgets::RichTextView* memo_ = nullptr;
    int selected_ = 0;
    std::string shownValue_;
    std::string shownText_;
};

} // namespace numerology::ui
