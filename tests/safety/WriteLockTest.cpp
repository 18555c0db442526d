// One writer per database, between separate programs: a worker keeps a database open for
// writing while this test, and kalidora-cli, try to change it; then the worker is killed
// and its stale lock is taken over without asking.

#include "Fakes.h"
#include "KdfBytes.h"
#include "ProgramRun.h"
#include "TempDir.h"
#include "WorkerProcess.h"
#include "persons/DatabaseErrors.h"
#include "persons/TDatenbank.h"
#include "platform/Files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::string thisHost() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

std::string twoPersons(int locked = 0) {
    return kdf::header("kdf980001", locked) + kdf::count(2) +
           kdf::person("Anna", "Meier", 25600.5, "AME", 2) +
           kdf::person("Hans", "Muster", 22281.5, "HMU", 1);
}

} // namespace

TEST(WriteLock, ASecondProgramMayOnlyReadADatabaseThatAnotherWrites) {
    TempDir dir;
    const std::string file = dir.write("familie.kdf", twoPersons());
    Worker holder = startWorker({"hold", file}, dir);
    const std::string inUse = "Die Datenbank " + file +
                              " ist bereits in einem anderen Programm zum Schreiben geöffnet "
                              "(Prozess " +
                              std::to_string(holder.pid) + " auf Rechner " + thisHost() + ").";

    // This program: refused for writing, allowed for reading, and then nothing is saved.
    fakes::Services fake(dir.path().string());
    persons::TDatenbank db(fake);
    db.SetFileName(file);
    try {
        db.Load();
        ADD_FAILURE() << "opened for writing";
    } catch (const persons::EDatabaseInUse& e) {
        EXPECT_EQ(e.what(), inUse);
    }
    db.Load(persons::Access::ReadOnly);
    EXPECT_EQ(db.Count(), 2);
    EXPECT_TRUE(db.IsReadOnly());
    EXPECT_FALSE(db.IsChangeable());
    const std::string readOnly = "Die Datenbank " + file +
                                 " ist nur zum Lesen geöffnet, weil ein anderes Programm sie "
                                 "bearbeitet.\rÄnderungen werden nicht gespeichert.";
    try {
        db.AddPerson(persons::TPerson("Eva", "Zett", 20000.5, "EZE", 2));
        ADD_FAILURE() << "changed";
    } catch (const persons::EDatabaseInUse& e) {
        EXPECT_EQ(e.what(), readOnly);
    }
    try {
        db.Save();
        ADD_FAILURE() << "saved";
    } catch (const persons::EDatabaseInUse& e) {
        EXPECT_EQ(e.what(), readOnly);
    }

    // kalidora-cli: changes are refused with exit code 2, listing works.
    ProgramRun add = RunProgram(KD_CLI_PROGRAM,
                                {"db", "add", file, "--vorname", "Eva", "--nachname", "Zett",
                                 "--geburt", "01.01.1960", "--geschlecht", "w"},
                                dir);
    EXPECT_EQ(add.exitCode, 2);
    EXPECT_EQ(add.err, inUse + "\nEs wurde nichts gespeichert.\n");
    ProgramRun sort = RunProgram(KD_CLI_PROGRAM, {"db", "sort", file, "vorname"}, dir);
    EXPECT_EQ(sort.exitCode, 2);
    ProgramRun list = RunProgram(KD_CLI_PROGRAM, {"db", "list", file}, dir);
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out.substr(0, 11), "Anna\tMeier\t");
    EXPECT_EQ(TempDir::read(file), twoPersons());

    // The holder crashes: its lock file stays, its lock does not, and the next writer
    // takes over without a question.
    kill(holder.pid, SIGKILL);
    finish(holder);
    ASSERT_TRUE(std::filesystem::exists(platform::lockFileName(file)));
    add = RunProgram(KD_CLI_PROGRAM,
                     {"db", "add", file, "--vorname", "Eva", "--nachname", "Zett", "--geburt",
                      "01.01.1960", "--geschlecht", "w"},
                     dir);
    EXPECT_EQ(add.exitCode, 0) << add.err;
    EXPECT_EQ(add.err, "");
    EXPECT_FALSE(std::filesystem::exists(platform::lockFileName(file)));
    persons::TDatenbank after(fake);
    after.SetFileName(file);
    after.Load();
    EXPECT_EQ(after.Count(), 3);
}

TEST(WriteLock, ALockFileLeftByAnEndedProgramIsTakenOverWithoutAQuestion) {
    TempDir dir;
    const std::string file = dir.write("familie.kdf", twoPersons());
    // The lock file of a program that ended without removing it.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    dir.write(".familie.kdf.lock", std::to_string(child) + "\n" + thisHost() + "\n");
    fakes::Services fake(dir.path().string());
    persons::TDatenbank db(fake);
    db.SetFileName(file);
    db.Load();
    EXPECT_TRUE(db.IsChangeable());
    db.AddPerson(persons::TPerson("Eva", "Zett", 20000.5, "EZE", 2));
    db.Save();
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_EQ(TempDir::read(platform::lockFileName(file)),
              std::to_string(getpid()) + "\n" + thisHost() + "\n");
}

TEST(WriteLock, ThePersonalitiesDatabaseIsNeverLocked) {
    TempDir dir;
    const std::string file = dir.write("personen.kdf", twoPersons(1));
    Worker holder = startWorker({"hold", file}, dir);
    EXPECT_FALSE(std::filesystem::exists(platform::lockFileName(file)));
    fakes::Services fake(dir.path().string());
    persons::TDatenbank db(fake);
    db.SetFileName(file);
    db.Load();
    EXPECT_TRUE(db.IsLocked());
    EXPECT_FALSE(db.IsReadOnly());
    EXPECT_FALSE(std::filesystem::exists(platform::lockFileName(file)));
    kill(holder.pid, SIGKILL);
    finish(holder);
}
