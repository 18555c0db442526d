#pragma once
// A program folder with the fixture tests of tests/psychology/fixtures installed below
// dat/ as the data build installs them (question files and texts enciphered with the
// tests' key, definition files as they are), and the context the tests load them with.

#include "Fakes.h"
#include "TempDir.h"
#include "TestKey.h"
#include "core/texts/DataFiles.h"
#include "psychology/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace kdtest {

// Installs every fixture below `programDir`/dat, enciphered with `key`.
inline void InstallPsychoFixtures(const TempDir& programDir, const char* key = FixtureKey) {
    const std::filesystem::path root(KD_PSYCHO_FIXTURES);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const std::string relative = entry.path().lexically_relative(root).generic_string();
        const std::string source = TempDir::read(entry.path().string());
        programDir.write("dat/" + relative,
                         texts::BuildDataFile(relative, source, entry.path().string(), key));
    }
}

} // namespace kdtest

struct PsychoFixture : ::testing::Test {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    psychology::TestContext context{services.files, services.dialogs, kdtest::FixtureKey};

    void SetUp() override { kdtest::InstallPsychoFixtures(dir); }

    // Writes a source file below dat/ as the data build would install it.
    void install(const std::string& relative, const std::string& source) {
        dir.write("dat/" + relative,
                  texts::BuildDataFile(relative, source, relative, kdtest::FixtureKey));
    }
};
