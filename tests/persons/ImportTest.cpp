/*
 * Tests importing persons from a text file of tab-separated lines into a database. Each test
 * writes the bytes to import.txt in a temporary directory and calls Import, whose return value is
 * the number of persons taken over. The fake services record dialogs, progress statuses and busy
 * depth, so a test checks the report as well as the database. Cases cover encodings and line ends,
 * the rules for fields, dates and names, short signs, and the stops when the database is full or
 * no sign is free.
 */
#include "Fakes.h"
#include "KdfBytes.h"
#include "TempDir.h"
#include "persons/DatabaseErrors.h"
#include "persons/TDatenbank.h"

#include <gtest/gtest.h>

using namespace persons;

namespace {

struct Importing : ::testing::Test {
    TempDir dir;
    fakes::Services fake{dir.path().string()};
    TDatenbank db{fake};
    // Returns Import's count for a file written with exactly these bytes.
    int import(const std::string& bytes) { return db.Import(dir.write("import.txt", bytes)); }
};

} // namespace

TEST_F(Importing, ReadsTabSeparatedLinesWithBirthAtNoon) {
    EXPECT_EQ(import("Hans\tMuster\t31.12.1960\tm\r\n"
                     "  Eva\tM\xFCller\t28.08.1749\tw\r\n"
                     "Karl\tGross\t01.01.1950\tM\r\n"
                     "Last\tLine\t01.01.2000\tm\r\n"),
              4);
    ASSERT_EQ(db.Count(), 4);
    const TPerson& hans = db.Person(0);
    EXPECT_EQ(hans.FullName(), "Hans Muster");
    // A date without a time is stored at noon, which is the day number plus 0.5.
    EXPECT_DOUBLE_EQ(hans.BirthDateTime(), platform::datetime::encodeDate(1960, 12, 31) + 0.5);
    EXPECT_EQ(hans.Sex(), SexMale);
    EXPECT_EQ(hans.ShortSign(), "HMU");
    // The single byte \xFC is not valid UTF-8, so the file is read as Windows-1252 and that byte
    // becomes ü.
    EXPECT_EQ(db.Person(1).LastName(), "Müller");             // Windows-1252 file
    EXPECT_DOUBLE_EQ(db.Person(1).BirthDateTime(), -54910.5); // before 1899: minus the time
    EXPECT_EQ(db.Person(1).Sex(), SexFemale);
    EXPECT_EQ(db.Person(2).Sex(), SexFemale); // only "m" is male
    EXPECT_TRUE(db.IsModified());
    EXPECT_EQ(fake.dialogs.texts(),
              std::vector<std::string>{"Es wurden 4 Daten erfolgreich importiert."});
    // The status shows the import text while reading and is cleared at the end.
    EXPECT_EQ(fake.progress.statuses, (std::vector<std::string>{"Importiere Daten...", ""}));
}

