#pragma once
// The test windows on their own: a fake host over a program folder with the fixture tests
// installed, the program's test session, and an owner window that records what its runs
// report.

#include "AnalysisWindowFixture.h"
#include "PsychoFixture.h"
#include "psychology/TestSession.h"
#include "psychology/ui/TPsychoForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <string>
#include <vector>

// An owner that writes down each report.
class RecordingOwner : public psychology::ui::TPsychoForm {
public:
    explicit RecordingOwner(bool everyClose = false) : everyClose_(everyClose) {}
    std::vector<std::string> reports;
    void RunFinished() override { reports.push_back("finished"); }
    void RunAbandoned() override { reports.push_back("abandoned"); }
    bool ReportsEveryClose() const override { return everyClose_; }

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
