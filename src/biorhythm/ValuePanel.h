#pragma once
// The value panel of the biorhythm chart window: one row per curve with a horizontal bar
// from the middle (0 %) to the day's value, the value in percent, "kritisch!" for a cycle
// at 0, and a line marking the middle.

#include "Curves.h"
#include "platform/Canvas.h"

#include <array>
#include <cstdint>

namespace biorhythm {

// The text of a value in the panel: "kritisch!" for a cycle at 0, else the value and "%".
std::string PanelText(int curve, int value);

// Draws the five rows into width × height from the top-left corner; only the curves of
// the set get a bar and a text. `face` is the background colour of the rows.
void ValuePanel(platform::Canvas& canvas, int width, int height,
                const std::array<std::int16_t, CurveCount>& values, CurveSet curves,
                const platform::Color& face);

} // namespace biorhythm
