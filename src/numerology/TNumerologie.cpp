/*
 * Computes the text place, the main numbers and the report ranges afresh at each call from the
 * stored settings reference, so a changed setting shows at the next call.
 */
#include "TNumerologie.h"

#include "core/Settings.h"
#include "platform/Services.h"

namespace numerology {

TNumerologie::TNumerologie(const core::Settings& settings, platform::Services& services)
    : settings_(settings), services_(services),
      texts_(services.files, services.dialogs, settings.general.textschluessel) {}

TextPlace TNumerologie::Place() const {
    return TextPlaceOf(settings_, services_.files);
}

MainNumbers TNumerologie::Numbers() const {
    // Without a person copy the result is a value-initialised MainNumbers.
    return person_ ? MainNumbersOf(*person_, settings_.general) : MainNumbers{};
}

std::vector<KeyRange> TNumerologie::ReportRanges() const {
    return MainReportRanges(sections_, settings_.numerologie);
}

} // namespace numerology
