/*
 * Wraps group loading with the progress display and an error box, and registers the step that
 * clears every test when another person becomes current.
 */
#include "TestSessionUi.h"

#include "TF_Psychotest.h"
#include "TestRun.h"
#include "core/ui/AnalysisHost.h"
#include "platform/Errors.h"
#include "platform/Services.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TestFiles.h"
#include "psychology/TestSession.h"

namespace psychology::ui {

bool LoadGroupWithProgress(core::ui::AnalysisHost& host, TestSession& session,
                           const CatalogueGroup& group) {
    platform::Services& services = host.Services();
    const TestContext context = TestContextFor(host.CurrentSettings(), services);
    try {
        // The reset comes before the scope, and processEvents lets the status line appear before
        // the load runs.
        services.progress.reset();
        const platform::ProgressScope scope(services.progress, "Lade Psychotests...");
        services.progress.processEvents();
        session.LoadGroup(context, group, services.progress);
    } catch (const platform::Error& e) {
        services.dialogs.show(platform::Box::Error, e.what());
        return false;
    }
    return true;
}

void ConnectTestSession(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host,
                        TestSession& session) {
    registry.AddPersonChangedStep([&host, &session] {
        // Open runs are withdrawn before the reset, so none is left open over tests whose answers
        // were just cleared.
        for (TF_Psychotest* run : OpenRuns(host))
            run->Withdraw();
        session.ResetAllTests();
    });
}

} // namespace psychology::ui
