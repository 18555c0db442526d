#pragma once
// Connects the program's biorhythm commands to the windows of this library.

#include "biorhythm/BioReport.h"

namespace core::ui {
class AnalysisHost;
class AnalysisRegistry;
} // namespace core::ui
namespace persons {
class TPerson;
}

namespace biorhythm::ui {

// The folder of the biorhythm texts in the text form the settings choose now.
BioTextFolder BioTextFolderOf(const core::ui::AnalysisHost& host);

// Opens the chart window for a person on a date.
void OpenBio(core::ui::AnalysisHost& host, const persons::TPerson& person, double date);
// Sets the date of an open bio year window, or opens one for the person on that date.
void ShowBioYear(core::ui::AnalysisHost& host, const persons::TPerson& person, double date);
// Opens the partner rhythm harmony of `a` and `b` with its bars for `date`.
void OpenHarmoniePartner(core::ui::AnalysisHost& host, const persons::TPerson& a,
                         const persons::TPerson& b, double date);
// Registers "Zyklen1" (chart of the current person today; the toolbar's "Speed_Bio" runs
// it), "Einzel1" (bio year of the current person), "Partner2" (bio days of person and
// partner), "Partner1" (rhythm harmony of person and partner), "Gruppen1" (rhythm harmony
// of the group, after asking for a group) and "Auswertungen1" (an evaluation window of the
// current person).
void RegisterBiorhythmWindows(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host);

} // namespace biorhythm::ui
