#include "QtDialogs.h"

#include "QtText.h"
#include "platform/Errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform::qt {
namespace {

QString boxText(const std::string& text) {
    return ToQString(plainLineBreaks(text));
}

// Shows the box and waits for the answer. A splash screen stays on top of every window, so
// it is hidden first: a message or question behind it would leave the program looking hung.
void runBox(QMessageBox& box) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::SplashScreen && window->isVisible())
            window->hide();
    box.exec();
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent, std::string applicationTitle)
    : parent_(parent), applicationTitle_(std::move(applicationTitle)) {}

void QtDialogs::show(Box kind, const std::string& text, const std::string& title) {
    QMessageBox::Icon icon = kind == Box::Error     ? QMessageBox::Critical
                             : kind == Box::Warning ? QMessageBox::Warning
                                                    : QMessageBox::Information;
    QMessageBox box(icon, QString::fromStdString(title.empty() ? applicationTitle_ : title),
                    boxText(text), QMessageBox::Ok, parent_);
    box.setObjectName(kind == Box::Error     ? "ErrorBox"
                      : kind == Box::Warning ? "WarningBox"
                                             : "InformationBox");
    runBox(box);
}

int QtDialogs::confirm(const std::string& text, const std::vector<std::string>& buttons,
                       const std::string& title) {
    QMessageBox box(QMessageBox::Question,
                    QString::fromStdString(title.empty() ? applicationTitle_ : title),
                    boxText(text), QMessageBox::NoButton, parent_);
    box.setObjectName("ConfirmBox");
    std::vector<QAbstractButton*> added;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The last button answers Escape and closing the box; the first is the default.
        auto role = i + 1 == buttons.size() && buttons.size() > 1 ? QMessageBox::RejectRole
                                                                  : QMessageBox::AcceptRole;
        QPushButton* b = box.addButton(QString::fromStdString(buttons[i]), role);
        added.push_back(b);
        if (i == 0)
            box.setDefaultButton(b);
    }
    if (!added.empty())
        box.setEscapeButton(added.back());
    runBox(box);
    for (std::size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i])
            return static_cast<int>(i);
    return added.empty() ? 0 : static_cast<int>(added.size()) - 1;
}

} // namespace platform::qt
