/*
 * Holds the static tables the main window is built from: the menu in display order, the toolbar
 * buttons and the single tests. Toolbar entries refer to a menu entry by its name ("ffnen2",
 * "Zyklen1" and so on) or leave the name empty, so renaming a menu entry means renaming it in the
 * toolbar table too. Each table is a function-local static, built on the first call and kept for
 * the rest of the program.
 */
#include "CommandTable.h"

namespace core {

// Each entry gives a name, a caption with & before its access key, a shortcut text or empty, a
// hint and a number. The numbers of the two Rhythmenharmonie entries, 49 and 50, equal the
// HelpContext of the partner and group harmony windows. The numbers need not be unique: 8 and 1
// each appear twice.
const std::vector<MenuEntry>& MainMenu() {
    // Entries with an empty name and caption separate groups. A sixth value of 0 marks each menu
    // title (Datei1, Numerologie1, Biorhythmus1, Psychologie1, Fenster1, Optionen1, Hilfe1), and 2
    // marks the entries listed right after Pythagoras1, VedischesQuadrat1, Biojahr1 and
    // Rhythmenharmonie1. Toolbar1 and Statusbar1 give 1 explicitly together with a true flag; the
    // rest leave the value out.
    static const std::vector<MenuEntry> menu = {
        {"Datei1", "&Datei", "", "Daten eingeben, öffnen", 1, 0},
        {"Neu2", "&Neu", "", "Neue Personen-Datenbank anlegen", 2},
        {"ffnen2", "Ö&ffnen...", "F2", "Personen-Datenbank öffnen", 3},
        {"Datenndern1", "&Aendern", "F4", "Personen eingeben, ändern und auswählen", 5},
        {"Partner", "&Partner...", "F5", "Partner auswählen", 6},
        {"Gruppe1", "&Gruppe...", "F6", "Gruppe zusammenstellen", 7},
        {"", ""},
        {"DruckerSetup1", "Drucker &Einstellung", "Ctrl+E", "Druckeinstellungen ändern", 8},
        {"Drucken1", "&Drucken...", "Ctrl+D", "Aktives Auswertungsfenster drucken", 8},
        {"", ""},
        {"Importieren1", "&Importieren...", "Ctrl+I", "Personen aus einer Textdatei importieren",
         9},
        {"", ""},
        {"Beenden2", "&Beenden", "Ctrl+X", "KALIDORA 98 beenden", 1},

        {"Numerologie1", "&Numerologie", "", "Auswertungen mit aktuellen Daten", 20, 0},
        {"Hauptanalyse1", "&Hauptanalyse", "", "Numerologische Hauptanalyse", 21},
        {"persnlichesJahr1", "&Jahresanalyse", "", "Persönliche Jahre", 29},
        {"persnlicherMonat1", "&Monatsanalyse", "", "Persönliche Monate", 30},
        {"GuteoderschlechteTageVar11", "&Tagesanalyse", "", "Persönliche Tage eines Monats", 31},
        {"Buchstaben1", "&Buchstabenanalyse", "", "Die Buchstaben des Namens", 32},
        {"Partneranalyse1", "Partner&analyse", "", "Numerologische Partneranalyse", 33},
        {"Gruppenanalyse1", "&Gruppenanalyse", "", "Numerologische Gruppenanalyse", 34},
        {"Pythagoras1", "&Pythagoras", "", "Pythagoras-Quadrat und göttliches Dreieck", 35},
        {"DiePfeile1", "Die &Pfeile", "", "Das Pythagoras-Quadrat mit seinen Pfeilen", 36, 2},
        {"DiePfeilefrPartner1", "Die P&feile (Partneranalyse)", "",
         "Die Pfeile von Person und Partner", 37, 2},
        {"KleinesVerfahren1", "Das Göttliche Dreieck (&Kleines Verfahren)", "",
         "Das göttliche Dreieck nach dem kleinen Verfahren", 38, 2},
        {"GrossesVerfahren1", "Das Göttliche Dreieck (&Grosses Verfahren)", "",
         "Das göttliche Dreieck nach dem grossen Verfahren", 39, 2},
        {"VedischesQuadrat1", "&Vedisches Quadrat", "", "Das vedische Quadrat", 40},
        {"Einzel2", "&Einzel", "", "Vedisches Quadrat der Person", 41, 2},
        {"Gruppe2", "&Gruppe", "", "Vedische Quadrate der Gruppe", 42, 2},

        {"Biorhythmus1", "&Biorhythmus", "", "Biorhythmus der aktuellen Person", 43, 0},
        {"Zyklen1", "&Einzelanalyse", "", "Biorhythmus-Kurven eines Monats", 44},
        {"Biojahr1", "&Biojahr", "", "Die Biotage", 45},
        {"Einzel1", "&Einzel", "", "Biotage der Person", 46, 2},
        {"Partner2", "&Partner", "", "Biotage von Person und Partner", 47, 2},
        {"Rhythmenharmonie1", "&Rhythmenharmonie", "", "Rhythmenharmonie", 48},
        {"Partner1", "Partner", "", "Rhythmenharmonie von Person und Partner", 49, 2},
        {"Gruppen1", "Gruppen", "", "Rhythmenharmonie der Gruppe", 50, 2},
        {"Auswertungen1", "&Auswertungen", "", "Kritische Tage und Kurvenwerte suchen", 51},

        {"Psychologie1", "&Psychologie", "", "Psychologische Tests", 52, 0},
        {"Testfragen11", "Persönlichkeitstest &1", "", "Persönlichkeitstest 1", 53},
        {"Testfragen21", "Persönlichkeitstest &2", "", "Persönlichkeitstest 2", 58},
        {"Einzeltests1", "&Einzeltests", "", "Einzelne Tests", 103},

        {"Fenster1", "&Fenster", "", "Fenster anordnen", 198, 0},
        {"Nebeneinander1", "Nebeneinander", "", "Fenster nebeneinander anordnen", 199},
        {"berlappend1", "Überlappend", "", "Fenster überlappend anordnen", 200},
        {"Symboleanordnen1", "Symbole anordnen", "", "Minimierte Fenster anordnen", 201},
        {"Alleschliessen1", "Alle schliessen", "", "Alle Auswertungsfenster schliessen", 202},

        {"Optionen1", "&Optionen", "", "Einstellungen", 203, 0},
        {"Toolbar1", "&Toolbar", "", "Werkzeugleiste ein- oder ausblenden", 204, 1, true},
        {"Statusbar1", "Statusbar", "", "Statuszeile ein- oder ausblenden", 205, 1, true},
        {"Darstellung1", "Einstellungen", "", "Einstellungen des Programms", 206},

        {"Hilfe1", "&Hilfe", "", "Hilfe", 215, 0},
        {"Inhalt1", "&Inhalt", "", "Inhalt der Hilfe", 216},
        {"ber1", "&Über ...", "", "Über KALIDORA 98", 222},
    };
    // Returns the same vector on every call, and the reference stays valid until the program ends.
    return menu;
}

const std::vector<ToolbarEntry>& MainToolbar() {
    // Each button gives its name, the name of the menu entry it refers to or empty, its caption
    // and hint joined by a bar, and a short lower-case key. An empty part after the bar means no
    // hint, and three text buttons add a true flag.
    static const std::vector<ToolbarEntry> toolbar = {
        {"Speed_Oeffnen", "ffnen2", "Öffnen|Personen-Datenbank öffnen", "open"},
        {"SpeedButton1", "Datenndern1", "Person|Personen eingeben, ändern und auswählen", "person"},
        {"SpeedButton2", "Partner", "Partner|Partner auswählen", "partner"},
        {"SpeedButton3", "Gruppe1", "Gruppe|Gruppe zusammenstellen", "group"},
        {"Speed_Aendern", "", "Persönlichkeiten|Datenbank der Persönlichkeiten laden",
         "persoenlichkeiten"},
        {"Speed_Drucken", "Drucken1", "Drucken|Aktives Auswertungsfenster drucken", "print"},
        {"Speed_Numero", "Hauptanalyse1", "Numerologie|Numerologische Hauptanalyse", "numerology"},
        {"Speed_Vedisch", "Einzel2", "Vedisches Quadrat|Vedisches Quadrat der Person", "vedic"},
        {"Speed_Bio", "Zyklen1", "Biorhythmus|Biorhythmus-Kurven eines Monats", "biorhythm"},
        {"Speed_Psycho", "Testfragen11", "Persönlichkeitstest 1|Persönlichkeitstest 1", "test1"},
        {"SpeedButton4", "Testfragen21", "Persönlichkeitstest 2|Persönlichkeitstest 2", "test2"},
        {"SpeedButton6", "", "Einzeltests|Einzeltests auswählen", "singletests"},
        {"Speed_Text", "", "Texteigenschaften|", "textproperties"},
        {"Speed_Ausrichtung", "", "Textausrichtung|", "alignment", true},
        {"Speed_Form", "", "Textform|", "textform", true},
        {"Speed_NumMethode", "", "Numerologische Berechnungsmethode|", "method", true},
        {"Speed_Sound", "Darstellung1", "Sound Einstellungen|Sound und Hintergrundbild einstellen",
         "sound"},
        {"Speed_Beenden", "Beenden2", "Beenden|KALIDORA 98 beenden", "exit"},
    };
    return toolbar;
}

const std::vector<SingleTest>& SingleTests() {
    // Each test gives a name, a menu caption with its access key, and a full title. The nine
    // access keys b, m, o, E, n, 1, 2, f and L are all different, so a new test needs a key not
    // yet taken.
    static const std::vector<SingleTest> tests = {
        {"Selbstbewusstsein1", "Selbst&bewusstsein", "Selbstbewusstsein"},
        {"Selbstmanagement1", "Selbst&management", "Selbstmanagement"},
        {"Slebstmotivation1", "Selbstm&otivation", "Selbstmotivation"},
        {"Empathie1", "&Einfühlsamkeit", "Einfühlsamkeit"},
        {"EngagementmitandereMenschen1", "E&ngagement mit Menschen",
         "Engagement mit anderen Menschen"},
        {"KennenSiesichinIhremLebenaus1", "Kennen Sie sich im Leben aus (&1)",
         "Kennen Sie sich im Leben aus (Teil 1)"},
        {"KennenSiesichimLebenaus21", "Kennen Sie sich im Leben aus (&2)",
         "Kennen Sie sich im Leben aus (Teil 2)"},
        {"SindSiebereitfrdenErfolg1", "Bereit für den Er&folg", "Bereit für den Erfolg"},
        {"PartnerschaftundLiebe1", "Partnerschaft und &Liebe", "Partnerschaft und Liebe"},
    };
    // Built once, like the other tables.
    return tests;
}

} // namespace core
