#include "OverviewWindows.h"

#include "TF_TestFragen1.h"
#include "TF_TestFragen2.h"
#include "core/ui/AnalysisHost.h"

#include <QString>

namespace psychology::ui {

void RegisterOverviewWindows(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host,
                             TestSession& session) {
    registry.RegisterAnalysis("Testfragen11", [&host, &session] {
        if (!host.LastChildOf<TF_TestFragen1>())
            OpenTestFragen1(host, session);
    });
    registry.RegisterAnalysis("Testfragen21", [&host, &session] {
        if (!host.LastChildOf<TF_TestFragen2>())
            OpenTestFragen2(host, session);
    });
}

} // namespace psychology::ui