// Each line is one person: a line that breaks a rule is reported with its number and the
// reason and left out, and the lines after it are read as usual.
TEST_F(Importing, LeavesOutMalformedLinesAndReadsTheNextOnes) {
    // This is the tail shared by every message about a wrong field count.
    const std::string fields = " statt vier (Vorname, Nachname, Geburtsdatum, Geschlecht, durch "
                               "Tabulatoren getrennt).";
    EXPECT_EQ(import("Ohne\tDatum\tm\r\n"               // 1: three fields
                     "Anna\tBerg\t12.03.1961\tw\r\n"    // 2
                     "Ohne\tGeschlecht\t01.01.1990\r\n" // 3: sex missing
                     "Erik\tKern\t02.02.1962\tm\r\n"    // 4
                     "Zu\tviel\t01.01.1990\tw\tx\r\n"   // 5: five fields
                     "Karl\tLang\tunbekannt\tm\r\n"     // 6: no date
                     "Kein\tTag\t31.02.1990\tw\r\n"     // 7: impossible date
                     "\tLeer\t01.01.1990\tw\r\n"        // 8: no first name
                     "Leer\t\t01.01.1990\tw\r\n" +      // 9: no last name
                     std::string(40, 'a') +
                     "\tLang\t01.01.1990\tw\r\n" +     // 10: too long
                     "Mia\tSand\t03.03.1963\t\r\n"     // 11: sex empty
                     "\r\n"                            // 12: blank, not reported
                     "Otto\tZiel\t07.08.1944\tm\r\n"), // 13
              3);
    ASSERT_EQ(db.Count(), 3);
    EXPECT_EQ(db.Person(0).FullName(), "Anna Berg");
    EXPECT_EQ(db.Person(1).FullName(), "Erik Kern");
    EXPECT_EQ(db.Person(2).FullName(), "Otto Ziel");
    // There are two dialogs: first the left-out lines joined by carriage returns, each with its
    // number and first two fields in parentheses, then the count of persons taken and lines
    // skipped.
    EXPECT_EQ(fake.dialogs.texts(),
              (std::vector<std::string>{
                  "9 Zeilen wurden nicht importiert:\r"
                  "Zeile 1 (Ohne Datum): Die Zeile hat 3 Felder" +
                      fields +
                      "\r"
                      "Zeile 3 (Ohne Geschlecht): Die Zeile hat 3 Felder" +
                      fields +
                      "\r"
                      "Zeile 5 (Zu viel): Die Zeile hat 5 Felder" +
                      fields +
                      "\r"
                      "Zeile 6 (Karl Lang): Das Geburtsdatum „unbekannt“ ist kein gültiges Datum "
                      "(erwartet TT.MM.JJJJ).\r"
                      "Zeile 7 (Kein Tag): Das Geburtsdatum „31.02.1990“ ist kein gültiges Datum "
                      "(erwartet TT.MM.JJJJ).\r"
                      "Zeile 8 ( Leer): Der Vorname fehlt.\r"
                      "Zeile 9 (Leer ): Der Nachname fehlt.\r"
                      "Zeile 10 (" +
                      std::string(40, 'a') +
                      " Lang): Der Vorname hat 40 Zeichen "
                      "(erlaubt sind höchstens 32).\r"
                      "Zeile 11 (Mia Sand): Das Geschlecht fehlt (m oder w).",
                  "Es wurden 3 Daten erfolgreich importiert, 9 Zeilen übersprungen."}));
}

// A year of one or two digits is the latest such year that is not in the future (the
// clock stands in 2026): nobody is born later than today's year.
TEST_F(Importing, TwoDigitYearsAreNeverInTheFuture) {
    // The fake clock must stand in 2026 for the expected years to hold.
    ASSERT_EQ(platform::datetime::dateOf(fake.clock.now()).year, 2026);
    EXPECT_EQ(import("A\tEins\t01.11.75\tw\nB\tZwei\t01.11.26\tw\nC\tDrei\t01.11.27\tw\n"
                     "D\tVier\t01.11.5\tw\n"),
              4);
    // 75 gives 1975 because 2075 lies ahead, 26 gives 2026 as the current year, 27 gives 1927
    // because 2027 is still to come, and a single 5 gives 2005.
    const int years[] = {1975, 2026, 1927, 2005};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(platform::datetime::dateOf(db.Person(i).BirthDateTime()).year, years[i]) << i;
}

TEST_F(Importing, AcceptsUtf8AndUnixLineEnds) {
    // UTF-8 text with line ends of LF alone.
    EXPECT_EQ(import("Jürgen\tGroß\t01.02.1970\tm\nÄnne\tÖz\t03.04.1980\tw\n"), 2);
    EXPECT_EQ(db.Person(0).FullName(), "Jürgen Groß");
    EXPECT_EQ(db.Person(1).FullName(), "Änne Öz");
}

