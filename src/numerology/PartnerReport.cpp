#include "PartnerReport.h"

#include "MainAnalysisReport.h"
#include "PartnerCombination.h"
#include "TNumerologie.h"
#include "TVedisch.h"
#include "VedicNumberFigure.h"
#include "core/Settings.h"
#include "platform/Services.h"
#include "printing/PrintJob.h"

namespace numerology {
namespace {

constexpr const char* ReportTitle = "Numerologische-Partner-Analyse";

// The two calculators in print order.
struct PrintOrder {
    TNumerologie& first;
    TNumerologie& second;
};

void PrintCentred(platform::Canvas& canvas, int y, const std::string& text) {
    canvas.text((canvas.pageWidth() - canvas.textWidth(text)) / 2, y, text);
}

void SetTitleFont(printing::PrintJob& job) {
    platform::Font font = job.Canvas().font();
    font.points = 20;
    job.Canvas().setFont(font);
}

// A word ("zwischen", "und") centred in 20 point; y moves below it by 5/4 of its height.
void PrintJoiningWord(printing::PrintJob& job, int& y, const char* word) {
    SetTitleFont(job);
    PrintCentred(job.Canvas(), y, word);
    y += job.TextHeight() * 5 / 4;
}

// One person on the title page: name, birth line, the square of the ticked numbers a sixth
// of the page wide, and the number table.
void PrintTitlePerson(printing::PrintJob& job, int& y, const TNumerologie& numerology) {
    platform::Canvas& canvas = job.Canvas();
    SetTitleFont(job);
    PrintCentred(canvas, y, numerology.Person()->FullName());
    y += job.TextHeight();
    job.PrintBirthLine(y, *numerology.Person());
    // The square starts clear of the birth line's last line.
    y += job.TextHeight() * 3 / 2;

    const int side = canvas.pageWidth() / 6;
    TVedisch vedic(job.Settings());
    SetMainAnalysisSquare(vedic, numerology, job.Settings().einstellungen.vedisch_vorwaerts);
    vedic.PrintAt(canvas, (canvas.pageWidth() - side) / 2, y, side,
                  job.Settings().einstellungen.vedisch_gefuellt, false);
    y += side - job.TextHeight() / 3;
    PrintMainNumberTable(job, y, numerology.Numbers(), numerology.SectionSwitches());
}

void PrintTitlePage(printing::PrintJob& job, const PrintOrder& order) {
    int y = 0;
    job.PrintTitleBlock(y, ReportTitle);
    y += job.TextHeight() * 5 / 4;
    PrintJoiningWord(job, y, "zwischen");
    PrintTitlePerson(job, y, order.first);
    y += job.TextHeight() * 9 / 4;
    PrintJoiningWord(job, y, "und");
    PrintTitlePerson(job, y, order.second);
}

// The interleaved main texts of the two persons, section by section.
class InterleavedTexts {
public:
    InterleavedTexts(printing::PrintJob& job, int& y, const PrintOrder& order)
        : job_(job), y_(y), order_(order), unit_(job.Dots(75)) {}

    void Print(platform::Progress& progress) {
        const core::NumerologieSettings& switches = job_.Settings().numerologie;
        // Progress in tenths, one for each place of the report order.
        int tenths = 1;
        for (MainNumber n : SectionsBeforeCorrespondences) {
            progress.setProgress(tenths++ / 10.0);
            if (order_.first.SectionSwitch(n))
                printSection(n, switches);
        }
        progress.setProgress(tenths++ / 10.0);
        if (order_.first.SectionSwitch(MainNumber::Lebenszahl) &&
            (switches.lebenszahl_astrologisch || switches.lebenszahl_tarot)) {
            for (TNumerologie* numerology : {&order_.first, &order_.second}) {
                printName(*numerology);
                if (switches.lebenszahl_astrologisch)
                    printKey(*numerology, keys::LebenszahlAstrology);
                if (switches.lebenszahl_tarot)
                    printKey(*numerology, keys::LebenszahlTarot);
            }
            printRule();
        }
        progress.setProgress(tenths / 10.0);
        if (order_.first.SectionSwitch(MainNumber::Gesundheitszahl))
            printSection(MainNumber::Gesundheitszahl, switches);
    }

private:
    void printSection(MainNumber n, const core::NumerologieSettings& switches) {
        const SectionKeys k = SectionKeysOf(n);
        if (LegendSwitch(n, switches))
            printKey(order_.first, k.legend);
        for (TNumerologie* numerology : {&order_.first, &order_.second}) {
            printName(*numerology);
            printKey(*numerology, k.number);
            if (k.vibration >= 0 && VibrationSwitch(n, switches))
                printKey(*numerology, k.vibration);
        }
        printRule();
    }

