#pragma once
// An analysis window on its own, without a main window: a program folder of the test's own
// for texts written with the fixture key (FixtureTexts.h), the fake services over it, an
// application state and the host the window reports to.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "TempDir.h"
#include "TestKey.h"
#include "core/AppState.h"

#include <gtest/gtest.h>

struct AnalysisWindowFixture : ::testing::Test {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    core::AppState state{services.services};
    FakeAnalysisHost host{state};

    AnalysisWindowFixture() { state.settings.general.textschluessel = kdtest::FixtureKey; }
};
