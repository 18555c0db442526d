/*
 * Maps the program's biorhythm command names to lambdas that open windows on the host, and offers
 * helpers that other windows call. Each lambda reads the current person, partner or group from the
 * host when it runs, not when it is registered, and does nothing if the person it needs is
 * missing. Every new window is handed to the host through AddChild.
 */
#include "BioWindows.h"

#include "TF_Bio.h"
#include "TF_Bioauswertungen.h"
#include "TF_Biojahr.h"
#include "TF_BiotagPartner.h"
#include "TF_HarmonieGruppen.h"
#include "TF_HarmoniePartner.h"
#include "core/Settings.h"
#include "core/ui/AnalysisHost.h"
#include "platform/Services.h"

#include <QString>

namespace biorhythm::ui {

BioTextFolder BioTextFolderOf(const core::ui::AnalysisHost& host) {
    // Built from the program folder and the text form tag of the settings in force at the call, so
    // a change of settings takes effect on the next call.
    return BioTextFolder::Of(host.Services().files.programDir(),
                             core::TextFormTag(host.CurrentSettings()));
}

void OpenBio(core::ui::AnalysisHost& host, const persons::TPerson& person, double date) {
    host.AddChild(new TF_Bio(host, person, date));
}

void ShowBioYear(core::ui::AnalysisHost& host, const persons::TPerson& person, double date) {
    // An open bio year window is reused: only its date changes, and no second window appears.
    if (TF_Biojahr* open = host.LastChildOf<TF_Biojahr>()) {
        open->SetDate(date);
        return;
    }
    auto* window = new TF_Biojahr(host, person);
    host.AddChild(window);
    window->SetDate(date);
}

void OpenHarmoniePartner(core::ui::AnalysisHost& host, const persons::TPerson& a,
                         const persons::TPerson& b, double date) {
    host.AddChild(new TF_HarmoniePartner(host, a, b, date));
}

// The lambdas capture `host` by reference, so the host must outlive every use of the registered
// commands.
void RegisterBiorhythmWindows(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host) {
    // The toolbar button "Speed_Bio" runs "Zyklen1" and is enabled with it; registering it as
    // well would open every chart twice.
    registry.RegisterAnalysis("Zyklen1", [&host] {
        if (const persons::TPerson* person = host.CurrentPerson())
            OpenBio(host, *person, host.Services().clock.today());
    });
    registry.RegisterAnalysis("Einzel1", [&host] {
        // Unlike ShowBioYear, this always opens a further window and sets no date.
        if (const persons::TPerson* person = host.CurrentPerson())
            host.AddChild(new TF_Biojahr(host, *person));
    });
    registry.RegisterAnalysis("Partner2", [&host] {
        // Nothing opens unless RequirePartner succeeds and both the person and the partner are
        // set.
        if (!host.RequirePartner() || !host.CurrentPerson() || !host.CurrentPartner())
            return;
        host.AddChild(new TF_BiotagPartner(host));
    });
    registry.RegisterAnalysis("Auswertungen1", [&host] {
        if (const persons::TPerson* person = host.CurrentPerson())
            host.AddChild(new TF_Bioauswertungen(host, *person));
    });
    registry.RegisterAnalysis("Gruppen1", [&host] {
        if (host.RequireGroup())
            host.AddChild(new TF_HarmonieGruppen(host));
    });
    // The partner rhythm harmony of the current person and partner, one window at a time.
    registry.RegisterAnalysis("Partner1", [&host] {
        if (!host.RequirePartner() || !host.CurrentPerson() || !host.CurrentPartner())
            return;
        // Closing every open window of this class before the new one opens is how the
        // one-at-a-time rule holds.
        host.CloseChildrenOfClass(TF_HarmoniePartner::staticMetaObject.className());
        OpenHarmoniePartner(host, *host.CurrentPerson(), *host.CurrentPartner(),
                            host.Services().clock.today());
    });
}

} // namespace biorhythm::ui
