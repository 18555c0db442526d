/*
 * Tests how TDatenbank reads and writes its kdf files, with each test in a temporary directory and
 * fake services rooted there. Files are built from kdf helper pieces (header, count, person
 * records), written to disk, loaded through load or messageOfLoading, and then compared by
 * content, flags and exact error text. The cases cover a byte-exact round trip, the older header,
 * the lock byte, foreign and damaged files, a failed write, progress reporting and the cutting of
 * long names.
 */
#include "Fakes.h"
#include "KdfBytes.h"
#include "TempDir.h"
#include "persons/DatabaseErrors.h"
#include "persons/TDatenbank.h"

#include <gtest/gtest.h>
#include <limits>

using namespace persons;

namespace {

struct DatabaseFile : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    TDatenbank db{fake};

    // Sets the file name and loads; any exception reaches the test.
    void load(const std::string& name) {
        db.SetFileName(dir.file(name));
        db.Load();
    }
    // Catches platform::Error, under which the damaged-file errors are caught here as well, and
    // returns its text. The marker is returned when the load succeeds.
    std::string messageOfLoading(const std::string& name) {
        db.SetFileName(dir.file(name));
        try {
            db.Load();
        } catch (const platform::Error& e) {
            return e.what();
        }
        return "(keine Meldung)";
    }
};

} // namespace

TEST_F(DatabaseFile, ReadsAFileOfAnotherProgramAndWritesItBackByteForByte) {
    const std::string bytes =
        kdf::header() + kdf::count(3) + kdf::person("Hans", "M\xFCller", -1.25, "HMU", 1) +
        kdf::person("Anna", "Meier", 25600.5, "AME", 2) + kdf::person("", "Ohne", 0.0, "   ", 0);
    dir.write("a.kdf", bytes);
    load("a.kdf");
    ASSERT_EQ(db.Count(), 3);
    EXPECT_EQ(db.Person(0).LastName(), "Müller");
    EXPECT_DOUBLE_EQ(db.Person(0).BirthDateTime(), -1.25);
    EXPECT_EQ(db.Person(0).ShortSign(), "HMU");
    EXPECT_EQ(db.Person(1).Sex(), SexFemale);
    // Loading alone leaves the database unmodified and, with the default header, unlocked.
    EXPECT_FALSE(db.IsModified());
    EXPECT_FALSE(db.IsLocked());
    db.SetFileName(dir.file("b.kdf"));
    db.Save();
    // Saving under another name writes exactly the bytes that were read.
    EXPECT_EQ(TempDir::read(dir.file("b.kdf")), bytes);
}

TEST_F(DatabaseFile, TheOlderFormatHasNoLockByteAndIsSavedInTheCurrentOne) {
    // Header kdf960012 is the older format, so no lock byte follows it.
    dir.write("old.kdf", kdf::header("kdf960012") + kdf::count(1) +
                             kdf::person("Eva", "Alt", 100.5, "EAL", 2));
    load("old.kdf");
    ASSERT_EQ(db.Count(), 1);
    EXPECT_EQ(db.Person(0).FirstName(), "Eva");
    EXPECT_FALSE(db.IsLocked());
    db.Save();
    // Saving in place rewrites the file with header kdf980001 and lock byte 0.
    EXPECT_EQ(TempDir::read(dir.file("old.kdf")), kdf::header("kdf980001", 0) + kdf::count(1) +
                                                      kdf::person("Eva", "Alt", 100.5, "EAL", 2));
}

TEST_F(DatabaseFile, ALockedDatabaseCanBeReadButNotChangedOrSaved) {
    // Lock byte 1 marks the file as locked.
    const std::string bytes = kdf::header("kdf980001", 1) + kdf::count(2) +
                              kdf::person("Zora", "Z", 1.5, "ZZZ", 2) +
                              kdf::person("Anna", "A", 2.5, "AAA", 2);
    dir.write("personen.kdf", bytes);
    load("personen.kdf");
    EXPECT_TRUE(db.IsLocked());
    EXPECT_FALSE(db.IsChangeable());
    TPerson p("Neu", "Person", 3.5, "NPE", 1);
    // Each change must throw the same EDatenbankError; ADD_FAILURE marks any change that goes
    // through.
    for (auto change : std::vector<std::function<void()>>{[&] { db.AddPerson(p); },
                                                          [&] { db.ReplacePerson(0, p); },
                                                          [&] { db.DeletePerson(db.Person(0)); }}) {
        try {
            change();
            ADD_FAILURE() << "change accepted";
        } catch (const EDatenbankError& e) {
            EXPECT_STREQ(e.what(), "Datenbank ist nicht veränderbar!");
        }
    }
    // Sorting is allowed on a locked database and does not count as a modification.
    db.Sort(SortKey::FirstName);
    EXPECT_EQ(db.Person(0).FirstName(), "Anna");
    EXPECT_FALSE(db.IsModified());
    try {
        db.Save();
        ADD_FAILURE() << "locked database saved";
    } catch (const EDatenbankError& e) {
        EXPECT_STREQ(e.what(), "Datenbank ist nicht speicherbar!");
    }
    // The refused save left the file's bytes untouched.
    EXPECT_EQ(TempDir::read(dir.file("personen.kdf")), bytes);
}

