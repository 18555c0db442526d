/*
 * Prints a group's rhythm harmony. AskGroupHarmonyPrintQuestions settles, before any page, whether
 * to print at all and whether the pair texts follow. PrintGroupHarmony then runs one print
 * document: an optional portrait title page, the landscape overview numbered 1, and the chosen
 * pair texts in portrait numbered from 2. The overview computes the harmony once, lists the
 * members and the average table against the right margin, and places one block per pair in a
 * triangle sized by PairBlockLayoutFor.
 */
#include "GroupHarmonyReport.h"

#include "BioCalculator.h"
#include "GroupHarmony.h"
#include "PairHarmony.h"
#include "persons/TPerson.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/OrientationKept.h"
#include "platform/Services.h"
#include "printing/CellGrids.h"
#include "printing/GroupTitlePage.h"
#include "printing/PrintJob.h"

#include <algorithm>

namespace biorhythm {
namespace {

// More members than this ask about a printer of low resolution.
constexpr int LargeGroup = 17;
// More members than this ask whether the texts of all pairs are wanted.
constexpr int ManyPairTexts = 7;
// Up to this many members the blocks have fixed sizes.
constexpr int SmallGroup = 5;

// Labels of the four cycle rows of a pair block, in curve order 1 … 4.
const char* const CycleLetters[CycleCount] = {"K", "S", "G", "I"};
const platform::Pen Frame{printing::CellInk, 2, {}};

void PrintTitle(printing::PrintJob& job, const std::vector<const persons::TPerson*>& members,
                double today) {
    // A member born after today has no bio day yet: a dash instead of a warning box in
    // the middle of the printout.
    auto bioDay = [today](const persons::TPerson& member) {
        const int days = DayCount(today, member.BirthDateTime());
        return days < 0 ? std::string("–") : std::to_string(BioDayAt(days));
    };
    auto average = [today](const persons::TPerson& member) {
        return std::to_string(AverageValue(today, member)) + " %";
    };
    // Adds the columns Biotag and Biodurchschnitt to the shared group title page; each member's
    // entries come from the two lambdas above.
    printing::PrintGroupTitlePage(
        job, "Biorhythmische", today, members,
        {{1800, "Biotag", 1900, true, bioDay}, {2000, "Biodurchschnitt", 2200, true, average}},
        3.0 / 2);
}

// Number, name, short sign and birth date of each member at the right of the page; y ends
// below the list.
void PrintMemberList(printing::PrintJob& job, const std::vector<const persons::TPerson*>& members,
                     int& y) {
    platform::Canvas& canvas = job.Canvas();
    canvas.setFont(job.PrintFont());
    const int right = canvas.pageWidth() - job.RightMargin();
    const char separator = job.Settings().dateSeparator;
    for (std::size_t k = 0; k < members.size(); ++k) {
        const persons::TPerson& member = *members[k];
        // Columns are measured leftwards from the right margin in job.Dots units: number at 940,
        // name from 880, short sign at 330, date at 200. The name is cut to the 550 between 880
        // and 330, less one, so it cannot run into the sign.
        canvas.text(right - job.Dots(940), y, std::to_string(k + 1));
        canvas.text(right - job.Dots(880), y,
                    printing::NameWithin(canvas, member, job.Dots(550) - 1));
        canvas.text(right - job.Dots(330), y, persons::TrimmedShortSign(member));
        // The date stays inside the right margin also where it is wider than its column.
        const std::string birth = platform::datetime::formatDate(member.BirthDateTime(), separator);
        canvas.text(std::min(right - job.Dots(200), right - canvas.textWidth(birth)), y, birth);
        // y is passed by reference, so the caller can place the average table below the last
        // member.
        y += job.Dots(50);
    }
}

// "Gruppendurchschnitt" over the five averages, ending at the right margin.
void PrintAverageTable(printing::PrintJob& job, const GroupHarmony& harmony, int top) {
    platform::Canvas& canvas = job.Canvas();
    const int column = job.Dots(200);
    const int row = job.Dots(75);
    const int right = canvas.pageWidth() - job.RightMargin();
    const int left = right - 2 * column;
    platform::Font font = job.PrintFont(true);
    // regular is the same font with bold cleared; the heading and the DS row use font, the cycle
    // rows regular.
    font.points = 9;
    platform::Font regular = font;
    regular.bold = false;
    auto middle = [&](int y, const std::string& text) {
        return y + (row - canvas.textHeight(text)) / 2;
    };
    canvas.rectangle({left, top, right, top + row}, Frame, printing::NoFill);
    canvas.setFont(font);
    printing::TextCentredIn(canvas, left, right, middle(top, "Gruppendurchschnitt"),
                            "Gruppendurchschnitt");
    const char* const labels[CurveCount] = {"K", "S", "G", "I", "DS"};
    for (int curve = 1; curve <= CurveCount; ++curve) {
        // Row 0 holds the heading and rows 1 … 5 the curves, so the table is six rows high.
        const int y = top + curve * row;
        canvas.setFont(curve == Durchschnitt ? font : regular);
        canvas.rectangle({left, y, left + column, y + row}, Frame, printing::NoFill);
        canvas.rectangle({left + column, y, right, y + row}, Frame, printing::NoFill);
        const std::string label = labels[curve - 1];
        printing::TextCentredIn(canvas, left, left + column, middle(y, label), label);
        // Two decimals here against one in the pair blocks; a group without a pair prints a dash.
        const std::string value =
            harmony.averages ? platform::DecimalText(
                                   (*harmony.averages)[static_cast<std::size_t>(curve - 1)], 2) +
                                   "%"
                             : std::string("–");
        canvas.text(right - job.Dots(10) - canvas.textWidth(value), middle(y, value), value);
    }
}

std::string Trimmed(std::string text) {
    // For an all-space string find_first_not_of yields npos, and erase(0, npos) empties it.
    // GroupCellText pads to six characters; trimming lets rightAligned set the number against its
    // own margin.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// The block of one pair: six rows of four wide columns and a narrow fifth one.
void PrintPairBlock(printing::PrintJob& job, const PairBlockLayout& layout,
                    const GroupPairHarmony& pair, const persons::TPerson& a,
                    const persons::TPerson& b, double date, int left, int top) {
    // Columns 0 … 3 are unit wide, column 4 is height wide; rows 0 … 5 are height high. Row 0
    // holds a's short sign and both member numbers; rows 1 … 4 the cycle letter, the pair harmony
    // and each member's value with trend arrow; row 5 DS and the pair mean; column 4 b's short
    // sign, one letter per row.
    platform::Canvas& canvas = job.Canvas();
    const int u = layout.unit;
    const int h = layout.height;
    platform::Font regular = job.PrintFont();
    regular.points = layout.points;
    platform::Font bold = regular;
    bold.bold = true;
    canvas.setFont(regular);
    auto columnLeft = [&](int c) { return left + c * u; };
    auto rowTop = [&](int r) { return top + r * h; };
    auto middle = [&](int r, const std::string& text) {
        return rowTop(r) + (h - canvas.textHeight(text)) / 2;
    };
    auto centred = [&](int from, int to, int r, const std::string& text) {
        printing::TextCentredIn(canvas, columnLeft(from), columnLeft(to), middle(r, text), text);
    };
    auto rightAligned = [&](int c, int r, const std::string& text, int room) {
        canvas.text(columnLeft(c + 1) - room - canvas.textWidth(text), middle(r, text), text);
    };

    // Frames: the first row spans columns 0 and 1 for the short sign.
    for (int r = 0; r < 6; ++r) {
        if (r == 0) {
            canvas.rectangle({columnLeft(0), rowTop(0), columnLeft(2), rowTop(1)}, Frame,
                             printing::NoFill);
        } else {
            canvas.rectangle({columnLeft(0), rowTop(r), columnLeft(1), rowTop(r + 1)}, Frame,
                             printing::NoFill);
            canvas.rectangle({columnLeft(1), rowTop(r), columnLeft(2), rowTop(r + 1)}, Frame,
                             printing::NoFill);
        }
        canvas.rectangle({columnLeft(2), rowTop(r), columnLeft(3), rowTop(r + 1)}, Frame,
                         printing::NoFill);
        canvas.rectangle({columnLeft(3), rowTop(r), columnLeft(4), rowTop(r + 1)}, Frame,
                         printing::NoFill);
    }
    canvas.rectangle({columnLeft(4), rowTop(0), columnLeft(4) + h, rowTop(6)}, Frame,
                     printing::NoFill);

    centred(0, 2, 0, persons::TrimmedShortSign(a));
    centred(2, 3, 0, std::to_string(pair.first + 1));
    centred(3, 4, 0, std::to_string(pair.second + 1));

    // Yesterday's, today's and tomorrow's values of both members go to Rising, which picks each
    // arrow's direction.
    const auto before = CurveValues(date - 1, a);
    const auto values = CurveValues(date, a);
    const auto after = CurveValues(date + 1, a);
    const auto beforeB = CurveValues(date - 1, b);
    const auto valuesB = CurveValues(date, b);
    const auto afterB = CurveValues(date + 1, b);
    // Arrow and padding scale with the row height: h = 70 gives an arrow of 35 and a pad of 8; the
    // minima keep them visible in tiny rows.
    const int arrow = std::max(3, h / 2);
    const int pad = std::max(1, h / 8);
    for (int curve = 1; curve <= CycleCount; ++curve) {
        const std::size_t c = static_cast<std::size_t>(curve - 1);
        centred(0, 1, curve, CycleLetters[c]);
        rightAligned(1, curve, Trimmed(GroupCellText(pair.cycles[c])), pad);
        struct Cell {
            int column;
            int before, value, after;
        };
        for (const Cell& cell : {Cell{2, before[c], values[c], after[c]},
                                 Cell{3, beforeB[c], valuesB[c], afterB[c]}}) {
            // The value ends arrow + pad short of the column's right edge, leaving room for the
            // arrow drawn just left of the pad.
            rightAligned(cell.column, curve, platform::DecimalText(cell.value, 0), arrow + pad);
            const int arrowRight = columnLeft(cell.column + 1) - pad;
            DrawTrendArrow(canvas,
                           {arrowRight - arrow, rowTop(curve), arrowRight, rowTop(curve + 1)},
                           Rising(cell.before, cell.value, cell.after));
        }
    }
    canvas.setFont(bold);
    centred(0, 1, 5, "DS");
    rightAligned(1, 5, Trimmed(GroupCellText(pair.mean)), pad);

    canvas.setFont(regular);
    const std::string sign = persons::TrimmedShortSign(b);
    // At most five letters fit, one in each of rows 1 … 5; a longer sign is cut.
    for (std::size_t k = 0; k < sign.size() && k < 5; ++k) {
        const std::string letter = sign.substr(k, 1);
        printing::TextCentredIn(canvas, columnLeft(4), columnLeft(4) + h,
                                middle(static_cast<int>(k) + 1, letter), letter);
    }
}

void PrintOverview(printing::PrintJob& job, const std::vector<const persons::TPerson*>& members,
                   double date, platform::Progress& progress) {
    const GroupHarmony harmony = ComputeGroupHarmony(members);
    int y = 0;
    // The heading uses its own y; the body then restarts at start, 150 below the top margin, for
    // both the member list and the blocks.
    job.PrintProductHeading(y,
                            "   Gruppenvergleich Biorhythmus vom " +
                                platform::datetime::formatDate(date, job.Settings().dateSeparator));
    const int start = job.TopMargin() + job.Dots(150);
    y = start;
    PrintMemberList(job, members, y);
    progress.setProgress(0.1);
    PrintAverageTable(job, harmony, y + job.Dots(150));
    progress.setProgress(0.15);

    const int count = static_cast<int>(members.size());
    const PairBlockLayout layout = PairBlockLayoutFor(job, count, start);
    const int blockWidth = 4 * layout.unit + layout.height;
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        // The pairs come ordered by first, then second, so this walk takes exactly member i's
        // pairs. Each block goes to column i, row pair.second - 1; e.g. with four members pair (1,
        // 3) lands in column 1, row 2, and the blocks fill a triangle.
        for (; next < harmony.pairs.size() && harmony.pairs[next].first == i; ++next) {
            const GroupPairHarmony& pair = harmony.pairs[next];
            PrintPairBlock(job, layout, pair, *members[static_cast<std::size_t>(pair.first)],
                           *members[static_cast<std::size_t>(pair.second)], date,
                           job.LeftMargin() + blockWidth * i,
                           start + layout.height * 6 * (pair.second - 1));
        }
        // 85 / count is integer division: four members add 0.21 per step and end at 0.15 + 0.84 =
        // 0.99. PrintGroupHarmony returns on an empty group, so count is never zero here.
        progress.setProgress(std::min(1.0, 0.15 + ((85 / count) * (i + 1)) / 100.0));
    }
}

// One page per pair, the woman first, numbered on from the overview.
void PrintPairTexts(printing::PrintJob& job, const std::vector<const persons::TPerson*>& members,
                    platform::Services& services, const BioTextFolder& folder) {
    PairTextSource source(services.files, services.dialogs, job.Settings().general.textschluessel,
                          folder);
    int y = job.TopMargin();
    if (job.Settings().einstellungen.einleitung) {
        job.PrintTextModule(0, y, source.KeyOf("lpa.txt"), source.Texts());
        job.NewPage(y);
    }
    const int count = static_cast<int>(members.size());
    bool first = true;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const persons::TPerson& a = *members[static_cast<std::size_t>(i)];
            const persons::TPerson& b = *members[static_cast<std::size_t>(j)];
            const bool aFirst = printing::OwnComesFirst(a);
            const persons::TPerson& one = aFirst ? a : b;
            const persons::TPerson& two = aFirst ? b : a;
            // The first pair uses the page already open, after the introduction or after the page
            // break PrintGroupHarmony made.
            if (!first)
                job.NewPage(y);
            first = false;
            job.PrintHeading(y,
                             "Rhythmenharmonie für " + one.FullName() + " und " + two.FullName());
            y += job.Dots(70);
            PrintPairHarmonyTexts(job, y, one, two, false, source);
        }
        // Progress after member i is (i + 2) / count and reaches 1 at i = count - 2, the last
        // member with a later partner; five members report 0.4, 0.6, 0.8, 1.0 and then stay
        // capped.
        services.progress.setProgress(std::min(1.0, static_cast<double>(i + 2) / count));
    }
}

} // namespace

