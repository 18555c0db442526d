#pragma once
// The small Vedic square that a printout draws beside a numbered heading, or for the two
// digits of a partner combination: the figures of the number's digits, filled and in the
// order the Vedic square settings ([Einstellungen] vedisch_gefuellt, vedisch_vorwaerts)
// say at the time of drawing.

#include "core/printing/NumberFigure.h"

#include <functional>

namespace core {
struct Settings;
}
namespace platform {
struct Services;
}
namespace printing {
class PrintJob;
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

// Lets `print` fill a print job on `canvas` that draws this figure beside numbered headings:
// how every report is printed, from a window or from the command-line tool.
void PrintWithVedicFigures(platform::Canvas& canvas, const core::Settings& settings,
                           platform::Services& services,
                           const std::function<void(printing::PrintJob&)>& print);

} // namespace numerology
