#pragma once
// Page tabs in several rows, as a notebook with many pages shows them: the row of the
// chosen tab lies next to the page, the other rows above it. A click or the tab's Alt
// mnemonic only reports the wish; the owner decides whether the page changes.

#include <QStringList>
#include <QWidget>

namespace widgets {

class TabRows : public QWidget {
    Q_OBJECT
public:
    TabRows(QStringList captions, int tabsPerRow, QWidget* parent = nullptr);

    int current() const { return current_; }
    void setCurrent(int index);
    // A tab that may not be chosen is drawn greyed; it still reports clicks.
    void setSelectable(int index, bool selectable);

    int count() const { return static_cast<int>(captions_.size()); }
    int rows() const { return (count() + tabsPerRow_ - 1) / tabsPerRow_; }
    // Where tab `index` is drawn, in this widget's coordinates.
    QRect tabRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void tabClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int rowHeight() const;

    QStringList captions_;
    int tabsPerRow_;
    int current_ = 0;
    QList<bool> selectable_;
};

} // namespace widgets
