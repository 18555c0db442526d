/*
 * Opens each numerology window for an analysis host and binds those openers to command names in a
 * registry. Most openers first ask the host to close its children of the same class, named through
 * the Qt meta object, and then pass a new window to AddChild, so the new window replaces any open
 * one. The Vedic windows are added without closing older ones, and the divine triangles close only
 * windows of the same procedure. The registered lambdas hold the host by reference. A printer
 * setup step is also registered, which feeds cycle years into the print settings dialog.
 */
#include "NumerologyWindows.h"

#include "TF_Buchstaben.h"
#include "TF_GruppenNumero.h"
#include "TF_Hauptanalyse.h"
#include "TF_Partner.h"
#include "TF_Partnerpfeile.h"
#include "TF_PersJahr.h"
#include "TF_PersMonat.h"
#include "TF_Pfeile.h"
#include "TF_Pythagoras.h"
#include "TF_TageVar.h"
#include "TF_Vedisch.h"
#include "TF_VedischGruppe.h"
#include "core/ui/AnalysisHost.h"
#include "numerology/DivineTriangle.h"
#include "numerology/Numbers.h"
#include "persons/TPerson.h"
#include "platform/Services.h"
#include "printing/ui/TF_DruckEinstellung.h"

#include <QString>

namespace numerology::ui {

// Without a person the dialog is left unchanged. Only the birth year is captured, by value, so the
// callback keeps no pointer to the person; each call maps the cycles' from and to through
// CycleFirstYear and CycleLastYear.
void ShowCycleYears(printing::ui::TF_DruckEinstellung& dialog, const persons::TPerson* person) {
    if (!person)
        return;
    const int birthYear = person->Year();
    dialog.setCycleYears([birthYear](const printing::YearPair& cycles) {
        return printing::YearPair{CycleFirstYear(birthYear, cycles.from),
                                  CycleLastYear(birthYear, cycles.to)};
    });
}

void OpenHauptanalyse(core::ui::AnalysisHost& host) {
    // Closing by class name before adding means a second command replaces the open main analysis
    // instead of stacking another one.
    host.CloseChildrenOfClass(TF_Hauptanalyse::staticMetaObject.className());
    host.AddChild(new TF_Hauptanalyse(host));
}

void OpenPersJahr(core::ui::AnalysisHost& host) {
    host.CloseChildrenOfClass(TF_PersJahr::staticMetaObject.className());
    host.AddChild(new TF_PersJahr(host));
}

void OpenPersMonat(core::ui::AnalysisHost& host) {
    host.CloseChildrenOfClass(TF_PersMonat::staticMetaObject.className());
    host.AddChild(new TF_PersMonat(host));
}

void OpenBuchstaben(core::ui::AnalysisHost& host) {
    host.CloseChildrenOfClass(TF_Buchstaben::staticMetaObject.className());
    host.AddChild(new TF_Buchstaben(host));
}

void OpenTagesanalyse(core::ui::AnalysisHost& host) {
    host.CloseChildrenOfClass(TF_TageVar::staticMetaObject.className());
    host.AddChild(new TF_TageVar(host));
}

// There is no close step, so each call adds another Vedic window and several squares can be open
// side by side.
void OpenVedisch(core::ui::AnalysisHost& host, const persons::TPerson& person) {
    host.AddChild(new TF_Vedisch(host, person));
}

void OpenVedischGruppe(core::ui::AnalysisHost& host, int kind) {
    host.AddChild(new TF_VedischGruppe(host, kind));
}

// RequireGroup is asked before anything closes, so a refused group leaves an open group analysis
// untouched.
void OpenGruppenanalyse(core::ui::AnalysisHost& host) {
    if (!host.RequireGroup())
        return;
    host.CloseChildrenOfClass(TF_GruppenNumero::staticMetaObject.className());
    host.AddChild(new TF_GruppenNumero(host));
}

void OpenPartneranalyse(core::ui::AnalysisHost& host) {
    host.CloseChildrenOfClass(TF_Partner::staticMetaObject.className());
    auto* window = new TF_Partner(host);
    // The opener captures the host by reference, so the host must outlive the partner window; a
    // double click there reaches OpenVedisch with the clicked person.
    window->SetVedicOpener([&host](const persons::TPerson& person) { OpenVedisch(host, person); });
    host.AddChild(window);
}

void OpenPfeile(core::ui::AnalysisHost& host) {
    host.CloseChildrenOfClass(TF_Pfeile::staticMetaObject.className());
    host.AddChild(new TF_Pfeile(host));
}

void OpenPartnerpfeile(core::ui::AnalysisHost& host) {
    host.CloseChildrenOfClass(TF_Partnerpfeile::staticMetaObject.className());
    host.AddChild(new TF_Partnerpfeile(host));
}

// Returns silently without a current person; a first name without triangle letters gets an error
// box instead of a window.
void OpenPythagoras(core::ui::AnalysisHost& host, TriangleProcedure procedure) {
    const persons::TPerson* person = host.CurrentPerson();
    if (!person)
        return;
    if (!HasTriangleLetters(person->FirstName())) {
        host.Services().dialogs.show(platform::Box::Error, NoTriangleLettersMessage);
        return;
    }
    // Only triangle windows of the same procedure are closed, so a Klein and a Gross window can
    // stay open together; qobject_cast yields null for children of other classes, which are
    // skipped.
    for (QWidget* child : host.Children())
        if (auto* open = qobject_cast<TF_Pythagoras*>(child);
            open && open->Procedure() == procedure)
            open->close();
    auto* window = new TF_Pythagoras(host);
    host.AddChild(window);
    // The procedure is not passed to the constructor; it is set once the window is among the
    // host's children.
    window->SetProcedure(procedure);
}

// Each lambda keeps a reference to the host, and the registry may call it at any later time, so
// the host must outlive the registry's use of it.
void RegisterNumerologyWindows(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host) {
    registry.RegisterAnalysis("Hauptanalyse1", [&host] { OpenHauptanalyse(host); });
    registry.RegisterAnalysis("persnlichesJahr1", [&host] { OpenPersJahr(host); });
    registry.RegisterAnalysis("persnlicherMonat1", [&host] { OpenPersMonat(host); });
    registry.RegisterAnalysis("Buchstaben1", [&host] { OpenBuchstaben(host); });
    registry.RegisterAnalysis("GuteoderschlechteTageVar11", [&host] { OpenTagesanalyse(host); });
    // Without a current person this command does nothing.
    registry.RegisterAnalysis("Einzel2", [&host] {
        if (const persons::TPerson* person = host.CurrentPerson())
            OpenVedisch(host, *person);
    });
    // The group is checked here because OpenVedischGruppe leaves that check to its caller; the
    // window starts on the first kind.
    registry.RegisterAnalysis("Gruppe2", [&host] {
        if (host.RequireGroup())
            OpenVedischGruppe(host, TVedisch::FirstKind);
    });
    registry.RegisterAnalysis("Gruppenanalyse1", [&host] { OpenGruppenanalyse(host); });
    // The partner checks sit in the commands, not in the openers, so OpenPartneranalyse and
    // OpenPartnerpfeile open without asking when they are called directly.
    registry.RegisterAnalysis("Partneranalyse1", [&host] {
        if (host.RequirePartner())
            OpenPartneranalyse(host);
    });
    registry.RegisterAnalysis("DiePfeile1", [&host] { OpenPfeile(host); });
    registry.RegisterAnalysis("DiePfeilefrPartner1", [&host] {
        if (host.RequirePartner())
            OpenPartnerpfeile(host);
    });
    registry.RegisterAnalysis("KleinesVerfahren1",
                              [&host] { OpenPythagoras(host, TriangleProcedure::Klein); });
    registry.RegisterAnalysis("GrossesVerfahren1",
                              [&host] { OpenPythagoras(host, TriangleProcedure::Gross); });
    // Runs at each printer setup with the person current at that moment, not the one current at
    // registration.
    registry.AddPrinterSetupStep([&host](printing::ui::TF_DruckEinstellung& dialog) {
        ShowCycleYears(dialog, host.CurrentPerson());
    });
}

} // namespace numerology::ui
