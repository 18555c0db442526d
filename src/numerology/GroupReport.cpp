/*
 * Prints the group analysis. AskGroupPrintQuestions runs before printing and decides whether to
 * print at all and whether to include partner pages. PrintGroupAnalysis rates the group once, then
 * prints inside one document: an optional portrait title page, the matrices page in landscape, and
 * optionally one portrait partner page per pair. The matrices page prints the header, the member
 * list and three matrices placed at fixed thirds of the usable height, each with its average
 * beside it, and reports progress after each matrix. Cells fit their texts by shrinking the font
 * through FitTextFont.
 */
#include "GroupReport.h"

#include "GroupRating.h"
#include "PartnerCombination.h"
#include "TNumerologie.h"
#include "persons/TPerson.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/OrientationKept.h"
#include "platform/Services.h"
#include "printing/CellGrids.h"
#include "printing/GroupTitlePage.h"
#include "printing/PrintJob.h"

#include <algorithm>
#include <optional>

namespace numerology {
namespace {

// More members than this ask about a printer of low resolution.
constexpr int LargeGroup = 19;
// More members than this ask whether all partner pages are wanted.
constexpr int ManyPartnerPages = 7;

// Moves y to the next row of `height`; a row that would cross the bottom margin starts
// on a new page at the top margin instead.
void NextRow(printing::PrintJob& job, int& y, int height, bool footer) {
    // y becomes the top of the next row, which stays on this page only if all of its height fits
    // above BottomEdge. For example, with height 50, y 3100 and BottomEdge 3120, y becomes 3150,
    // and 3200 > 3120 starts a new page.
    y += height;
    if (y + height <= job.BottomEdge())
        return;
    if (footer)
        job.NewPage(y);
    else
        job.NewPageWithoutFooter();
    y = job.TopMargin();
}

// "KALIDORA 98® Numerologische Gruppenanalyse mit …" centred at the top margin.
void PrintMatricesHeader(printing::PrintJob& job, int kind, int& y) {
    // kind − 1 indexes the seven names, so `kind` must be in 1 … 7. PrintGroupAnalysis returns
    // earlier otherwise.
    job.PrintProductHeading(y, std::string("   Numerologische Gruppenanalyse mit ") +
                                   GroupKindNames[static_cast<std::size_t>(kind - 1)]);
    y += job.Dots(150);
}

// Columns are measured leftward from the right margin. y is passed by value, so the list does not
// move the matrices, which have fixed places. Every entry of `members` is dereferenced.
void PrintMemberList(printing::PrintJob& job, const std::vector<const persons::TPerson*>& members,
                     const GroupRating& rating, int y) {
    platform::Canvas& canvas = job.Canvas();
    canvas.setFont(job.PrintFont());
    const int right = canvas.pageWidth() - job.RightMargin();
    const int count = static_cast<int>(members.size());
    const char separator = job.Settings().dateSeparator;
    for (int i = 0; i < count; ++i) {
        const persons::TPerson& member = *members[static_cast<std::size_t>(i)];
        const std::string number = std::to_string(i + 1) + ".";
        // The numbers end a little left of the names, so that "10." stays clear of them.
        canvas.text(right - job.Dots(1040) - canvas.textWidth(number), y, number);
        canvas.text(right - job.Dots(1030), y, printing::NameWithin(canvas, member, job.Dots(440)));
        canvas.text(right - job.Dots(560), y, persons::TrimmedShortSign(member));
        canvas.text(right - job.Dots(450), y,
                    platform::datetime::formatDate(member.BirthDateTime(), separator));
        canvas.text(right - job.Dots(200), y,
                    "Wert= " + std::to_string(rating.digits[static_cast<std::size_t>(i)]));
        int step = job.Dots(50);
        // Only in groups of more than 16 does the row after the twelfth member get 75 extra dots.
        if (i == 11 && count > 16)
            step += job.Dots(75);
        if (i + 1 < count)
            NextRow(job, y, step, true);
    }
}

enum class Matrix { Business, Private, Both };

// Matrix::Both, and any value the switch does not name, falls through to bothText.
const std::string& CellText(const GroupPair& pair, Matrix matrix) {
    switch (matrix) {
    case Matrix::Business:
        return pair.businessText;
    case Matrix::Private:
        return pair.privatText;
    case Matrix::Both:
        break;
    }
    return pair.bothText;
}

// left is the x of column 0, cells are cellWidth by cellHeight, and textPoints is the size each
// cell starts from before fitting.
struct MatrixLayout {
    int left = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int textPoints = 10;
};

// Prints one matrix with its title at y and its average beside it; returns the y below its
// last row.
int PrintMatrix(printing::PrintJob& job, const std::vector<const persons::TPerson*>& members,
                const GroupRating& rating, Matrix matrix, const std::string& title,
                const std::optional<double>& average, const MatrixLayout& layout, int y) {
    // The diagonal holds each member's short sign and digit. Pair (i, j) goes to column i and row
    // j, so the values fill the part below the diagonal and the part above stays empty. Each cell
    // resets the font to textPoints, so shrinking for one text does not carry over to the next.
    platform::Canvas& canvas = job.Canvas();
    canvas.setFont(job.PrintFont(true));
    canvas.text(layout.left, y, title);
    y += job.TextHeight() * 6 / 5;
    const int count = static_cast<int>(members.size());
    const int w = layout.cellWidth;
    const int h = layout.cellHeight;
    const platform::Pen frame{printing::CellInk, 2, {}};
    auto cellText = [&](int column, int row, const std::string& text) {
        const platform::Rect box{layout.left + column * w, y + row * h,
                                 layout.left + (column + 1) * w, y + (row + 1) * h};
        canvas.rectangle(box, frame, printing::NoFill);
        platform::Font font = job.PrintFont();
        font.points = layout.textPoints;
        canvas.setFont(font);
        FitTextFont(job, text, w, h);
        printing::TextCentredIn(canvas, box.left, box.right,
                                box.top + (h - canvas.textHeight(text)) / 2, text);
    };
    for (int i = 0; i < count; ++i)
        cellText(i, i,
                 persons::TrimmedShortSign(*members[static_cast<std::size_t>(i)]) + "=" +
                     std::to_string(rating.digits[static_cast<std::size_t>(i)]));
    for (const GroupPair& pair : rating.pairs)
        cellText(pair.first, pair.second, CellText(pair, matrix));

    const int x = layout.left + count * w + job.Dots(30);
    // The average takes the last two rows. With 5 members that is "Durchschnitt" on row 3 and the
    // value on row 4. With 1 member it is rows 0 and 1, so the returned y is 2 rows down, below
    // the single cell.
    const int averageRow = std::max(count - 1, 1);
    platform::Font font = job.PrintFont(true);
    font.points = std::max(1, layout.textPoints);
    canvas.setFont(font);
    canvas.text(x, y + (averageRow - 1) * h, "Durchschnitt");
    font.bold = false;
    canvas.setFont(font);
    canvas.text(x, y + averageRow * h, AveragePrintText(average));
    return std::max(y + count * h, y + (averageRow + 1) * h);
}

void PrintMatricesPage(printing::PrintJob& job, const std::vector<const persons::TPerson*>& members,
                       const GroupRating& rating, int kind, platform::Progress& progress) {
    platform::Canvas& canvas = job.Canvas();
    int y = 0;
    PrintMatricesHeader(job, kind, y);
    PrintMemberList(job, members, rating, y);
    progress.setProgress(0.1);

    const int count = static_cast<int>(members.size());
    // usable is the page height minus the top margin and 300 dots. With usable 2400 and 6 members,
    // the cells are at most 2400 / 24 = 100 high, or lower if the first matrix's room is smaller,
    // and twice as wide. The text loses one point for every four members.
    const int usable = canvas.pageHeight() - job.TopMargin() - job.Dots(300);
    MatrixLayout layout;
    layout.left = job.LeftMargin();
    // The first matrix starts the top margin lower than the others but has to end before
    // the second one's title: a large group gets lower cells so that its rows fit.
    canvas.setFont(job.PrintFont(true));
    const int firstRoom = usable / 3 - job.TopMargin() - job.TextHeight() * 6 / 5 - job.Dots(20);
    layout.cellHeight =
        std::max(1, std::min(usable / ((count + 2) * 3), firstRoom / std::max(1, count)));
    layout.cellWidth = 2 * layout.cellHeight;
    layout.textPoints = std::max(1, job.Settings().drucker.fontsize - count / 4);
    platform::Font grid = job.PrintFont();
    grid.points = layout.textPoints;
    canvas.setFont(grid);
    // The width test uses " 100% ", but the new width comes from the wider " A=100% ", which
    // leaves room for a diagonal label.
    if (layout.cellWidth < canvas.textWidth(" 100% "))
        layout.cellWidth = canvas.textWidth(" A=100% ");

    const int third = usable / 3;
    PrintMatrix(job, members, rating, Matrix::Business, "Geschäftlich", rating.business, layout,
                job.TopMargin() + job.Dots(150));
    progress.setProgress(0.4);
    PrintMatrix(job, members, rating, Matrix::Private, "Privat", rating.privat, layout,
                third + job.Dots(150));
    progress.setProgress(0.7);
    const int matricesEnd =
        PrintMatrix(job, members, rating, Matrix::Both, "Geschäftlich und Privat (Durchschnitt)",
                    rating.both, layout, 2 * third + job.Dots(150));
    // Only when some rated pair was above 100. The y is clamped to two text heights above the page
    // bottom.
    if (rating.footnote) {
        // Half a line below the last matrix (which may reach into the bottom margin), but
        // above the footer line at the page's foot.
        canvas.setFont(job.PrintFont());
        const int th = job.TextHeight();
        const int lowest = canvas.pageHeight() - 2 * th;
        canvas.text(job.LeftMargin(), std::min(matricesEnd + th / 2, lowest), GroupFootnote);
    }
    progress.setProgress(1.0);
}

// One page per pair; the woman of a pair is the person, so her number comes first.
void PrintPartnerPages(printing::PrintJob& job, const std::vector<const persons::TPerson*>& members,
                       platform::Services& services) {
    platform::Canvas& canvas = job.Canvas();
    const int count = static_cast<int>(members.size());
    bool first = true;
    int y = 0;
    for (int i = 0; i < count; ++i) {
        services.progress.setProgress(std::min(1.0, static_cast<double>(i + 2) / count));
        for (int j = i + 1; j < count; ++j) {
            const persons::TPerson& a = *members[static_cast<std::size_t>(i)];
            const persons::TPerson& b = *members[static_cast<std::size_t>(j)];
            const bool aFirst = a.Sex() == persons::SexFemale;
            TNumerologie pair(job.Settings(), services);
            pair.SetPerson(aFirst ? a : b);
            pair.SetPartner(aFirst ? b : a);
            if (!first)
                job.NewPage(y);
            first = false;
            const platform::Font heading = job.PrintFont(true, 4);
            canvas.setFont(heading);
            y = job.TopMargin();
            canvas.text(job.LeftMargin(), y, "Numerologische-Partner-Analyse");
            y += job.TextHeight() + job.Dots(40);
            canvas.text(job.LeftMargin(), y,
                        "zwischen " + pair.Person()->FullName() + " und " +
                            pair.Partner()->FullName());
            y += job.Dots(140);
            PrintPartnerCombination(job, y, pair);
        }
    }
}

} // namespace

// If the resolution question is declined, print is false and nothing else is asked. Partner pages
// need the partnervergleich setting and at least two members. Above 7 members the user confirms
// the number of pairs: for 8 members, 8 × 7 / 2 = 28. Answer 0, "Ja", keeps the pages.
GroupPrintChoices AskGroupPrintQuestions(const printing::PrintJob& job, int memberCount,
                                         platform::Dialogs& dialogs) {
    GroupPrintChoices choices;
    const std::vector<std::string> yesNo = {"Ja", "Nein"};
    if (!job.LowResolutionAccepted(memberCount, LargeGroup, dialogs)) {
        choices.print = false;
        return choices;
    }
    choices.partnerPages = job.Settings().numerologie.partnervergleich && memberCount > 1;
    if (choices.partnerPages && memberCount > ManyPartnerPages) {
        const std::string n = std::to_string(memberCount);
        const std::string pairs = std::to_string(memberCount * (memberCount - 1) / 2);
        choices.partnerPages =
            dialogs.confirm("Sie haben " + n + " Personen in Ihrer Gruppe.\r\nDas ergibt " + pairs +
                                " Partnervergleiche!\r\nWollen Sie alle Partnervergleiche "
                                "trotzdem ausdrucken?",
                            yesNo) == 0;
    }
    return choices;
}

// Starts from the canvas's current font and shrinks it one point at a time until the text fits
// both width and height, or the font reaches 1 point. It never grows the font, and the canvas
// keeps the font it ends with.
void FitTextFont(printing::PrintJob& job, const std::string& text, int width, int height) {
    platform::Canvas& canvas = job.Canvas();
    platform::Font font = canvas.font();
    while (font.points > 1 &&
           (canvas.textWidth(text) > width || canvas.textHeight(text) > height)) {
        --font.points;
        canvas.setFont(font);
    }
}

// Prints nothing when printing was declined, the group is empty or `kind` is outside 1 … 7. The
// title page is printed in portrait and everything from the matrices on in landscape. Partner
// pages switch to portrait and are printed only when a pair exists.
void PrintGroupAnalysis(printing::PrintJob& job,
                        const std::vector<const persons::TPerson*>& members, int kind,
                        Method method, const GroupPrintChoices& choices,
                        platform::Services& services) {
    if (!choices.print || members.empty() || kind < 1 || kind > 7)
        return;
    const GroupRating rating = RateGroup(members, kind, method);
    platform::Canvas& canvas = job.Canvas();
    const platform::OrientationKept orientation(canvas);
    const bool titlePage = job.Settings().einstellungen.titelblatt;
    canvas.setLandscape(!titlePage);
    job.PrintDocument([&] {
        if (titlePage) {
            // The title page's number column uses the method from the general settings, not
            // `method`.
            const Method titleMethod = CalculationMethod(job.Settings().general);
            printing::PrintGroupTitlePage(
                job, "Numerologische", services.clock.today(), members,
                {{1800, "numerologisch", 1800, false,
                  [&](const persons::TPerson& member) {
                      return PairText(DateNumber(member.BirthDateTime(), titleMethod));
                  }}},
                5.0 / 4);
            canvas.setLandscape(true);
            job.NewPageWithoutFooter();
        }
        // The matrices page is counted as page 1 and the first partner page as page 2, whether or
        // not a title page came first.
        job.SetPageCounter(1);
        PrintMatricesPage(job, members, rating, kind, services.progress);
        if (choices.partnerPages && !rating.pairs.empty()) {
            canvas.setLandscape(false);
            int y = 0;
            job.NewPage(y);
            job.SetPageCounter(2);
            PrintPartnerPages(job, members, services);
        }
    });
}

} // namespace numerology
