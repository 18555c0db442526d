/*
 * Tests ReadSettings and WriteSettings against a settings file in a temporary folder. ReadSettings
 * takes an IniFile and window defaults and fills every group with a default wherever a key is
 * missing, malformed or outside its choices. WriteSettings writes through the IniFile, and a flush
 * is needed before the file's text or a new IniFile sees the result. The fixture's keysInFile
 * parses the written file back into its keys, in order, to check the order of the keys.
 */
#include "core/Settings.h"

#include "TempDir.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace core;

namespace {

struct SettingsFile : ::testing::Test {
    TempDir dir;
    platform::LocalFiles files{dir.path().string()};
    std::string path = dir.file(SettingsFileName);
    // The expected default position agrees with centring the 800 × 600 window on 1280 × 1024:
    // (1280 − 800) / 2 = 240 and (1024 − 600) / 2 = 212.
    WindowDefaults window{1280, 1024, 800, 600};

    // "Section key" of every key line, in file order.
    std::vector<std::string> keysInFile() {
        // The file has CR LF line ends, so the CR is removed before parsing. Each "[name]" line
        // sets the section, each key line is recorded as the section and the text before its first
        // "=", and any other line is skipped.
        std::istringstream in(TempDir::read(path));
        std::vector<std::string> keys;
        std::string line, section;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] == '[')
                section = line.substr(1, line.size() - 2);
            else if (auto eq = line.find('='); eq != std::string::npos)
                keys.push_back(section + " " + line.substr(0, eq));
        }
        return keys;
    }
};

} // namespace

TEST_F(SettingsFile, WithoutAFileEverySettingHasItsDefault) {
    // No file has been written yet, so every value comes from the defaults.
    platform::IniFile ini(files, path);
    Settings s = ReadSettings(ini, window);
    EXPECT_EQ(s.general.left, 240);
    EXPECT_EQ(s.general.top, 212);
    EXPECT_EQ(s.general.width, 800);
    EXPECT_TRUE(s.general.first);
    EXPECT_FALSE(s.general.immer);
    EXPECT_EQ(s.general.lebenszahl, NumerologyMethod::European);
    EXPECT_EQ(s.general.textschluessel, "9586") << "the files made so far stay readable";
    EXPECT_TRUE(s.einstellungen.kurven);
    EXPECT_FALSE(s.einstellungen.muster);
    EXPECT_EQ(s.drucker.left, 100);
    EXPECT_EQ(s.drucker.bottom, 250);
    EXPECT_EQ(s.drucker.fontname, "Arial");
    EXPECT_EQ(s.drucker.titelabstand, 200);
    EXPECT_TRUE(s.numerologie.gesundheitszahl_legende);
    EXPECT_FALSE(s.numerologie.rhythmenharmonie);
    EXPECT_FALSE(s.numerologie.partnervergleich);
    EXPECT_TRUE(s.phythagoras.pfeile_pfeile);
    EXPECT_EQ(s.dateSeparator, '.');
    EXPECT_EQ(s.timeSeparator, ':');
}

