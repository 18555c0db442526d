#pragma once
// What every command of the command-line tool works with: its output streams and the
// platform services of the tool.

#include "ConsoleServices.h"
#include "core/Settings.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Progress.h"
#include "platform/Services.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

struct Context {
    Context(std::ostream& o, std::ostream& e, platform::Files& f, platform::Clock& c)
        : out(o), err(e), files(f), clock(c) {}
    std::ostream& out;
    std::ostream& err;
    platform::Files& files;
    platform::Clock& clock;
    CollectingDialogs dialogs;
    platform::SilentProgress progress;
    platform::Services services{dialogs, progress, clock, files};

    // The settings file beside the program ("KALIDORA.INI"), read on first use; the
    // defaults without one. The tool never writes it.
    const core::Settings& settings();

    // The exit code of a command that printed its output: 2 when a file was reported on the
    // way (an error or warning box), 0 otherwise.
    int exitCode() const { return dialogs.anyWarnings() ? 2 : 0; }

private:
    std::optional<core::Settings> settings_;
};

// "a b c …": `text` of each value, separated by single blanks.
template <typename Values, typename Text>
std::string JoinedWithBlanks(const Values& values, Text text) {
    std::string line;
    for (const auto& v : values) {
        if (!line.empty())
            line += ' ';
        line += text(v);
    }
    return line;
}

// A command: the whole argument list (the command's own words first), returns the exit
// code. Bad input throws UsageError (Arguments.h) or platform::Error.
using CommandFunction = int (*)(Context&, const std::vector<std::string>&);

// Commands of the person database (DbCommands.cpp).
int DbList(Context& ctx, const std::vector<std::string>& args);
int DbAdd(Context& ctx, const std::vector<std::string>& args);
int DbImport(Context& ctx, const std::vector<std::string>& args);
int DbSort(Context& ctx, const std::vector<std::string>& args);

// Commands of the biorhythm (BiorhythmCommands.cpp).
int Bio(Context& ctx, const std::vector<std::string>& args);
int Harmonie(Context& ctx, const std::vector<std::string>& args);
// The printed biorhythm report of a person over a range of months as a PDF file.
int PdfBiorhythmus(Context& ctx, const std::vector<std::string>& args);
// The printed rhythm harmony of a person and a partner over a range of months as a PDF
// file (PartnerHarmonyPdf.cpp).
int PdfRhythmenharmonie(Context& ctx, const std::vector<std::string>& args);

// The biorhythm evaluations: the days a search finds as rows, and their printout as a PDF
// file (SearchCommands.cpp).
int Suche(Context& ctx, const std::vector<std::string>& args);
int PdfAuswertung(Context& ctx, const std::vector<std::string>& args);

// The pairs of a group rated by a number kind, and the printed group analysis as a PDF
// file (GroupCommands.cpp).
int Gruppe(Context& ctx, const std::vector<std::string>& args);
int PdfGruppenanalyse(Context& ctx, const std::vector<std::string>& args);

// The rhythm harmony of a group pair by pair with the group averages ("harmonie --gruppe",
// which Harmonie hands on), and its printout as a PDF file (GroupHarmonyCommands.cpp).
int HarmonieGruppe(Context& ctx, const std::vector<std::string>& args);
int PdfGruppenharmonie(Context& ctx, const std::vector<std::string>& args);

// The printed main analysis of a person as a PDF file (NumerologyPdf.cpp).
int PdfHauptanalyse(Context& ctx, const std::vector<std::string>& args);
// The printed personal years and personal months of a person as PDF files
// (PersonalYearPdf.cpp).
int PdfJahresanalyse(Context& ctx, const std::vector<std::string>& args);
int PdfMonatsanalyse(Context& ctx, const std::vector<std::string>& args);
// The printed letter analysis of a person as a PDF file (LetterAnalysisPdf.cpp).
int PdfBuchstabenanalyse(Context& ctx, const std::vector<std::string>& args);
// The printed day analysis of a person over a range of months as a PDF file
// (DayAnalysisPdf.cpp).
int PdfTagesanalyse(Context& ctx, const std::vector<std::string>& args);
// The printed Vedic square of a person for one number kind as a PDF file (VedicPdf.cpp).
int PdfVedisch(Context& ctx, const std::vector<std::string>& args);
// The printed partner analysis of a person and a partner as a PDF file
// (PartnerAnalysisPdf.cpp).
int PdfPartneranalyse(Context& ctx, const std::vector<std::string>& args);

// The Pythagoras square of a first name and a birth date, and its printout of a person (and
// a partner) as a PDF file (ArrowCommands.cpp).
int Pfeile(Context& ctx, const std::vector<std::string>& args);
int PdfPfeile(Context& ctx, const std::vector<std::string>& args);
// The divine triangle of a name and a birth date, and its printout for a person of a
// database as a PDF file (TriangleCommands.cpp).
int Dreieck(Context& ctx, const std::vector<std::string>& args);
int PdfDreieck(Context& ctx, const std::vector<std::string>& args);

// The numerology command (NumerologyCommands.cpp).
int Zahlen(Context& ctx, const std::vector<std::string>& args);

// The commands of the text modules (TextCommands.cpp): one module read, and modules
// composed as the report view shows them.
int Modul(Context& ctx, const std::vector<std::string>& args);
int Verfassen(Context& ctx, const std::vector<std::string>& args);

// The commands of the psychological tests (PsychologyCommands.cpp): the catalogue, one
// test answered and evaluated, and the Charakter-Index of a saved test state.
int TestListe(Context& ctx, const std::vector<std::string>& args);
int TestAuswerten(Context& ctx, const std::vector<std::string>& args);
int TestIndex(Context& ctx, const std::vector<std::string>& args);
// "pdf test": the evaluation printout of one answered test.
int PdfTest(Context& ctx, const std::vector<std::string>& args);

} // namespace cli
