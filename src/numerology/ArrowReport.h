#pragma once
// The printout of the Pythagoras square without any window: title page, heading, the
// introduction, the reference square beside the squares of the birth date, the name and
// both, each arrow of the last square with its own small square and its text, and the texts
// of the digits. The windows and the command-line tool print through it.

namespace platform {
class Progress;
}
namespace printing {
class PrintJob;
}

namespace numerology {

class ArrowAnalysis;

// Which sources a square counts.
struct ArrowSources {
    bool name = true;
    bool birthDate = true;
    bool Any() const { return name || birthDate; }
};

// Prints the square of the analysis's person into `job` as one document; nothing when
// neither source is ticked or there is no person.
void PrintArrows(printing::PrintJob& job, ArrowAnalysis& analysis, ArrowSources sources,
                 platform::Progress& progress);
// The partner window's printout as one document: the person's part when one of the person's
// sources is ticked, then, on a page of its own, the partner's part when one of the
// partner's sources is ticked.
void PrintPartnerArrows(printing::PrintJob& job, ArrowAnalysis& person, ArrowSources personSources,
                        ArrowAnalysis& partner, ArrowSources partnerSources,
                        platform::Progress& progress);

} // namespace numerology
