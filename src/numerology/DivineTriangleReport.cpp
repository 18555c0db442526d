/*
 * Composes the texts of a divine-triangle figure for the screen and prints the whole triangle
 * report. Both public functions first call Register, which loads the figure's texts into the
 * calculator's text store and returns the key range they then walk. WithCaptions stays on for the
 * whole walk, while WithTitles is set again for each key through ScopedValue and restored when
 * that key is done. The printout runs inside job.PrintDocument in this order: an optional title
 * page, the heading and procedure line, the figure drawn by DrawTriangleFigure at fixed 1/300-inch
 * offsets, then the text modules, with progress reported over the period keys.
 */
#include "DivineTriangleReport.h"

#include "DivineTriangleFigure.h"
#include "core/Settings.h"
#include "numerology/TNumerologie.h"
#include "persons/TPerson.h"
#include "platform/ScopedValue.h"
#include "platform/Services.h"
#include "printing/PrintJob.h"
#include "texts/Compose.h"
#include "texts/TNumTexts.h"

namespace numerology {
namespace {

constexpr const char* TitlePagePicture = "\\dat\\pythagor\\pythagor.bmp";
// Positions of the printout in 1/300 inch.
constexpr int FigureRightAngleX = 720;
constexpr int PrintedVerticalLeg = 360; // 1.2 inch; the horizontal leg is 1.6 inch
// These spaces fit the figure's reach. With a 360 vertical leg and a 480 horizontal leg, the first
// figure's hypotenuse square rises to 360 + 480 = 840 above the right angle and its leg square
// drops 480 below it, so it needs 1000 and 700. The second figure has only the 360 square above
// and the D label below, so it needs 600 and 200.
constexpr int SpaceAboveFirstFigure = 1000;
constexpr int SpaceBelowFirstFigure = 700;
constexpr int SpaceAboveSecondFigure = 600;
constexpr int SpaceBelowSecondFigure = 200;

// Both callers call this separately, so each call registers the texts again. The returned
// TriangleTexts supplies firstKey, lastKey, firstPeriodKey and ShowsTitle for the loops.
TriangleTexts Register(TNumerologie& numerology, const TriangleNumbers& numbers,
                       TriangleProcedure procedure, TriangleFigure figure,
                       const core::Settings& settings, platform::Services& services) {
    const TextPlace place = TextPlaceOf(settings, services.files);
    return RegisterTriangleTexts(numerology.Texts(), place, numbers, procedure, figure,
                                 settings.phythagoras.phytagoras_temptarot);
}

// Lower-case wording for running text, unlike ProcedureName. Any procedure other than Gross counts
// as the small one.
std::string LowerProcedureName(TriangleProcedure procedure) {
    return procedure == TriangleProcedure::Gross ? "Das grosse Verfahren" : "Das kleine Verfahren";
}

// Centres across the full page width, ignoring the left and right margins.
void PrintCentred(platform::Canvas& canvas, int y, const std::string& text) {
    canvas.text((canvas.pageWidth() - canvas.textWidth(text)) / 2, y, text);
}

// y starts at 0 and moves down by fractions of job.TextHeight after each line. The procedure line
// uses the printer font size plus 2, and everything after it uses 20 points.
void PrintTitlePage(printing::PrintJob& job, const TriangleNumbers& numbers,
                    TriangleProcedure procedure, TriangleFigure figure,
                    const persons::TPerson& person) {
    platform::Canvas& canvas = job.Canvas();
    int y = 0;
    job.PrintTitleBlock(y, "Das Göttliche Dreieck");
    y += job.TextHeight() * 5 / 4;
    PrintCentred(canvas, y, "Pythagoras");
    y += job.TextHeight() * 3 / 2;
    job.PrintBitmapCentered(job.ProgramFile(TitlePagePicture), 1, y, 0);
    y += job.TextHeight() / 2;
    PrintCentred(canvas, y, "Lebensplan");
    y += job.TextHeight() * 5 / 4;

    // Copies the current font, so that only the size changes and the family and weight stay.
    platform::Font font = canvas.font();
    font.points = job.Settings().drucker.fontsize + 2;
    canvas.setFont(font);
    const bool second = figure == TriangleFigure::AbAlter81;
    PrintCentred(canvas, y,
                 "(" + LowerProcedureName(procedure) + (second ? " ab Alter 81" : "") + ")");
    y += job.TextHeight() * 3 / 2;
    font.points = 20;
    canvas.setFont(font);
    PrintCentred(canvas, y, "für");
    y += job.TextHeight() * 5 / 4;
    PrintCentred(canvas, y, person.FullName());
    y += job.TextHeight();
    job.PrintBirthLine(y, person);
    y += job.TextHeight() * 5 / 2;

    const int labelX = canvas.pageWidth() / 3;
    // Values begin the width of "0000" to the left of the two-thirds line, so a four-character
    // value ends close to it.
    const int valueX = canvas.pageWidth() * 2 / 3 - canvas.textWidth("0000");
    const int lineHeight = job.TextHeight() * 5 / 4;
    const std::pair<const char*, NumberPair> rows[] = {{JugendCaption, numbers.square1},
                                                       {MachtCaption, numbers.square2},
                                                       {WeisheitCaption, numbers.square3},
                                                       {SeitenCaption, numbers.date}};
    for (const auto& [label, pair] : rows) {
        canvas.text(labelX, y, label);
        canvas.text(valueX, y, ShortPairText(pair));
        y += lineHeight;
    }
}

} // namespace

std::string ProcedureName(TriangleProcedure procedure) {
    return procedure == TriangleProcedure::Gross ? "Das Grosse Verfahren" : "Das Kleine Verfahren";
}

// ComposeRange writes each single key into `piece`, which is reused and appended in key order. The
// second figure alone gets SecondFigureHeading, wrapped in the style's heading mark.
std::string ComposeTriangleTexts(TNumerologie& numerology, const TriangleNumbers& numbers,
                                 TriangleProcedure procedure, TriangleFigure figure,
                                 const core::Settings& settings, platform::Services& services) {
    texts::TNumTexts& texts = numerology.Texts();
    const TriangleTexts where =
        Register(numerology, numbers, procedure, figure, settings, services);
    const texts::HeadingStyle style = core::HeadingStyleOf(settings);
    std::string text;
    std::string piece;
    if (figure == TriangleFigure::AbAlter81) {
        const std::string mark = texts::HeadingMark(style);
        text += mark + SecondFigureHeading + mark + "\r\n\r\n";
    }
    // Held until return, so captions stay on for every key. The titles flag below is restored
    // after each iteration.
    const platform::ScopedValue captions(texts.WithCaptions, true);
    for (int key = where.firstKey; key <= where.lastKey; ++key) {
        const platform::ScopedValue titles(texts.WithTitles, where.ShowsTitle(key));
        texts::ComposeRange(texts, piece, key, key, style);
        text += piece;
    }
    return text;
}

void PrintDivineTriangle(printing::PrintJob& job, TNumerologie& numerology,
                         const TriangleNumbers& numbers, TriangleProcedure procedure,
                         TriangleFigure figure, platform::Services& services) {
    // Without a person nothing is registered and no document is opened.
    const persons::TPerson* person = numerology.Person();
    if (!person)
        return;
    texts::TNumTexts& texts = numerology.Texts();
    const TriangleTexts where =
        Register(numerology, numbers, procedure, figure, job.Settings(), services);
    platform::Progress& progress = services.progress;
    const bool first = figure == TriangleFigure::BisAlter81;

    job.PrintDocument([&] {
        platform::Canvas& canvas = job.Canvas();
        int y = job.TopMargin();
        // The title page counts its own y from 0. The heading then starts at the top margin of the
        // next page, because y was taken before the title page.
        if (job.Settings().einstellungen.titelblatt) {
            PrintTitlePage(job, numbers, procedure, figure, *person);
            job.NewPageWithoutFooter();
        }
        job.PrintHeading(y, "Das göttliche Dreieck für " + person->FullName());
        y += job.TextHeight() / 2;
        canvas.text(job.LeftMargin(), y,
                    LowerProcedureName(procedure) + (first ? "" : " (Ab Alter 81)"));
        y += job.Dots(first ? SpaceAboveFirstFigure : SpaceAboveSecondFigure);
        // 720 in 1/300 inch puts the right angle 2.4 inches from the left edge, at the y reached
        // after the space above.
        const TriangleFigurePlace place{{job.Dots(FigureRightAngleX), y},
                                        job.Dots(PrintedVerticalLeg)};
        DrawTriangleFigure(canvas, numbers, figure, place, job.Settings().drucker.fontname);
        y += job.Dots(first ? SpaceBelowFirstFigure : SpaceBelowSecondFigure);

        const platform::ScopedValue captions(texts.WithCaptions, true);
        // Progress covers the period keys only. With firstPeriodKey 10 and lastKey 14, periods is
        // 5 and keys 10 … 14 report 0.2 … 1.0. The periods > 0 test avoids a division by zero when
        // there are no period keys.
        const int periods = where.lastKey - where.firstPeriodKey + 1;
        for (int key = where.firstKey; key <= where.lastKey; ++key) {
            const platform::ScopedValue titles(texts.WithTitles, where.ShowsTitle(key));
            job.PrintTextModule(0, y, key, texts);
            if (key >= where.firstPeriodKey && periods > 0)
                progress.setProgress(static_cast<double>(key - where.firstPeriodKey + 1) / periods);
        }
    });
}

} // namespace numerology
