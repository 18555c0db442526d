/*
 * Opens the evaluation windows as children of the analysis host and sets up the print dialog for
 * the psychology page; each opener creates its window and hands it to host.AddChild.
 */
#include "EvaluationWindows.h"

#include "TF_Gesamtauswertung.h"
#include "TF_PersQuot.h"
#include "TF_Psychoauswertung.h"
#include "core/ui/AnalysisHost.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Services.h"
#include "printing/ui/TF_DruckEinstellung.h"

namespace psychology::ui {

void PreparePsychologyPrintSettings(printing::ui::TF_DruckEinstellung& dialog) {
    dialog.SetPrintMode(printing::PsychologiePage);
    printing::ReportRanges ranges = dialog.ranges();
    // The ranges are read, changed and written back, so the other ranges keep the dialog's values.
    ranges.psychologie = {true, true, true};
    dialog.setRanges(ranges);
}

QWidget* OpenPsychoauswertung(core::ui::AnalysisHost& host, TQATest& test,
                              const std::string& caption) {
    auto* window = new TF_Psychoauswertung(host, test, caption);
    host.AddChild(window);
    return window;
}

QWidget* OpenGesamtauswertung(core::ui::AnalysisHost& host, const std::vector<TQATest*>& tests) {
    auto* window = new TF_Gesamtauswertung(host, tests);
    host.AddChild(window);
    return window;
}

QWidget* OpenPersQuot(core::ui::AnalysisHost& host, TestSet& tests, std::function<void()> closed) {
    TF_PersQuot* window = nullptr;
    // An exception thrown while the window is built is shown in an error box, and the function
    // returns nullptr. Nothing is added to the host in that case.
    try {
        window = new TF_PersQuot(host, tests, std::move(closed));
    } catch (const std::exception& e) {
        host.Services().dialogs.show(platform::Box::Error, e.what());
        return nullptr;
    }
    host.AddChild(window);
    return window;
}

} // namespace psychology::ui
