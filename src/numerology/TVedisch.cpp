/*
 * Turns a number, or a name and birth moment with a chosen kind, into the digit string whose
 * figures DrawVedicSquare draws on screen or paper. A nonzero number_ takes precedence over the
 * computed kind in both NumberText and DigitString. The calculation method is read from the
 * settings at each computation.
 */
#include "TVedisch.h"

#include "Numbers.h"
#include "VedicFigures.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/Errors.h"

#include <algorithm>

namespace numerology {
namespace {

constexpr std::size_t MaxNameTextLength = 255;
// Texts of this many characters or more (dates, long number strings) give each of their
// digits once, in ascending order.
constexpr std::size_t DistinctDigitsFrom = 10;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

TVedisch::TVedisch(const core::Settings& settings) : settings_(settings) {}

void TVedisch::SetPerson(std::string_view nameText, double birth) {
    nameText_ = platform::cp1252::truncate(nameText, MaxNameTextLength);
    date_ = birth;
    // A number set earlier would hide the new person's values, so it is reset.
    number_ = 0;
}

void TVedisch::SetNumberFromText(std::string_view text) {
    if (text.empty()) {
        number_ = 0;
        return;
    }
    std::string digits;
    // Length counts cp1252 characters: "12-34" (5) keeps 1234, while "16.05.1999" (10) collects 0,
    // 1, 5, 6, 9.
    if (platform::cp1252::length(text) < DistinctDigitsFrom) {
        std::copy_if(text.begin(), text.end(), std::back_inserter(digits), isDigit);
    } else {
        for (char d = '0'; d <= '9'; ++d)
            if (text.find(d) != std::string_view::npos)
                digits += d;
    }
    if (digits.empty())
        throw platform::Error("\"" + std::string(text) + "\" ist keine gültige ganze Zahl.");
    // At most ten distinct digits or nine digits: the value fits. Leading zeros drop.
    number_ = static_cast<int>(std::stoll(digits));
}

std::string TVedisch::NumberText(bool slashForm) const {
    if (number_ != 0)
        return std::to_string(number_);
    // The initial kind 0 also lands here and yields an empty text before any computation.
    if (kind_ < FirstKind || kind_ > LastKind)
        return {};
    const NumberPair n =
        NumberOfKind(kind_, nameText_, date_, CalculationMethod(settings_.general));
    const std::string u = std::to_string(n.compound);
    const std::string r = std::to_string(n.reduced);
    // e.g. compound 29 and reduced 11 give "29/11"; a reduced 0 leaves the compound alone.
    if (slashForm)
        return n.reduced == 0 ? u : u + "/" + r;
    return u + r;
}

std::string TVedisch::DigitString() const {
    if (number_ != 0)
        return std::to_string(number_);
    // Without a name the digit string stays empty even with a kind set.
    if (nameText_.empty())
        return {};
    return NumberText(false);
}

void TVedisch::Show(platform::Canvas& canvas, int side, bool filled) const {
    if (side > MaxShowSide)
        return;
    // unit is one ninth of the side: side 450 gives 50, so the grid origin lies at (49, 49).
    const int unit = side / 9;
    VedicLayout layout;
    layout.side = side;
    layout.origin = {unit - 1, unit - 1};
    DrawVedicSquare(canvas, DigitString(), layout, filled, forward_);
}

int TVedisch::PrintAt(platform::Canvas& canvas, int x, int y, int side, bool filled,
                      bool centred) const {
    VedicLayout layout;
    layout.side = side;
    int printedSide = side;
    if (centred) {
        // Each pixel is 1/300 inch on paper.
        layout.scaleNumerator = canvas.dpiX();
        layout.scaleDenominator = 300;
        // e.g. side 600 on a 600 dpi canvas prints 1200 device units, so the left edge is
        // (pageWidth − 1200) / 2 + x.
        printedSide = side * canvas.dpiX() / 300;
        layout.topLeft = {(canvas.pageWidth() - printedSide) / 2 + x, y};
    } else {
        layout.topLeft = {x, y};
    }
    DrawVedicSquare(canvas, DigitString(), layout, filled, forward_);
    return printedSide;
}

} // namespace numerology
