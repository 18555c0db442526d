// Saves killed at random moments: a worker program saves a database, a settings file or a
// group file, and is killed at a moment spread over the whole save, a thousand times. After
// every kill the file must be the complete old or the complete new one, read by the
// program's own reader, and no more than the killed save's temporary file may lie beside
// it; the next save removes that one.

#include "Fakes.h"
#include "KdfBytes.h"
#include "TempDir.h"
#include "WorkerProcess.h"
#include "core/Settings.h"
#include "persons/DatabaseFile.h"
#include "persons/TDatenbank.h"
#include "persons/TGruppe.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kKills = 1000;

std::vector<std::string> temporariesBeside(const std::string& file) {
    const std::string prefix =
        std::filesystem::path(platform::temporaryFilePrefix(file)).filename().string();
    std::vector<std::string> found;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            found.push_back(entry.path().string());
    return found;
}

// What a kind of file reads as through the program's own reader, as comparable text.
using Reader = std::function<std::string(const std::string& file)>;

struct Figures {
    int oldFile = 0;         // killed before the rename
    int newFile = 0;         // killed after it, or finished
    int temporaryLeft = 0;   // killed between making the temporary file and the rename
    double saveMillis = 0.0; // median length of a whole save, from "ready" to "done"
    double totalSeconds = 0.0;
};

// Runs the worker `kKills` times on `file`, alternating between the versions 0 and 1, and
// kills each run at a moment spread evenly over the measured length of a whole save.
Figures killLoop(const std::string& file, const std::vector<std::string>& extraArgs,
                 const Reader& readBack, const TempDir& scratch) {
    const auto args = [&](int version) {
        std::vector<std::string> a{file, std::to_string(version)};
        a.insert(a.begin(), extraArgs.front());
        a.insert(a.end(), extraArgs.begin() + 1, extraArgs.end());
        return a;
    };
    Figures figures;
    const auto begin = Clock::now();

    // Whole saves of both versions give the expected contents and the save's length.
    std::string expected[2];
    std::string expectedBytes[2];
    std::vector<double> millis;
    for (int run = 0; run < 6; ++run) {
        const int version = run % 2;
        Worker w = startWorker(args(version), scratch);
        const auto start = Clock::now();
        char done = 0;
        EXPECT_EQ(read(w.fromWorker, &done, 1), 1);
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        EXPECT_TRUE(finish(w)) << TempDir::read(scratch.file("worker-stderr"));
        expected[version] = readBack(file);
        expectedBytes[version] = TempDir::read(file);
    }
    EXPECT_NE(expected[0], expected[1]);
    std::sort(millis.begin(), millis.end());
    figures.saveMillis = millis[millis.size() / 2];

    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> delay(0.0, 1.1 * figures.saveMillis);
    int onDisk = 1; // the last whole save wrote version 1
    for (int kill = 0; kill < kKills; ++kill) {
        const int wanted = 1 - onDisk;
        Worker w = startWorker(args(wanted), scratch);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(delay(random)));
        ::kill(w.pid, SIGKILL);
        finish(w);

        const std::string bytes = TempDir::read(file);
        const std::string contents = readBack(file);
        if (bytes == expectedBytes[wanted] && contents == expected[wanted]) {
            ++figures.newFile;
            onDisk = wanted;
        } else if (bytes == expectedBytes[onDisk] && contents == expected[onDisk]) {
            ++figures.oldFile;
        } else {
            ADD_FAILURE() << "after kill " << kill
                          << " the file is neither the old nor the new one (" << bytes.size()
                          << " bytes)";
            break;
        }
        const std::size_t temporaries = temporariesBeside(file).size();
        if (temporaries > 1) {
            ADD_FAILURE() << temporaries << " temporary files pile up after kill " << kill;
            break;
        }
        figures.temporaryLeft += static_cast<int>(temporaries);
    }
    // A save that runs to its end leaves nothing beside the file.
    Worker w = startWorker(args(1 - onDisk), scratch);
    EXPECT_TRUE(finish(w));
    EXPECT_EQ(readBack(file), expected[1 - onDisk]);
    EXPECT_TRUE(temporariesBeside(file).empty());
    EXPECT_FALSE(std::filesystem::exists(platform::lockFileName(file)));
    figures.totalSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
    return figures;
}

