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

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <vector>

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

namespace {

// `writers` copies of kalidora-cli adding one person each to `file` at the same time. A
// command that finds the database in another program's hands ends with exit code 2 and says
// so; it is run again, as a script would, until it has added its person. Returns the short
// signs added.
std::vector<std::string> AddAtOnce(const std::string& file, int first, int writers) {
    std::vector<std::string> signs;
    std::vector<std::thread> threads;
    std::vector<std::string> faults(static_cast<std::size_t>(writers));
    for (int w = 0; w < writers; ++w) {
        const int n = first + w;
        const std::string sign{char('A' + n / 26 % 26), char('A' + n % 26), 'Z'};
        signs.push_back(sign);
        threads.emplace_back([&file, &faults, w, sign] {
            TempDir scratch;
            for (int attempt = 0; attempt < 1000; ++attempt) {
                const ProgramRun run = RunProgram(
                    KD_CLI_PROGRAM,
                    {"db", "add", file, "--vorname", "Person", "--nachname", "Nummer" + sign,
                     "--geburt", "01.02.1970", "--kurzzeichen", sign, "--geschlecht", "w"},
                    scratch);
                if (run.exitCode == 0)
                    return;
                if (run.err.find("bereits in einem anderen Programm") == std::string::npos) {
                    faults[static_cast<std::size_t>(w)] = run.err;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            faults[static_cast<std::size_t>(w)] = "never got the database";
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (const std::string& fault : faults)
        EXPECT_EQ(fault, "");
    return signs;
}

// The short signs that `db list` shows for `file`, in file order.
std::vector<std::string> ListedSigns(const std::string& file, const TempDir& scratch) {
    const ProgramRun list = RunProgram(KD_CLI_PROGRAM, {"db", "list", file}, scratch);
    EXPECT_EQ(list.exitCode, 0) << list.err;
    std::vector<std::string> signs;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        if (fields.size() == 5)
            signs.push_back(fields[3]);
    }
    return signs;
}

} // namespace

// Programs that add persons to one database at the same time, both to a database that
// they create and to one that exists: each reads, changes and saves under the write lock,
// so no person is lost to another program's save.
TEST(WriteLock, ParallelAddsLoseNoPerson) {
    constexpr int Writers = 4;
    TempDir dir;
    for (int round = 0; round < 15; ++round) {
        const std::string file = dir.file("neu" + std::to_string(round) + ".kdf");
        std::vector<std::string> added = AddAtOnce(file, 0, Writers);
        std::vector<std::string> listed = ListedSigns(file, dir);
        std::sort(added.begin(), added.end());
        std::sort(listed.begin(), listed.end());
        ASSERT_EQ(listed, added) << "new database, round " << round;
    }
    const std::string file = dir.file("da.kdf");
    std::vector<std::string> added;
    for (int round = 0; round < 10; ++round)
        for (const std::string& sign : AddAtOnce(file, round * Writers, Writers))
            added.push_back(sign);
    std::vector<std::string> listed = ListedSigns(file, dir);
    std::sort(added.begin(), added.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, added);
}

// A change that creates the database holds the write lock from before it looks for the
// file: a second program that starts the same change meanwhile is refused, not left to save
// its own new file over the first one's; after the first has saved and closed, the second
// reads what it saved.
TEST(WriteLock, ADatabaseBeingCreatedIsLockedBeforeItExists) {
    TempDir dir;
    const std::string file = dir.file("neu.kdf");
    fakes::Services fake(dir.path().string());
    auto first = std::make_unique<persons::TDatenbank>(fake);
    first->SetFileName(file);
    first->LoadOrStartNew();
    EXPECT_EQ(first->Count(), 0);

    persons::TDatenbank second(fake);
    second.SetFileName(file);
    EXPECT_THROW(second.LoadOrStartNew(), persons::EDatabaseInUse);

    first->AddPerson(persons::TPerson("Anna", "Meier", 25600.5, "AME", 2));
    first->Save();
    first.reset();
    second.LoadOrStartNew();
    ASSERT_EQ(second.Count(), 1);
    EXPECT_EQ(second.Person(0).ShortSign(), "AME");
}
