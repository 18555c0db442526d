/*
 * Exercises platform::LocalFiles, each test against a fresh TempDir. It covers lookup that ignores
 * case, replacing a file through a temporary file, following links, removing stale temporaries, a
 * per-file write lock kept in a side file, and refusing to read or lock anything but a regular
 * file. Each test builds its own tree, calls the LocalFiles method under test, then checks the
 * directory listing and file contents so that leftovers or changed files show up. Errors are
 * checked by exception type and, where the wording matters, by German fragments of what().
 */
#include "platform/Files.h"

#include "TempDir.h"
#include "platform/Errors.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The names on disk are lower case. A lookup with every part upper-cased still returns the path as
// it exists on disk, and a name with no match yields a value that tests false.
TEST(Files, FindsDataFilesWithoutRegardToCase) {
    TempDir dir;
    dir.write("dat/wav/intro.wav", "RIFF");
    platform::LocalFiles files(dir.path().string());
    // programDir() returns the root given to the constructor with a trailing slash added.
    EXPECT_EQ(files.programDir(), dir.path().string() + "/");
    EXPECT_EQ(files.find(dir.file("dat/wav/intro.wav")), dir.file("dat/wav/intro.wav"));
    EXPECT_EQ(files.find(dir.file("DAT/WAV/INTRO.WAV")), dir.file("dat/wav/intro.wav"));
    EXPECT_FALSE(files.find(dir.file("dat/wav/outro.wav")));
}

TEST(Files, WritingReplacesTheFileAndLeavesNoTemporaryFile) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    std::string path = dir.write("db.kdf", "old");
    // The content holds a NUL inside its 8 bytes, so both the write and the read must go by
    // length, not by C string.
    files.writeAtomically(path, std::string("new\0data", 8));
    EXPECT_EQ(files.readAll(path), std::string("new\0data", 8));
    // Exactly one entry is left in the folder: the replaced file, with no temporary beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(Files, AFailedWriteLeavesWhatWasThere) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    // A folder cannot be replaced by a file: the rename at the end fails.
    std::filesystem::create_directories(dir.file("blocked/inner"));
    // The failure surfaces as EFWriteError.
    EXPECT_THROW(files.writeAtomically(dir.file("blocked"), "data"), platform::EFWriteError);
    // The folder and its contents are untouched by the failed write.
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("blocked/inner")));
    // Only "blocked" remains in the root, so the temporary written before the failed rename was
    // removed again.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    // A missing parent folder is a write error too; the folder is not created.
    EXPECT_THROW(files.writeAtomically(dir.file("missing/x.kdf"), "data"), platform::EFWriteError);
}

TEST(Files, ReadingAMissingFileSaysSoInGerman) {
    platform::LocalFiles files("/");
    try {
        files.readAll("/nonexistent/kalidora.kdf");
        // Reaching this line means readAll returned without throwing.
        FAIL();
    } catch (const platform::EFOpenError& e) {
        // The whole message is compared: the path inside a German sentence, then the reason for a
        // missing file.
        EXPECT_STREQ(e.what(), "Datei /nonexistent/kalidora.kdf kann nicht geöffnet werden: "
                               "Datei oder Ordner nicht vorhanden.");
    }
}

TEST(Files, ListsFilesMatchingAPattern) {
    TempDir dir;
    dir.write("wav/b.WAV", "");
    dir.write("wav/a.wav", "");
    dir.write("wav/notes.txt", "");
    platform::LocalFiles files(dir.path().string());
    // The pattern ignores case ("*.wav" takes b.WAV), skips names that do not match, and the full
    // paths come back sorted by name.
    EXPECT_EQ(files.list(dir.file("wav"), "*.wav"),
              (std::vector<std::string>{dir.file("wav/a.wav"), dir.file("wav/b.WAV")}));
    EXPECT_TRUE(platform::matchesWildcard("INTRO.WAV", "intro.*"));
    EXPECT_FALSE(platform::matchesWildcard("intro.wav", "*.bmp"));
}

