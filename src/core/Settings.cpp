/*
 * Reads and writes the profile settings through one key list, which is visited either by a Reader
 * or by a Writer. Overloads on each value's type choose how a key is parsed or stored.
 * ReadSettings starts from the defaults and a centred window, and reads windowstate first because
 * it decides whether the position keys are visited. It then keeps the margins, spacings, font
 * size, font name and text key within their limits. WriteSettings visits the same list, leaving
 * out the position while the window is maximised.
 */
#include "Settings.h"

#include "PrintMargins.h"
#include "platform/Cp1252.h"
#include "platform/IniFile.h"

namespace core {
namespace {

constexpr const char* General = "General";
constexpr const char* Einstellungen = "Einstellungen";
constexpr const char* Drucker = "Drucker";
constexpr const char* Numerologie = "Numerologie";
constexpr const char* Phythagoras = "Phythagoras";

// Visits every written key in the order of writing; reading uses the same list, so a key
// cannot be read and forgotten when writing or the reverse. The window position keys are
// visited only `withPosition`.
template <typename S, typename V> void forEachKey(S& s, bool withPosition, V&& visit) {
    // S is a Settings or a const Settings. Reading therefore gets mutable references and writing
    // gets const ones from this same function.
    auto& e = s.einstellungen;
    auto& d = s.drucker;
    auto& g = s.general;
    auto& n = s.numerologie;
    auto& p = s.phythagoras;
    visit(Einstellungen, "muster", e.muster);
    visit(Einstellungen, "kurven", e.kurven);
    visit(Einstellungen, "bio_auswertungstexte", e.bio_auswertungstexte);
    visit(Einstellungen, "titelblatt", e.titelblatt);
    visit(Einstellungen, "einleitung", e.einleitung);
    visit(Einstellungen, "wochentage", e.wochentage);
    visit(Einstellungen, "sound", e.sound);
    visit(Einstellungen, "memoalignment", e.memoalignment);
    visit(Einstellungen, "textform", e.textform);
    visit(Einstellungen, "titel_fett", e.titel_fett);
    visit(Einstellungen, "psycho_titelausblenden", e.psycho_titelausblenden);
    visit(Einstellungen, "titel_unterstreichen", e.titel_unterstreichen);
    visit(Drucker, "datum", d.datum);
    visit(Drucker, "fontsize", d.fontsize);
    visit(Drucker, "fontname", d.fontname);
    visit(Drucker, "fusszeile", d.fusszeile);
    visit(Drucker, "vedischintext", d.vedischintext);
    visit(Drucker, "left", d.left);
    visit(Drucker, "right", d.right);
    visit(Drucker, "top", d.top);
    visit(Drucker, "bottom", d.bottom);
    visit(Drucker, "zeilenabstand", d.zeilenabstand);
    visit(Drucker, "absatzabstand", d.absatzabstand);
    visit(Drucker, "titelabstand", d.titelabstand);
    // The order of these calls is the order in which keys are written, so moving a line rearranges
    // the written file.
    visit(Einstellungen, "soundname", e.soundname);
    visit(General, "windowstate", g.windowstate);
    // When withPosition is false, these four keys are neither read nor written, and the values
    // already in the Settings stand.
    if (withPosition) {
        visit(General, "left", g.left);
        visit(General, "top", g.top);
        visit(General, "width", g.width);
        visit(General, "height", g.height);
    }
    visit(General, "first", g.first);
    visit(General, "immer", g.immer);
    visit(General, "introspielen", g.introspielen);
    visit(General, "lebenszahl", g.lebenszahl);
    visit(General, "gesundheitszahl", g.gesundheitszahl);
    visit(General, "textschluessel", g.textschluessel);
    visit(Einstellungen, "bild", e.bild);
    visit(Einstellungen, "bildname", e.bildname);
    visit(Numerologie, "lebenszahl_legende", n.lebenszahl_legende);
    visit(Numerologie, "lebenszahl_zahlenschwingung", n.lebenszahl_zahlenschwingung);
    visit(Numerologie, "lebenszahl_astrologisch", n.lebenszahl_astrologisch);
    visit(Numerologie, "lebenszahl_tarot", n.lebenszahl_tarot);
    visit(Numerologie, "seelenzahl_legende", n.seelenzahl_legende);
    visit(Numerologie, "seelenzahl_zahlenschwingung", n.seelenzahl_zahlenschwingung);
    visit(Numerologie, "persoenlichkeitszahl_legende", n.persoenlichkeitszahl_legende);
    visit(Numerologie, "persoenlichkeitszahl_zahlenschwingung",
          n.persoenlichkeitszahl_zahlenschwingung);
    visit(Numerologie, "schicksalszahl_legende", n.schicksalszahl_legende);
    visit(Numerologie, "schicksalszahl_zahlenschwingung", n.schicksalszahl_zahlenschwingung);
    visit(Numerologie, "machtzahl_legende", n.machtzahl_legende);
    visit(Numerologie, "berufszahl_legende", n.berufszahl_legende);
    visit(Numerologie, "musikzahl_legende", n.musikzahl_legende);
    visit(Numerologie, "gesundheitszahl_legende", n.gesundheitszahl_legende);
    visit(Numerologie, "rhythmenharmonie", n.rhythmenharmonie);
    visit(Numerologie, "partnervergleich", n.partnervergleich);
    visit(Phythagoras, "phytagoras_temptarot", p.phytagoras_temptarot);
    visit(Phythagoras, "phythagoras_legende", p.phythagoras_legende);
    visit(Phythagoras, "pfeile_legende", p.pfeile_legende);
    visit(Phythagoras, "pfeile_zahlen", p.pfeile_zahlen);
    visit(Phythagoras, "pfeile_pfeile", p.pfeile_pfeile);
    visit(Einstellungen, "vedisch_gefuellt", e.vedisch_gefuellt);
    visit(Einstellungen, "vedisch_vorwaerts", e.vedisch_vorwaerts);
}

// How many choices a coded key has, numbered from 0.
template <typename E> constexpr int ChoiceCount = 0;
// The requires clauses admit only enums that are listed here. Reading a key of an unlisted enum
// finds no overload, because an enum does not bind to int&.
template <> constexpr int ChoiceCount<WindowState> = 3;
template <> constexpr int ChoiceCount<NumerologyMethod> = 2;
template <> constexpr int ChoiceCount<HealthNumberBasis> = 2;
template <> constexpr int ChoiceCount<SoundMode> = 3;

struct Reader {
    const platform::IniFile& ini;
    // A flag is 0 or 1; anything else keeps the default.
    void operator()(const char* section, const char* key, bool& value) const {
        // The current value is passed as the default, so a missing key returns it unchanged. A
        // stored 2 or −1 is neither 0 nor 1, so the default stays.
        const int stored = ini.readInteger(section, key, value ? 1 : 0);
        if (stored == 0 || stored == 1)
            value = stored == 1;
    }
    template <typename E>
    requires(ChoiceCount<E> > 0) void operator()(const char* section, const char* key,
                                                 E& value) const {
        const int stored = ini.readInteger(section, key, static_cast<int>(value));
        // For example, for WindowState a stored 2 gives Maximised, while 3 or −1 keeps the
        // default.
        if (stored >= 0 && stored < ChoiceCount<E>)
            value = static_cast<E>(stored);
    }
    void operator()(const char* section, const char* key, int& value) const {
        // Plain integers take whatever number the file gives. ReadSettings limits the margins,
        // spacings and font size afterwards; the window position is not limited.
        value = ini.readInteger(section, key, value);
    }
    void operator()(const char* section, const char* key, std::string& value) const {
        value = ini.readString(section, key, value);
    }
};

struct Writer {
    platform::IniFile& ini;
    void operator()(const char* section, const char* key, bool value) const {
        ini.writeBool(section, key, value);
    }
    template <typename E>
    requires(ChoiceCount<E> > 0) void operator()(const char* section, const char* key,
                                                 E value) const {
        ini.writeInteger(section, key, static_cast<int>(value));
    }
    void operator()(const char* section, const char* key, int value) const {
        ini.writeInteger(section, key, value);
    }
    void operator()(const char* section, const char* key, const std::string& value) const {
        ini.writeString(section, key, value);
    }
};

} // namespace

Settings ReadSettings(const platform::IniFile& ini, const WindowDefaults& window) {
    Settings s;
    // The default window is centred on the screen. For example, an 800 × 600 design on a 1024 ×
    // 768 screen gives left 112 and top 84.
    s.general.width = window.designWidth;
    s.general.height = window.designHeight;
    s.general.left = (window.screenWidth - window.designWidth) / 2;
    s.general.top = (window.screenHeight - window.designHeight) / 2;
    // The position is read only for a window that starts in its normal state.
    const Reader read{ini};
    // windowstate must be known before forEachKey, since it decides withPosition. The list then
    // reads the same key again, which yields the same value.
    read(General, "windowstate", s.general.windowstate);
    forEachKey(s, s.general.windowstate == WindowState::Normal, read);
    // debug is read outside the shared list, so WriteSettings never writes it.
    read(General, "debug", s.general.debug);
    // The font name is limited to at most 32 characters.
    s.drucker.fontname = platform::cp1252::truncate(s.drucker.fontname, 32);
    // Only 16 characters make the key; an empty key would read every text as noise.
    s.general.textschluessel = platform::cp1252::truncate(s.general.textschluessel, 16);
    if (s.general.textschluessel.empty())
        s.general.textschluessel = DefaultTextKey;
    // Margins edited by hand are kept to the page: none negative, and room for the text
    // left between them on an A4 sheet. A page-wide margin would leave the text no width
    // at all, and a huge number would overflow once turned into printer dots.
    DruckerSettings& d = s.drucker;
    // The margins are fitted in margin units to an A4 sheet, leaving MinTextExtent (502) free. For
    // example, left = right = 1000 become 786 and 787, while the defaults (100/0 and 0/250) fit
    // and stay as they are.
    const Margins kept =
        FitMarginsToPage({d.left, d.right, d.top, d.bottom}, A4Width, A4Height, MinTextExtent);
    d.left = kept.left;
    d.right = kept.right;
    d.top = kept.top;
    d.bottom = kept.bottom;
    // The loop takes pointers so that all three spacings go through the same clamp. For example,
    // −5 becomes 0 and 5000 becomes 1000.
    for (int* spacing : {&d.zeilenabstand, &d.absatzabstand, &d.titelabstand})
        *spacing = KeepSpacing(*spacing);
    // For example, a font size of 4 becomes 6 and 200 becomes 72.
    d.fontsize = KeepFontSize(d.fontsize);
    return s;
}

void WriteSettings(platform::IniFile& ini, const Settings& settings) {
    // Only a maximised window drops the position keys. A minimised one still writes them, although
    // reading takes the position only when the stored state is Normal.
    const bool maximised = settings.general.windowstate == WindowState::Maximised;
    forEachKey(settings, !maximised, Writer{ini});
}

} // namespace core
