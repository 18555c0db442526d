/*
 * Converts between platform::Color and QColor using red, green and blue only, so alpha is dropped.
 * It also writes text and field colours into a widget's palette, taking the ink from the contrast
 * helpers against the colour the palette already holds for the background role.
 */
#include "QtColors.h"

#include "platform/Contrast.h"

#include <QWidget>

namespace platform::qt {

QColor ToQColor(const Color& color) {
    return QColor(color.r, color.g, color.b);
}

Color FromQColor(const QColor& color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

void SetReadableInk(QWidget& widget, const Color& ink, QPalette::ColorRole text,
                    QPalette::ColorRole background) {
    QPalette palette = widget.palette();
    palette.setColor(text, ToQColor(ReadableInk(ink, FromQColor(palette.color(background)))));
    widget.setPalette(palette);
}

void SetColouredField(QWidget& widget, const Color& field) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(field));
    palette.setColor(QPalette::WindowText, ToQColor(TextOnField(field)));
    widget.setPalette(palette);
}

} // namespace platform::qt
