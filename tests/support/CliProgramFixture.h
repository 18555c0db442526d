#pragma once
// Runs the built kalidora-cli as scripts call it, from a program folder of its own: a
// copy of the program (a hard link where the file system allows), so that a test can put
// a settings file "KALIDORA.INI" beside it without touching the build's.

#include "ProgramRun.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

struct CliProgramFixture : ::testing::Test {
    static inline std::unique_ptr<TempDir> programFolder;
    TempDir work; // the test's own files and the caught output

    static std::string program() { return programFolder->file("kalidora-cli"); }
    static std::string settingsFile() { return programFolder->file("KALIDORA.INI"); }

    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        programFolder = std::make_unique<TempDir>();
        std::error_code ec;
        fs::create_hard_link(KD_CLI_PROGRAM, program(), ec);
        if (ec)
            fs::copy_file(KD_CLI_PROGRAM, program(), fs::copy_options::overwrite_existing);
        fs::permissions(program(), fs::perms::owner_all, fs::perm_options::add);
    }
    static void TearDownTestSuite() { programFolder.reset(); }

    void SetUp() override { std::filesystem::remove(settingsFile()); }

    // The settings file beside the program (CR LF line ends, as the program writes it).
    void WriteSettings(const std::string& text) const {
        programFolder->write("KALIDORA.INI", text);
    }

    ProgramRun Run(const std::vector<std::string>& args) const {
        return RunProgram(program(), args, work);
    }
};
