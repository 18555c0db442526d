/*
 * Tests that a group of persons is saved to a file tied to its database and loaded back against a
 * database. Each test starts from a fixture holding four persons in a database named a.kdf and an
 * empty group pointed at g.grp. Saving and loading go through the fake file service, and the fake
 * dialogs catch every message a load reports, so a test can check both the members and the texts
 * shown.
 */
#include "Fakes.h"
#include "TempDir.h"
#include "persons/DatabaseFile.h"
#include "persons/TGruppe.h"

#include <gtest/gtest.h>

using namespace persons;

namespace {

// The fake services and both file names share one temporary directory. The database only gets a
// file name, and only the group file is written to disk.
struct GroupFile : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    TDatenbank db{fake};
    TGruppe group;
    void SetUp() override {
        db.SetFileName(dir.file("a.kdf"));
        for (const char* sign : {"AAA", "BBB", "CCC", "DDD"})
            db.AddPerson(TPerson(sign, "X", 1.5, sign, 1));
        group.SetFileName(dir.file("g.grp"));
    }
};

} // namespace

TEST_F(GroupFile, StoresTheDatabaseNameAndTheShortSigns) {
    group.Add(db.FindByShortSign("CCC"));
    group.Add(db.FindByShortSign("AAA"));
    group.Save(db, fake.files);
    const std::string name = dir.file("a.kdf");
    // The expected bytes are one byte with the length of the database path, then the path, a
    // two-byte member count, and the three-letter signs in the order they were added rather than
    // the database order.
    EXPECT_EQ(TempDir::read(dir.file("g.grp")), std::string(1, static_cast<char>(name.size())) +
                                                    name + std::string("\x02\x00", 2) + "CCCAAA");
    TGruppe loaded;
    loaded.SetFileName(dir.file("g.grp"));
    loaded.Load(db, fake.files, fake.dialogs);
    ASSERT_EQ(loaded.Count(), 2);
    // Members come back in file order, so CCC is first although AAA stands before it in the
    // database.
    EXPECT_EQ(loaded.Member(0), db.FindByShortSign("CCC"));
    // A load where every member is found shows no dialog at all.
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(GroupFile, AGroupOfAnotherDatabaseLoadsNothing) {
    group.Add(db.FindByShortSign("AAA"));
    group.Save(db, fake.files);
    // Only the database's file name changes and the persons stay the same, so the refusal rests on
    // the stored path alone.
    db.SetFileName(dir.file("b.kdf"));
    TGruppe loaded;
    loaded.SetFileName(dir.file("g.grp"));
    loaded.Load(db, fake.files, fake.dialogs);
    // Nothing is loaded, and the one message names the path the group was saved with.
    EXPECT_EQ(loaded.Count(), 0);
    EXPECT_EQ(fake.dialogs.texts(),
              std::vector<std::string>{"Um diese Gruppe zu laden, muss die Datenbank\r\n" +
                                       dir.file("a.kdf") + "\r\n geladen sein!"});
}

TEST_F(GroupFile, SkipsMembersThatLeftTheDatabase) {
    for (const char* sign : {"AAA", "BBB", "CCC"})
        group.Add(db.FindByShortSign(sign));
    group.Save(db, fake.files);
    // Deleting after the save leaves a sign in the group file that the database no longer holds.
    db.DeletePerson(*db.FindByShortSign("CCC"));
    TGruppe loaded;
    loaded.SetFileName(dir.file("g.grp"));
    loaded.Load(db, fake.files, fake.dialogs);
    // The missing member is reported and left out, and the other two load.
    EXPECT_EQ(loaded.Count(), 2);
    EXPECT_EQ(
        fake.dialogs.texts(),
        std::vector<std::string>{"Gespeicherte Person mit Kurzzeichen CCC\r\nnicht mehr in der "
                                 "Datenbank!\r\nPerson wird der Gruppe nicht hinzugefügt."});
}

TEST_F(GroupFile, FindsMembersWithoutRegardToCaseButNoneBySignsSeveralCarry) {
    // A database of another program: lower-case signs, and one sign for two persons.
    TPerson a("Anna", "A", 1.5, "aaa", 1), c1("Carl", "C", 1.5, "ccc", 1),
        c2("Cora", "C", 2.5, "CCC", 2);
    dir.write("other.kdf", EncodeDatabaseFile({&a, &c1, &c2}, false));
    TDatenbank other{fake};
    other.SetFileName(dir.file("other.kdf"));
    other.Load();
    const std::string name = dir.file("other.kdf");
    // The group file is written by hand, naming other.kdf and listing CCC and AAA as the first
    // test saves them.
    dir.write("g.grp", std::string(1, static_cast<char>(name.size())) + name +
                           std::string("\x02\x00", 2) + "CCCAAA");
    group.Load(other, fake.files, fake.dialogs);
    // AAA finds aaa despite the case. CCC matches both ccc and CCC, so it is reported with its
    // count of two and left out.
    ASSERT_EQ(group.Count(), 1);
    EXPECT_EQ(group.Member(0)->FirstName(), "Anna");
    EXPECT_EQ(
        fake.dialogs.texts(),
        std::vector<std::string>{"Gespeicherte Person mit Kurzzeichen CCC\r\nin der Datenbank "
                                 "nicht eindeutig (2 Personen)!\r\nPerson wird der Gruppe "
                                 "nicht hinzugefügt."});
}

TEST_F(GroupFile, ADamagedFileIsRefused) {
    dir.write("g.grp", std::string("\x05") + "ab");
    // The length byte announces five characters of path but only two follow, so the load throws
    // platform::Error.
    EXPECT_THROW(group.Load(db, fake.files, fake.dialogs), platform::Error);
}