namespace {

// Sorted so that comparing with an expected list does not depend on the order the directory
// yields.
std::vector<std::string> namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A process id that no running program has: a child that has ended and been reaped.
pid_t endedProcessId() {
    // The child leaves at once with _exit, so its copy of the test state runs no destructors or
    // gtest handlers; waitpid then reaps it so its id names no process.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

} // namespace

// The chain is chain.kdf to link.kdf to data/real.kdf, plus shortcut as a link to the data folder.
// Each write must land on the real file at the end while every link stays a link.
TEST(Files, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    namespace fs = std::filesystem;
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    dir.write("data/real.kdf", "old");
    fs::create_directory_symlink("data", dir.file("shortcut"));
    // The relative target is resolved against the link's own folder, here the TempDir root.
    fs::create_symlink("data/real.kdf", dir.file("link.kdf"));       // a relative target
    fs::create_symlink(dir.file("link.kdf"), dir.file("chain.kdf")); // a link to a link

    files.writeAtomically(dir.file("chain.kdf"), "new");
    // Both links survive, so the new content replaced the real file rather than turning a link
    // into a plain file.
    EXPECT_TRUE(fs::is_symlink(dir.file("chain.kdf")));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.kdf")));
    EXPECT_EQ(TempDir::read(dir.file("data/real.kdf")), "new");
    // A link in the folder part of the path is followed as well.
    files.writeAtomically(dir.file("shortcut/real.kdf"), "newer");
    EXPECT_EQ(TempDir::read(dir.file("data/real.kdf")), "newer");
    // The data folder holds only real.kdf, so neither write left a temporary beside the target.
    EXPECT_EQ(namesIn(dir.file("data")), std::vector<std::string>{"real.kdf"});

    // A dangling link gets its target made, as writing through it with any editor would.
    fs::create_symlink("data/made.kdf", dir.file("dangling.kdf"));
    // The link's target does not exist yet. The write creates it under the name the link points to
    // and leaves the link in place.
    files.writeAtomically(dir.file("dangling.kdf"), "made");
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling.kdf")));
    EXPECT_EQ(TempDir::read(dir.file("data/made.kdf")), "made");

    // Links in a circle name no file: refused, nothing changes.
    fs::create_symlink("b.kdf", dir.file("a.kdf"));
    fs::create_symlink("a.kdf", dir.file("b.kdf"));
    // The loop of links resolves to no file, so the write throws and neither link is replaced.
    EXPECT_THROW(files.writeAtomically(dir.file("a.kdf"), "x"), platform::EFWriteError);
    EXPECT_TRUE(fs::is_symlink(dir.file("a.kdf")));
    EXPECT_TRUE(fs::is_symlink(dir.file("b.kdf")));
}

// Only names made of the prefix and exactly six more characters are removed, and only when no one
// holds an exclusive flock on them.
TEST(Files, StaleTemporaryFilesAreRemovedButNotOnesStillBeingWritten) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    const std::string db = dir.write("db.kdf", "old");
    // The prefix is a dot, the file name and ".kdtmp-", in the database's own folder: db.kdf gives
    // ".db.kdf.kdtmp-".
    const std::string prefix = platform::temporaryFilePrefix(db);
    EXPECT_EQ(prefix, dir.file(".db.kdf.kdtmp-"));
    // Two leftovers with six characters after the prefix, the form a stale temporary takes.
    dir.write(".db.kdf.kdtmp-aB3xYz", "left by a killed save");
    dir.write(".db.kdf.kdtmp-Q9w2Er", "left by another");
    // A temporary file whose writer still runs holds its lock.
    const std::string busy = dir.write(".db.kdf.kdtmp-busy00", "being written");
    const int busyFd = open(busy.c_str(), O_RDONLY);
    // A flock held on this separate open of the file conflicts with any other open that tries to
    // lock it, even one in this process, so the cleanup sees the file as busy.
    ASSERT_EQ(flock(busyFd, LOCK_EX), 0);
    // Names that are not ours, however close.
    dir.write(".db.kdf.kdtmp-toolong1", "");
    dir.write(".other.kdf.kdtmp-aB3xYz", "");
    dir.write(".db.kdf.aB3xYz", "");

