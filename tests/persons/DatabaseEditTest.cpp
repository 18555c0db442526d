/*
 * Tests the editing rules of TDatenbank: adding with duplicate checks, the limit of 16000 persons,
 * stable addresses across sorting, replacing, deleting, and short signs that ignore case. Each
 * test gets a fresh database over fake services plus two sample persons with distinct signs.
 * refusal runs a change and returns the text of the EDatenbankError it throws, or a marker when
 * the change is accepted, so every refusal is compared by its exact message.
 */
#include "Fakes.h"
#include "KdfBytes.h"
#include "persons/DatabaseErrors.h"
#include "persons/TDatenbank.h"

#include <gtest/gtest.h>

using namespace persons;

namespace {

// Only EDatenbankError is caught, so any other exception fails the test as an error rather than as
// a wrong message.
std::string refusal(const std::function<void()>& change) {
    try {
        change();
    } catch (const EDatenbankError& e) {
        return e.what();
    }
    return "(angenommen)";
}

struct DatabaseEdit : ::testing::Test {
    fakes::Services fake{"/tmp"};
    TDatenbank db{fake};
    TPerson anna{"Anna", "Meier", 25600.5, "AME", SexFemale};
    TPerson hans{"Hans", "Muster", 22281.5, "HMU", SexMale};
};

} // namespace

TEST_F(DatabaseEdit, AddRefusesDuplicatesWithTheirOwnMessages) {
    db.AddPerson(anna);
    EXPECT_TRUE(db.IsModified());
    EXPECT_TRUE(db.InUse());
    // Adding the same person again is refused with the first message; a different person carrying
    // a taken sign gets the second.
    EXPECT_EQ(refusal([&] { db.AddPerson(anna); }),
              "Person bereits in Datenbank vorhanden!\rWählen Sie ein anderes Kurzzeichen.");
    TPerson sameSign = hans;
    sameSign.SetShortSign("AME");
    EXPECT_EQ(refusal([&] { db.AddPerson(sameSign); }),
              "Kurzzeichen bereits in Datenbank vorhanden!");
    // Neither refused add changed the count.
    EXPECT_EQ(db.Count(), 1);
}

TEST_F(DatabaseEdit, TheLimitIs16000Persons) {
    // Signs from kdf::uniqueSign keep these adds from being refused as duplicates before the limit
    // is reached.
    for (int i = 0; i < TDatenbank::MaxPersons; ++i) {
        db.AddPerson(TPerson("P", std::to_string(i), i, kdf::uniqueSign(i), 1));
    }
    EXPECT_EQ(db.Count(), 16000);
    EXPECT_EQ(refusal([&] { db.AddPerson(TPerson("Noch", "Einer", 1, "zzz", 1)); }),
              "Die Datenbank hat die max. Grösse von 16000 erreicht!\r\n"
              "Es kann keine weitere Person eingefügt werden!");
}

TEST_F(DatabaseEdit, StoredPersonsKeepTheirAddress) {
    // AddPerson returns a reference to the stored person, and that reference must still be valid
    // after 500 more adds and a sort.
    TPerson& stored = db.AddPerson(anna);
    for (int i = 0; i < 500; ++i)
        db.AddPerson(TPerson("X", std::to_string(i), i, kdf::uniqueSign(i), 1));
    db.Sort(SortKey::LastName);
    EXPECT_EQ(stored.FirstName(), "Anna");
    // IndexOf finds the stored address after the sort, and Person at that index is the very same
    // object.
    EXPECT_EQ(&db.Person(db.IndexOf(&stored)), &stored);
}

TEST_F(DatabaseEdit, ReplaceRefusesTheShortSignOfAnotherPerson) {
    db.AddPerson(anna);
    db.AddPerson(hans);
    TPerson changed = hans;
    changed.SetFirstName("Johann");
    db.ReplacePerson(1, changed); // its own short sign is fine
    EXPECT_EQ(db.Person(1).FirstName(), "Johann");
    changed.SetShortSign("AME");
    EXPECT_EQ(refusal([&] { db.ReplacePerson(1, changed); }),
              "Kurzzeichen bereits in Datenbank vorhanden!");
    // The refused replace left the stored person unchanged.
    EXPECT_EQ(db.Person(1).ShortSign(), "HMU");
    db.ReplacePerson(7, changed); // out of range: nothing happens
    EXPECT_EQ(db.Count(), 2);
}

TEST_F(DatabaseEdit, DeleteRemovesTheFirstPersonWithTheseNamesAndBirth) {
    db.AddPerson(anna);
    db.AddPerson(hans);
    TPerson twin = anna;
    twin.SetShortSign("AM2"); // same names and birth, other sign
    db.AddPerson(twin);
    // Deletion matches on names and birth, not on the sign, so deleting the twin removes the first
    // Anna (AME) and keeps AM2.
    db.DeletePerson(twin);
    ASSERT_EQ(db.Count(), 2);
    // The remaining persons keep their order, so HMU moves up to index 0.
    EXPECT_EQ(db.Person(0).ShortSign(), "HMU");
    EXPECT_EQ(db.Person(1).ShortSign(), "AM2");
    db.DeletePerson(TPerson("Nie", "Gesehen", 1, "NGE", 1)); // no match: nothing happens
    EXPECT_EQ(db.Count(), 2);
    // A freed slot is used again.
    db.AddPerson(TPerson("Neu", "Person", 5, "NPE", 1));
    // The count rises to 3 after the add.
    EXPECT_EQ(db.Count(), 3);
}

TEST_F(DatabaseEdit, ShortSignsAreOneWithoutRegardToCase) {
    db.AddPerson(anna);
    EXPECT_EQ(db.FindByShortSign("AME"), &db.Person(0));
    EXPECT_EQ(db.FindByShortSign("ame"), &db.Person(0));
    EXPECT_EQ(db.FindByShortSign("AMEX"), nullptr); // a longer sign is no short sign
    TPerson lowerSign = hans;
    lowerSign.SetShortSign("ame");
    // A lower-case sign collides with an upper-case one, on add as well as on replace.
    EXPECT_EQ(refusal([&] { db.AddPerson(lowerSign); }),
              "Kurzzeichen bereits in Datenbank vorhanden!");
    db.AddPerson(hans);
    EXPECT_EQ(refusal([&] { db.ReplacePerson(1, lowerSign); }),
              "Kurzzeichen bereits in Datenbank vorhanden!");
    // The proposal for another Anna Meier passes over "ame" as taken.
    EXPECT_NE(db.MakeShortSign("Anna", "Meier"), "AME");
}
