#include "TestRun.h"

#include "TF_Psychotest.h"
#include "core/ui/AnalysisHost.h"

#include <QPointer>
#include <algorithm>

namespace psychology::ui {
namespace {

// What a starter keeps of a run it started: a child of the starter that points at the
// run, so that the answering window needs no record of who started it. It goes with the
// run, or with the starter when that goes first.
class StartedRun : public QObject {
    Q_OBJECT
public:
    StartedRun(QObject& starter, TF_Psychotest& run) : QObject(&starter), run_(&run) {
        connect(&run, &QObject::destroyed, this, &QObject::deleteLater);
    }
    const TF_Psychotest* run() const { return run_.data(); }

private:
    QPointer<TF_Psychotest> run_;
};

bool Started(const QObject& starter, const TF_Psychotest& run) {
    const auto records = starter.findChildren<StartedRun*>(Qt::FindDirectChildrenOnly);
    return std::any_of(records.begin(), records.end(),
                       [&run](const StartedRun* record) { return record->run() == &run; });
}

} // namespace

TF_Psychotest* StartRun(core::ui::AnalysisHost& host, TestSession& session,
                        std::vector<TQATest*> tests, const QString& title,
                        std::initializer_list<QObject*> starters) {
    auto* window = new TF_Psychotest(host, session, std::move(tests), title);
    for (QObject* starter : starters)
        if (starter)
            new StartedRun(*starter, *window);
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
    if (!starter)
        return runs;
    for (TF_Psychotest* run : OpenRuns(host))
        if (Started(*starter, *run))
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

#include "TestRun.moc"
