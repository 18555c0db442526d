#pragma once
// The evaluation windows of the tests: the evaluation of one test, the overall evaluation
// of Persönlichkeitstest 1 and the Charakter-Index window.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace core::ui {
class AnalysisHost;
}
namespace printing::ui {
class TF_DruckEinstellung;
}

namespace psychology {
class TQATest;
class TestSet;
} // namespace psychology

namespace psychology::ui {

// The print settings of an evaluation window: the psychology page with all three of its
// parts (graphic, table and texts) ticked.
void PreparePsychologyPrintSettings(printing::ui::TF_DruckEinstellung& dialog);

// Opens the evaluation window "Testauswertung" of the done test `test` with `caption`
// (the test title + " Auswertung"); the test must outlive the window.
QWidget* OpenPsychoauswertung(core::ui::AnalysisHost& host, TQATest& test,
                              const std::string& caption);

// Opens the overall evaluation of Persönlichkeitstest 1 over its four factor tests.
QWidget* OpenGesamtauswertung(core::ui::AnalysisHost& host, const std::vector<TQATest*>& tests);

// Opens the Charakter-Index window "Charakter-Index" over the forty tests of
// Persönlichkeitstest 2 in `tests` (which must outlive it); `closed` runs when the window
// is destroyed (the caller clears its mark). Returns nullptr when computing the index
// failed (the error was shown).
QWidget* OpenPersQuot(core::ui::AnalysisHost& host, TestSet& tests,
                      std::function<void()> closed = {});

} // namespace psychology::ui
