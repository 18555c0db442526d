/*
 * Maps test states to the four overview statuses and shows them in sunken, centred labels filled
 * with a status colour. It also sizes the status and title columns from the parent's font. Shows
 * compares a label's text with a status text, so it holds only for labels set through ShowStatus.
 */
#include "OverviewStatus.h"

#include "platform/qt/QtColors.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <algorithm>

namespace psychology::ui {
namespace {

// Fixed height of every status label, in pixels.
constexpr int StatusHeight = 21;
// The sunken panel's frame and a little air on each side of the text.
constexpr int StatusPadding = 2 * 2 + 2 * 4;

} // namespace

QString StatusText(OverviewStatus status) {
    switch (status) {
    case OverviewStatus::Done:
        return QString::fromUtf8("durchgeführt");
    case OverviewStatus::Open:
        return QString::fromUtf8("geöffnet");
    case OverviewStatus::Running:
        return "läuft...";
    case OverviewStatus::NotDone:
        // NotDone, and any value outside the enum, falls through to the text after the switch.
        break;
    }
    return "nicht durchgeführt";
}

QColor StatusColour(OverviewStatus status) {
    switch (status) {
    case OverviewStatus::Done:
        return QColor(0, 160, 0);
    case OverviewStatus::Open:
    case OverviewStatus::Running:
        return QColor(255, 255, 0);
    case OverviewStatus::NotDone:
        // NotDone, and any value outside the enum, gets red.
        break;
    }
    return QColor(230, 0, 0);
}

OverviewStatus StatusOfState(TestState state) {
    switch (state) {
    case TestState::Complete:
        return OverviewStatus::Done;
    case TestState::InProgress:
        return OverviewStatus::Open;
    // Any other state, NotStarted among them, shows as not done; Running never comes from a state.
    default:
        return OverviewStatus::NotDone;
    }
}

QLabel* AddStatusLabel(QWidget* parent, const QString& objectName, int x, int y, int width) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // With auto-fill on, the palette's window colour paints the field behind the text.
    label->setAutoFillBackground(true);
    label->setGeometry(x, y, width, StatusHeight);
    return label;
}

int StatusLabelWidth(const QWidget& parent) {
    const QFontMetrics metrics = parent.fontMetrics();
    int widest = 0;
    // Measuring all four texts means a label never needs resizing when its status changes.
    for (OverviewStatus status : {OverviewStatus::Done, OverviewStatus::Open,
                                  OverviewStatus::Running, OverviewStatus::NotDone})
        widest = std::max(widest, metrics.horizontalAdvance(StatusText(status)));
    return widest + StatusPadding;
}

void ShowTitle(QLabel& label, const QString& title) {
    const QString shown =
        label.fontMetrics().elidedText(title, Qt::ElideRight, label.contentsRect().width());
    label.setText(shown);
    label.setToolTip(shown == title ? QString() : title);
}

int TitleColumnWidth(const QWidget& parent, const std::vector<QString>& titles, int most) {
    int widest = 0;
    for (const QString& title : titles)
        widest = std::max(widest, parent.fontMetrics().horizontalAdvance(title));
    // For example, with the widest title at 150 pixels and most at 120, the column is 120; with
    // the widest at 100, it is 102.
    return std::min(widest + 2, most); // the label's own frame margin
}

void ShowStatus(QLabel& label, OverviewStatus status) {
    label.setText(StatusText(status));
    // Black or white text, whichever reads better on the field's colour.
    platform::qt::SetColouredField(label, platform::qt::FromQColor(StatusColour(status)));
}

// Reads the palette's Window role, which the auto-filled background paints.
QColor ShownColour(const QLabel& label) {
    return label.palette().color(QPalette::Window);
}

bool Shows(const QLabel& label, OverviewStatus status) {
    return label.text() == StatusText(status);
}

} // namespace psychology::ui