GroupHarmonyPrintChoices AskGroupHarmonyPrintQuestions(const printing::PrintJob& job,
                                                       int memberCount,
                                                       platform::Dialogs& dialogs) {
    GroupHarmonyPrintChoices choices;
    const std::vector<std::string> yesNo = {"Ja", "Nein"};
    // Declining the low-resolution question cancels the whole printout; pairTexts stays false.
    if (!job.LowResolutionAccepted(memberCount, LargeGroup, dialogs)) {
        choices.print = false;
        return choices;
    }
    choices.pairTexts = job.Settings().numerologie.rhythmenharmonie && memberCount > 1;
    if (choices.pairTexts && memberCount > ManyPairTexts)
        choices.pairTexts = dialogs.confirm("Sie haben " + std::to_string(memberCount) +
                                                " Personen in Ihrer Gruppe.\r\nDas ergibt " +
                                                std::to_string(PairCount(memberCount)) +
                                                " Rhythmenharmonie für Partner!\r\nWollen Sie alle "
                                                "Rhythmenharmonien trotzdem ausdrucken?",
                                            yesNo) == 0;
    return choices;
}

PairBlockLayout PairBlockLayoutFor(printing::PrintJob& job, int memberCount, int top) {
    PairBlockLayout layout;
    // Up to five members the blocks keep fixed sizes: 140 by 70 in 8 points.
    if (memberCount <= SmallGroup) {
        layout.unit = job.Dots(140);
        layout.height = job.Dots(70);
        layout.points = 8;
        return layout;
    }
    const platform::Canvas& canvas = job.Canvas();
    // steps = members - 1 is both the number of block columns that hold pairs and the number of
    // block rows, since first and second - 1 each run 0 … n - 2.
    const int steps = memberCount - 1;
    const int width = canvas.pageWidth() - job.LeftMargin() - job.RightMargin();
    // First the height decides: six rows per block fill the room below top, and the wide columns
    // are twice the row height, so a block is 9 × height wide.
    layout.height = std::max(1, (canvas.pageHeight() - top - job.BottomMargin()) / (6 * steps));
    layout.unit = 2 * layout.height;
    // If that overflows the width, the width decides instead: unit = width / (5 × steps) and
    // height = unit / 2 make a block 4.5 units wide, so all blocks fit; e.g. width 3000 and 9
    // steps give unit 66 and height 33.
    if ((4 * layout.unit + layout.height) * steps > width) {
        layout.unit = std::max(1, width / (5 * steps));
        layout.height = std::max(1, layout.unit / 2);
    }
    // The font loses one point per three members: 6 members give 7 points, 12 give 5, and from 24
    // on it stays at 1.
    layout.points = std::max(1, 9 - memberCount / 3);
    return layout;
}

