/*
 * Turns the tool's argument list into one command run and an exit code. Help and version are
 * answered before any Context exists; every other first word, or first two words, is looked up in
 * a fixed table of command functions. The chosen function gets a fresh Context and the whole
 * argument list. It runs inside a try block that turns UsageError and platform::Error into a
 * message on standard error and exit code 2. After a command returns, the boxes its dialogs
 * collected are printed: warnings on standard error, then information on standard output. Any
 * other exception is not caught here and leaves Run.
 */
#include "Cli.h"

#include "Arguments.h"
#include "Context.h"
#include "core/Version.h"
#include "platform/Errors.h"

namespace cli {
namespace {

// The help text lists every command with its options in German. Run writes it to standard error
// with code 2 when no argument is given, to standard output with code 0 for --hilfe, --help or
// hilfe, and to standard error after the name of an unknown command. A command added to commands()
// should also be described here.
const char* const kUsage =
    "Aufruf: kalidora-cli <Befehl> …\n"
    "       kalidora-cli --version\n"
    "\n"
    "  db list DATEI.kdf\n"
    "      Personen der Datenbank als tabulatorgetrennte Zeilen:\n"
    "      Vorname, Nachname, Geburt (TT.MM.JJJJ hh:mm), Kurzzeichen, Geschlecht (m, w, -)\n"
    "  db add DATEI.kdf --vorname V --nachname N --geburt TT.MM.JJJJ [--zeit hh:mm]\n"
    "         [--kurzzeichen XYZ] --geschlecht m|w\n"
    "      fügt eine Person hinzu (legt die Datenbank an, wenn sie fehlt)\n"
    "  db import TEXTDATEI DATEI.kdf\n"
    "      importiert eine Textdatei: Vorname, Nachname, Geburtsdatum, Geschlecht,\n"
    "      durch Tabulatoren getrennt, eine Person je Zeile\n"
    "  db sort DATEI.kdf nachname|vorname|geburtsdatum|kurzzeichen\n"
    "      sortiert die Datenbank und speichert sie\n"
    "  zahlen --vorname V --nachname N --geburt TT.MM.JJJJ\n"
    "         [--methode europaeisch|amerikanisch] [--gesundheit tag|datum]\n"
    "         [--jahr JJJJ] [--tag TT.MM.JJJJ] [--partner-geburt TT.MM.JJJJ]\n"
    "         [--buchstaben] [--texte [sie|du]]\n"
    "      die acht Hauptzahlen der Numerologie; danach, in dieser Reihenfolge:\n"
    "      --jahr: PersoenlichesJahr und die zwölf PersoenlicheMonate des Jahres\n"
    "      --tag: Tageszahl des Datums\n"
    "      --partner-geburt: Partnerpaar (Ziffer der Person _ Ziffer des Partners)\n"
    "      --buchstaben: Buchstaben (Anzahl von A bis Z) und ErsterVokal (- wenn keiner)\n"
    "      --texte: je Textmodul der Hauptanalyse Schlüssel<TAB>Pfad im Programmordner;\n"
    "               ohne Wert die Textform der Einstellungsdatei (sonst sie)\n"
    "  modul DATEI\n"
    "      ein verschlüsseltes Textmodul: titel, ebene, nummer (- wenn es fehlt),\n"
    "      eine Leerzeile, dann der Text\n"
    "  verfassen DATEI …\n"
    "      setzt Textmodule wie die Auswertungsfenster zusammen (Überschriften zwischen\n"
    "      den Zeichen 2 und 21 für fett und unterstrichen)\n"
    "  bio --geburt TT.MM.JJJJ [--zeit hh:mm] --datum TT.MM.JJJJ\n"
    "      Biorhythmuswerte, Biotag und Biotagtexte eines Tages\n"
    "  harmonie --geburt-a TT.MM.JJJJ --geburt-b TT.MM.JJJJ\n"
    "      Rhythmenharmonie zweier Geburtsdaten je Zyklus mit Textdatei, und ihr Mittel\n"
    "  harmonie --gruppe --db DATEI.kdf --kurzzeichen K1,K2,…\n"
    "      Rhythmenharmonie jedes Paars der Gruppe (Personen in der angegebenen\n"
    "      Reihenfolge): je Paar K1<TAB>K2<TAB>koerper<TAB>seele<TAB>geist<TAB>intuitiv\n"
    "      <TAB>gesamt in Prozent mit einer Nachkommastelle, dann die Zeile\n"
    "      Durchschnitt<TAB>koerper%<TAB>seele%<TAB>geist%<TAB>intuitiv%<TAB>gesamt%\n"
    "  pdf gruppenharmonie --db DATEI.kdf --kurzzeichen K1,K2,… --ausgabe DATEI.pdf\n"
    "      druckt die Rhythmenharmonie der Gruppe für heute in eine PDF-Datei, wie das\n"
    "      Fenster sie druckt (Titelblatt, Übersicht quer, mit rhythmenharmonie die\n"
    "      Texte jedes Paars; Rückfragen nehmen ihre Vorgabe Ja)\n"
    "  pdf hauptanalyse --db DATEI.kdf --kurzzeichen KZZ --ausgabe DATEI.pdf\n"
    "         [--zahlen lebenszahl,seelenzahl,persoenlichkeitszahl,schicksalszahl,\n"
    "                   machtzahl,berufszahl,farbmusikzahl,gesundheitszahl]\n"
    "      druckt die numerologische Hauptanalyse der Person mit dem Kurzzeichen in\n"
    "      eine PDF-Datei, wie das Fenster sie druckt (ohne --zahlen nur die Lebenszahl)\n"
    "  pdf biorhythmus --db DATEI.kdf --kurzzeichen KZZ --von MM.JJJJ --bis MM.JJJJ\n"
    "         --ausgabe DATEI.pdf\n"
    "      druckt die Biorhythmus-Auswertung (Kurven und Wertetabelle je Monat) der\n"
    "      Person mit dem Kurzzeichen in eine PDF-Datei\n"
    "  pdf rhythmenharmonie --db DATEI.kdf --kurzzeichen KZZ --partner KZZ\n"
    "         --von MM.JJJJ --bis MM.JJJJ --ausgabe DATEI.pdf\n"
    "      druckt die Rhythmenharmonie der Person und des Partners (die Frau zuerst)\n"
    "      mit Texten, Kurven und Wertetabelle je Monat in eine PDF-Datei\n"
    "  pdf jahresanalyse --db DATEI.kdf --kurzzeichen KZZ --ausgabe DATEI.pdf\n"
    "         [--jahre VON-BIS | --zyklen VON-BIS [--texte]]\n"
    "      druckt die persönlichen Jahre der Person in eine PDF-Datei, wie das Fenster\n"
    "      sie druckt: einzelne Jahre mit ihren Texten (ohne Angabe das laufende Jahr)\n"
    "      oder Zyklen (1 bis 20) als Tabellen, mit --texte samt den Texten der Werte\n"
    "  pdf monatsanalyse --db DATEI.kdf --kurzzeichen KZZ --ausgabe DATEI.pdf\n"
    "         [--jahre VON-BIS] [--texte]\n"
    "      druckt die persönlichen Jahre und Monate der Jahre (ohne --jahre das laufende\n"
    "      Jahr) in eine PDF-Datei, mit --texte samt den Texten der Werte\n"
    "  pdf tagesanalyse --db DATEI.kdf --kurzzeichen KZZ --ausgabe DATEI.pdf\n"
    "         [--monate MM.JJJJ-MM.JJJJ]\n"
    "      druckt die Tagesanalyse (Monatskalender der Tageszahlen mit den Texten der\n"
    "      neun Tageszahlen) der Person mit dem Kurzzeichen in eine PDF-Datei, wie das\n"
    "      Fenster sie druckt (ohne --monate nur den laufenden Monat)\n"
    "  pdf buchstabenanalyse --db DATEI.kdf --kurzzeichen KZZ --ausgabe DATEI.pdf\n"
    "      druckt die Buchstabenanalyse (Häufigkeit und Texte der Buchstaben des Namens)\n"
    "      der Person mit dem Kurzzeichen in eine PDF-Datei, wie das Fenster sie druckt\n"
    "  pdf vedisch --db DATEI.kdf --kurzzeichen KZZ --zahl 1..7 --ausgabe DATEI.pdf\n"
    "      druckt das vedische Quadrat einer Zahl der Person in eine PDF-Datei, wie das\n"
    "      Fenster es druckt (Flächen ausgefüllt, vorwärts); --zahl: 1 Lebensaufgabenzahl,\n"
    "      2 Seelenzahl, 3 Persönlichkeitszahl, 4 Schicksalzahl, 5 Machtzahl,\n"
    "      6 Berufszahl, 7 Farb- und Musikzahl\n"
    "  gruppe --db DATEI.kdf --kurzzeichen K1,K2,… [--zahl 1..7]\n"
    "         [--methode europaeisch|amerikanisch]\n"
    "      bewertet jedes Paar der Gruppe (Personen in der angegebenen Reihenfolge) nach\n"
    "      der Zahl (1 Lebenszahl … 7 Farb- und Musikzahl; ohne --zahl 1): je Paar\n"
    "      K1<TAB>K2<TAB>geschäftlich<TAB>privat<TAB>beide, dann die Durchschnitte\n"
    "      Geschaeftlich:, Privat: und Beide: mit ihrer Bewertung\n"
    "  pdf gruppenanalyse --db DATEI.kdf --kurzzeichen K1,K2,… [--zahl 1..7]\n"
    "         [--partnervergleich] --ausgabe DATEI.pdf\n"
    "      druckt die Gruppenanalyse in eine PDF-Datei, wie das Fenster sie druckt, mit\n"
    "      --partnervergleich samt einer Partnerseite je Paar\n"
    "  pdf partneranalyse --db DATEI.kdf --kurzzeichen KZZ --partner KZZ --ausgabe DATEI.pdf\n"
    "      druckt die numerologische Partneranalyse der Person und des Partners (die Frau\n"
    "      zuerst) in eine PDF-Datei, wie das Fenster sie druckt: Lebenszahl angekreuzt,\n"
    "      ohne Hauptanalysetexte\n"
    "  pfeile --vorname V --geburt TT.MM.JJJJ [--ohne-name|--ohne-datum]\n"
    "      das Quadrat des Pythagoras: je Ziffer die Anzahl (zweimal die 1), die Pfeile\n"
    "      (Pfeile: 1; 9; 12; ), dann je Textmodul Schlüssel<TAB>Pfad im Programmordner\n"
    "  pdf pfeile --db DATEI.kdf --kurzzeichen KZZ [--partner KZZ] --ausgabe DATEI.pdf\n"
    "      druckt die Pfeile von Pythagoras der Person (mit --partner auch die des\n"
    "      Partners) in eine PDF-Datei, wie das Fenster sie druckt\n"
    "  suche --geburt TT.MM.JJJJ --von MM.JJJJ --bis MM.JJJJ\n"
    "        (--kritisch alle|einfach|zweifach|dreifach | --werte BEREICHE)\n"
    "      sucht im Zeitraum die kritischen Tage (Kurven bei 0 %) oder die Tage, deren\n"
    "      Kurven in den Bereichen von BEREICHE liegen (K:von:bis,S:von:bis,G:von:bis,\n"
    "      I:von:bis,D:von:bis, eine beliebige Auswahl; D ist der Durchschnitt):\n"
    "      je Tag TT.MM.JJJJ<TAB>Körper<TAB>Seele<TAB>Geist<TAB>Intuitiv<TAB>Durchschnitt;\n"
    "      höchstens 9999 Tage\n"
    "  pdf auswertung --db DATEI.kdf --kurzzeichen KZZ --von MM.JJJJ --bis MM.JJJJ\n"
    "         (--kritisch … | --werte BEREICHE) --ausgabe DATEI.pdf\n"
    "      druckt die Biorhythmus-Auswertung der Person mit dem Kurzzeichen in eine\n"
    "      PDF-Datei, wie das Fenster sie druckt\n"
    "  dreieck --vorname V --nachname N --geburt TT.MM.JJJJ [--verfahren gross|klein]\n"
    "         [--methode europaeisch|amerikanisch]\n"
    "      das Göttliche Dreieck (ohne --verfahren das grosse Verfahren): Zellen, die\n"
    "      Quadrate und Seiten als Zusammengesetzt/Reduziert, die Erfahrungen bis 81,\n"
    "      die Zeile Ab Alter 81 und die Erfahrungen danach\n"
    "  pdf dreieck --db DATEI.kdf --kurzzeichen KZZ [--verfahren gross|klein] [--ab81]\n"
    "         --ausgabe DATEI.pdf\n"
    "      druckt das Göttliche Dreieck der Person in eine PDF-Datei, wie das Fenster es\n"
    "      druckt (mit --ab81 die Seite ab Alter 81)\n"
    "  test liste [--form sie|du]\n"
    "      je Test des Katalogs: Gruppe<TAB>Ordner/Name<TAB>Klasse<TAB>Fragenzahl<TAB>Titel\n"
    "      (Fragenzahl und Titel leer, solange die Dateien des Tests fehlen)\n"
    "  test auswerten --test ORDNER/NAME --antworten A1,A2,… [--form sie|du] [--texte]\n"
    "      beantwortet die Fragen des Tests in der Reihenfolge der Datei (Antwortnummer ab 1,\n"
    "      0 lässt die Frage offen) und gibt Titel, Punkte und je Ergebnis\n"
    "      Ergebnis<TAB>Name<TAB>Punkte<TAB>Textdateien aus, bei Kategorientests dazu\n"
    "      Markierungen und Zaehler; --texte hängt die Ergebnistexte an\n"
    "  test index DATEI.psy [--form sie|du] [--texte]\n"
    "      der Charakter-Index eines gespeicherten Stands von Persönlichkeitstest 2: Summen\n"
    "      der vier Zähler, k1 bis k4, Index und Textdateien; --texte hängt die Texte an\n"
    "  pdf test --test ORDNER/NAME --antworten A1,A2,… --name \"Vorname Nachname\"\n"
    "         --ausgabe DATEI.pdf\n"
    "      druckt die Auswertung des vollständig beantworteten Tests in eine PDF-Datei, wie\n"
    "      das Fenster der durchgeführten Tests sie druckt (ohne Titelblatt)\n"
    "\n"
    "Textmodule werden mit dem Schlüssel [General] textschluessel der Datei\n"
    "KALIDORA.INI entschlüsselt (neben dem Programm, bei einer Installation in\n"
    "~/.config/kalidora); ohne diesen Eintrag gilt der\n"
    "Schlüssel, mit dem die Texte des Programms gebaut sind.\n";

// One row of the command table: the name Run compares against, and the function it then calls.
struct CommandEntry {
    // One word, or two words joined by a single blank, exactly as Run builds twoWords from args[0]
    // and args[1].
    const char* name;
    // Called with the Context and the full argument list, its own words included; its return value
    // becomes the exit code of the tool.
    CommandFunction run;
};

// The commands, as "<area> <command>".
const std::vector<CommandEntry>& commands() {
    // A function-local static, built on the first call and then reused. Each name is either one
    // word or a pair whose first word ("db", "pdf", "test") is not itself an entry. So for any
    // argument list at most one row can match, either by its two words or by its first word alone.
    static const std::vector<CommandEntry> table = {
        {"db list", DbList},
        {"db add", DbAdd},
        {"db import", DbImport},
        {"db sort", DbSort},
        {"zahlen", Zahlen},
        {"modul", Modul},
        {"verfassen", Verfassen},
        {"bio", Bio},
        {"harmonie", Harmonie},
        {"pdf hauptanalyse", PdfHauptanalyse},
        {"pdf biorhythmus", PdfBiorhythmus},
        {"pdf rhythmenharmonie", PdfRhythmenharmonie},
        {"pdf jahresanalyse", PdfJahresanalyse},
        {"pdf monatsanalyse", PdfMonatsanalyse},
        {"pdf tagesanalyse", PdfTagesanalyse},
        {"pdf buchstabenanalyse", PdfBuchstabenanalyse},
        {"pdf vedisch", PdfVedisch},
        {"gruppe", Gruppe},
        {"pdf gruppenanalyse", PdfGruppenanalyse},
        {"pdf partneranalyse", PdfPartneranalyse},
        {"pfeile", Pfeile},
        {"pdf pfeile", PdfPfeile},
        {"suche", Suche},
        {"pdf auswertung", PdfAuswertung},
        {"pdf gruppenharmonie", PdfGruppenharmonie},
        {"dreieck", Dreieck},
        {"pdf dreieck", PdfDreieck},
        {"test liste", TestListe},
        {"test auswerten", TestAuswerten},
        {"test index", TestIndex},
        {"pdf test", PdfTest},
    };
    // The table is returned by reference. This is sound because the static vector lives until the
    // program ends.
    return table;
}

} // namespace

// Run takes the raw arguments without the program name, the two output streams, and the file and
// clock services. The Context and the services of the chosen command are built from these.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        platform::Files& files, platform::Clock& clock) {
    // A missing command is a usage error and gives exit code 2. An explicit request for help is a
    // success and gives exit code 0.
    if (args.empty() || args[0] == "--hilfe" || args[0] == "--help" || args[0] == "hilfe") {
        (args.empty() ? err : out) << kUsage;
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        // The version line is printed without building a Context, so no settings file is read for
        // it.
        out << core::VersionLine() << '\n';
        return 0;
    }
    // Built only once a real command is to run. Every command shares its collecting dialogs,
    // silent progress, clock and files through ctx.services.
    Context ctx(out, err, files, clock);
    // A command is one word ("zahlen") or two ("db list").
    const std::string twoWords = args.size() >= 2 ? args[0] + " " + args[1] : std::string();
    CommandFunction run = nullptr;
    // The loop does not stop at a hit, so if two rows ever matched, the later one in the table
    // would be the one run.
    for (const CommandEntry& c : commands())
        if (c.name == twoWords || c.name == args[0])
            run = c.run;
    if (!run) {
        // Names the two words when two were given, else the single word. The usage text follows,
        // and the exit code is 2.
        err << "Unbekannter Befehl: " << (twoWords.empty() ? args[0] : twoWords) << "\n" << kUsage;
        return 2;
    }
    try {
        // The command's own code is kept. PDF commands already return 2 through ctx.exitCode()
        // when a warning box was collected.
        int code = run(ctx, args);
        // Warnings are written before the information lines. Information is printed only here, on
        // the path where no exception was thrown.
        ctx.dialogs.printWarnings(err);
        ctx.dialogs.printInformation(out);
        return code;
    } catch (const UsageError& e) {
        err << e.what() << '\n';
    } catch (const platform::Error& e) {
        // Boxes raised before a platform error, such as file warnings, are written first so they
        // precede the error message itself.
        ctx.dialogs.printWarnings(err);
        // The message may carry line breaks in the platform's box form; plainLineBreaks turns them
        // into plain output lines.
        err << platform::plainLineBreaks(e.what()) << '\n';
    }
    // Reached only from the two catch blocks; both kinds of failure end with exit code 2.
    return 2;
}

} // namespace cli
