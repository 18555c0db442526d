#pragma once
// All user settings of the program, named by their keys in the profile file
// "KALIDORA.INI", with their defaults; read once at start and written once at exit.

#include "texts/Compose.h"

#include <string>

namespace platform {
class IniFile;
}

namespace core {

// The key string of the program's own data files: the default of [General] textschluessel.
inline constexpr const char* DefaultTextKey = "9586";

// The coded choices of the profile file, by the numbers they are stored as. A number that
// names none of them reads as the key's default.
enum class WindowState { Normal = 0, Minimised = 1, Maximised = 2 };
// [General] lebenszahl: the numerological calculation method.
enum class NumerologyMethod { American = 0, European = 1 };
// [General] gesundheitszahl: the Gesundheitszahl from the whole birth date or the day only.
enum class HealthNumberBasis { WholeDate = 0, DayOnly = 1 };
// [Einstellungen] sound: no background sound, one file repeated, or all files at random.
enum SoundMode { NoSound = 0, OneSound = 1, RandomSounds = 2 };

struct GeneralSettings {
    WindowState windowstate = WindowState::Normal;
    int left = 0; // main window position and size; defaults from WindowDefaults
    int top = 0;
    int width = 0;
    int height = 0;
    bool first = true;  // show the first-start screen
    bool immer = false; // always open the most recent database at start
    bool introspielen = true;
    bool debug = false; // read only, never written
    NumerologyMethod lebenszahl = NumerologyMethod::European;
    HealthNumberBasis gesundheitszahl = HealthNumberBasis::DayOnly;
    // The key string of the enciphered text modules and question files (at most 16
    // characters are used); the data the build makes is enciphered with the default.
    std::string textschluessel = DefaultTextKey;
};

struct EinstellungenSettings {
    bool muster = false;
    bool kurven = true;
    bool bio_auswertungstexte = true;
    bool titelblatt = true;
    bool einleitung = true;
    bool wochentage = true;
    bool textform = true;      // formal (1) or familiar (0) texts
    bool memoalignment = true; // justified (1) or left-aligned (0)
    bool titel_fett = true;
    bool titel_unterstreichen = true;
    bool psycho_titelausblenden = false;
    SoundMode sound = NoSound;
    std::string soundname;
    bool bild = false;
    std::string bildname;
    bool vedisch_gefuellt = false;
    bool vedisch_vorwaerts = true;
};

struct DruckerSettings {
    bool datum = false;
    std::string fusszeile;
    int left = 100; // margins in 1/251 inch
    int right = 0;
    int top = 0;
    int bottom = 250;
    int fontsize = 10;
    std::string fontname = "Arial"; // at most 32 characters
    int zeilenabstand = 120;
    int absatzabstand = 175;
    int titelabstand = 200;
    bool vedischintext = true;
};

struct NumerologieSettings {
    bool lebenszahl_legende = true;
    bool lebenszahl_zahlenschwingung = true;
    bool lebenszahl_astrologisch = true;
    bool lebenszahl_tarot = true;
    bool seelenzahl_legende = true;
    bool seelenzahl_zahlenschwingung = true;
    bool persoenlichkeitszahl_legende = true;
    bool persoenlichkeitszahl_zahlenschwingung = true;
    bool schicksalszahl_legende = true;
    bool schicksalszahl_zahlenschwingung = true;
    bool machtzahl_legende = true;
    bool berufszahl_legende = true;
    bool musikzahl_legende = true;
    bool gesundheitszahl_legende = true;
    bool rhythmenharmonie = false;
    bool partnervergleich = false;
};

struct PhythagorasSettings {
    bool phytagoras_temptarot = true;
    bool phythagoras_legende = true;
    bool pfeile_legende = true;
    bool pfeile_zahlen = true;
    bool pfeile_pfeile = true;
};

struct Settings {
    GeneralSettings general;
    EinstellungenSettings einstellungen;
    DruckerSettings drucker;
    NumerologieSettings numerologie;
    PhythagorasSettings phythagoras;
    // Separators of dates and times in texts (not stored in the profile file).
    char dateSeparator = '.';
    char timeSeparator = ':';
};

// What the main window's position defaults are computed from.
struct WindowDefaults {
    int screenWidth = 1024;
    int screenHeight = 768;
    int designWidth = 800;
    int designHeight = 600;
};

inline constexpr const char* SettingsFileName = "KALIDORA.INI";

// "/sie" or "/du": the folder part that chooses the formal or the familiar texts.
inline std::string TextFormTag(const Settings& s) {
    return s.einstellungen.textform ? "/sie" : "/du";
}
// How report headings are marked on screen: [Einstellungen] titel_fett and
// titel_unterstreichen.
inline texts::HeadingStyle HeadingStyleOf(const Settings& s) {
    return {s.einstellungen.titel_fett, s.einstellungen.titel_unterstreichen};
}
inline constexpr const char* HistorySection = "FILES";

// Reads every setting; missing keys, malformed integers and numbers outside a key's choices
// (a flag other than 0 or 1, a coded choice that names none) give the defaults. The window
// position is read only when the window starts in its normal state.
Settings ReadSettings(const platform::IniFile& ini, const WindowDefaults& window);
// Writes every setting in the program's fixed order (the profile file keeps it); the
// window position is left out while the window is maximised.
void WriteSettings(platform::IniFile& ini, const Settings& settings);

} // namespace core
