// Every printout keeps inside the printable area of a PDF page: each "pdf …" command of the
// tool on the texts of the build's dat/ folder, and the printouts of the windows that the
// tool does not print, drawn on A4 paper that records the pages. Nothing drawn may reach
// into the border a printer keeps free along the paper's edges, neither text (by its
// measured extent) nor lines, rectangles, ellipses or pictures.

#include "FakeAnalysisHost.h"
#include "PdfCommandFixture.h"
#include "PsychoFixture.h"
#include "RecordingCanvas.h"
#include "biorhythm/ui/TF_Biojahr.h"
#include "biorhythm/ui/TF_BiotagPartner.h"
#include "cli/PdfOutput.h"
#include "core/AppState.h"
#include "numerology/GroupRating.h"
#include "numerology/ui/TF_VedischGruppe.h"
#include "persons/TDatenbank.h"
#include "platform/BorderedCanvas.h"
#include "platform/DateTime.h"
#include "platform/IniFile.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"
#include "psychology/Catalogue.h"
#include "psychology/CharakterIndex.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TestClasses.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// A4 at 300 dots per inch, as the tool writes its PDF files.
constexpr int PaperDpi = 300;
constexpr int A4WidthDots = 2479;
constexpr int A4HeightDots = 3508;
// The border a printer keeps free, 5 mm, in those dots.
constexpr int PrinterBorderDots = 5 * PaperDpi * 10 / 254;

// Function-local static, so PrintToPdf and the assertions below share one recording. Because each
// PrintToPdf call replaces it, it only ever holds the calls of the latest printout.
fakes::RecordingCanvas& RecordedPaper() {
    static fakes::RecordingCanvas paper(PaperDpi, A4WidthDots, A4HeightDots);
    return paper;
}

} // namespace

namespace cli {

// The PDF output of this test program: the pages are recorded on A4 paper instead of being
// written, with the printer's border kept as the tool's PDF output keeps it.
int PrintToPdf(platform::Files&, const std::string&,
               const std::function<void(platform::Canvas&)>& draw) {
    // Gets the shared recording that the checks in the test read after each printout.
    fakes::RecordingCanvas& paper = RecordedPaper();
    // Assigning a fresh recording drops the calls and pages of the previous printout, so a
    // leftover from an earlier printout can never make a later one fail.
    paper = fakes::RecordingCanvas(PaperDpi, A4WidthDots, A4HeightDots);
    // The printout draws on this wrapper, never on the paper directly, so the recording holds the
    // calls as they reach the paper after passing the border.
    platform::BorderedCanvas page(paper);
    draw(page);
    // The recording's page number after drawing is the result in place of the tool's page count;
    // printWindow and PsychologyPrintouts::print ignore it.
    return paper.pageNumber();
}

} // namespace cli

namespace {

// Runs the tool's "pdf" commands and prints windows through the same replaced PrintToPdf, so both
// kinds of printout land on RecordedPaper.
struct PrintArea : PdfCommandFixture {
    fakes::Dialogs dialogs;
    fakes::Progress progress;
    // Holds references to dialogs and progress, so those two members must stay declared above it:
    // members are initialised in declaration order.
    platform::Services services{dialogs, progress, clock, files};

    void SetUp() override {
        UseTheBuildsTexts();
        // Every optional part of the printouts: title pages, introductions, texts.
        dir.write("KALIDORA.INI", "[Einstellungen]\r\ntitelblatt=1\r\neinleitung=1\r\n"
                                  "bio_auswertungstexte=1\r\n[Numerologie]\r\n"
                                  "rhythmenharmonie=1\r\n");
        // Anna and Otto Acht share the Lebenszahl digit 8, whose pair is rated beyond 100 %
        // (the group analysis' footnote).
        AddPerson("OAC", {"--vorname", "Otto", "--nachname", "Acht", "--geburt", "08.01.2006",
                          "--geschlecht", "m"});
        // Same birth date as Otto, so both share the Lebenszahl 8 on which the footnote check at
        // the end of the test depends.
        AddPerson("AAC", {"--vorname", "Anna", "--nachname", "Acht", "--geburt", "08.01.2006",
                          "--geschlecht", "w"});
        AddPerson("BMU", {"--vorname", "Bernd", "--nachname", "Mustermann", "--geburt",
                          "02.07.1990", "--zeit", "12:00", "--geschlecht", "m"});
        // printGroup and printWindow look for the short sign AMU, which none of the three
        // AddPerson calls above adds.
        AddAnna();
    }