void expectSpreadOverTheSave(const Figures& f, const std::string& what) {
    std::ostringstream line;
    line << what << ": " << kKills << " kills, save " << f.saveMillis << " ms; old file "
         << f.oldFile << ", new file " << f.newFile << ", killed with a temporary file "
         << f.temporaryLeft << "; " << f.totalSeconds << " s";
    std::cout << line.str() << std::endl;
    ::testing::Test::RecordProperty("figures", line.str());
    // The kills met every part of the save: before it, while the temporary file was being
    // written, and after the rename.
    EXPECT_GE(f.oldFile, kKills / 20) << line.str();
    EXPECT_GE(f.newFile, kKills / 20) << line.str();
    EXPECT_GE(f.temporaryLeft, kKills / 100) << line.str();
}

// A database of `count` persons with distinct short signs and birth dates.
std::string databaseBytes(int count) {
    std::string bytes = kdf::header() + kdf::count(count);
    for (int i = 0; i < count; ++i)
        bytes += kdf::person("Vorname" + std::to_string(i * 7919 % count),
                             "Nachname" + std::to_string(i), 10000.0 + i * 3.25,
                             kdf::uniqueSign(i * 7919 % count), 1 + i % 2);
    return bytes;
}

std::string personsAsText(const std::deque<persons::TPerson>& list) {
    std::string text;
    for (const persons::TPerson& p : list)
        text += p.FirstName() + "|" + p.LastName() + "|" + std::to_string(p.BirthDateTime()) + "|" +
                p.ShortSign() + "|" + std::to_string(p.Sex()) + "\n";
    return text;
}

} // namespace

TEST(CrashSafety, AKilledDatabaseSaveLeavesTheOldOrTheNewDatabase) {
    TempDir dir;
    const std::string file = dir.write("personen.kdf", databaseBytes(3000));
    const Reader read = [](const std::string& path) {
        fakes::Files files("/tmp");
        return personsAsText(persons::DecodeDatabaseFile(files.readAll(path), path).persons);
    };
    expectSpreadOverTheSave(killLoop(file, {"db"}, read, dir), "database of 3000 persons");
}

TEST(CrashSafety, AKilledSettingsSaveLeavesTheOldOrTheNewSettings) {
    TempDir dir;
    const std::string file = dir.write("KALIDORA.INI", "[General]\r\nfirst=0\r\n");
    const Reader read = [](const std::string& path) {
        fakes::Files files("/tmp");
        platform::IniFile ini(files, path);
        const core::Settings settings = core::ReadSettings(ini, {});
        return ini.text() + std::to_string(static_cast<int>(settings.general.lebenszahl));
    };
    expectSpreadOverTheSave(killLoop(file, {"ini"}, read, dir), "KALIDORA.INI");
}

TEST(CrashSafety, AKilledGroupSaveLeavesTheOldOrTheNewGroup) {
    TempDir dir;
    const std::string database = dir.write("gruppe.kdf", databaseBytes(60));
    const std::string file = dir.file("freunde.grp");
    const Reader read = [database](const std::string& path) {
        fakes::Services services("/tmp");
        persons::TDatenbank db(services);
        db.SetFileName(database);
        db.Load(persons::Access::ReadOnly);
        persons::TGruppe group;
        group.SetFileName(path);
        group.Load(db, services.files, services.dialogs);
        std::string text;
        for (const persons::TPerson* member : group.Members())
            text += member->ShortSign() + ",";
        for (const std::string& message : services.dialogs.texts())
            text += "\nMeldung: " + message;
        return text;
    };
    expectSpreadOverTheSave(killLoop(file, {"grp", database}, read, dir), "group file");
}
