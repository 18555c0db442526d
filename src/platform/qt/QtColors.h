#pragma once
// Colours across the border between the model (platform::Color) and Qt, and text in a
// curve or status colour that stays readable on the background it stands on.

#include "platform/Canvas.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace platform::qt {

QColor ToQColor(const Color& color);
Color FromQColor(const QColor& color);

// Text of `widget` (its palette role `text`) in `ink`, or in the nearest shade of it that
// reaches platform::MinTextContrast on the widget's `background` role.
void SetReadableInk(QWidget& widget, const Color& ink,
                    QPalette::ColorRole text = QPalette::WindowText,
                    QPalette::ColorRole background = QPalette::Window);

// A field of `field` colour with black or white text, whichever reads better.
void SetColouredField(QWidget& widget, const Color& field);

} // namespace platform::qt
