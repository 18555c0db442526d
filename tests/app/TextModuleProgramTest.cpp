// "kalidora-cli modul" and "verfassen" as a script runs them, with the cipher key from the
// settings file beside the program; and the key's way through kdcrypt --key.

#include "CliProgramFixture.h"
#include "TestKey.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "texts/TFileCrypt.h"

namespace {

struct TextModules : CliProgramFixture {
    // Every test starts with the fixture key. A test that needs another key calls UseKey again.
    void SetUp() override {
        CliProgramFixture::SetUp();
        UseKey(kdtest::FixtureKey);
    }

    // Writes a settings file with only the [General] section and the key, so anything written to
    // the settings before is replaced.
    void UseKey(const std::string& key) const {
        WriteSettings("[General]\r\ntextschluessel=" + key + "\r\n");
    }

    // A module file below the test's folder: `plain` (UTF-8, with the module's CR LF line
    // ends) in Windows-1252, enciphered with `key`.
    std::string Module(const std::string& name, const std::string& plain,
                       const std::string& key = kdtest::FixtureKey) const {
        // Converts the UTF-8 text to Windows-1252 before enciphering, so a character such as ß or
        // ü takes one byte in the file. Returns the path that work.write gives back.
        return work.write(name, texts::EncipherBytes(platform::cp1252::fromUtf8(plain), key));
    }
};

// verfassen puts both markers before a module's title and both again after it.
const std::string Bold = "\x02";
const std::string Underline = "\x15";

} // namespace

TEST_F(TextModules, ModulPrintsTitleLevelNumberAndTheBody) {
    const struct {
        std::string name, plain, out;
    } cases[] = {
        {"zahl22.txt", "\\t1Die Zahl 22\r\n\\vZweiundzwanzig heißt Mut.\r\nZweite Zeile\r\n",
         "titel: Die Zahl 22\nebene: 1\nnummer: 22\n\n"
         "Zweiundzwanzig heißt Mut.\nZweite Zeile\n"},
        {"a_7.txt", "\\t-2Klein\r\n\\vSieben.\r\n",
         "titel: Klein\nebene: -2\nnummer: 7\n\nSieben.\n"},
        // The number escape in a name without digits gives 0.
        {"ohne.txt", "\\vText ohne Titel, mit Nummer.\r\n",
         "titel: -\nebene: -\nnummer: 0\n\nText ohne Titel, mit Nummer.\n"},
        {"leer.txt", "\\t3Nur ein Titel\r\n", "titel: Nur ein Titel\nebene: 3\nnummer: -\n\n"},
        // A body of fewer than 4 characters is empty.
        {"kurz.txt", "Ab", "titel: -\nebene: -\nnummer: -\n\n"},
    };
    // The \t escape with its level gives titel and ebene. A negative level such as -2 is kept as
    // it is. The \v escape gives nummer from the digits of the file name: 22 for zahl22.txt, 7 for
    // a_7.txt. A module without \v prints "-". The CR LF line ends of the body come out as LF, and
    // the Windows-1252 text comes out as UTF-8 again.
    for (const auto& c : cases) {
        const ProgramRun r = Run({"modul", Module(c.name, c.plain)});
        EXPECT_EQ(r.exitCode, 0) << c.name << r.err;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, "") << c.name;
    }
}

TEST_F(TextModules, VerfassenComposesTheModulesInOrderWithMarkedHeadings) {
    const std::string first = Module("eins.txt", "\\t1Titel\r\nA\r\nBeta\r\n");
    const std::string second = Module("zwei.txt", "Ohne Titel, zwei Zeilen\r\nEnde.");
    const struct {
        std::vector<std::string> files;
        std::string out;
    } cases[] = {
        {{first}, Bold + Underline + "Titel" + Bold + Underline + "\n\nA\n\nBeta\n\n\n"},
        {{second, first},
         "Ohne Titel, zwei Zeilen\n\nEnde.\n" + Bold + Underline + "Titel" + Bold + Underline +
             "\n\nA\n\nBeta\n\n\n"},
        // The same file twice is composed twice.
        {{second, second}, "Ohne Titel, zwei Zeilen\n\nEnde.\nOhne Titel, zwei Zeilen\n\nEnde.\n"},
    };
    // In the composed text each CR LF of a module becomes an empty line, "\n\n", and each module
    // ends with one more "\n". For example "Beta\r\n" at the end of eins.txt gives "Beta\n\n\n",
    // while "Ende." without a line end gives "Ende.\n". The modules appear in the order the
    // arguments give them.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"verfassen"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        const ProgramRun r = Run(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(TextModules, ADamagedModuleShowsItsWholeBlocksAndIsReportedOnce) {
    // 16 bytes of text in two whole blocks, then 3 bytes of a block that was cut off.
    std::string bytes =
        texts::EncipherBytes("\\t1Titel\r\nText ohne Ende, abgeschnitten", kdtest::FixtureKey);
    // Keeping 16 + 3 = 19 bytes leaves two whole 8-byte blocks and part of a third, so the length
    // is no multiple of 8. The 16 whole bytes decipher to "\t1Titel", CR LF and "Text o", which is
    // why the body stops at "Text o".
    bytes.resize(16 + 3);
    const std::string damaged = work.write("kaputt.txt", bytes);
    const std::string good = Module("gut.txt", "Ganz.\r\n");

    // modul prints what the whole blocks give, with no newline after the cut text, and then exits
    // with 2 and one error line.
    ProgramRun r = Run({"modul", damaged});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "titel: Titel\nebene: 1\nnummer: -\n\nText o");
    EXPECT_EQ(r.err, "Fehler beim Lesen der Datei " + damaged + "\n");

    // verfassen prints the good module first, then the damaged one's whole blocks. The error
    // appears once, not once per stage.
    r = Run({"verfassen", good, damaged});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out,
              "Ganz.\n\n\n" + Bold + Underline + "Titel" + Bold + Underline + "\n\nText o\n");
    EXPECT_EQ(r.err, "Fehler beim Lesen der Datei " + damaged + "\n");
}

