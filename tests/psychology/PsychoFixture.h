#pragma once
// A program folder with the fixture tests of tests/psychology/fixtures installed below
// dat/ as the data build installs them (question files and texts enciphered with the
// tests' key, definition files as they are), and the context the tests load them with.

#include "Fakes.h"
#include "TempDir.h"
#include "TestKey.h"
#include "psychology/Catalogue.h"
#include "psychology/TestFiles.h"
#include "texts/DataFiles.h"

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

// Installs the fixture category test under the folder and base name of each of the forty
// tests of Persönlichkeitstest 2.
inline void InstallTest2Copies(const TempDir& programDir, const char* key = FixtureKey) {
    const std::string source = KD_PSYCHO_FIXTURES "/psycho/sichanst/abhangig/";
    const auto install = [&](const std::string& relative, const std::string& from) {
        programDir.write("dat/" + relative,
                         texts::BuildDataFile(relative, TempDir::read(source + from), from, key));
    };
    for (const psychology::CatalogueGroup& group : psychology::TestCatalogue()) {
        if (group.kind != psychology::CatalogueKind::Persoenlichkeitstest2)
            continue;
        for (const psychology::CatalogueTest& test : group.tests) {
            const std::string folder = test.folder.substr(4); // below dat/
            install(folder + test.base + ".ini", "abhangig.ini");
            install(folder + "sie/" + test.base + ".txt", "sie/abhangig.txt");
            for (const char* text : {"neu_a.txt", "neu_b.txt", "neu_c.txt"})
                install(folder + "sie/" + text, std::string("sie/") + text);
        }
    }
}

// Installs the fixture factor test under the folder and base name of each of the four
// tests of Persönlichkeitstest 1.
inline void InstallTest1Copies(const TempDir& programDir, const char* key = FixtureKey) {
    const std::string source = KD_PSYCHO_FIXTURES "/psycho/rational/";
    for (const psychology::CatalogueGroup& group : psychology::TestCatalogue()) {
        if (group.kind != psychology::CatalogueKind::Persoenlichkeitstest1)
            continue;
        for (const psychology::CatalogueTest& test : group.tests) {
            const std::string folder = test.folder.substr(4); // below dat/
            const auto install = [&](const std::string& relative, const std::string& from) {
                programDir.write(
                    "dat/" + relative,
                    texts::BuildDataFile(relative, TempDir::read(source + from), from, key));
            };
            install(folder + test.base + ".ini", "rationa1.ini");
            install(folder + "sie/" + test.base + ".txt", "sie/rationa1.txt");
            for (const char* text : {"aus_a.txt", "gel_a.txt", "gel_b.txt"})
                install(folder + "sie/" + text, std::string("sie/") + text);
        }
    }
}

// Loads the forty tests of Persönlichkeitstest 2 of `set` from their files.
inline void LoadTest2(psychology::TestSet& set, const psychology::TestContext& context) {
    for (const psychology::CatalogueGroup& group : psychology::TestCatalogue())
        if (group.kind == psychology::CatalogueKind::Persoenlichkeitstest2)
            for (const psychology::CatalogueTest& test : group.tests)
                set.Load(context, *psychology::FindCatalogueTest(test.Path()));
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
