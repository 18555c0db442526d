#pragma once
// Starting a run of tests in the answering window, and what the windows that start runs
// need to know about the runs they started.

#include <QObject>
#include <QString>
#include <initializer_list>
#include <vector>

namespace core::ui {
class AnalysisHost;
}

namespace psychology {
class TQATest;
class TestSession;
} // namespace psychology

namespace psychology::ui {

class TF_Psychotest;

// Opens an answering window for `tests` (1 to 25 loaded tests of `session`; their answers
// are kept as they are, callers reset them first) titled `title`. The run counts as
// started by each of `starters` (null ones are skipped): a group window of
// Persönlichkeitstest 2 names itself and its overview. The run holds its tests in the
// session until it closes, so they are not loaded anew meanwhile. Returns the window;
// the starters connect to its signals to hear how the run ends.
TF_Psychotest* StartRun(core::ui::AnalysisHost& host, TestSession& session,
                        std::vector<TQATest*> tests, const QString& title,
                        std::initializer_list<QObject*> starters);

// The open answering windows.
std::vector<TF_Psychotest*> OpenRuns(const core::ui::AnalysisHost& host);
// The open answering windows of runs that `starter` started.
std::vector<TF_Psychotest*> RunsOf(const core::ui::AnalysisHost& host, const QObject* starter);
// Closes the runs `starter` started, each through its close query (an abandoned run under
// way asks first); true when none of them is open any more. A window calls it when it
// closes and stays open when it returns false.
bool CloseRunsOf(const core::ui::AnalysisHost& host, const QObject* starter);

} // namespace psychology::ui
