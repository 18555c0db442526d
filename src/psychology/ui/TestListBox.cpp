#include "TestListBox.h"

#include "platform/qt/QtText.h"
#include "psychology/TQATest.h"

#include <QDragEnterEvent>
#include <QDropEvent>

namespace psychology::ui {

TestListBox::TestListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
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
