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

namespace numerology {
enum class TriangleProcedure;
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
// Opens a Vedic square window for `person` (the current person, or the partner from the
// partner analysis); older ones stay open.
void OpenVedisch(core::ui::AnalysisHost& host, const persons::TPerson& person);
// Opens a Vedic square window for the members of the current group, showing the number
// of `kind` (1 … 7, the order of the windows' kind lists); the caller makes sure that the
// group has members.
void OpenVedischGruppe(core::ui::AnalysisHost& host, int kind);
// Makes sure a group is chosen, then closes an open group analysis and opens a new one.
void OpenGruppenanalyse(core::ui::AnalysisHost& host);
// Closes an open partner analysis and opens a new one for the current person and partner;
// a double click on one of its squares opens the Vedic square window of that person.
void OpenPartneranalyse(core::ui::AnalysisHost& host);
// Close an open arrow window (of the person, of the pair) and open a new one; the caller of
// the pair's makes sure a partner is chosen.
void OpenPfeile(core::ui::AnalysisHost& host);
void OpenPartnerpfeile(core::ui::AnalysisHost& host);
// Refuses a current person whose first name has no letter A … Z with a message; else
// closes the open divine triangles of `procedure` and opens a new one.
void OpenPythagoras(core::ui::AnalysisHost& host, TriangleProcedure procedure);
// Shows the calendar years of the personal-year cycles of `person` in the print settings
// (nothing without a person).
void ShowCycleYears(printing::ui::TF_DruckEinstellung& dialog, const persons::TPerson* person);
// Registers the numerology commands whose windows exist ("Hauptanalyse1", whose toolbar
// button "Speed_Numero" runs it; "persnlichesJahr1", "persnlicherMonat1", "Buchstaben1",
// "GuteoderschlechteTageVar11", "Partneranalyse1" (which asks for a partner first),
// "Gruppenanalyse1"; the Vedic squares "Einzel2", whose toolbar button "Speed_Vedisch" runs
// it, and "Gruppe2").
// The divine triangles: "KleinesVerfahren1" and "GrossesVerfahren1".
void RegisterNumerologyWindows(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host);

} // namespace numerology::ui