TEST_F(SettingsFile, WritesEveryKeyInTheProgramsOrder) {
    platform::IniFile ini(files, path);
    // Writing the defaults that were just read must produce every key, grouped by section in this
    // fixed order.
    WriteSettings(ini, ReadSettings(ini, window));
    ini.flush();
    const std::vector<std::string> expected = {"Einstellungen muster",
                                               "Einstellungen kurven",
                                               "Einstellungen bio_auswertungstexte",
                                               "Einstellungen titelblatt",
                                               "Einstellungen einleitung",
                                               "Einstellungen wochentage",
                                               "Einstellungen sound",
                                               "Einstellungen memoalignment",
                                               "Einstellungen textform",
                                               "Einstellungen titel_fett",
                                               "Einstellungen psycho_titelausblenden",
                                               "Einstellungen titel_unterstreichen",
                                               "Einstellungen soundname",
                                               "Einstellungen bild",
                                               "Einstellungen bildname",
                                               "Einstellungen vedisch_gefuellt",
                                               "Einstellungen vedisch_vorwaerts",
                                               "Drucker datum",
                                               "Drucker fontsize",
                                               "Drucker fontname",
                                               "Drucker fusszeile",
                                               "Drucker vedischintext",
                                               "Drucker left",
                                               "Drucker right",
                                               "Drucker top",
                                               "Drucker bottom",
                                               "Drucker zeilenabstand",
                                               "Drucker absatzabstand",
                                               "Drucker titelabstand",
                                               "General windowstate",
                                               "General left",
                                               "General top",
                                               "General width",
                                               "General height",
                                               "General first",
                                               "General immer",
                                               "General introspielen",
                                               "General lebenszahl",
                                               "General gesundheitszahl",
                                               "General textschluessel",
                                               "Numerologie lebenszahl_legende",
                                               "Numerologie lebenszahl_zahlenschwingung",
                                               "Numerologie lebenszahl_astrologisch",
                                               "Numerologie lebenszahl_tarot",
                                               "Numerologie seelenzahl_legende",
                                               "Numerologie seelenzahl_zahlenschwingung",
                                               "Numerologie persoenlichkeitszahl_legende",
                                               "Numerologie persoenlichkeitszahl_zahlenschwingung",
                                               "Numerologie schicksalszahl_legende",
                                               "Numerologie schicksalszahl_zahlenschwingung",
                                               "Numerologie machtzahl_legende",
                                               "Numerologie berufszahl_legende",
                                               "Numerologie musikzahl_legende",
                                               "Numerologie gesundheitszahl_legende",
                                               "Numerologie rhythmenharmonie",
                                               "Numerologie partnervergleich",
                                               "Phythagoras phytagoras_temptarot",
                                               "Phythagoras phythagoras_legende",
                                               "Phythagoras pfeile_legende",
                                               "Phythagoras pfeile_zahlen",
                                               "Phythagoras pfeile_pfeile"};
    EXPECT_EQ(keysInFile(), expected);
    // The debug key is read when present but never written.
    EXPECT_EQ(TempDir::read(path).find("debug"), std::string::npos);
}

// Flags and coded choices mean one thing everywhere: a hand-edited number outside a key's
// choices reads as the default, so the calculation, the toolbar and the settings dialog
// cannot disagree about it (a lebenszahl of 2 once counted as European in the calculation
// and as American in the dialog).
TEST_F(SettingsFile, NumbersOutsideAKeysChoicesReadAsItsDefault) {
    // Each value here lies outside its key's choices, except left, kurven and muster.
    // windowstate=5 reads as Normal, which is why the stored left is taken. first=2 and immer=−1
    // fall back to true and false, debug=3 to false, and sound=9 to NoSound.
    dir.write(SettingsFileName, "[General]\r\nwindowstate=5\r\nleft=33\r\nfirst=2\r\nimmer=-1\r\n"
                                "lebenszahl=2\r\ngesundheitszahl=7\r\ndebug=3\r\n"
                                "[Einstellungen]\r\nsound=9\r\nkurven=0\r\nmuster=1\r\n");
    platform::IniFile ini(files, path);
    const Settings s = ReadSettings(ini, window);
    EXPECT_EQ(s.general.windowstate, WindowState::Normal);
    EXPECT_EQ(s.general.left, 33) << "a normal window reads its position";
    EXPECT_TRUE(s.general.first);
    EXPECT_FALSE(s.general.immer);
    EXPECT_FALSE(s.general.debug);
    EXPECT_EQ(s.general.lebenszahl, NumerologyMethod::European);
    EXPECT_EQ(s.general.gesundheitszahl, HealthNumberBasis::DayOnly);
    EXPECT_EQ(s.einstellungen.sound, NoSound);
    EXPECT_FALSE(s.einstellungen.kurven) << "0 and 1 are read as written";
    EXPECT_TRUE(s.einstellungen.muster);

    // Valid codes map to their choices: windowstate 1 is Minimised, lebenszahl 0 is American,
    // gesundheitszahl 0 is WholeDate and sound 1 is OneSound.
    dir.write(SettingsFileName, "[General]\r\nwindowstate=1\r\nlebenszahl=0\r\n"
                                "gesundheitszahl=0\r\n[Einstellungen]\r\nsound=1\r\n");
    platform::IniFile known(files, path);
    const Settings k = ReadSettings(known, window);
    EXPECT_EQ(k.general.windowstate, WindowState::Minimised);
    EXPECT_EQ(k.general.lebenszahl, NumerologyMethod::American);
    EXPECT_EQ(k.general.gesundheitszahl, HealthNumberBasis::WholeDate);
    EXPECT_EQ(k.einstellungen.sound, OneSound);
}

