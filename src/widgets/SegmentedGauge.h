#pragma once
// A progress gauge drawn as a row of separate boxes (eleven in the status line), filled
// from the left as the position grows.

#include <QProgressBar>

namespace widgets {

class SegmentedGauge : public QProgressBar {
    Q_OBJECT
public:
    explicit SegmentedGauge(int boxes = 11, QWidget* parent = nullptr);
    int boxes() const { return boxes_; }
    // Boxes filled at the current position.
    int filledBoxes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int boxes_;
};

} // namespace widgets