TEST_F(Importing, KeepsACompleteLastRecordWithoutLineEnd) {
    // The last line has no line end but holds all four fields, so it still counts.
    EXPECT_EQ(import("Hans\tMuster\t31.12.1960\tm\r\nEva\tZ\t01.01.1990\tw"), 2);
    EXPECT_EQ(db.Person(1).FirstName(), "Eva");
    EXPECT_EQ(db.Person(1).Sex(), SexFemale);
}

TEST_F(Importing, AFileWithoutACompleteLineImportsNobody) {
    // Text without a tab is no complete line, and an empty file has none. Both return 0 without
    // throwing.
    EXPECT_EQ(import("Nur ein Name"), 0);
    EXPECT_EQ(import(""), 0);
    EXPECT_EQ(db.Count(), 0);
}

TEST_F(Importing, GivesEveryPersonItsOwnShortSign) {
    EXPECT_EQ(import("Anton\tMeier\t01.01.1990\tw\r\nAnna\tMeier\t02.01.1990\tw\r\n"), 2);
    // Anna Meier gets MEA because Anton already holds AME, the same fallback as for any taken
    // sign.
    EXPECT_EQ(db.Person(0).ShortSign(), "AME");
    EXPECT_EQ(db.Person(1).ShortSign(), "MEA");
}

TEST_F(Importing, StopsAtTheFirstRefusalAndKeepsWhatCameBefore) {
    // Fills the database to one below MaxPersons, giving each person a distinct sign from
    // kdf::uniqueSign.
    for (int i = 0; i < TDatenbank::MaxPersons - 1; ++i) {
        db.AddPerson(TPerson("P", std::to_string(i), i, kdf::uniqueSign(i), 1));
    }
    ASSERT_EQ(db.Count(), TDatenbank::MaxPersons - 1);
    EXPECT_THROW(import("Hans\tMuster\t31.12.1960\tm\r\nEva\tZ\t01.01.1990\tw\r\n"),
                 EDatenbankError);
    // Hans takes the last free place and Eva is refused with EDatenbankError, while Hans stays in
    // the database.
    EXPECT_EQ(db.Count(), TDatenbank::MaxPersons);
    EXPECT_EQ(db.Person(TDatenbank::MaxPersons - 1).FirstName(), "Hans");
    // The busy depth is back at 0, so the import leaves its busy state even when it throws.
    EXPECT_TRUE(fake.dialogs.shown.empty()); // no claim of success
    EXPECT_EQ(fake.progress.busyDepth, 0);
}

TEST_F(Importing, LeavesOutLinesWhoseNamesCannotBeStoredAndKeepsTheRest) {
    // Line 3 holds a vertical tab; a line break inside a name ends its line, which then
    // lacks fields (line 4), and the rest of the name begins a line of its own (line 5).
    EXPECT_EQ(import("Anna\tBerg\t12.03.1961\tw\r\n"
                     "Łukasz\tNowak\t01.02.1980\tm\r\n"
                     "Hans\x0BPeter\tMuster\t31.12.1960\tm\r\n"
                     "Eva\r\nMaria\tRoth\t03.04.1990\tw\r\n"
                     "\r\n"
                     "Karl\tLang\t05.06.1970\tm\r\n"),
              3);
    ASSERT_EQ(db.Count(), 3);
    EXPECT_EQ(db.Person(0).FullName(), "Anna Berg");
    // Maria Roth is the part after Eva's line break, and it has four fields of its own.
    EXPECT_EQ(db.Person(1).FullName(), "Maria Roth");
    EXPECT_EQ(db.Person(2).FullName(), "Karl Lang");
    EXPECT_EQ(fake.dialogs.texts(),
              (std::vector<std::string>{
                  "3 Zeilen wurden nicht importiert:\r"
                  "Zeile 2 (Łukasz Nowak): Der Vorname enthält das Zeichen „Ł“, das in der "
                  "Datenbank nicht gespeichert werden kann.\r"
                  "Zeile 3 (Hans Peter Muster): Der Vorname enthält das Steuerzeichen U+000B; "
                  "Steuerzeichen können nicht gespeichert werden.\r"
                  "Zeile 4 (Eva): Die Zeile hat 1 Feld statt vier (Vorname, Nachname, "
                  "Geburtsdatum, Geschlecht, durch Tabulatoren getrennt).",
                  "Es wurden 3 Daten erfolgreich importiert, 3 Zeilen übersprungen."}));
    // A report of left-out lines is shown as a warning box.
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Warning);
}

