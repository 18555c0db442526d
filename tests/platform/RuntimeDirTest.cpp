// The private runtime folder for programs started without XDG_RUNTIME_DIR: made closed to
// others, never a folder someone else prepared under the expected name, and a set
// variable left alone.

#include "platform/RuntimeDir.h"

#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the test with TMPDIR pointing into a fresh folder and XDG_RUNTIME_DIR unset, and
// puts both variables back afterwards.
struct RuntimeDir : ::testing::Test {
    TempDir tmp;
    std::string savedRuntime, savedTmp;
    bool hadRuntime = false, hadTmp = false;

    RuntimeDir() {
        if (const char* v = std::getenv("XDG_RUNTIME_DIR"))
            hadRuntime = true, savedRuntime = v;
        if (const char* v = std::getenv("TMPDIR"))
            hadTmp = true, savedTmp = v;
        ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("TMPDIR", tmp.path().c_str(), 1);
    }
    ~RuntimeDir() override {
        hadRuntime ? (void)::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1)
                   : (void)::unsetenv("XDG_RUNTIME_DIR");
        hadTmp ? (void)::setenv("TMPDIR", savedTmp.c_str(), 1) : (void)::unsetenv("TMPDIR");
    }
    std::string expected() const {
        return tmp.file("kalidora-runtime-" + std::to_string(::getuid()));
    }
    static unsigned modeOf(const std::string& path) {
        struct stat info {};
        ::lstat(path.c_str(), &info);
        return info.st_mode & 0777;
    }
};

TEST_F(RuntimeDir, MissingVariableGetsAPrivateFolderOfItsOwn) {
    const std::string folder = platform::ProvidePrivateRuntimeDir();
    EXPECT_EQ(folder, expected());
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), folder.c_str());
    // A second program of the same user takes the same folder.
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(platform::ProvidePrivateRuntimeDir(), folder);
}

TEST_F(RuntimeDir, AFolderOpenToOthersOrALinkUnderTheNameIsNotUsed) {
    std::filesystem::create_directories(expected());
    ::chmod(expected().c_str(), 0777);
    std::string folder = platform::ProvidePrivateRuntimeDir();
    EXPECT_NE(folder, expected());
    EXPECT_EQ(modeOf(folder), 0700u);

    std::filesystem::remove(expected());
    std::filesystem::create_directory_symlink(tmp.path(), expected());
    ::unsetenv("XDG_RUNTIME_DIR");
    folder = platform::ProvidePrivateRuntimeDir();
    EXPECT_NE(folder, expected());
    EXPECT_EQ(folder.rfind(tmp.file("kalidora-runtime-"), 0), 0u) << folder;
}

TEST_F(RuntimeDir, ASetVariableIsLeftAlone) {
    ::setenv("XDG_RUNTIME_DIR", "/run/user/4711", 1);
    EXPECT_EQ(platform::ProvidePrivateRuntimeDir(), "/run/user/4711");
    EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), "/run/user/4711");
}

} // namespace
