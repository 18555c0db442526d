#pragma once
// How the test windows reach the program's tests: loading a group with the hourglass and
// the status line, and resetting every test when another person becomes current.

namespace core::ui {
class AnalysisHost;
class AnalysisRegistry;
} // namespace core::ui

namespace psychology {
struct CatalogueGroup;
class TestSession;
} // namespace psychology

namespace psychology::ui {

// The hint of a command or choice whose tests are not installed yet.
inline constexpr const char* NotInstalledHint =
    "Die Testdateien dieser Gruppe sind noch nicht installiert.";

// Loads the tests of `group` that are not complete, with the hourglass, the status line
// "Lade Psychotests..." and the progress display, which are restored also after an error.
// A loading error, or tests that an open answering window still uses, are shown in an
// error box; false then.
bool LoadGroupWithProgress(core::ui::AnalysisHost& host, TestSession& session,
                           const CatalogueGroup& group);

// Connects the session to the program: when another person becomes current, the open
// answering windows of `host` end without asking (their answers belong to the person who
// gave them) and every test loses its answers.
void ConnectTestSession(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host,
                        TestSession& session);

} // namespace psychology::ui
