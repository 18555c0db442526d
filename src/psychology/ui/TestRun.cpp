#include "TestRun.h"

#include "TF_Psychotest.h"
#include "core/ui/AnalysisHost.h"

namespace psychology::ui {

TF_Psychotest* StartRun(core::ui::AnalysisHost& host, TestSession& session,
                        std::vector<TQATest*> tests, const QString& title, TPsychoForm* owner,
                        RunListener* group) {
    auto* window = new TF_Psychotest(host, session, std::move(tests), title, owner, group);
    host.AddChild(window);
    return window;
}

std::vector<TF_Psychotest*> OpenRuns(const core::ui::AnalysisHost& host) {
    std::vector<TF_Psychotest*> runs;
    for (QWidget* child : host.Children())
        if (auto* run = qobject_cast<TF_Psychotest*>(child))
            runs.push_back(run);
    return runs;
}

std::vector<TF_Psychotest*> RunsOf(const core::ui::AnalysisHost& host, const QObject* starter) {
    std::vector<TF_Psychotest*> runs;
    for (TF_Psychotest* run : OpenRuns(host))
        if (run->StartedBy(starter))
            runs.push_back(run);
    return runs;
}

bool CloseRunsOf(const core::ui::AnalysisHost& host, const QObject* starter) {
    bool allClosed = true;
    for (TF_Psychotest* run : RunsOf(host, starter))
        if (!run->close())
            allClosed = false;
    return allClosed;
}

} // namespace psychology::ui
