#pragma once
// The partner-combination text on paper: the text of the two reduced Lebenszahl digits of
// a calculator's person and partner, with the two small Vedic squares of the digits and
// the two names below its heading. The partner printout and the partner pages of the
// group printout both print it.

#include "PersonNumbers.h"
#include "texts/Compose.h"

#include <string>

namespace printing {
class PrintJob;
}

namespace numerology {

class TNumerologie;

// The registration step of the partner combination: the digits of the person and the
// partner of `pair`, with the combination text and its legend registered (keys 299, 300).
// Without a partner nothing is registered and both digits are 0; without a person its
// digit is 0.
PartnerDigits RegisterPartnerCombinationTexts(TNumerologie& pair);

// The combination text of `pair` for the screen: the partner legend (key 300) first when
// `withLegend`, then the text of the two digits (key 299). Empty without a partner.
std::string ComposePartnerCombination(TNumerologie& pair, texts::HeadingStyle style,
                                      bool withLegend);

// Prints the combination text (key 299) of `pair`, whose person comes first and whose
// partner second, at the left margin from y on; y ends below it. The digits and names of
// the two squares are the job's only while the text prints, also when printing fails.
// Nothing without a person and a partner.
void PrintPartnerCombination(printing::PrintJob& job, int& y, TNumerologie& pair);

} // namespace numerology