    void printKey(TNumerologie& numerology, int key) {
        job_.PrintTextModule(0, y_, key, numerology.Texts());
    }

    // Too little room left for a name and a line of text: the next page.
    void keepRoom() {
        if (job_.BottomEdge() - y_ < 6 * unit_) {
            job_.NewPage(y_);
            y_ = job_.TopMargin();
        }
    }

    // The person's name as a sub-heading, bold and underlined, one point above the text.
    void printName(TNumerologie& numerology) {
        keepRoom();
        platform::Font font = job_.PrintFont(true, 1);
        font.underline = true;
        job_.Canvas().setFont(font);
        job_.Canvas().text(job_.LeftMargin(), y_, numerology.Person()->FullName());
        y_ += 2 * unit_;
    }

    // A rule across the text column after a section; at the foot of a page the next page
    // separates the sections instead.
    void printRule() {
        if (job_.BottomEdge() - y_ < 6 * unit_) {
            job_.NewPage(y_);
            y_ = job_.TopMargin();
            return;
        }
        platform::Canvas& canvas = job_.Canvas();
        const platform::Pen pen{{}, 3, {}};
        canvas.line({job_.LeftMargin(), y_}, {canvas.pageWidth() - job_.RightMargin(), y_}, pen);
        y_ += unit_ / 2;
    }

    printing::PrintJob& job_;
    int& y_;
    const PrintOrder& order_;
    const int unit_;
};

} // namespace

void PrintPartnerAnalysis(printing::PrintJob& job, TNumerologie& person, TNumerologie& partner,
                          bool withMainTexts, platform::Services& services) {
    if (!person.Person() || !partner.Person())
        return;
    if (MainAnalysisNumberString(person).empty()) {
        services.dialogs.show(platform::Box::Error,
                              "Sie haben keine Auswertung ausgewählt.\rWählen Sie mindestens "
                              "eine aus.");
        return;
    }
    RegisterMainAnalysisTexts(person);
    RegisterMainAnalysisTexts(partner);
    const bool personFirst = printing::OwnComesFirst(*person.Person());
    const PrintOrder order{personFirst ? person : partner, personFirst ? partner : person};
    // The pair in print order lives for this printout only; the window's calculators keep
    // their persons and partners.
    TNumerologie pair(job.Settings(), services);
    pair.SetPerson(*order.first.Person());
    pair.SetPartner(*order.second.Person());
    RegisterPartnerCombinationTexts(pair);
    // The small Vedic square beside the numbered headings of the main texts.
    const VedicFigureInstalled figure(job);
    platform::Progress& progress = services.progress;

    job.PrintDocument([&] {
        progress.setProgress(0.2);
        if (job.Settings().einstellungen.titelblatt) {
            PrintTitlePage(job, order);
            job.NewPageWithoutFooter();
        }
        progress.setProgress(0.3);
        int y = 0;
        job.PrintHeading(y, ReportTitle);
        y += job.Dots(40);
        job.Canvas().text(job.LeftMargin(), y,
                          "zwischen " + order.first.Person()->FullName() + " und " +
                              order.second.Person()->FullName());
        y += job.Dots(140);
        if (job.Settings().einstellungen.einleitung)
            job.PrintTextModule(0, y, keys::PartnerLegend, pair.Texts());
        if (withMainTexts) {
            InterleavedTexts(job, y, order).Print(progress);
            y += job.Dots(75);
        }
        progress.setProgress(1.0);
        PrintPartnerCombination(job, y, pair);
    });
}

} // namespace numerology
