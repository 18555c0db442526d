#pragma once
// The base of the windows that start test runs (the overviews of Persönlichkeitstest 1
// and 2 and the single-test window): the answering window reports to its owner through
// RunFinished and RunAbandoned.

#include "core/ui/TSuperForm.h"

namespace psychology::ui {

class TPsychoForm : public core::ui::TSuperForm {
    Q_OBJECT
public:
    using core::ui::TSuperForm::TSuperForm;

    // A run this window started has ended with every question answered, whether the
    // answering window was closed with "Schliessen", "Abbrechen" or its close box.
    virtual void RunFinished() {}
    // The user confirmed abandoning a run of this window that was under way.
    virtual void RunAbandoned() {}
    // True for an owner whose abandoned runs lose their answers and that hears of every
    // close of its answering window through RunFinished (Persönlichkeitstest 1 shows
    // "läuft..." until then).
    virtual bool ReportsEveryClose() const { return false; }

    // Test windows do not count as printable analysis windows for the print command.
    bool isPrintable() const override { return false; }
};

} // namespace psychology::ui