    // "pdf <command> --db … --ausgabe …" with the group of all four.
    int printGroup(const std::string& command, const std::vector<std::string>& more = {}) {
        // The extra options are appended after "--ausgabe x.pdf", so every group printout writes
        // to the same file name.
        std::vector<std::string> args{"pdf",           command,           "--db",      db(),
                                      "--kurzzeichen", "AMU,OAC,AAC,BMU", "--ausgabe", "x.pdf"};
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }

    // A window's printout as the main window prints it into a PDF file.
    template <class Window>
    void printWindow(const std::function<std::unique_ptr<Window>(FakeAnalysisHost&)>& open,
                     const printing::ReportRanges& ranges) {
        // Builds the state the main window would have: settings from the KALIDORA.INI written in
        // SetUp and the database from db().
        core::AppState state(services);
        state.settings = core::ReadSettings(platform::IniFile(files, dir.file("KALIDORA.INI")), {});
        persons::TDatenbank database(services);
        database.SetFileName(db());
        database.Load();
        // Dereferenced without a check, so AMU must be in the loaded database.
        state.currentPerson = *database.FindByShortSign("AMU");
        // A second database owned by the state; the group and the partner point into this copy,
        // not into the local database, so they stay valid as long as the state does.
        state.currentDatabase = std::make_unique<persons::TDatenbank>(services);
        // All four are the group, Bernd the partner.
        for (int i = 0; i < database.Count(); ++i)
            state.currentGroup.Add(&state.currentDatabase->AddPerson(database.Person(i)));
        state.currentPartner = state.currentDatabase->FindByShortSign("BMU");
        FakeAnalysisHost host(state);
        // Declared after host and state, so the window is destroyed before the objects it was
        // opened on.
        const std::unique_ptr<Window> window = open(host);
        // An empty file name is enough because the replaced PrintToPdf writes no file, only the
        // recording.
        cli::PrintToPdf(files, "", [&](platform::Canvas& canvas) {
            printing::PrintJob job(canvas, state.settings, services);
            window->PrintReport(job, ranges);
        });
    }
};

// The printouts of the psychology windows on the fixture tests, in a program folder of
// their own.
struct PsychologyPrintouts {
    // Member order matters: the folder must exist before services is built on its path, and
    // services before context takes its files and dialogs.
    TempDir folder;
    fakes::Services services{folder.path().string()};
    psychology::TestContext context{services.files, services.dialogs, kdtest::FixtureKey};
    psychology::TestSet tests;
    core::Settings settings;
    persons::TPerson person{"Anna", "Berg", platform::datetime::encodeDate(1970, 4, 12), "ABE",
                            persons::SexFemale};

    // Each test of Persönlichkeitstest 2 gets answer (q + g + i) % 3 for question q. For example,
    // group 1, test 2 answers 0, 1, 2, 0, … from question 0 on, so the groups and tests differ and
    // all three answers occur.
    PsychologyPrintouts() {
        kdtest::InstallPsychoFixtures(folder);
        kdtest::InstallTest2Copies(folder);
        kdtest::LoadTest2(tests, context);
        for (int g = 0; g < psychology::GroupsOfTest2; ++g)
            for (int i = 0; i < psychology::TestsPerGroupOfTest2; ++i) {
                psychology::TQATest& test = tests.Test2(g, i);
                for (int q = 0; q < test.Count(); ++q)
                    test.SetAnswer(test.Question(q), static_cast<std::size_t>((q + g + i) % 3));
            }
    }

    // The pointers point into tests, so they are only valid while this object lives.
    std::vector<psychology::TQATest*> firstGroup() {
        std::vector<psychology::TQATest*> group;
        for (int i = 0; i < psychology::TestsPerGroupOfTest2; ++i)
            group.push_back(&tests.Test2(0, i));
        return group;
    }