TEST_F(Importing, ALongListOfLeftOutLinesIsCut) {
    std::string text;
    for (int i = 0; i < 25; ++i)
        text += "Ł" + std::to_string(i) + "\tNowak\t01.02.1980\tm\n";
    // None of the 25 names can be stored because of the Ł, so nobody is imported.
    EXPECT_EQ(import(text), 0);
    const std::string warning = fake.dialogs.texts().front();
    // At most 20 left-out lines are listed, and the rest are summed up: 25 - 20 = 5.
    EXPECT_NE(warning.find("\rZeile 20 (Ł19 Nowak)"), std::string::npos);
    EXPECT_EQ(warning.find("Zeile 21 "), std::string::npos);
    // The ellipsis takes three bytes in UTF-8, so the 18 bytes are 3 plus the 15 of " und 5
    // weitere.".
    EXPECT_EQ(warning.substr(warning.size() - 18), "… und 5 weitere.");
}

// Names without letters or digits all get the short sign XXX, so a second such person
// cannot be given a short sign of its own and the import stops there.
TEST_F(Importing, ADuplicateEndsTheImportNamingTheLineThePersonAndWhatWasKept) {
    const std::string lines = "Anna\tBerg\t12.03.1961\tw\r\n"
                              "Łukasz\tNowak\t01.02.1980\tm\r\n"
                              "Ö\tÜ\t03.04.1990\tw\r\n"
                              "Karl\tLang\t05.06.1970\tm\r\n"
                              "Ö\tÜ\t03.04.1990\tw\r\n"
                              "Otto\tZiel\t07.08.1944\tm\r\n";
    try {
        import(lines);
        ADD_FAILURE();
    } catch (const EDatenbankError& e) {
        // The same names and birth date count as a person already present, a different message
        // from the one in the second run. The 3 kept persons are Anna, the first Ö Ü and Karl.
        EXPECT_STREQ(e.what(), "Zeile 5: Ö Ü, geboren am 03.04.1990, ist bereits in der "
                               "Datenbank vorhanden.\rDer Import wurde dort beendet. Die 3 "
                               "Personen aus den Zeilen davor wurden übernommen, die Zeilen ab "
                               "Zeile 5 nicht.");
    }
    ASSERT_EQ(db.Count(), 3);
    EXPECT_EQ(db.Person(2).FullName(), "Karl Lang");
    // The line left out before the stop is reported as well, no success.
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].kind, platform::Box::Warning);

    try {
        import("Ö\tÜ\t04.04.1990\tw\r\nOtto\tZiel\t07.08.1944\tm\r\n");
        ADD_FAILURE();
    } catch (const EDatenbankError& e) {
        EXPECT_STREQ(e.what(), "Zeile 1: Für Ö Ü, geboren am 04.04.1990, ist kein freies "
                               "Kurzzeichen mehr zu finden.\rDer Import wurde dort beendet. Es "
                               "wurde keine Person übernommen.");
    }
    EXPECT_EQ(db.Count(), 3);
}

TEST_F(Importing, AMissingFileIsReportedAndAnEmptyPathDoesNothing) {
    try {
        db.Import(dir.file("fehlt.txt"));
        FAIL();
    } catch (const EFOpenError& e) {
        // The message of EFOpenError names the full path of the missing file.
        EXPECT_EQ(std::string(e.what()), "Datei " + dir.file("fehlt.txt") + " nicht vorhanden!");
    }
    // An empty path returns 0 without reading a file or showing a dialog.
    EXPECT_EQ(db.Import(""), 0);
    EXPECT_TRUE(fake.dialogs.shown.empty());
}
