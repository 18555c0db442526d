/*
 * Registers the two personality-test overview commands, or a hint that leaves a command disabled.
 * The choice depends on whether every catalogue group of that test kind has its files installed.
 */
#include "OverviewWindows.h"

#include "TF_TestFragen1.h"
#include "TF_TestFragen2.h"
#include "TestSessionUi.h"
#include "core/ui/AnalysisHost.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TestFiles.h"
#include "psychology/TestSession.h"

#include <QString>

namespace psychology::ui {

namespace {

// Whether the files of every test of the kind `kind` are installed.
bool Installed(core::ui::AnalysisHost& host, CatalogueKind kind) {
    // The context is built from the current settings, so installation is judged once, at
    // registration.
    const TestContext context = TestContextFor(host.CurrentSettings(), host.Services());
    // A kind with no groups in the catalogue counts as installed.
    for (const CatalogueGroup& group : TestCatalogue())
        if (group.kind == kind && !GroupFilesPresent(context, group))
            return false;
    return true;
}

} // namespace

void RegisterOverviewWindows(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host,
                             TestSession& session) {
    if (Installed(host, CatalogueKind::Persoenlichkeitstest1))
        registry.RegisterAnalysis("Testfragen11", [&host, &session] {
            if (!host.LastChildOf<TF_TestFragen1>())
                OpenTestFragen1(host, session);
        });
    else
        registry.SetUnavailableHint("Testfragen11", NotInstalledHint);
    if (Installed(host, CatalogueKind::Persoenlichkeitstest2))
        registry.RegisterAnalysis("Testfragen21", [&host, &session] {
            if (!host.LastChildOf<TF_TestFragen2>())
                OpenTestFragen2(host, session);
        });
    else
        registry.SetUnavailableHint("Testfragen21", NotInstalledHint);
}

} // namespace psychology::ui
