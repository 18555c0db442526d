#pragma once
// The program's own psychological tests for the fuzz targets of the test readers: every
// file of data/psycho built into an in-memory dat/ folder exactly as the data build does
// (question files and texts enciphered with the default key, definition files as they
// are), and the context that loads tests from there.

#include "MemoryFiles.h"
#include "core/Settings.h"
#include "platform/Dialogs.h"
#include "psychology/Catalogue.h"
#include "psychology/TestFiles.h"
#include "texts/DataFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kdfuzz {

inline std::string ReadSourceFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct PsychoData {
    MemoryFiles files;
    platform::SilentDialogs dialogs;
    psychology::TestContext context{files, dialogs, core::DefaultTextKey};

    PsychoData() {
        const std::filesystem::path root(KD_DATA_SOURCE_DIR);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "psycho")) {
            if (!entry.is_regular_file())
                continue;
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            files.contents[files.programDir() + "dat/" + relative] =
                texts::BuildDataFile(relative, ReadSourceFile(entry.path()), entry.path().string(),
                                     core::DefaultTextKey);
        }
    }

    // The tests of the catalogue, in catalogue order.
    static const std::vector<const psychology::CatalogueTest*>& Tests() {
        static const std::vector<const psychology::CatalogueTest*> all = [] {
            std::vector<const psychology::CatalogueTest*> tests;
            for (const psychology::CatalogueGroup& group : psychology::TestCatalogue())
                for (const psychology::CatalogueTest& test : group.tests)
                    tests.push_back(&test);
            return tests;
        }();
        return all;
    }

    std::string QuestionPath(const psychology::CatalogueTest& test) const {
        return texts::FormPath(files.programDir() + test.folder, context.textFormTag,
                               test.base + ".txt");
    }
    std::string DefinitionPath(const psychology::CatalogueTest& test) const {
        return files.programDir() + test.folder + test.base + ".ini";
    }
};

} // namespace kdfuzz
