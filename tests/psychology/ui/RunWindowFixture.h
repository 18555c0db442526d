#pragma once
// The test windows on their own: a fake host over a program folder with the fixture tests
// installed, the program's test session, and an owner window that records what its runs
// signal.

#include "AnalysisWindowFixture.h"
#include "PsychoFixture.h"
#include "psychology/TestSession.h"
#include "psychology/ui/TF_Psychotest.h"
#include "psychology/ui/TPsychoForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <string>
#include <vector>

// An owner that writes down each report. It listens to a run as the single-test window
// does ("finished", "abandoned"), or with `everyClose` as the overview of
// Persönlichkeitstest 1 does: an abandoned run loses its answers, and every close of the
// answering window refreshes the statuses ("finished").
class RecordingOwner : public psychology::ui::TPsychoForm {
public:
    explicit RecordingOwner(bool everyClose = false) : everyClose_(everyClose) {}
    std::vector<std::string> reports;

    void Follow(psychology::ui::TF_Psychotest& run) {
        using psychology::ui::TF_Psychotest;
        const auto report = [this](const char* what) {
            return [this, what] { reports.push_back(what); };
        };
        connect(&run, &TF_Psychotest::abandoned, this, report("abandoned"));
        if (!everyClose_) {
            connect(&run, &TF_Psychotest::finished, this, report("finished"));
            return;
        }
        connect(&run, &TF_Psychotest::abandoned, this, [&run] {
            for (psychology::TQATest* test : run.Tests())
                test->Reset();
        });
        connect(&run, &TF_Psychotest::closed, this, report("finished"));
    }

private:
    bool everyClose_;
};

struct RunWindowFixture : AnalysisWindowFixture {
    psychology::TestSession session;
    psychology::TestContext context{services.files, services.dialogs, kdtest::FixtureKey};

    RunWindowFixture() { kdtest::InstallPsychoFixtures(dir); }
    // Open windows go before the session whose tests they hold.
    ~RunWindowFixture() override {
        for (QWidget* window : host.Children())
            delete window;
    }

    // The test of the catalogue at `path` ("eq1/eq1_6/test6"), loaded.
    psychology::TQATest& loaded(const std::string& path) {
        const psychology::CataloguePlace place = *psychology::FindCatalogueTest(path);
        session.LoadTests(context, {place}, services.progress);
        return session.Tests().Of(place);
    }
    // Lets windows closed with WA_DeleteOnClose go.
    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