    files.removeStaleTemporaries(db);
    // Both stale temporaries are gone; the busy one and the three near misses remain next to the
    // database.
    const std::vector<std::string> expected = {".db.kdf.aB3xYz", ".db.kdf.kdtmp-busy00",
                                               ".db.kdf.kdtmp-toolong1", ".other.kdf.kdtmp-aB3xYz",
                                               "db.kdf"};
    EXPECT_EQ(namesIn(dir.path()), expected);

    // A save removes them too, and the busy one once its writer is gone.
    close(busyFd);
    dir.write(".db.kdf.kdtmp-aB3xYz", "left by a killed save");
    // Saving the database also clears its stale temporaries: the new leftover and the formerly
    // busy file both vanish, and the save leaves no temporary of its own.
    files.writeAtomically(db, "new");
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{".db.kdf.aB3xYz", ".db.kdf.kdtmp-toolong1",
                                        ".other.kdf.kdtmp-aB3xYz", "db.kdf"}));
    EXPECT_EQ(TempDir::read(db), "new");
}

// lockForWriting returns a handle that tests true and creates a side lock file. A second request,
// even through a link, throws EFInUseError naming the holder. Destroying the handle removes the
// lock file and frees the lock.
TEST(Files, OneWriteLockPerFileThatARunningHolderKeeps) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    const std::string db = dir.write("db.kdf", "");
    {
        auto lock = files.lockForWriting(db);
        ASSERT_TRUE(lock);
        EXPECT_TRUE(std::filesystem::exists(platform::lockFileName(db)));
        // Another descriptor, as another program would take it; also through a link.
        std::filesystem::create_symlink("db.kdf", dir.file("link.kdf"));
        try {
            // The link resolves to the same database, so the lock follows the real file, not the
            // spelling of the path.
            files.lockForWriting(dir.file("link.kdf"));
            FAIL() << "a second lock was given";
        } catch (const platform::EFInUseError& e) {
            // holder() names the process id and the host name in German words, rebuilt here from
            // getpid and gethostname.
            EXPECT_EQ(
                e.holder(), "Prozess " + std::to_string(getpid()) + " auf Rechner " + [] {
                    char host[256] = {};
                    // One byte less than the buffer is passed, so the name stays NUL-terminated
                    // even if it is cut short.
                    gethostname(host, sizeof host - 1);
                    return std::string(host);
                }());
        }
    }
    // Released: the lock file is gone and the next program gets the lock.
    EXPECT_FALSE(std::filesystem::exists(platform::lockFileName(db)));
    EXPECT_TRUE(files.lockForWriting(db));
}

// A lock file whose first line is the id of an ended process is stale. The lock is granted and the
// file is rewritten with this process's id first.
TEST(Files, TheLockFileOfACrashedProgramIsTakenOver) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    const std::string db = dir.write("db.kdf", "");
    // The lock file holds a process id line, then a host line.
    dir.write(".db.kdf.lock", std::to_string(endedProcessId()) + "\nsomewhere\n");
    auto lock = files.lockForWriting(db);
    ASSERT_TRUE(lock);
    // Only the first line is compared: this process's id followed by a newline.
    EXPECT_EQ(
        TempDir::read(platform::lockFileName(db)).substr(0, std::to_string(getpid()).size() + 1),
        std::to_string(getpid()) + "\n");
}