TEST_F(DatabaseFile, RefusesMissingAndForeignFiles) {
    // A missing file is reported with its path. A wrong version string, a header cut short and a
    // plain text file all get the same format message.
    EXPECT_EQ(messageOfLoading("fehlt.kdf"),
              "Datenbank " + dir.file("fehlt.kdf") + " nicht vorhanden!");
    dir.write("fremd.kdf", "\x09kdf970001" + kdf::count(0));
    EXPECT_EQ(messageOfLoading("fremd.kdf"), "Datenbank hat falsches Format!");
    dir.write("kurz.kdf", "\x09kdf98");
    EXPECT_EQ(messageOfLoading("kurz.kdf"), "Datenbank hat falsches Format!");
    dir.write("text.kdf", "Vorname\tNachname\n");
    EXPECT_EQ(messageOfLoading("text.kdf"), "Datenbank hat falsches Format!");
}

TEST_F(DatabaseFile, ADamagedFileIsRefusedAndNothingChanges) {
    const std::string good = kdf::person("Anna", "Meier", 1.5, "AME", 2);
    struct Case {
        std::string name;
        std::string bytes;
        std::string detail;
    };
    std::vector<Case> cases = {
        {"kurz.kdf", kdf::header() + kdf::count(3) + good + good.substr(0, 10),
         "die Datei endet in Person 2 von 3"},
        {"name.kdf", kdf::header() + kdf::count(2) + good + "\x21" + std::string(33, 'x') + good,
         "Person 2 hat einen Namen mit 33 Zeichen (erlaubt sind höchstens 32)"},
        {"negativ.kdf", kdf::header() + kdf::count(-3) + good,
         "die Personenzahl -3 ist ungültig (erlaubt sind 0 bis 16000)"},
        {"gross.kdf", kdf::header() + kdf::count(16001) + good,
         "die Personenzahl 16001 ist ungültig (erlaubt sind 0 bis 16000)"},
        {"ohnezahl.kdf", kdf::header() + "\x01", "die Datei endet vor der Personenzahl"},
        // More records than the count says, or anything after the last record, would be
        // lost at the next save.
        {"zuwenig.kdf", kdf::header() + kdf::count(1) + good + good,
         "die Datei ist um 23 Bytes länger, als die Personenzahl 1 erwarten lässt"},
        {"null.kdf", kdf::header() + kdf::count(0) + good,
         "die Datei ist um 23 Bytes länger, als die Personenzahl 0 erwarten lässt"},
        {"anhang.kdf", kdf::header() + kdf::count(1) + good + std::string(1, '\0'),
         "die Datei ist um 1 Byte länger, als die Personenzahl 1 erwarten lässt"},
        // Names that the editor refuses, written by another program: none of their control
        // characters may reach a list or a terminal.
        {"tab.kdf",
         kdf::header() + kdf::count(2) + good + kdf::person("An\tna", "X", 1.5, "ANX", 2),
         "Person 2: der Vorname enthält einen Tabulator"},
        {"zeile.kdf", kdf::header() + kdf::count(1) + kdf::person("Anna", "Mei\ner", 1.5, "AME", 2),
         "Person 1: der Nachname enthält einen Zeilenumbruch"},
        {"escape.kdf",
         kdf::header() + kdf::count(1) + kdf::person("\x1b[31mRot", "Meier", 1.5, "RME", 2),
         "Person 1: der Vorname enthält das Steuerzeichen U+001B"},
        {"zeichen.kdf",
         kdf::header() + kdf::count(1) + kdf::person("Anna", "Meier", 1.5, "A\aE", 2),
         "Person 1: das Kurzzeichen enthält das Steuerzeichen U+0007"},
    };
    // A birth that is no date of the years 1 to 9999 (a day beyond the range of int
    // turned into dates like 20.06.-5877711).
    for (double birth :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), -2147483649.5, 2958466.0 /* 01.01.10000 */})
        cases.push_back(
            {"geburt" + std::to_string(cases.size()) + ".kdf",
             kdf::header() + kdf::count(2) + good + kdf::person("Max", "Fehl", birth, "MFE", 1),
             "Person 2 hat kein gültiges Geburtsdatum"});
    // The database keeps what it held before the failed load.
    dir.write("vorher.kdf",
              kdf::header() + kdf::count(1) + kdf::person("Vor", "Her", 1.0, "VHE", 1));
    // A valid one-person file is loaded first, so each failed load can be shown to keep that
    // person.
    load("vorher.kdf");
    for (const Case& c : cases) {
        dir.write(c.name, c.bytes);
        // Each damaged file throws EFVersionError. The message wraps the detail with the path and
        // a closing sentence, the file stays as written, and the database still holds only Vor.
        EXPECT_THROW(load(c.name), EFVersionError) << c.name;
        EXPECT_EQ(messageOfLoading(c.name), "Die Datenbank " + dir.file(c.name) +
                                                " ist beschädigt: " + c.detail +
                                                ".\r\nSie wurde nicht geladen.");
        EXPECT_EQ(TempDir::read(dir.file(c.name)), c.bytes);
        ASSERT_EQ(db.Count(), 1);
        EXPECT_EQ(db.Person(0).FirstName(), "Vor");
    }
}