TEST_F(SettingsFile, ReadsBackWhatItWrote) {
    Settings s;
    s.general.left = 11;
    s.general.immer = true;
    s.general.first = false;
    s.einstellungen.sound = RandomSounds;
    s.einstellungen.soundname = "/opt/kalidora/dat/wav/wald.wav";
    s.drucker.fusszeile = "Praxis Jürgen Groß";
    s.numerologie.partnervergleich = true;
    s.phythagoras.pfeile_zahlen = false;
    {
        platform::IniFile ini(files, path);
        WriteSettings(ini, s);
        ini.flush();
    }
    platform::IniFile ini(files, path);
    Settings back = ReadSettings(ini, window);
    EXPECT_EQ(back.general.left, 11);
    EXPECT_TRUE(back.general.immer);
    EXPECT_FALSE(back.general.first);
    EXPECT_EQ(back.einstellungen.sound, RandomSounds);
    EXPECT_EQ(back.einstellungen.soundname, s.einstellungen.soundname);
    EXPECT_EQ(back.drucker.fusszeile, "Praxis Jürgen Groß");
    EXPECT_TRUE(back.numerologie.partnervergleich);
    EXPECT_FALSE(back.phythagoras.pfeile_zahlen);
}

TEST_F(SettingsFile, TheWindowPositionSurvivesAMaximisedRun) {
    // A windowstate of 0 gives a window whose stored position is read, so left becomes 33.
    dir.write(SettingsFileName, "[General]\r\nwindowstate=0\r\nleft=33\r\ntop=44\r\n"
                                "width=900\r\nheight=700\r\n");
    platform::IniFile ini(files, path);
    Settings s = ReadSettings(ini, window);
    EXPECT_EQ(s.general.left, 33);
    s.general.windowstate = WindowState::Maximised;
    s.general.left = 0; // the maximised window's position is not written
    WriteSettings(ini, s);
    ini.flush();
    platform::IniFile again(files, path);
    // Reading the raw key shows that the stored left of 33 survived the write of a maximised
    // window whose left was 0.
    EXPECT_EQ(again.readInteger("General", "left", -1), 33);
    // A window that starts maximised does not take the stored position.
    Settings maximised = ReadSettings(again, window);
    EXPECT_EQ(maximised.general.windowstate, WindowState::Maximised);
    // A maximised window gets the default left of 240, not the stored 33.
    EXPECT_EQ(maximised.general.left, 240);
}

TEST_F(SettingsFile, MalformedValuesFallBackToTheirDefaults) {
    // A non-numeric font size and an empty left fall back to 10 and 100. The 40-character font
    // name is cut to 32 characters, and debug=1 reads as true.
    dir.write(SettingsFileName, "[Drucker]\r\nfontsize=zehn\r\nleft=\r\n"
                                "fontname=" +
                                    std::string(40, 'F') +
                                    "\r\n"
                                    "[General]\r\ndebug=1\r\n");
    platform::IniFile ini(files, path);
    Settings s = ReadSettings(ini, window);
    EXPECT_EQ(s.drucker.fontsize, 10);
    EXPECT_EQ(s.drucker.left, 100);
    EXPECT_EQ(s.drucker.fontname, std::string(32, 'F'));
    EXPECT_TRUE(s.general.debug);
}

TEST_F(SettingsFile, TheTextKeyIsReadBackAndAlwaysUsable) {
    const struct {
        std::string written, read;
    } cases[] = {
        {"Anders", "Anders"},
        {"Schlüssel", "Schlüssel"},
        // Only 16 characters make a key.
        {"12345678901234567890", "1234567890123456"},
        // An empty key would read every text as noise.
        {"", "9586"},
    };
    // The raw key in the file is always the text that was written; only ReadSettings cuts it to 16
    // characters or replaces an empty key with the default.
    for (const auto& c : cases) {
        Settings s;
        s.general.textschluessel = c.written;
        {
            platform::IniFile ini(files, path);
            WriteSettings(ini, s);
            ini.flush();
        }
        platform::IniFile ini(files, path);
        EXPECT_EQ(ini.readString("General", "textschluessel", "?"), c.written);
        EXPECT_EQ(ReadSettings(ini, window).general.textschluessel, c.read) << c.written;
    }
}