TEST_F(TextModules, RefusesWhatCannotBeReadBeforePrintingAnything) {
    const std::string good = Module("gut.txt", "Ganz.\r\n");
    const std::string missing = work.file("fehlt.txt");
    const std::string notFound =
        "Datei " + missing + " kann nicht geöffnet werden: Datei oder Ordner nicht vorhanden.";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"modul", missing}, notFound},
        {{"verfassen", good, missing}, notFound},
        {{"modul"}, "Zu wenige Angaben. Aufruf: kalidora-cli --hilfe"},
        {{"verfassen"}, "Zu wenige Angaben. Aufruf: kalidora-cli --hilfe"},
        {{"modul", good, good}, "Unerwartete Angabe: " + good},
        {{"modul", good, "--roh"}, "Unbekannte Option: --roh"},
        {{"verfassen", good, "--fett"}, "Unbekannte Option: --fett"},
    };
    // Each refusal gives exit code 2, exactly one line on stderr and nothing on stdout. This holds
    // even when a readable module comes before the missing one, so verfassen opens every file
    // before it prints.
    for (const auto& c : cases) {
        const ProgramRun r = Run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_EQ(r.err, c.message + "\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(TextModules, TheKeyComesFromTheSettingsFileAndDefaultsToTheProgramsOwn) {
    const std::string plain = "\\t1Schlüssel\r\nGelesen.\r\n";
    const std::string expected = "titel: Schlüssel\nebene: 1\nnummer: -\n\nGelesen.\n";

    // Without a settings file, or without the key in it, the default key reads.
    const std::string ownKey = Module("eigen.txt", plain, core::DefaultTextKey);
    // Removing the settings file, and then writing one without textschluessel, both leave
    // core::DefaultTextKey in use.
    std::filesystem::remove(settingsFile());
    EXPECT_EQ(Run({"modul", ownKey}).out, expected);
    WriteSettings("[General]\r\nlebenszahl=1\r\n");
    EXPECT_EQ(Run({"modul", ownKey}).out, expected);

    // A module made with another key reads through the setting, and only through it.
    const std::string other = Module("anders.txt", plain, "Anders");
    UseKey("Anders");
    ProgramRun r = Run({"modul", other});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, expected);
    UseKey(core::DefaultTextKey);
    // Once the setting names the default key again, the module enciphered with "Anders" no longer
    // reads to the expected text.
    EXPECT_NE(Run({"modul", other}).out, expected);
}

TEST_F(TextModules, KdcryptEnciphersWithTheKeyTheSettingNames) {
    const std::string source = work.write("quelle.txt", "\\t2Über uns\nZeile eins\nZeile zwei\n");
    const std::string built = work.file("gebaut.txt");
    // kdcrypt takes --key before the command here and after it at the decode below. The source has
    // LF line ends, and modul reads the result just the same.
    ProgramRun r = RunProgram(KD_KDCRYPT, {"--key", "Anders", "encode", source, built}, work);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    UseKey("Anders");
    r = Run({"modul", built});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "titel: Über uns\nebene: 2\nnummer: -\n\nZeile eins\nZeile zwei\n");

    r = RunProgram(KD_KDCRYPT, {"decode", built, "--key", "Anders"}, work);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "\\t2Über uns\nZeile eins\nZeile zwei\n");

    // A damaged file decodes up to its last whole block and says so.
    std::string bytes = TempDir::read(built);
    // The built file's length is a multiple of 8, and cutting 5 bytes leaves a length that is not.
    // decode then exits with 2 and names the missing rest.
    bytes.resize(bytes.size() - 5);
    const std::string damaged = work.write("kaputt.txt", bytes);
    r = RunProgram(KD_KDCRYPT, {"--key", "Anders", "decode", damaged}, work);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "Fehler beim Lesen der Datei " + damaged +
                         ": die Länge ist kein Vielfaches von 8, der Rest fehlt.\n");

    // The key rules: --key needs a value, the value may not be empty, it may have at most 16
    // characters (17 are refused), and the option may appear only once.
    for (const auto& [args, message] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"decode", built, "--key"}, "Zur Option --key fehlt der Schlüssel."},
             {{"--key", "", "decode", built}, "Der Schlüssel darf nicht leer sein."},
             {{"--key", "12345678901234567", "decode", built},
              "Der Schlüssel darf höchstens 16 Zeichen haben."},
             {{"--key", "a", "--key", "b", "decode", built},
              "Die Option --key ist doppelt angegeben."}}) {
        r = RunProgram(KD_KDCRYPT, args, work);
        EXPECT_EQ(r.exitCode, 2) << message;
        EXPECT_EQ(r.err, message + "\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(TextModules, TheHelpNamesTheCommandsAndTheKeySetting) {
    const ProgramRun r = Run({"--hilfe"});
    ASSERT_EQ(r.exitCode, 0);
    // The help must show both commands with their arguments and name the key setting.
    for (const char* part : {"  modul DATEI\n", "  verfassen DATEI …\n", "textschluessel"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
}