void PrintGroupHarmony(printing::PrintJob& job, const std::vector<const persons::TPerson*>& members,
                       double date, const GroupHarmonyPrintChoices& choices,
                       platform::Services& services, const BioTextFolder& folder) {
    if (!choices.print || members.empty())
        return;
    platform::Canvas& canvas = job.Canvas();
    const platform::OrientationKept orientation(canvas);
    const bool titlePage = job.Settings().einstellungen.titelblatt;
    // The title page is portrait; without one the overview starts in landscape right away.
    canvas.setLandscape(!titlePage);
    job.PrintDocument([&] {
        if (titlePage) {
            // The title page stands for a print job of its own: it carries no footer.
            PrintTitle(job, members, services.clock.today());
            // Orientation changes before the page break so that the next page starts in it; the
            // pair texts switch to portrait in the same order below.
            canvas.setLandscape(true);
            job.NewPageWithoutFooter();
        }
        // The overview is numbered 1 whether or not a title page came before it.
        job.SetPageCounter(1);
        PrintOverview(job, members, date, services.progress);
        if (choices.pairTexts) {
            canvas.setLandscape(false);
            int y = 0;
            job.NewPage(y);
            job.SetPageCounter(2);
            PrintPairTexts(job, members, services, folder);
        }
    });
}

} // namespace biorhythm
