#include "VedicNumberFigure.h"

#include "VedicFigures.h"
#include "core/Settings.h"

#include <string>

namespace numerology {

void VedicNumberFigure::Draw(platform::Canvas& canvas, int number, platform::Point topLeft,
                             int side) const {
    if (number < 1)
        return;
    VedicLayout layout;
    layout.side = side;
    layout.topLeft = topLeft;
    DrawVedicSquare(canvas, std::to_string(number), layout,
                    settings_.einstellungen.vedisch_gefuellt,
                    settings_.einstellungen.vedisch_vorwaerts);
}

} // namespace numerology
