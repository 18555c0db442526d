// "kalidora-cli db import" and "db add" as a script runs them: names the database cannot
// hold are refused or left out with their lines, and an import that stops on a person
// already stored says where and keeps the lines before.

#include "CliProgramFixture.h"

namespace {

using DbProgram = CliProgramFixture;

// Ending shared by every control-character refusal, whether an import line or a db add option hits
// it; each case appends it to its own beginning, so this part of the wording is checked in one
// place.
const std::string Tail = "; Steuerzeichen können nicht gespeichert werden.\n";

// Two of the four lines hold names the database refuses: one has a letter it cannot store, and one
// has a control character. The import still ends with exit code 0 and writes the other two. It
// reports the counts on out and the reasons on err.
TEST_F(DbProgram, ImportLeavesOutLinesWithNamesTheDatabaseCannotHold) {
    // The lines end in CRLF, and the line numbers in the report count from 1 in this file.
    const std::string text = work.write("liste.txt", "Anna\tBerg\t12.03.1961\tw\r\n"
                                                     "Łukasz\tNowak\t01.02.1980\tm\r\n"
                                                     "Eva\x01\tRoth\t03.04.1990\tw\r\n"
                                                     "Karl\tLang\t05.06.1970\tm\r\n");
    const std::string db = work.file("neu.kdf");
    ProgramRun run = Run({"db", "import", text, db});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Es wurden 2 Daten erfolgreich importiert, 2 Zeilen übersprungen.\n");
    EXPECT_EQ(run.err, "2 Zeilen wurden nicht importiert:\n"
                       "Zeile 2 (Łukasz Nowak): Der Vorname enthält das Zeichen „Ł“, das in der "
                       "Datenbank nicht gespeichert werden kann.\n"
                       "Zeile 3 (Eva  Roth): Der Vorname enthält das Steuerzeichen U+0001" +
                           Tail);
    // Only the good lines are stored, in file order. Each gets the time 12:00 beside its date, and
    // a short sign from its names: Anna Berg gives ABE, Karl Lang gives KLA.
    run = Run({"db", "list", db});
    EXPECT_EQ(run.out, "Anna\tBerg\t12.03.1961 12:00\tABE\tw\n"
                       "Karl\tLang\t05.06.1970 12:00\tKLA\tm\n");
}

// Names without letters or digits get the short sign XXX: the same person again cannot
// be given a short sign of its own.
TEST_F(DbProgram, AnImportStoppedByAStoredPersonNamesTheLineAndSavesTheLinesBefore) {
    const std::string db = work.file("db.kdf");
    ASSERT_EQ(Run({"db", "add", db, "--vorname", "Ö", "--nachname", "Ü", "--geburt", "03.04.1990",
                   "--geschlecht", "w"})
                  .exitCode,
              0);
    // The second line repeats the stored person's names and birth date exactly.
    const std::string text = work.write("liste.txt", "Anna\tBerg\t12.03.1961\tw\n"
                                                     "Ö\tÜ\t03.04.1990\tw\n"
                                                     "Karl\tLang\t05.06.1970\tm\n");
    ProgramRun run = Run({"db", "import", text, db});
    // Exit code 2 and an empty out: a stored person stops the whole import, where a bad name only
    // skips its line.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Zeile 2: Ö Ü, geboren am 03.04.1990, ist bereits in der Datenbank "
                       "vorhanden.\nDer Import wurde dort beendet. Die Person aus den Zeilen "
                       "davor wurde übernommen, die Zeilen ab Zeile 2 nicht.\n");
    // The person stored beforehand stays first, Anna from the line before the stop is kept, and
    // Karl after it is not.
    run = Run({"db", "list", db});
    EXPECT_EQ(run.out, "Ö\tÜ\t03.04.1990 12:00\tXXX\tw\n"
                       "Anna\tBerg\t12.03.1961 12:00\tABE\tw\n");
}

// Tab and newline are refused in either name and in the short sign, each with its own message
// ending in the shared tail.
TEST_F(DbProgram, AddRefusesControlCharactersInNamesAndShortSign) {
    const std::string db = work.file("db.kdf");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--vorname", "Eva\tMaria", "--nachname", "Roth"}, "Der Vorname enthält einen Tabulator"},
        {{"--vorname", "Eva", "--nachname", "Roth\nLang"},
         "Der Nachname enthält einen Zeilenumbruch"},
        {{"--vorname", "Eva", "--nachname", "Roth", "--kurzzeichen", "E\tR"},
         "Das Kurzzeichen enthält einen Tabulator"},
    };
    for (const auto& [names, message] : cases) {
        std::vector<std::string> args = {"db",         "add",          db, "--geburt",
                                         "03.04.1990", "--geschlecht", "w"};
        args.insert(args.end(), names.begin(), names.end());
        const ProgramRun run = Run(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, message + Tail);
    }
    // The file did not exist before, and no refused add leaves one behind.
    EXPECT_FALSE(std::filesystem::exists(db));
}

} // namespace
