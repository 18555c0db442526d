#pragma once
// A list of tests for the single-test and group windows: each entry shows a test's title
// and keeps the test; entries are dragged between two such lists.

#include <QListWidget>
#include <functional>
#include <vector>

namespace psychology {
class TQATest;
}

namespace psychology::ui {

class TestListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TestListBox(QWidget* parent = nullptr);

    void addTest(TQATest& test);
    TQATest* testAt(int row) const;
    std::vector<TQATest*> tests() const;
    // The first selected entry, or the last entry when none is selected; nullptr when the
    // list is empty.
    TQATest* chosenTest() const;

    // Runs when entries of another list are dropped here; the move itself is the
    // callback's (the dragged entries stay where they are otherwise).
    std::function<void()> onDropFromOther;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// Moves entries of `from` to `to`, taking them from the bottom of `from` upwards: all of
// them or only the selected ones, each appended to `to` or inserted at its top (which
// keeps their order).
void MoveTests(QListWidget& from, QListWidget& to, bool selectedOnly, bool toTop);

} // namespace psychology::ui