    // Prints with default settings, unlike printWindow, which reads them from the INI file.
    void print(const std::function<void(printing::PrintJob&)>& report) {
        cli::PrintToPdf(services.files, "", [&](platform::Canvas& canvas) {
            printing::PrintJob job(canvas, settings, services.services);
            report(job);
        });
    }
};

// Loads one catalogue test on its own and answers question i with answers[i]. at() throws if fewer
// answers than questions are given, and extra answers are ignored. The path must be in the
// catalogue, because place is dereferenced unchecked.
std::unique_ptr<psychology::TQATest> AnsweredFixtureTest(const psychology::TestContext& context,
                                                         const std::string& path,
                                                         const std::vector<int>& answers) {
    const auto place = psychology::FindCatalogueTest(path);
    auto test = psychology::CreateTest(place->test->testClass);
    test->Load(context, place->test->folder, place->test->base);
    for (int i = 0; i < test->Count(); ++i)
        test->SetAnswer(test->Question(i), static_cast<std::size_t>(answers.at(i)));
    return test;
}

} // namespace

TEST_F(PrintArea, NothingPrintedReachesIntoThePrintersBorderOfAPdfPage) {
    using Args = std::vector<std::string>;
    // Returns a closure instead of running now; name and more are captured by value, so they
    // outlive this call until the loop below runs them.
    const auto command = [this](const std::string& name, const Args& more) {
        return [this, name, more] { EXPECT_EQ(print(name, "x.pdf", more), 0) << err; };
    };
    const auto group = [this](const std::string& name, const Args& more) {
        return [this, name, more] { EXPECT_EQ(printGroup(name, more), 0) << err; };
    };
    // Built once and shared by the four psychology printouts, which only read its tests.
    PsychologyPrintouts psycho;
    // A fixed day, so the Biojahr printout does not depend on the date the test runs.
    const double today = platform::datetime::encodeDate(2026, 12, 12);
    const struct {
        const char* name;
        std::function<void()> print;
    } printouts[] = {
        {"pdf hauptanalyse",
         command("hauptanalyse", {"--zahlen", "lebenszahl,seelenzahl,persoenlichkeitszahl,"
                                              "schicksalszahl,machtzahl,berufszahl,"
                                              "farbmusikzahl,gesundheitszahl"})},
        {"pdf biorhythmus", command("biorhythmus", {"--von", "01.2026", "--bis", "02.2026"})},
        {"pdf rhythmenharmonie",
         command("rhythmenharmonie", {"--partner", "BMU", "--von", "01.2026", "--bis", "01.2026"})},
        {"pdf jahresanalyse", command("jahresanalyse", {"--jahre", "2026-2027"})},
        {"pdf jahresanalyse --zyklen", command("jahresanalyse", {"--zyklen", "1-3", "--texte"})},
        {"pdf monatsanalyse", command("monatsanalyse", {"--jahre", "2026-2027", "--texte"})},
        {"pdf tagesanalyse", command("tagesanalyse", {"--monate", "01.2026-06.2026"})},
        {"pdf buchstabenanalyse", command("buchstabenanalyse", {})},
        {"pdf partneranalyse", command("partneranalyse", {"--partner", "BMU"})},
        {"pdf pfeile", command("pfeile", {})},
        {"pdf pfeile --partner", command("pfeile", {"--partner", "BMU"})},
        {"pdf dreieck", command("dreieck", {})},
        {"pdf dreieck --ab81", command("dreieck", {"--verfahren", "klein", "--ab81"})},
        {"pdf vedisch", command("vedisch", {"--zahl", "1"})},
        {"pdf auswertung",
         command("auswertung", {"--von", "01.2026", "--bis", "06.2026", "--kritisch", "alle"})},
        {"pdf gruppenanalyse", group("gruppenanalyse", {"--partnervergleich"})},
        {"pdf gruppenharmonie", group("gruppenharmonie", {})},
        {"pdf test",
         [this] {
             // Goes through run directly because "pdf test" takes no database or person, only the
             // test, its 14 answers and a name.
             EXPECT_EQ(run({"pdf", "test", "--test", "eq1/eq1_6/test6", "--antworten",
                            "1,2,3,4,1,2,3,4,1,2,3,4,1,2", "--name", "Anna Müller", "--ausgabe",
                            "x.pdf"}),
                       0)
                 << err;
         }},
        {"Biojahr",
         [&] {
             printing::ReportRanges ranges;
             // From January to February 2026, two months.
             ranges.biotage.months = {{1, 2026}, {2, 2026}};
             printWindow<biorhythm::ui::TF_Biojahr>(
                 [&](FakeAnalysisHost& host) {
                     auto window =
                         std::make_unique<biorhythm::ui::TF_Biojahr>(host, *host.CurrentPerson());
                     window->SetDate(today);
                     return window;
                 },
                 ranges);
         }},
        {"Biotag Partneranalyse",
         [&] {
             printing::ReportRanges ranges;
             // Both ends are March 2026, so a single month is printed.
             ranges.biotage.months = {{3, 2026}, {3, 2026}};
             printWindow<biorhythm::ui::TF_BiotagPartner>(
                 [](FakeAnalysisHost& host) {
                     return std::make_unique<biorhythm::ui::TF_BiotagPartner>(host);
                 },
                 ranges);
         }},
        {"Vedische Quadrate der Gruppe",
         [&] {
             // Empty ranges: this window's printout is checked without any chosen period.
             printWindow<numerology::ui::TF_VedischGruppe>(
                 [](FakeAnalysisHost& host) {
                     return std::make_unique<numerology::ui::TF_VedischGruppe>(host);
                 },
                 {});
         }},
        {"Charakter-Index",
         [&] {
             // The counters are summed over every loaded test, so the index reflects the answers
             // set in PsychologyPrintouts' constructor.
             const psychology::CharakterIndex ci = psychology::ComputeCharakterIndex(
                 psychology::SumCounters(psycho.tests, psycho.context));
             psycho.print([&](printing::PrintJob& job) {
                 psychology::PrintCharakterIndex(job, psycho.services.services, psycho.context,
                                                 psycho.tests, ci, psycho.person,
                                                 {true, true, true});
             });
         }},
        {"Gruppenprofil",
         [&] {
             psycho.print([&](printing::PrintJob& job) {
                 psychology::PrintGroupProfile(job, psycho.services.services, psycho.context,
                                               "Sicherheit und Angst", psycho.firstGroup(),
                                               psycho.person, {true, true, true});
             });
         }},
        {"Einzeltestauswertung",
         [&] {
             psycho.print([&](printing::PrintJob& job) {
                 psychology::PrintSingleDoneTest(job, psycho.services.services, psycho.context,
                                                 *psycho.firstGroup().front(), psycho.person);
             });
         }},
        {"Gesamtauswertung",
         [&] {
             // Lives until after print, which the lambda below captures by reference; its three
             // answers are set by AnsweredFixtureTest.
             const auto test =
                 AnsweredFixtureTest(psycho.context, "dat/psycho/rational/rationa1", {2, 1, 2});
             psycho.print([&](printing::PrintJob& job) {
                 // Only the first of the four slots holds a test; the other three are null.
                 psychology::PrintGesamtauswertung(
                     job, psycho.context, {test.get(), nullptr, nullptr, nullptr}, psycho.person);
             });
         }},
    };
    for (const auto& printout : printouts) {
        // Adds the printout's name to every failure inside this iteration.
        SCOPED_TRACE(printout.name);
        printout.print();
        const fakes::RecordingCanvas& paper = RecordedPaper();
        // Guards the border check: an empty recording would have nothing outside the area and
        // would pass.
        EXPECT_GT(paper.Count(fakes::RecordingCanvas::Op::Text), 0);
        // Every recorded call that reaches within PrinterBorderDots of an edge is listed, so the
        // list must be empty.
        EXPECT_THAT(paper.OutsideArea(PrinterBorderDots), ::testing::IsEmpty());
    }
    // The group analysis' footnote on "100/25%*" is on its page, below the matrices.
    ASSERT_EQ(printGroup("gruppenanalyse"), 0) << err;
    const auto* footnote = RecordedPaper().FindText(numerology::GroupFootnote);
    ASSERT_NE(footnote, nullptr);
    // The footnote's y is compared with the bottom of every rectangle in the recording.
    for (const auto& cell : RecordedPaper().Calls(fakes::RecordingCanvas::Op::Rectangle))
        EXPECT_GE(footnote->y, cell.rect.bottom);
}
