/*
 * Prints psychology evaluations into a print job. The entries cover one test with its graphic,
 * table and texts; a single finished test as texts only; the summary of the V tests with their
 * average; the category profile of a group; and the Charakter-Index. Each entry runs inside
 * job.PrintDocument and keeps a running vertical position y that every helper takes by reference.
 * Pages are turned with NewPage, after which y is reset to the top margin and the font set again.
 * Tests are evaluated at print time, and consecutive bands are linked through Previous and a
 * shared ScaleMarks, with the link cut wherever a page turns.
 */
#include "EvaluationPrint.h"

#include "Catalogue.h"
#include "CharakterIndex.h"
#include "CharakterIndexChart.h"
#include "EvaluationGraphics.h"
#include "TQATest.h"
#include "TestFiles.h"
#include "core/Settings.h"
#include "persons/TPerson.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "printing/LineLayout.h"
#include "printing/PrintJob.h"
#include "texts/Compose.h"
#include "texts/TNumTexts.h"

#include <algorithm>

namespace psychology {
namespace {

constexpr const char* Picture = "\\dat\\psycho\\psycho.bmp";

// When no part is selected, the printing entries return without opening a document.
bool AnyPart(const printing::PsychologieRange& parts) {
    return parts.graphic || parts.table || parts.texts;
}

// The band runs from the left margin to the page width minus the right margin.
BandFrame UsableWidth(printing::PrintJob& job) {
    const int left = job.LeftMargin();
    return {left, job.Canvas().pageWidth() - left - job.RightMargin()};
}

// A band of about three text lines and its side texts does not start below the bottom
// margin: the page is turned first and the frame's top line drawn again. Returns true when
// it turned the page, so that no ring is joined across pages.
bool KeepBandOnPage(printing::PrintJob& job, BandFrame frame, int& y) {
    platform::Canvas& canvas = job.Canvas();
    const platform::Font font = canvas.font();
    // Six "Wg" heights are needed: two times the three-line b of a band.
    if (y + canvas.textHeight("Wg") * 6 < job.BottomEdge())
        return false;
    job.NewPage(y);
    y = job.TopMargin();
    // The font saved before the page turn is set again, so that the frame line and the next band
    // are measured with it.
    canvas.setFont(font);
    DrawLineAcross(canvas, frame, y);
    return true;
}

// A composed evaluation text as the view shows it: each heading (a line that starts with
// a heading mark) wrapped in `headingFont`, the paragraphs between the headings wrapped in
// the print font. A heading does not stand alone at the foot of a page.
void PrintComposedText(printing::PrintJob& job, const std::string& text,
                       const platform::Font& headingFont, int& y) {
    platform::Canvas& canvas = job.Canvas();
    const int lineSpacing = job.Settings().drucker.zeilenabstand;
    std::string body;
    // A body made only of line breaks is dropped, so two headings in a row print no empty
    // paragraph between them.
    const auto printBody = [&] {
        if (body.find_first_not_of("\r\n") != std::string::npos)
            job.PrintWrappedText(body, 0, 0, y);
        body.clear();
    };
    std::size_t begin = 0;
    while (begin < text.size()) {
        // A line runs through its '\n'. A last line without one ends at the final character of the
        // text.
        const std::size_t end = std::min(text.find('\n', begin), text.size() - 1);
        const std::string line = text.substr(begin, end + 1 - begin);
        begin = end + 1;
        // begin < size, so line always has at least one character to test.
        if (line[0] != texts::BoldMark && line[0] != texts::UnderlineMark) {
            body += line;
            continue;
        }
        printBody();
        canvas.setFont(headingFont);
        // zeilenabstand is a percentage of the text height: 120 with height 50 gives a step of 60.
        const int step = lineSpacing * job.TextHeight() / 100;
        // With fewer than five steps left, the page is turned so that a heading does not end a
        // page on its own.
        if (job.BottomEdge() - y < 5 * step) {
            job.NewPage(y);
            y = job.TopMargin();
            canvas.setFont(headingFont);
        }
        const int width = canvas.pageWidth() - job.LeftMargin() - job.RightMargin();
        for (const printing::LaidOutParagraph& paragraph :
             printing::LayOutText(canvas, line, std::max(width, 1)))
            for (const printing::LaidOutLine& wrapped : paragraph)
                if (!wrapped.text.empty()) {
                    canvas.text(job.LeftMargin(), y, wrapped.text);
                    y += step;
                }
    }
    printBody();
}

// The texts of the results under their title, with a third of the paragraph spacing.
void PrintTexts(printing::PrintJob& job, const TAuswertungen& results, const std::string& title,
                int& y) {
    core::Settings& settings = job.Settings();
    const int spacing = settings.drucker.absatzabstand;
    // Paragraph spacing is cut to a third and PrintContinuous is set for the texts. Both are
    // shared job state and are put back after the loop.
    settings.drucker.absatzabstand = spacing / 3;
    job.PrintContinuous = true;
    platform::Canvas& canvas = job.Canvas();
    canvas.setFont(job.PrintFont());
    int th = job.TextHeight();
    // The title needs four title spacings (titelabstand percent of the text height each) before
    // the bottom edge, or the page is turned.
    if (job.BottomEdge() - y < settings.drucker.titelabstand * 4 * th / 100) {
        job.NewPage(y);
        y = job.TopMargin();
    }
    platform::Font titleFont = job.PrintFont(settings.einstellungen.titel_fett);
    titleFont.underline = settings.einstellungen.titel_unterstreichen;
    canvas.setFont(titleFont);
    canvas.text(job.LeftMargin(), y, title);
    th = job.TextHeight();
    // Dividing by 80 gives 5/4 of titelabstand percent of the title's height.
    y += settings.drucker.titelabstand * th / 80;
    for (const auto& result : results.Items) {
        PrintComposedText(job, result->Text.Text, titleFont, y);
        // After each result, y moves back by one reduced paragraph spacing, which pulls the next
        // text closer.
        y -= settings.drucker.absatzabstand * job.TextHeight() / 100;
    }
    settings.drucker.absatzabstand = spacing;
    job.PrintContinuous = false;
}

// The table of result names and scores at x0.
void PrintTable(printing::PrintJob& job, const TAuswertungen& results, int x0, int& y) {
    platform::Canvas& canvas = job.Canvas();
    canvas.setFont(job.PrintFont());
    const platform::Pen pen{};
    const int h = canvas.textWidth("W") / 2;
    // The row height is one and a half lines, halved before it is multiplied: 21 gives 10·3 = 30.
    const int r = canvas.textHeight("Wq") / 2 * 3;
    // The score column is as wide as six zeros, and each score is right-aligned in it.
    const int z = canvas.textWidth("000000");
    int n = 0;
    for (const auto& result : results.Items)
        n = std::max(n, canvas.textWidth(result->Name));
    const int right = x0 + 2 * h + n + z;
    canvas.line({x0, y}, {right, y}, pen);
    for (const auto& result : results.Items) {
        // A row that would cross the bottom edge moves to a new page, which starts with a new top
        // line.
        if (y + r > job.BottomEdge()) {
            job.NewPage(y);
            y = job.TopMargin();
            canvas.setFont(job.PrintFont());
            canvas.line({x0, y}, {right, y}, pen);
        }
        canvas.text(x0 + h, y + r / 5, result->Name);
        const std::string score = std::to_string(result->Score.Value);
        canvas.text(x0 + h + n + z - canvas.textWidth(score), y + r / 5, score);
        // The vertical lines are the left edge, the right edge and the line between the name and
        // score columns.
        for (int x : {x0, right, x0 + 2 * h + n})
            canvas.line({x, y}, {x, y + r}, pen);
        y += r;
        canvas.line({x0, y}, {right, y}, pen);
    }
}

// The graphic of a result list: factor bands for factors, category bands for categories;
// results of other kinds have no graphic.
void PrintGraphic(printing::PrintJob& job, TAuswertungen& results, int& y) {
    platform::Canvas& canvas = job.Canvas();
    const BandFrame frame = UsableWidth(job);
    canvas.setFont(job.PrintFont(false, -1));
    DrawLineAcross(canvas, frame, y);
    ScaleMarks previous;
    TAuswertung* before = nullptr;
    for (auto& item : results.Items) {
        // The check runs before every item, including kinds that draw no band.
        const bool turned = KeepBandOnPage(job, frame, y);
        if (auto* factor = dynamic_cast<TFaktorAuswertung*>(item.get())) {
            // After a page turn Previous is cleared, so no ring is joined across pages.
            factor->Previous = turned ? nullptr : before;
            if (factor->Total)
                DrawLineAcross(canvas, frame, y);
            DrawFactorBand(canvas, *factor, frame, y, previous);
        } else if (auto* category = dynamic_cast<TKategorieAuswertung*>(item.get())) {
            category->Previous = turned ? nullptr : before;
            DrawCategoryBand(canvas, *category, frame, y, previous);
        }
        before = item.get();
    }
    DrawLineAcross(canvas, frame, y);
}

// Counters of the results of `tests`, summed (each addend modulo 256).
TKategorien SumOfCounters(const std::vector<TAuswertungen>& evaluated) {
    TKategorien sum;
    for (const TAuswertungen& results : evaluated)
        for (const auto& item : results.Items)
            if (const auto* r = dynamic_cast<const TKategorieAuswertung*>(item.get()))
                for (int j = 1; j <= 4; ++j)
                    sum.Add(r->Counters.Get(j), j);
    return sum;
}

// The vertical frame lines of a counter row and the line across below it.
void CloseCounterRow(platform::Canvas& canvas, BandFrame frame, int inset, int& y) {
    // The row is two "W" heights tall. Vertical lines mark the outer edges and the middle third,
    // narrowed by the inset.
    const int height = 2 * canvas.textHeight("W");
    const int third = frame.width / 3;
    for (int x :
         {frame.x0, frame.x0 + third + inset, frame.x0 + 2 * third - inset, frame.x0 + frame.width})
        canvas.line({x, y}, {x, y + height}, platform::Pen{});
    y += height;
    DrawLineAcross(canvas, frame, y);
}

// Prints module `fileName` of the shared texts of Persönlichkeitstest 2 at the left margin.
void PrintSharedText(printing::PrintJob& job, const TestContext& context,
                     const std::vector<std::string>& fileNames, int& y) {
    // Modules are keyed 0, 1, … in the order of the file names and printed in that order.
    texts::TNumTexts modules(context.files, context.dialogs, context.cipherKey);
    int key = 0;
    for (const std::string& name : fileNames)
        modules.Add(texts::FormPath(context.files.programDir() + SharedTextFolder,
                                    context.textFormTag, name),
                    key++);
    for (int k = 0; k < key; ++k)
        job.PrintTextModule(0, y, k, modules);
}

// The name of group g (0–3) of Persönlichkeitstest 2, in catalogue order.
std::string Test2GroupName(int g) {
    // Counts only Persoenlichkeitstest2 groups, in catalogue order. A g with no such group gives
    // an empty name.
    int found = 0;
    for (const CatalogueGroup& group : TestCatalogue())
        if (group.kind == CatalogueKind::Persoenlichkeitstest2 && found++ == g)
            return group.name;
    return {};
}

} // namespace

TestContext TestContextFor(const core::Settings& settings, platform::Services& services) {
    return TestContext{services.files, services.dialogs, settings.general.textschluessel,
                       core::TextFormTag(settings), core::HeadingStyleOf(settings)};
}

// The first selected index, or the last entry when none is selected: {false, true, true} gives 1
// and {false, false} gives 1. An empty list gives nothing.
std::optional<std::size_t> ChosenDoneEntry(const std::vector<bool>& selected) {
    if (selected.empty())
        return std::nullopt;
    const auto first = std::find(selected.begin(), selected.end(), true);
    if (first != selected.end())
        return static_cast<std::size_t>(first - selected.begin());
    return selected.size() - 1;
}

std::vector<SummaryRow> SummaryRows(const std::vector<TQATest*>& tests,
                                    const TestContext& context) {
    std::vector<SummaryRow> rows;
    // Only non-null tests of class QATestV count. Every result marked InTotal gives a row and adds
    // to the sum.
    int sum = 0;
    for (TQATest* test : tests) {
        if (!test || test->Class() != TestClass::QATestV)
            continue;
        const TAuswertungen results = test->Evaluate(context);
        for (const auto& r : results.Items)
            if (r->InTotal) {
                rows.push_back({test->Title(), r->Name, r->Score.Value});
                sum += r->Score.Value;
            }
    }
    if (!rows.empty()) {
        const int count = static_cast<int>(rows.size());
        // The average uses integer division, which truncates: three rows summing 250 give 83. The
        // average row has an empty result name.
        rows.push_back({"Gesamtdurchschnitt", "", sum / count});
    }
    return rows;
}

std::string DoneTestText(TQATest& test, const TestContext& context) {
    // Each call runs the evaluation again.
    return test.Evaluate(context).JoinTexts();
}

void PrintTestEvaluation(printing::PrintJob& job, platform::Services& services,
                         const TestContext& context, TQATest& test, const persons::TPerson& person,
                         const printing::PsychologieRange& parts) {
    if (!AnyPart(parts))
        return;
    // Evaluated once and shared by all parts. The object is not const because PrintGraphic sets
    // the Previous links in it.
    TAuswertungen results = test.Evaluate(context);
    job.PrintDocument([&] {
        int y = job.TopMargin();
        job.PrintTitlePageIfWanted("Psychologischer " + test.Title(), "", Picture, person);
        services.progress.setProgress(0.2);
        job.PrintHeading(y, test.Title() + " für " + person.FullName());
        if (parts.graphic) {
            y += job.Dots(60);
            PrintGraphic(job, results, y);
            services.progress.setProgress(0.4);
        }
        if (parts.table) {
            y += job.Dots(70);
            PrintTable(job, results, job.LeftMargin(), y);
            services.progress.setProgress(0.6);
        }
        if (parts.texts) {
            y += job.Dots(100);
            PrintTexts(job, results, test.Title(), y);
            services.progress.setProgress(0.9);
        }
    });
}

void PrintSingleDoneTest(printing::PrintJob& job, platform::Services& services,
                         const TestContext& context, TQATest& test, const persons::TPerson& person,
                         bool withProgress) {
    const TAuswertungen results = test.Evaluate(context);
    job.PrintDocument([&] {
        int y = job.TopMargin();
        job.PrintTitlePageIfWanted("Einzeltestauswertung", test.Title(), Picture, person);
        // Progress is reported only when the caller asks for it.
        if (withProgress)
            services.progress.setProgress(0.2);
        job.PrintHeading(y, "Einzeltestauswertung für " + person.FullName());
        y += job.Dots(120);
        PrintTexts(job, results, test.Title(), y);
        if (withProgress)
            services.progress.setProgress(0.8);
    });
}

void PrintGesamtauswertung(printing::PrintJob& job, const TestContext& context,
                           const std::vector<TQATest*>& tests, const persons::TPerson& person) {
    job.PrintDocument([&] {
        int y = job.TopMargin();
        job.PrintTitlePageIfWanted("Persönlichkeits-Analyse 1", "", Picture, person);
        job.PrintHeading(y, "Zusammenfassung Persönlichkeits-Analyse 1 für " + person.FullName());
        y += job.Dots(50);
        platform::Canvas& canvas = job.Canvas();
        const BandFrame frame = UsableWidth(job);
        canvas.setFont(job.PrintFont(false, -1));
        DrawLineAcross(canvas, frame, y);

        ScaleMarks previous;
        const TAuswertung* before = nullptr;
        int sum = 0, count = 0;
        for (TQATest* test : tests) {
            if (!test || test->Class() != TestClass::QATestV)
                continue;
            TAuswertungen results = test->Evaluate(context);
            for (auto& item : results.Items) {
                auto* factor = dynamic_cast<TFaktorAuswertung*>(item.get());
                // Only factors that count in the total are drawn and averaged.
                if (!factor || !factor->InTotal)
                    continue;
                // before carries over between tests, so the chain runs on across tests unless a
                // page turns.
                factor->Previous = KeepBandOnPage(job, frame, y) ? nullptr : before;
                DrawFactorBand(canvas, *factor, frame, y, previous);
                before = factor;
                sum += factor->Score.Value;
                ++count;
            }
            // Each test's bands are closed by a line across, even a test with no band drawn.
            DrawLineAcross(canvas, frame, y);
        }
        // Without any result that counts in the total there is no average to show.
        if (count == 0)
            return;
        // Ticks 10, 60, 110, 160, 210. An average of 85 rings 60.
        const TSkala averageScale{10, 210, 5};
        const TAuswertungDrucker averageLabels{"Gesamtdurchschnitt", "", ""};
        TFaktorAuswertung average;
        average.Name = "Gesamtdurchschnitt";
        // The truncated average is stored as a 16-bit score.
        average.Score.Value = static_cast<std::int16_t>(sum / count);
        average.Skala = &averageScale;
        average.Drucker = &averageLabels;
        average.Total = true;
        // The average band is ruled above and below. Total gives it the extra padding from
        // DrawBand.
        average.Previous = KeepBandOnPage(job, frame, y) ? nullptr : before;
        DrawLineAcross(canvas, frame, y);
        DrawFactorBand(canvas, average, frame, y, previous);
        DrawLineAcross(canvas, frame, y);
    });
}

void PrintGroupProfile(printing::PrintJob& job, platform::Services& services,
                       const TestContext& context, const std::string& groupName,
                       const std::vector<TQATest*>& tests, const persons::TPerson& person,
                       const printing::PsychologieRange& parts) {
    if (!AnyPart(parts))
        return;
    job.PrintDocument([&] {
        int y = job.TopMargin();
        job.PrintTitlePageIfWanted("Persönlichkeits-Analyse 2", groupName, Picture, person);
        services.progress.setProgress(0.2);
        job.PrintHeading(y, groupName + " Profil für " + person.FullName());
        // The sum is needed in both branches, because the texts part uses Dominant even without
        // the graphic.
        TKategorien sum;
        if (parts.graphic) {
            y += job.Dots(60);
            platform::Canvas& canvas = job.Canvas();
            const BandFrame frame = UsableWidth(job);
            const platform::Font font = job.PrintFont(false, -1);
            canvas.setFont(font);
            DrawLineAcross(canvas, frame, y);
            std::vector<TAuswertungen> evaluated;
            ScaleMarks previous;
            const TAuswertung* before = nullptr;
            for (TQATest* test : tests) {
                if (!test)
                    continue;
                // Results are owned through unique_ptr, so before still points to a live result
                // when evaluated grows.
                evaluated.push_back(test->Evaluate(context));
                for (auto& item : evaluated.back().Items)
                    if (auto* category = dynamic_cast<TKategorieAuswertung*>(item.get())) {
                        category->Previous = KeepBandOnPage(job, frame, y) ? nullptr : before;
                        DrawCategoryBand(canvas, *category, frame, y, previous);
                        before = category;
                    }
            }
            sum = SumOfCounters(evaluated);
            services.progress.setProgress(0.8);
            // The counter row draws no ring to join, so the page-turn result is not needed.
            KeepBandOnPage(job, frame, y);
            DrawLineAcross(canvas, frame, y);
            platform::Font bold = font;
            bold.bold = true;
            canvas.setFont(bold);
            DrawCounterRow(canvas, sum, frame, y, "Durchschnittswert");
            canvas.setFont(font);
            // Inset 0: the counter row uses the full thirds here.
            CloseCounterRow(canvas, frame, 0, y);
        } else {
            std::vector<TAuswertungen> evaluated;
            for (TQATest* test : tests)
                if (test)
                    evaluated.push_back(test->Evaluate(context));
            sum = SumOfCounters(evaluated);
        }
        if (parts.texts) {
            // The text of the dominant counter starts a page of its own after the graphic.
            if (parts.graphic) {
                job.NewPage(y);
                y = job.TopMargin();
            } else {
                y += job.Dots(100);
            }
            // The text follows the dominant counter: dominant 3 prints "kategor3.txt".
            PrintSharedText(job, context, {"kategor" + std::to_string(sum.Dominant()) + ".txt"}, y);
        }
    });
}

void PrintCharakterIndex(printing::PrintJob& job, platform::Services& services,
                         const TestContext& context, TestSet& tests, const CharakterIndex& ci,
                         const persons::TPerson& person, const printing::PsychologieRange& parts) {
    if (!AnyPart(parts))
        return;
    job.PrintDocument([&] {
        int y = job.TopMargin();
        job.PrintTitlePageIfWanted("Charakter-Index", "", Picture, person);
        job.PrintHeading(y, "Der Charakter-Index für " + person.FullName());
        platform::Canvas& canvas = job.Canvas();
        const BandFrame frame = UsableWidth(job);
        if (parts.graphic) {
            y += job.Dots(80);
            DrawLineAcross(canvas, frame, y);
            const platform::Font font = job.PrintFont(false, -1);
            // One counter row per group of test 2, each summing the tests of that group. An inset
            // of a 24th of the width narrows the middle third.
            for (int g = 0; g < GroupsOfTest2; ++g) {
                canvas.setFont(font);
                DrawLineAcross(canvas, frame, y);
                std::vector<TAuswertungen> evaluated;
                for (int i = 0; i < TestsPerGroupOfTest2; ++i)
                    evaluated.push_back(tests.Test2(g, i).Evaluate(context));
                TKategorien sum = SumOfCounters(evaluated);
                sum.Inset = frame.width / 24;
                DrawCounterRow(canvas, sum, frame, y, Test2GroupName(g));
                CloseCounterRow(canvas, frame, sum.Inset, y);
                // Progress advances by 0.2 for each group drawn.
                services.progress.setProgress(0.2 * (g + 1));
            }
            DrawLineAcross(canvas, frame, y);
            // The font is set again before the chart, after the counter rows.
            canvas.setFont(font);
            DrawIndexChart(canvas, ci, frame, y);
            services.progress.setProgress(1.0);
            DrawLineAcross(canvas, frame, y);
        }
        if (parts.table) {
            y += job.Dots(100);
            canvas.setFont(job.PrintFont());
            DrawIndexTable(canvas, ci, frame.x0, y);
        }
        if (parts.texts) {
            // Continuous printing is switched on only around the shared texts.
            job.PrintContinuous = true;
            y += job.Dots(100);
            PrintSharedText(job, context, ci.TextFiles(), y);
            job.PrintContinuous = false;
        }
    });
}

} // namespace psychology
