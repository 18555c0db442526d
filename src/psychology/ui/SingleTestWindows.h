#pragma once
// The single-test commands: the nine groups of single tests in the "Einzeltests" menu and
// the chooser of the toolbar button "Einzeltests".

#include <string>

namespace core::ui {
class AnalysisHost;
class AnalysisRegistry;
} // namespace core::ui

namespace psychology {
class TestSession;
}

namespace psychology::ui {

class TF_Einzeltest;

// The single-test command of the group `name` (a single-test group of the catalogue):
// warns when its window is already open; else loads the group's unfinished tests afresh
// with progress and opens its window. Returns the window (nullptr when it did not open).
TF_Einzeltest* OpenEinzeltests(core::ui::AnalysisHost& host, TestSession& session,
                               const std::string& name);
// Opens the chooser of the single-test groups.
void OpenEinzelauswahl(core::ui::AnalysisHost& host, TestSession& session);

// Registers the menu commands of the single-test groups whose test files are installed
// ("Selbstbewusstsein1" …; the others stay disabled, and the chooser shows them greyed
// with a hint) and the toolbar button "SpeedButton6", which opens the chooser.
void RegisterSingleTestWindows(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host,
                               TestSession& session);

} // namespace psychology::ui
