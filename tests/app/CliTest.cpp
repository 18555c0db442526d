/*
 * Drives the "db" commands through the CLI fixture, whose run returns the exit code and leaves the
 * output in out and err, on files in the temporary folder dir. The tests add, import, sort and
 * list persons and check the German refusal messages. They also check that a refused or failed
 * change leaves the database bytes untouched. Failed writes come from setting failWrites on the
 * fixture's files, and the kdf helpers build database bytes directly.
 */
#include "CliFixture.h"
#include "KdfBytes.h"
#include "platform/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

using Cli = CliFixture;

TEST_F(Cli, AddsPersonsAndListsThemInFileOrder) {
    const std::string db = dir.file("neu.kdf");
    EXPECT_EQ(run({"db", "add", db, "--vorname", "Anna", "--nachname", "Meier", "--geburt",
                   "01.02.1970", "--geschlecht", "w"}),
              0)
        << err;
    // Without --kurzzeichen the code is derived from the names: Anna Meier gives A plus ME, and
    // the import below makes HMU of Hans Muster.
    EXPECT_EQ(out, "Kurzzeichen: AME\n");
    EXPECT_EQ(run({"db", "add", db, "--vorname", "Jürgen", "--nachname", "Groß", "--geburt",
                   "29.12.1899", "--zeit", "06:00", "--kurzzeichen", "JÜG", "--geschlecht", "m"}),
              0)
        << err;
    EXPECT_EQ(run({"db", "list", db}), 0);
    // Persons are listed in the order they were added, and a birth without --zeit lists at 12:00.
    EXPECT_EQ(out, "Anna\tMeier\t01.02.1970 12:00\tAME\tw\n"
                   "Jürgen\tGroß\t29.12.1899 06:00\tJÜG\tm\n");
    EXPECT_EQ(err, "");
}

TEST_F(Cli, ReportsDatabaseRefusalsWithExitCode2) {
    const std::string db = dir.file("db.kdf");
    std::vector<std::string> anna = {"db",         "add",          db,      "--vorname",
                                     "Anna",       "--nachname",   "Meier", "--geburt",
                                     "01.02.1970", "--geschlecht", "w",     "--kurzzeichen",
                                     "AME"};
    ASSERT_EQ(run(anna), 0);
    // The same person again is refused as already present. Once only the birth date (anna[8])
    // changes, the reused code is refused with another message.
    EXPECT_EQ(run(anna), 2);
    EXPECT_EQ(err, "Person bereits in Datenbank vorhanden!\nWählen Sie ein anderes Kurzzeichen.\n");
    anna[8] = "02.02.1970";
    EXPECT_EQ(run(anna), 2);
    EXPECT_EQ(err, "Kurzzeichen bereits in Datenbank vorhanden!\n");
    EXPECT_EQ(run({"db", "list", dir.file("fehlt.kdf")}), 2);
    EXPECT_EQ(err, "Datenbank " + dir.file("fehlt.kdf") + " nicht vorhanden!\n");
}

TEST_F(Cli, RefusesBadInputInGerman) {
    const std::string db = dir.file("db.kdf");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<std::string> base = {"db", "add", db, "--vorname", "A", "--nachname", "B"};
    const auto with = [&](std::vector<std::string> more) {
        auto a = base;
        a.insert(a.end(), more.begin(), more.end());
        return a;
    };
    const Case cases[] = {
        {with({"--geburt", "31.02.1970", "--geschlecht", "m"}),
         "Ungültiges Geburtsdatum: 31.02.1970 (erwartet TT.MM.JJJJ)"},
        {with({"--geburt", "01.02.1970", "--geschlecht", "x"}),
         "Das Geschlecht muss m oder w sein, nicht x."},
        {with({"--geburt", "01.02.1970", "--geschlecht", "m", "--zeit", "25:00"}),
         "Ungültige Geburtszeit: 25:00 (erwartet hh:mm)"},
        {with({"--geburt", "01.02.1970", "--geschlecht", "m", "--kurzzeichen", "AB"}),
         "Das Kurzzeichen muss genau 3 Zeichen haben."},
        {with({"--geschlecht", "m"}), "Die Option --geburt fehlt."},
        {with({"--farbe", "rot"}), "Unbekannte Option: --farbe"},
        {{"db", "add", db, "--vorname", "Łukasz", "--nachname", "B", "--geburt", "01.02.1970",
          "--geschlecht", "m"},
         "Der Vorname enthält das Zeichen „Ł“, das in der Datenbank nicht gespeichert werden "
         "kann."},
        {{"db", "add", db, "--vorname", std::string(33, 'a'), "--nachname", "B", "--geburt",
          "01.02.1970", "--geschlecht", "m"},
         "Der Vorname darf höchstens 32 Zeichen haben."},
        {{"db", "sort", db, "alter"},
         "Unbekannter Sortierschlüssel: alter (nachname, vorname, geburtsdatum oder kurzzeichen)"},
    };
    // Every case fails before anything is saved, which is why the database file still does not
    // exist afterwards.
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.message;
        EXPECT_EQ(err, c.message + "\n");
    }
    EXPECT_FALSE(files.exists(db));
    EXPECT_EQ(run({"db", "löschen"}), 2);
    // Only 28 bytes are compared; ö takes two bytes in UTF-8, so the prefix ends in "lösc".
    EXPECT_EQ(err.substr(0, 28), "Unbekannter Befehl: db lösc");
}

