// The OK and Abbrechen buttons that every dialog makes in the same way: names, captions,
// the wiring to accept and reject, and which button the Enter key presses.

#include "widgets/OkCancelButtons.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using widgets::EnterKey;

namespace {

// Press and release go straight to the target through sendEvent, so the widget that handles Enter
// is the one chosen here, whatever has the focus; "\r" is the text a real Return key carries.
void pressEnter(QWidget& target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&target, &release);
}

} // namespace

TEST(OkCancelButtons, CarryTheirNamesAndCaptionsAndAcceptOrReject) {
    QDialog dialog;
    const widgets::OkCancelButtons buttons = widgets::AddOkCancelButtons(dialog);
    EXPECT_EQ(buttons.ok->objectName(), "OK");
    EXPECT_EQ(buttons.ok->text(), "OK");
    EXPECT_EQ(buttons.cancel->objectName(), "Cancel");
    EXPECT_EQ(buttons.cancel->text(), "&Abbrechen");
    EXPECT_TRUE(buttons.ok->isDefault());
    EXPECT_FALSE(buttons.cancel->isDefault());
    // OK comes first, also for the Tab key.
    EXPECT_EQ(buttons.ok->nextInFocusChain(), buttons.cancel);

    // The dialog is shown before each click because accepting hides it; reusing the same dialog
    // checks that Cancel overwrites the earlier Accepted result.
    dialog.show();
    buttons.ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    buttons.cancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    QDialog named;
    // Every name and caption can be replaced through designated initializers, and the buttons are
    // then found under the given object names.
    const widgets::OkCancelButtons own =
        widgets::AddOkCancelButtons(named, {.okName = "OKBtn",
                                            .okCaption = "Drucken",
                                            .cancelName = "CancelBtn",
                                            .cancelCaption = "Abbrechen"});
    EXPECT_EQ(named.findChild<QPushButton*>("OKBtn"), own.ok);
    EXPECT_EQ(own.ok->text(), "Drucken");
    EXPECT_EQ(named.findChild<QPushButton*>("CancelBtn"), own.cancel);
    EXPECT_EQ(own.cancel->text(), "Abbrechen");
}

TEST(OkCancelButtons, OkRunsItsOwnCommandInsteadOfAccepting) {
    QDialog dialog;
    int runs = 0;
    // Passing a command makes OK run it in place of accept: after one click the counter is 1 and
    // the dialog stays visible, while Cancel still rejects without running it.
    const widgets::OkCancelButtons buttons =
        widgets::AddOkCancelButtons(dialog, {}, [&runs] { ++runs; });
    dialog.show();
    buttons.ok->click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialog.isVisible());
    buttons.cancel->click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(OkCancelButtons, EnterPressesTheButtonTheDialogChose) {
    enum Where { InField, OnOk, OnCancel };
    struct Case {
        EnterKey enter;
        Where where;
        QDialog::DialogCode result;
    };
    // With FocusedOrOk the focused button wins and a text field falls back to OK; AlwaysOk and
    // AlwaysCancel give the same result wherever Enter is pressed.
    const Case cases[] = {
        {EnterKey::FocusedOrOk, InField, QDialog::Accepted},
        {EnterKey::FocusedOrOk, OnOk, QDialog::Accepted},
        {EnterKey::FocusedOrOk, OnCancel, QDialog::Rejected},
        {EnterKey::AlwaysOk, InField, QDialog::Accepted},
        {EnterKey::AlwaysOk, OnCancel, QDialog::Accepted},
        {EnterKey::AlwaysCancel, InField, QDialog::Rejected},
        {EnterKey::AlwaysCancel, OnOk, QDialog::Rejected},
        {EnterKey::AlwaysCancel, OnCancel, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "enter " << static_cast<int>(c.enter) << ", at " << c.where);
        QDialog dialog;
        auto* field = new QLineEdit(&dialog);
        const widgets::OkCancelButtons buttons =
            widgets::AddOkCancelButtons(dialog, {.enter = c.enter});
        // The column from OkCancelColumn is set beside the field in a horizontal layout, so the
        // field and both buttons are children of the shown dialog.
        QVBoxLayout* column = widgets::OkCancelColumn(buttons);
        auto* layout = new QHBoxLayout(&dialog);
        layout->addWidget(field);
        layout->addLayout(column);
        dialog.show();
        // -1 is neither Accepted nor Rejected, so the result checked afterwards can only come from
        // the Enter press.
        dialog.setResult(-1);
        pressEnter(c.where == InField ? static_cast<QWidget&>(*field)
                   : c.where == OnOk  ? *buttons.ok
                                      : *buttons.cancel);
        // In every case Enter closes the dialog; only the result tells which button acted.
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
    }
}
