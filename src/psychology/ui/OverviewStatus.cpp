#include "OverviewStatus.h"

#include <QLabel>
#include <QPalette>

namespace psychology::ui {
namespace {

constexpr int StatusHeight = 21;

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
    label->setAutoFillBackground(true);
    label->setGeometry(x, y, width, StatusHeight);
    return label;
}

void ShowStatus(QLabel& label, OverviewStatus status) {
    label.setText(StatusText(status));
    QPalette palette = label.palette();
    const QColor colour = StatusColour(status);
    palette.setColor(QPalette::Window, colour);
    // Dark text on the light fields, white on the darker green and red.
    palette.setColor(QPalette::WindowText,
                     colour.lightness() > 160 ? QColor(Qt::black) : QColor(Qt::white));
    label.setPalette(palette);
}

QColor ShownColour(const QLabel& label) {
    return label.palette().color(QPalette::Window);
}

bool Shows(const QLabel& label, OverviewStatus status) {
    return label.text() == StatusText(status);
}

} // namespace psychology::ui
