#pragma once
// The partner analysis on paper, without any window: title page, heading, partner legend,
// the main texts of both persons section by section and the combination text with the
// pair's small squares. The partner window and the command-line tool both print through it.

namespace platform {
struct Services;
}
namespace printing {
class PrintJob;
}

namespace numerology {

class TNumerologie;

// Prints the partner analysis into `job`, the woman first (printing::OwnComesFirst).
// `person` is the calculator of the current person, `partner` that of the partner as its
// own person; both carry the ticked sections. The
// title page comes when [Einstellungen] titelblatt is on, the partner legend when
// einleitung is on, both persons' main texts interleaved when `withMainTexts`. Without a
// ticked number it shows an error box and prints nothing; nothing either when a person is
// missing. The calculators are left as they were.
void PrintPartnerAnalysis(printing::PrintJob& job, TNumerologie& person, TNumerologie& partner,
                          bool withMainTexts, platform::Services& services);

} // namespace numerology