// Where the folder may not be written, lockForWriting returns a handle that tests false instead of
// throwing, and removing temporaries reports no error.
TEST(Files, NoLockWhereNobodyMayWrite) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    const std::string db = dir.write("ro/db.kdf", "");
    std::filesystem::permissions(dir.file("ro"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // A user who ignores permission bits could write anyway, so the expectations below would not
    // hold.
    if (access(dir.file("ro").c_str(), W_OK) == 0)
        GTEST_SKIP() << "running as a user who may write everywhere";
    EXPECT_FALSE(files.lockForWriting(db));
    files.removeStaleTemporaries(db); // nothing to do, and no error
    std::filesystem::permissions(dir.file("ro"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

// A lock path that is no plain file would leave the database unguarded (a link or a folder
// cannot be locked as the lock file) or block (a pipe): it is refused with a message, and
// the database stays as it was.
TEST(Files, ALockPathThatIsNoPlainFileIsRefused) {
    // Each case puts something other than a regular file at the lock path before the lock is asked
    // for.
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> cases{
        {"link to a file",
         [](const std::string& lock) { std::filesystem::create_symlink("db.kdf", lock); }},
        {"dangling link",
         [](const std::string& lock) { std::filesystem::create_symlink("nowhere", lock); }},
        {"folder", [](const std::string& lock) { std::filesystem::create_directory(lock); }},
        {"pipe", [](const std::string& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0666), 0); }},
    };
    // A fresh TempDir for each kind, so one case's lock path cannot affect the next.
    for (const auto& [kind, makeLockPath] : cases) {
        TempDir dir;
        platform::LocalFiles files(dir.path().string());
        const std::string db = dir.write("db.kdf", "persons");
        makeLockPath(platform::lockFileName(db));
        try {
            files.lockForWriting(db);
            // ADD_FAILURE instead of FAIL lets the remaining kinds and the database check below
            // still run.
            ADD_FAILURE() << kind << ": the lock was taken or silently skipped";
        } catch (const platform::EFWriteError& e) {
            // The message must say the lock path is no ordinary file; the streamed kind names the
            // failing case.
            EXPECT_NE(std::string(e.what()).find("keine gewöhnliche Datei"), std::string::npos)
                << kind;
        }
        // The database keeps its contents whichever kind of path was refused.
        EXPECT_EQ(TempDir::read(db), "persons") << kind;
    }
}

// writeProtected is true for a file without write permission, also when reached through a link. It
// is false for a writable file and for a missing one.
TEST(Files, AFileWithoutWritePermissionIsWriteProtected) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    const std::string plain = dir.write("plain.kdf", "");
    const std::string readOnly = dir.write("readonly.kdf", "");
    // Setting only the three read bits drops every write bit.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    std::filesystem::create_symlink("readonly.kdf", dir.file("link.kdf"));
    EXPECT_FALSE(files.writeProtected(plain));
    EXPECT_TRUE(files.writeProtected(readOnly));
    EXPECT_TRUE(files.writeProtected(dir.file("link.kdf")));
    EXPECT_FALSE(files.writeProtected(dir.file("missing.kdf")));
}

// Only regular files of a sensible size are read: a pipe would wait for a writer for ever
// and a device or a huge file would fill the memory.
TEST(Files, ReadsOnlyRegularFilesOfASensibleSize) {
    TempDir dir;
    platform::LocalFiles files(dir.path().string());
    const std::string pipe = dir.file("pipe.kdf");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    const std::string folder = dir.file("ordner.kdf");
    std::filesystem::create_directory(folder);
    const std::string huge = dir.write("riesig.kdf", "");
    // One byte over the limit; resize_file makes the file sparse, so it takes no disk space.
    std::filesystem::resize_file(huge, platform::Files::MaxReadBytes + 1); // sparse, no disk
    // Each case pairs a path with a fragment of the reason its message must contain.
    const struct {
        std::string path, reason;
    } cases[] = {
        {pipe, "keine gewöhnliche Datei"},
        {"/dev/zero", "keine gewöhnliche Datei"},
        {folder, "Ordner"},
        {huge, "größer als 64 MB"},
    };
    // For every case readAll must throw EFOpenError, and the message must name the path and the
    // reason.
    for (const auto& c : cases) {
        try {
            files.readAll(c.path);
            ADD_FAILURE() << c.path << " was read";
        } catch (const platform::EFOpenError& e) {
            EXPECT_NE(std::string(e.what()).find("Datei " + c.path + " kann nicht gelesen"),
                      std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // Exactly at the limit the file is read in full, so the limit itself is allowed.
    std::filesystem::resize_file(huge, platform::Files::MaxReadBytes);
    EXPECT_EQ(files.readAll(huge).size(), platform::Files::MaxReadBytes);
}
