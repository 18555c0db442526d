#pragma once
// The base of the windows that start test runs (the overviews of Persönlichkeitstest 1
// and 2 and the single-test window). They hear of the end of a run through the signals of
// its answering window (TestRun.h).

#include "core/ui/TSuperForm.h"

namespace psychology::ui {

class TPsychoForm : public core::ui::TSuperForm {
    Q_OBJECT
public:
    using core::ui::TSuperForm::TSuperForm;

    // Test windows do not count as printable analysis windows for the print command.
    bool isPrintable() const override { return false; }
};

} // namespace psychology::ui