TEST_F(DatabaseFile, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
    const std::string bytes =
        kdf::header() + kdf::count(1) + kdf::person("Alt", "Person", 1.5, "APE", 1);
    dir.write("db.kdf", bytes);
    load("db.kdf");
    db.AddPerson(TPerson("Neu", "Person", 2.5, "NPE", 2));
    // The fake's write failure makes Save throw EFWriteError.
    fake.files.failWrites = true;
    EXPECT_THROW(db.Save(), platform::EFWriteError);
    EXPECT_TRUE(db.IsModified());
    // After the failed save the old file keeps its bytes and the database stays modified, so a
    // later save can still write the change.
    EXPECT_EQ(TempDir::read(dir.file("db.kdf")), bytes);
    fake.files.failWrites = false;
    db.Save();
    EXPECT_FALSE(db.IsModified());
    TDatenbank again(fake);
    again.SetFileName(dir.file("db.kdf"));
    again.Load(persons::Access::ReadOnly); // the first still holds the write lock
    EXPECT_EQ(again.Count(), 2);
}

// For four persons the fractions rise in quarters, one per record, and the status goes to the
// loading text and back to empty. The reset runs once, events are processed once, and the busy
// depth ends back at 0.
TEST_F(DatabaseFile, LoadingShowsItsProgressAndEndsIt) {
    std::string bytes = kdf::header() + kdf::count(4);
    for (int i = 0; i < 4; ++i)
        bytes += kdf::person("P" + std::to_string(i), "X", i, "P" + std::to_string(i) + "X", 1);
    dir.write("db.kdf", bytes);
    load("db.kdf");
    EXPECT_EQ(fake.progress.statuses, (std::vector<std::string>{"Lade Datenbank...", ""}));
    EXPECT_EQ(fake.progress.fractions, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
    EXPECT_EQ(fake.progress.resets, 1);
    EXPECT_EQ(fake.progress.busyDepth, 0);
    EXPECT_EQ(fake.progress.eventsProcessed, 1);
}

TEST_F(DatabaseFile, NamesLongerThan32CharactersAreCut) {
    // Cutting counts characters, not bytes, so Ä plus 31 b makes 32. Short signs are cut or padded
    // with blanks to exactly 3.
    TPerson p;
    p.SetFirstName(std::string(40, 'a'));
    p.SetLastName("Ä" + std::string(40, 'b'));
    p.SetShortSign("ABCDE");
    EXPECT_EQ(p.FirstName(), std::string(32, 'a'));
    EXPECT_EQ(p.LastName(), "Ä" + std::string(31, 'b'));
    EXPECT_EQ(p.ShortSign(), "ABC");
    p.SetShortSign("A");
    EXPECT_EQ(p.ShortSign(), "A  ");
}
