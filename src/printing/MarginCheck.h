#pragma once
// The check of the margins typed into the print settings dialog against the page of the
// chosen printer: none may be negative, and two opposite margins must leave at least
// core::MinTextExtent between them for the text.

#include "core/PrintMargins.h"

#include <optional>
#include <string>

namespace printing {

struct MarginRefusal {
    enum Field { Left, Right, Top, Bottom } field; // the margin to correct
    std::string message;
};

// Why the margins `shown` (the numbers of the dialog's fields, see MarginShown) cannot be
// printed on a page of `pageWidth` × `pageHeight` in 1/251 inch; none when they can. The
// message gives the most the two margins together may be, in the dialog's unit.
std::optional<MarginRefusal> CheckMargins(const core::Margins& shown, int pageWidth,
                                          int pageHeight);

} // namespace printing
