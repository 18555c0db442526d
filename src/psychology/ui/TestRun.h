#pragma once
// Starting a run of tests in the answering window, and what the windows that start runs
// need to know about the runs that are open.

#include <QObject>
#include <QString>
#include <vector>

namespace core::ui {
class AnalysisHost;
}

namespace psychology {
class TQATest;
class TestSession;
} // namespace psychology

namespace psychology::ui {

class TPsychoForm;
class TF_Psychotest;

// A group window of Persönlichkeitstest 2 hears of the runs it started through this
// (besides the owner, the Persönlichkeitstest 2 window). A listener that is also a
// QObject is guarded: when it is gone, its run reports to nobody.
class RunListener {
public:
    virtual ~RunListener() = default;
    // The run ended with every question answered: move its tests to "Durchgeführte Tests".
    virtual void GroupRunFinished() = 0;
    // The user abandoned the run: its tests go back to "Verfügbare Tests".
    virtual void GroupRunAbandoned() = 0;
};

// Opens an answering window for `tests` (1 to 25 loaded tests of `session`; their answers
// are kept as they are, callers reset them first) titled `title`, reporting to `owner`
// and, for a run of a group window, to `group`. The run holds its tests in the session
// until it closes, so they are not loaded anew meanwhile. Returns the window.
TF_Psychotest* StartRun(core::ui::AnalysisHost& host, TestSession& session,
                        std::vector<TQATest*> tests, const QString& title, TPsychoForm* owner,
                        RunListener* group = nullptr);

// The open answering windows.
std::vector<TF_Psychotest*> OpenRuns(const core::ui::AnalysisHost& host);
// The open answering windows of runs that `starter` (an owner or a group window)
// started.
std::vector<TF_Psychotest*> RunsOf(const core::ui::AnalysisHost& host, const QObject* starter);
// Closes the runs `starter` started, each through its close query (an abandoned run under
// way asks first); true when none of them is open any more. A window calls it when it
// closes and stays open when it returns false.
bool CloseRunsOf(const core::ui::AnalysisHost& host, const QObject* starter);

} // namespace psychology::ui
