/*
 * Draws a number's Vedic square from the current settings, and lends such a figure to a print job
 * for the length of one print call.
 */
#include "VedicNumberFigure.h"

#include "VedicFigures.h"
#include "core/Settings.h"
#include "core/printing/PrintJob.h"

#include <string>

namespace numerology {

void VedicNumberFigure::Draw(platform::Canvas& canvas, int number, platform::Point topLeft,
                             int side) const {
    if (number < 1)
        return;
    VedicLayout layout;
    layout.side = side;
    layout.topLeft = topLeft;
    // std::to_string gives the decimal digits, so 28 draws the figures of 2 and 8; the origin
    // stays at the square's corner with scale 1/1, and both switches are read anew on each call.
    DrawVedicSquare(canvas, std::to_string(number), layout,
                    settings_.einstellungen.vedisch_gefuellt,
                    settings_.einstellungen.vedisch_vorwaerts);
}

void PrintWithVedicFigures(platform::Canvas& canvas, const core::Settings& settings,
                           platform::Services& services,
                           const std::function<void(printing::PrintJob&)>& print) {
    const VedicNumberFigure figure(settings);
    // The job holds a pointer to this local figure, so print must finish all its work with the job
    // before returning.
    printing::PrintJob job(canvas, settings, services, &figure);
    print(job);
}

} // namespace numerology
