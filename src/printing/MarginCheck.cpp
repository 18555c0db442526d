/*
 * Checks the dialog's margins in a fixed order and returns only the first refusal: a negative
 * field (left, right, top, bottom in turn), then left plus right against the page width, then top
 * plus bottom against its height. A refused pair names the larger margin as the field to correct,
 * the left or top one on a tie.
 */
#include "MarginCheck.h"

#include "PrintRanges.h"

#include <algorithm>

namespace printing {
namespace {

// The most two opposite margins together may be on a page `page` long, in the dialog's
// unit, rounded down.
long long MostForTwoMargins(int page) {
    // Clamped at 0, so a page shorter than the text minimum allows no margins at all.
    const long long room = std::max(0, page - core::MinTextExtent);
    // The product is a long long so it cannot overflow int; the integer division rounds down.
    return room * core::MarginUnitsPerInch / 3000;
}

} // namespace

std::optional<MarginRefusal> CheckMargins(const core::Margins& shown, int pageWidth,
                                          int pageHeight) {
    // The array order matches the enum Left, Right, Top, Bottom, so the index casts straight to
    // the field to correct.
    const int values[4] = {shown.left, shown.right, shown.top, shown.bottom};
    for (int i = 0; i < 4; ++i)
        if (values[i] < 0)
            return MarginRefusal{static_cast<MarginRefusal::Field>(i),
                                 "Ein Rand kann nicht kleiner als 0 mm sein."};

    const std::string minimum = std::to_string(MarginShown(core::MinTextExtent));
    const long long mostWide = MostForTwoMargins(pageWidth);
    // The sum is taken as a long long, so two very large fields cannot overflow and pass.
    if (static_cast<long long>(shown.left) + shown.right > mostWide)
        return MarginRefusal{
            shown.left >= shown.right ? MarginRefusal::Left : MarginRefusal::Right,
            "Die Ränder lassen zu wenig Platz für den Text.\r\nLinker und rechter Rand "
            "zusammen dürfen auf dieser Seite höchstens " +
                std::to_string(mostWide) + " mm breit sein, damit jede Zeile mindestens " +
                minimum + " mm breit bleibt und noch etwa 30 Zeichen fasst."};
    const long long mostHigh = MostForTwoMargins(pageHeight);
    if (static_cast<long long>(shown.top) + shown.bottom > mostHigh)
        return MarginRefusal{
            shown.top >= shown.bottom ? MarginRefusal::Top : MarginRefusal::Bottom,
            "Die Ränder lassen zu wenig Platz für den Text.\r\nOberer und unterer Rand "
            "zusammen dürfen auf dieser Seite höchstens " +
                std::to_string(mostHigh) + " mm hoch sein, damit mindestens " + minimum +
                " mm für den Text bleiben und eine Überschrift mit ihren ersten Zeilen auf "
                "eine Seite passt."};
    return std::nullopt;
}

} // namespace printing
