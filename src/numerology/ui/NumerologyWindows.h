#pragma once
// Connects the program's numerology commands to the windows of this library.

namespace core::ui {
class AnalysisHost;
class AnalysisRegistry;
} // namespace core::ui
namespace persons {
class TPerson;
}
namespace printing::ui {
class TF_DruckEinstellung;
}

namespace numerology::ui {

// Closes an open main analysis and opens a new one for the current person.
void OpenHauptanalyse(core::ui::AnalysisHost& host);
// Close an open personal-year (personal-month) window and open a new one.
void OpenPersJahr(core::ui::AnalysisHost& host);
void OpenPersMonat(core::ui::AnalysisHost& host);
// Closes an open letter analysis and opens a new one for the current person.
void OpenBuchstaben(core::ui::AnalysisHost& host);
// Closes an open day analysis and opens a new one for the current person.
void OpenTagesanalyse(core::ui::AnalysisHost& host);
// Closes an open partner analysis and opens a new one for the current person and partner;
// its squares open the Vedic square window through OpenVedischFor.
void OpenPartneranalyse(core::ui::AnalysisHost& host);
// What a double click on a partner analysis' square calls with that square's person: the
// place where the Vedic square window is opened. Does nothing while this library has no
// Vedic square window.
void OpenVedischFor(core::ui::AnalysisHost& host, const persons::TPerson& person);
// Shows the calendar years of the personal-year cycles of `person` in the print settings
// (nothing without a person).
void ShowCycleYears(printing::ui::TF_DruckEinstellung& dialog, const persons::TPerson* person);
// Registers the numerology commands whose windows exist ("Hauptanalyse1", whose toolbar
// button "Speed_Numero" runs it; "persnlichesJahr1", "persnlicherMonat1", "Buchstaben1";
// "Partneranalyse1", which asks for a partner first).
void RegisterNumerologyWindows(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host);

} // namespace numerology::ui
