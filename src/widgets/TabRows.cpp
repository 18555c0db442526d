/*
 * Shows the captions as rows of tabsPerRow_ style-drawn tabs and moves the current tab's row to
 * the bottom. tabRect is the one geometry that both painting and hit-testing use. Clicks and Alt
 * mnemonics only emit tabClicked, so the tab shown as chosen changes only when the owner calls
 * setCurrent. setSelectable changes nothing but the drawing.
 */
#include "TabRows.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QTabBar>
#include <algorithm>

namespace widgets {

// At least one tab per row keeps the divisions in rows() and tabRect from dividing by zero.
// selectable_ is sized from captions_ after the move, which works because captions_ is declared
// first.
TabRows::TabRows(QStringList captions, int tabsPerRow, QWidget* parent)
    : QWidget(parent), captions_(std::move(captions)), tabsPerRow_(std::max(1, tabsPerRow)),
      selectable_(captions_.size(), true) {
    setObjectName("TabRows");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Alt and the underlined letter of a caption asks for that tab, as a click does.
    for (int i = 0; i < count(); ++i) {
        const QKeySequence key = QKeySequence::mnemonic(captions_[i]);
        if (key.isEmpty())
            continue;
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, i] { emit tabClicked(i); });
        // When two captions share a mnemonic letter, Qt reports the key as ambiguous. That signal
        // is connected too, so the key still asks for this tab.
        connect(shortcut, &QShortcut::activatedAmbiguously, this,
                [this, i] { emit tabClicked(i); });
    }
}

void TabRows::setCurrent(int index) {
    current_ = index;
    update();
}

void TabRows::setSelectable(int index, bool selectable) {
    if (index >= 0 && index < count() && selectable_[index] != selectable) {
        selectable_[index] = selectable;
        update();
    }
}

int TabRows::rowHeight() const {
    return fontMetrics().height() + 12;
}

QRect TabRows::tabRect(int index) const {
    const int row = index / tabsPerRow_;
    const int column = index % tabsPerRow_;
    const int currentRow = current_ / tabsPerRow_;
    // The chosen tab's row is drawn lowest; the other rows keep their order above it.
    const int shownRow = (row + rows() - 1 - currentRow) % rows();
    // Integer bounds make the tabs of a row fill the width exactly: a width of 100 with three tabs
    // per row gives 0–33, 33–66 and 66–100.
    const int left = width() * column / tabsPerRow_;
    const int right = width() * (column + 1) / tabsPerRow_;
    return QRect(left, shownRow * rowHeight(), right - left, rowHeight());
}

QSize TabRows::sizeHint() const {
    int widest = 0;
    for (const QString& caption : captions_)
        widest = std::max(widest, fontMetrics().horizontalAdvance(QString(caption).remove('&')));
    return QSize((widest + 24) * tabsPerRow_, rows() * rowHeight());
}

void TabRows::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = tabRect(i);
        option.text = captions_[i];
        option.shape = QTabBar::RoundedNorth;
        const int column = i % tabsPerRow_;
        option.position = column == 0                 ? QStyleOptionTab::Beginning
                          : column == tabsPerRow_ - 1 ? QStyleOptionTab::End
                                                      : QStyleOptionTab::Middle;
        // The state copied by initFrom is overridden here, so no tab draws a focus frame and only
        // current_ is drawn selected.
        option.state &= ~QStyle::State_HasFocus;
        if (i == current_)
            option.state |= QStyle::State_Selected;
        else
            option.state &= ~QStyle::State_Selected;
        if (!selectable_[i]) {
            option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    }
}

void TabRows::mousePressEvent(QMouseEvent* event) {
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(event->position().toPoint())) {
            emit tabClicked(i);
            return;
        }
}

} // namespace widgets
