/*
 * Creates the OK and Abbrechen buttons as children of a dialog, sets their names and captions,
 * chooses which one Enter presses, and connects them to accept, reject or a callback. The caller
 * places the returned buttons itself or through OkCancelColumn or OkCancelRow. The layouts those
 * return get no parent here, so the caller must install them.
 */
#include "OkCancelButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace widgets {

OkCancelButtons AddOkCancelButtons(QDialog& dialog, const OkCancelStyle& style,
                                   std::function<void()> onOk) {
    auto* ok = new QPushButton(QString::fromUtf8(style.okCaption), &dialog);
    ok->setObjectName(style.okName);
    auto* cancel = new QPushButton(QString::fromUtf8(style.cancelCaption), &dialog);
    cancel->setObjectName(style.cancelName);
    // setDefault picks the button Enter presses; turning autoDefault off stops the other button
    // from taking Enter while it has the focus.
    switch (style.enter) {
    case EnterKey::FocusedOrOk:
        ok->setDefault(true);
        break;
    case EnterKey::AlwaysOk:
        ok->setDefault(true);
        cancel->setAutoDefault(false);
        break;
    case EnterKey::AlwaysCancel:
        ok->setAutoDefault(false);
        cancel->setDefault(true);
        break;
    }
    // The dialog is the connection's context, so the callback is dropped when the dialog is
    // destroyed.
    if (onOk)
        QObject::connect(ok, &QPushButton::clicked, &dialog, std::move(onOk));
    else
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return {ok, cancel};
}

QVBoxLayout* OkCancelColumn(const OkCancelButtons& buttons) {
    auto* column = new QVBoxLayout;
    column->addWidget(buttons.ok);
    column->addWidget(buttons.cancel);
    return column;
}

QHBoxLayout* OkCancelRow(const OkCancelButtons& buttons) {
    auto* row = new QHBoxLayout;
    // The stretch pushes the pair to the right end of the row.
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    return row;
}

} // namespace widgets
