#pragma once
// A small figure drawn for a number beside a printed heading (the Vedic square of the
// number); the print job only knows where it goes and how large it is.

#include "platform/Canvas.h"

namespace printing {

class NumberFigure {
public:
    virtual ~NumberFigure() = default;
    // Draws the figure of `number` into the square with the corner `topLeft` and the side
    // `side`, in device units of `canvas`.
    virtual void Draw(platform::Canvas& canvas, int number, platform::Point topLeft,
                      int side) const = 0;
};

} // namespace printing
