#pragma once
// The small Vedic square that a printout draws beside a numbered heading, or for the two
// digits of a partner combination: the figures of the number's digits, filled and in the
// order the Vedic square settings ([Einstellungen] vedisch_gefuellt, vedisch_vorwaerts)
// say at the time of drawing.

#include "core/printing/NumberFigure.h"

namespace core {
struct Settings;
}

namespace numerology {

class VedicNumberFigure : public printing::NumberFigure {
public:
    // `settings` must outlive the figure.
    explicit VedicNumberFigure(const core::Settings& settings) : settings_(settings) {}

    // The square with its corner at `topLeft`, one pixel per device unit, grid step
    // side / 9; nothing for a number below 1.
    void Draw(platform::Canvas& canvas, int number, platform::Point topLeft,
              int side) const override;

private:
    const core::Settings& settings_;
};


} // namespace numerology
