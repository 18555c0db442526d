#include "TestListBox.h"

#include "platform/qt/QtText.h"
#include "psychology/TQATest.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace psychology::ui {
namespace {

// Entries no wider than the list, so that a long title ends in "…" inside the list
// instead of running out of it; the whole title shows under the mouse.
class FittingEntries : public QStyledItemDelegate {
public:
    explicit FittingEntries(QListWidget& list) : QStyledItemDelegate(&list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::min(size.width(), list_.viewport()->width()));
        return size;
    }

private:
    QListWidget& list_;
};

} // namespace

TestListBox::TestListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setItemDelegate(new FittingEntries(*this));
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust); // entries fit again when the list changes its width
}

void TestListBox::addTest(TQATest& test) {
    auto* item = new QListWidgetItem(platform::qt::ToQString(test.Title()));
    // The lists are narrower than many titles: the whole title shows under the mouse.
    item->setToolTip(item->text());
    item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&test)));
    addItem(item);
}

TQATest* TestListBox::testAt(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? reinterpret_cast<TQATest*>(it->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

std::vector<TQATest*> TestListBox::tests() const {
    std::vector<TQATest*> all;
    for (int row = 0; row < count(); ++row)
        all.push_back(testAt(row));
    return all;
}

TQATest* TestListBox::chosenTest() const {
    for (int row = 0; row < count(); ++row)
        if (item(row)->isSelected())
            return testAt(row);
    return count() > 0 ? testAt(count() - 1) : nullptr;
}

void TestListBox::dragEnterEvent(QDragEnterEvent* event) {
    if (qobject_cast<QListWidget*>(event->source()) && event->source() != this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TestListBox::dragMoveEvent(QDragMoveEvent* event) {
    if (qobject_cast<QListWidget*>(event->source()) && event->source() != this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TestListBox::dropEvent(QDropEvent* event) {
    if (!qobject_cast<QListWidget*>(event->source()) || event->source() == this) {
        event->ignore();
        return;
    }
    // Copy, so the list dragged from does not remove the entries on its own.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (onDropFromOther)
        onDropFromOther();
}

void MoveTests(QListWidget& from, QListWidget& to, bool selectedOnly, bool toTop) {
    for (int row = from.count() - 1; row >= 0; --row) {
        if (selectedOnly && !from.item(row)->isSelected())
            continue;
        QListWidgetItem* item = from.takeItem(row);
        item->setSelected(false);
        if (toTop)
            to.insertItem(0, item);
        else
            to.addItem(item);
    }
}

} // namespace psychology::ui
