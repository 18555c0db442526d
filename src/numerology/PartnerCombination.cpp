/*
 * Builds the partner-combination text of a calculator's person and partner, for the screen and for
 * paper. Both entry points first call RegisterPartnerCombinationTexts, which works out the two
 * partner digits and registers the combination text and its legend in the calculator's texts at
 * its place. Composing and printing then fetch that text by its key. The printing path also gives
 * the job the two digits and the two names while the text module prints, and installs the Vedic
 * figure for the same span.
 */
#include "PartnerCombination.h"

#include "TNumerologie.h"
#include "VedicNumberFigure.h"
#include "core/Settings.h"
#include "platform/ScopedValue.h"
#include "printing/PrintJob.h"

namespace numerology {

// A missing partner returns before anything is registered. A missing person still registers, with
// digit 0 for the person.
PartnerDigits RegisterPartnerCombinationTexts(TNumerologie& pair) {
    const persons::TPerson* person = pair.Person();
    const persons::TPerson* partner = pair.Partner();
    if (!partner)
        return {};
    const core::GeneralSettings& general = pair.Settings().general;
    const PartnerDigits digits{person ? PartnerDigitOf(*person, general) : 0u,
                               PartnerDigitOf(*partner, general)};
    RegisterPartnerTexts(pair.Texts(), pair.Place(), digits.person, digits.partner);
    return digits;
}

std::string ComposePartnerCombination(TNumerologie& pair, texts::HeadingStyle style,
                                      bool withLegend) {
    if (!pair.Partner())
        return {};
    // The returned digits are not needed here. The call only matters because ComposeRange reads
    // the freshly registered texts by key.
    RegisterPartnerCombinationTexts(pair);
    std::string text;
    std::string piece;
    if (withLegend) {
        texts::ComposeRange(pair.Texts(), piece, keys::PartnerLegend, keys::PartnerLegend, style);
        text += piece;
    }
    texts::ComposeRange(pair.Texts(), piece, keys::PartnerCombination, keys::PartnerCombination,
                        style);
    return text + piece;
}

void PrintPartnerCombination(printing::PrintJob& job, int& y, TNumerologie& pair) {
    const persons::TPerson* person = pair.Person();
    const persons::TPerson* partner = pair.Partner();
    // Unlike the screen path, a missing person also stops printing, because both names are needed
    // for the squares.
    if (!person || !partner)
        return;
    const PartnerDigits digits = RegisterPartnerCombinationTexts(pair);
    const VedicFigureInstalled figure(job);
    // These scoped values and the figure above are declared before PrintTextModule. They are
    // therefore in force for the whole call and end with this function.
    const platform::ScopedValue<int> first(job.PrintPartnerNumber1,
                                           static_cast<int>(digits.person));
    const platform::ScopedValue<int> second(job.PrintPartnerNumber2,
                                            static_cast<int>(digits.partner));
    const platform::ScopedValue<printing::PartnerNames> names(
        job.Partners, printing::PartnerNames{person->FullName(), partner->FullName()});
    job.PrintTextModule(0, y, keys::PartnerCombination, pair.Texts());
}

} // namespace numerology
