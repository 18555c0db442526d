#pragma once
// Checks that every text a window shows stands out from its background by at least
// platform::MinTextContrast: labels, check and option buttons on the window's colour,
// the texts of fields on the field's colour. Disabled controls are left out (their grey
// says that they are disabled).

#include "platform/Contrast.h"
#include "platform/qt/QtColors.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

inline void ExpectReadableTexts(const QWidget& window) {
    using platform::qt::FromQColor;
    const auto check = [](const QWidget& w, const QString& text, QPalette::ColorRole ink,
                          QPalette::ColorRole background) {
        if (text.trimmed().isEmpty() || !w.isEnabled() || !w.isVisibleTo(w.window()))
            return;
        const QPalette& p = w.palette();
        EXPECT_GE(
            platform::ContrastRatio(FromQColor(p.color(ink)), FromQColor(p.color(background))),
            platform::MinTextContrast)
            << w.objectName().toStdString() << ": " << text.toStdString() << " in "
            << p.color(ink).name().toStdString() << " on "
            << p.color(background).name().toStdString();
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        check(*label, label->text(), QPalette::WindowText, QPalette::Window);
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->inherits("QPushButton") && !button->inherits("QToolButton"))
            check(*button, button->text(), QPalette::WindowText, QPalette::Window);
    for (const QLineEdit* field : window.findChildren<QLineEdit*>())
        check(*field, field->text(), QPalette::Text, QPalette::Base);
}
