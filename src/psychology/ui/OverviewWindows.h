#pragma once
// Connects the commands of Persönlichkeitstest 1 and 2 to their overview windows.

namespace core::ui {
class AnalysisHost;
class AnalysisRegistry;
} // namespace core::ui
namespace psychology {
class TestSession;
}

namespace psychology::ui {

// Registers "Testfragen11" (Persönlichkeitstest 1, toolbar button "Speed_Psycho") and
// "Testfragen21" (Persönlichkeitstest 2, toolbar button "SpeedButton4"), each when the files
// of all its tests are installed (otherwise the command stays disabled). Each window is
// open at most once: the command does nothing while it is open.
void RegisterOverviewWindows(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host,
                             TestSession& session);

} // namespace psychology::ui
