#pragma once
// Connects the main window's biorhythm commands to the windows of this library.

class QLabel;
class QString;
class QWidget;

namespace core {
struct AppState;
}
namespace core::ui {
class TF_Main;
}
namespace persons {
class TPerson;
}

namespace biorhythm::ui {

// The window's heading "Label1": Arial, bold, 24 pixels, centred across `width`.
QLabel* AddHeading(QWidget* window, const QString& text, int width);

// The "Drucken" and "Schliessen" buttons centred in a row at `top` of a window `width`
// wide; "Drucken" runs the main window's print command.
void AddPrintAndCloseButtons(QWidget* window, core::ui::TF_Main* main, int top, int width);

// Opens the chart window for a person on a date.
void OpenBio(core::ui::TF_Main& main, core::AppState& state, const persons::TPerson& person,
             double date);
// Sets the date of an open bio year window, or opens one for the person on that date.
void ShowBioYear(core::ui::TF_Main& main, core::AppState& state, const persons::TPerson& person,
                 double date);
// Registers "Zyklen1" (chart of the current person today; the toolbar's "Speed_Bio" runs
// it), "Einzel1" (bio year of the current person) and "Partner2" (bio days of person and
// partner).
void RegisterBiorhythmWindows(core::ui::TF_Main& main, core::AppState& state);

} // namespace biorhythm::ui
