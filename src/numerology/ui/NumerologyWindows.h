#pragma once
// Connects the main window's numerology commands to the windows of this library.

namespace core {
struct AppState;
}
namespace core::ui {
class TF_Main;
}

namespace numerology::ui {

// Closes an open main analysis, opens a new one for the current person and refreshes the
// commands.
void OpenHauptanalyse(core::ui::TF_Main& main, core::AppState& state);
// Registers the numerology commands whose windows exist ("Hauptanalyse1" and the toolbar
// button "Speed_Numero").
void RegisterNumerologyWindows(core::ui::TF_Main& main, core::AppState& state);

} // namespace numerology::ui