TEST_F(Cli, ImportsSortsAndSaves) {
    // The import lines are tab separated with CR LF ends and carry no short codes. The codes HMU
    // and ZZE are derived, and sorting by nachname puts Muster before Zett.
    const std::string text = dir.write("liste.txt", "Zora\tZett\t05.05.1955\tw\r\n"
                                                    "Hans\tMuster\t31.12.1960\tm\r\n");
    const std::string db = dir.file("import.kdf");
    EXPECT_EQ(run({"db", "import", text, db}), 0) << err;
    EXPECT_EQ(out, "Es wurden 2 Daten erfolgreich importiert.\n");
    EXPECT_EQ(run({"db", "sort", db, "nachname"}), 0) << err;
    EXPECT_EQ(run({"db", "list", db}), 0);
    EXPECT_EQ(out, "Hans\tMuster\t31.12.1960 12:00\tHMU\tm\n"
                   "Zora\tZett\t05.05.1955 12:00\tZZE\tw\n");
}

TEST_F(Cli, AFailedSaveLeavesTheFileAndSaysNothingOfSuccess) {
    const std::string text = dir.write("liste.txt", "Hans\tMuster\t31.12.1960\tm\r\n");
    // A header with a count of 0 makes an empty database.
    const std::string bytes = kdf::header() + kdf::count(0);
    const std::string db = dir.write("import.kdf", bytes);
    // With failWrites the fixture's file layer fails writes as a full disk. The command exits with
    // 2, prints no success line and leaves the old bytes in place.
    files.failWrites = true;
    EXPECT_EQ(run({"db", "import", text, db}), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "Datei " + db + " kann nicht gespeichert werden: Der Datenträger ist voll.\n");
    EXPECT_EQ(TempDir::read(db), bytes);
}

TEST_F(Cli, ALockPathThatIsAFolderStopsAChangeBeforeAnythingIsWritten) {
    const std::vector<std::string> anna{"db",         "add",          "",      "--vorname",
                                        "Anna",       "--nachname",   "Meier", "--geburt",
                                        "01.02.1970", "--geschlecht", "w"};
    for (const bool exists : {true, false}) {
        const std::string db = dir.file(exists ? "da.kdf" : "neu.kdf");
        std::vector<std::string> args = anna;
        args[2] = db;
        const std::string bytes = kdf::header() + kdf::count(0);
        if (exists)
            dir.write("da.kdf", bytes);
        // A folder in the lock file's place stops the change before any write, so the existing
        // file keeps its bytes and the new one is never created.
        std::filesystem::create_directory(platform::lockFileName(db));
        EXPECT_EQ(run(args), 2) << db;
        EXPECT_NE(err.find("keine gewöhnliche Datei"), std::string::npos) << err;
        EXPECT_EQ(out, "");
        if (exists)
            EXPECT_EQ(TempDir::read(db), bytes);
        else
            EXPECT_FALSE(std::filesystem::exists(db));
    }
}

TEST_F(Cli, AWriteProtectedDatabaseIsNotReplaced) {
    const std::string bytes = kdf::header() + kdf::count(0);
    const std::string db = dir.write("geschuetzt.kdf", bytes);
    // Only read permission is left for everyone; the add is refused and the bytes stay as they
    // were.
    std::filesystem::permissions(db, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
    EXPECT_EQ(run({"db", "add", db, "--vorname", "Anna", "--nachname", "Meier", "--geburt",
                   "01.02.1970", "--geschlecht", "w"}),
              2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "Die Datenbank " + db +
                       " ist schreibgeschützt und wird nicht überschrieben.\nEs wurde nichts "
                       "gespeichert.\n");
    EXPECT_EQ(TempDir::read(db), bytes);
}

// A named pipe or a device in the place of a file is refused at once: no waiting for a
// writer while the database is locked, no reading without end.
TEST_F(Cli, APipeOrADeviceIsNoFileToRead) {
    const std::string bytes = kdf::header() + kdf::count(0);
    const std::string db = dir.write("ziel.kdf", bytes);
    const std::string pipe = dir.file("liste.txt");
    // mkfifo makes the import source a named pipe, and /dev/zero then serves as the database for
    // list.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    EXPECT_EQ(run({"db", "import", pipe, db}), 2);
    EXPECT_NE(err.find("keine gewöhnliche Datei"), std::string::npos) << err;
    EXPECT_EQ(TempDir::read(db), bytes);
    EXPECT_EQ(run({"db", "list", "/dev/zero"}), 2);
    EXPECT_NE(err.find("keine gewöhnliche Datei"), std::string::npos) << err;
}

TEST_F(Cli, ListsALockedDatabaseAndRoundsTimesToTheMinute) {
    const double birth = platform::datetime::encodeDate(1749, 8, 28);
    // These values give worked dates. birth - 0.5 lists as 28.08.1749 12:00. 30000.99999 lies less
    // than a second before midnight and rounds up to 19.02.1982 00:00. 1.0 lists as 31.12.1899,
    // and gender 0 prints as "-".
    const std::string db = dir.write(
        "personen.kdf", kdf::header("kdf980001", 1) + kdf::count(3) +
                            kdf::person("Johann Wolfgang", "Goethe", birth - 0.5, "JWG", 1) +
                            kdf::person("Ada", "Lovelace", 30000 + 0.99999, "ALO", 2) +
                            kdf::person("Ohne", "Geschlecht", 1.0, "OGE", 0));
    EXPECT_EQ(run({"db", "list", db}), 0) << err;
    EXPECT_EQ(out, "Johann Wolfgang\tGoethe\t28.08.1749 12:00\tJWG\tm\n"
                   "Ada\tLovelace\t19.02.1982 00:00\tALO\tw\n"
                   "Ohne\tGeschlecht\t31.12.1899 00:00\tOGE\t-\n");
    // With this header the file still lists, but sort refuses to save it.
    EXPECT_EQ(run({"db", "sort", db, "vorname"}), 2);
    EXPECT_EQ(err, "Datenbank ist nicht speicherbar!\n");
}
