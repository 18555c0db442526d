#include "persons/DatabaseErrors.h"
#include "persons/TDatenbank.h"

#include "Fakes.h"
#include "KdfBytes.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace persons;

namespace {

struct Importing : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    TDatenbank db{fake};
    int import(const std::string& bytes) { return db.Import(dir.write("import.txt", bytes)); }
};

} // namespace

TEST_F(Importing, ReadsTabSeparatedLinesWithBirthAtNoon) {
    EXPECT_EQ(import("Hans\tMuster\t31.12.1960\tm\r\n"
                     "  Eva\tM\xFCller\t28.08.1749\tw\r\n"
                     "Karl\tOhne Datum\tunbekannt\tM\r\n"
                     "Last\tLine\t01.01.2000\tm\r\n"),
              4);
    ASSERT_EQ(db.Count(), 4);
    const TPerson& hans = db.Person(0);
    EXPECT_EQ(hans.FullName(), "Hans Muster");
    EXPECT_DOUBLE_EQ(hans.BirthDateTime(), platform::datetime::encodeDate(1960, 12, 31) + 0.5);
    EXPECT_EQ(hans.Sex(), SexMale);
    EXPECT_EQ(hans.ShortSign(), "HMU");
    EXPECT_EQ(db.Person(1).LastName(), "Müller");             // Windows-1252 file
    EXPECT_DOUBLE_EQ(db.Person(1).BirthDateTime(), -54910.5); // before 1899: minus the time
    EXPECT_EQ(db.Person(1).Sex(), SexFemale);
    EXPECT_DOUBLE_EQ(db.Person(2).BirthDateTime(), fake.clock.today()); // unreadable date
    EXPECT_EQ(db.Person(2).Sex(), SexFemale);                 // only "m" is male
    EXPECT_TRUE(db.IsModified());
    EXPECT_EQ(fake.dialogs.texts(),
              std::vector<std::string>{"Es wurden 4 Daten erfolgreich importiert."});
    EXPECT_EQ(fake.progress.statuses, (std::vector<std::string>{"Importiere Daten...", ""}));
}

TEST_F(Importing, AcceptsUtf8AndUnixLineEnds) {
    EXPECT_EQ(import("Jürgen\tGroß\t01.02.1970\tm\nÄnne\tÖz\t03.04.1980\tw\n"), 2);
    EXPECT_EQ(db.Person(0).FullName(), "Jürgen Groß");
    EXPECT_EQ(db.Person(1).FullName(), "Änne Öz");
}

TEST_F(Importing, KeepsACompleteLastRecordWithoutLineEnd) {
    EXPECT_EQ(import("Hans\tMuster\t31.12.1960\tm\r\nEva\tZ\t01.01.1990\tw"), 2);
    EXPECT_EQ(db.Person(1).FirstName(), "Eva");
    EXPECT_EQ(db.Person(1).Sex(), SexFemale);
}

TEST_F(Importing, DropsARecordThatEndsBeforeItsSex) {
    EXPECT_EQ(import("Hans\tMuster\t31.12.1960\tm\r\nEva\tZ\t01.01.1990\t"), 1);
    EXPECT_EQ(import("Nur ein Name"), 0);
    EXPECT_EQ(import(""), 0);
}

TEST_F(Importing, CutsLongNamesAndGivesEveryPersonItsOwnShortSign) {
    EXPECT_EQ(import(std::string(40, 'a') + "\tMeier\t01.01.1990\tw\r\n"
                     "Anna\tMeier\t02.01.1990\tw\r\n"),
              2);
    EXPECT_EQ(db.Person(0).FirstName(), std::string(32, 'a'));
    EXPECT_EQ(db.Person(0).ShortSign(), "AME");
    EXPECT_EQ(db.Person(1).ShortSign(), "MEA");
}

TEST_F(Importing, StopsAtTheFirstRefusalAndKeepsWhatCameBefore) {
    for (int i = 0; i < TDatenbank::MaxPersons - 1; ++i) {
        db.AddPerson(TPerson("P", std::to_string(i), i, kdf::uniqueSign(i), 1));
    }
    ASSERT_EQ(db.Count(), TDatenbank::MaxPersons - 1);
    EXPECT_THROW(import("Hans\tMuster\t31.12.1960\tm\r\nEva\tZ\t01.01.1990\tw\r\n"),
                 EDatenbankError);
    EXPECT_EQ(db.Count(), TDatenbank::MaxPersons);
    EXPECT_EQ(db.Person(TDatenbank::MaxPersons - 1).FirstName(), "Hans");
    EXPECT_TRUE(fake.dialogs.shown.empty()); // no claim of success
    EXPECT_EQ(fake.progress.busyDepth, 0);
}

TEST_F(Importing, AMissingFileIsReportedAndAnEmptyPathDoesNothing) {
    try {
        db.Import(dir.file("fehlt.txt"));
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "Datei " + dir.file("fehlt.txt") + " nicht vorhanden!");
    }
    EXPECT_EQ(db.Import(""), 0);
    EXPECT_TRUE(fake.dialogs.shown.empty());
}
