#include "NumerologyWindows.h"

#include "TF_Hauptanalyse.h"
#include "core/ui/TF_Main.h"

namespace numerology::ui {

void OpenHauptanalyse(core::ui::TF_Main& main, core::AppState& state) {
    main.CloseChildrenOfClass(TF_Hauptanalyse::staticMetaObject.className());
    main.AddChild(new TF_Hauptanalyse(state, &main));
    main.RefreshCommands();
}

void RegisterNumerologyWindows(core::ui::TF_Main& main, core::AppState& state) {
    // The toolbar button runs the menu command.
    main.RegisterAnalysis("Hauptanalyse1", [&main, &state] { OpenHauptanalyse(main, state); });
}

} // namespace numerology::ui
