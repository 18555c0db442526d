/*
 * Prints a group title page from top to bottom with a single running y: the title block, a centred
 * caption, today's date in 20 point, the group picture at double size, then a bold head row and
 * one row per member. Fixed columns sit at positions in 1/300 inch that job.Dots converts; each
 * column the printout adds brings its own heading and a value per member. NextRow moves y before
 * every member row, so the table breaks pages without footers.
 */
#include "GroupTitlePage.h"

#include "CellGrids.h"
#include "PrintJob.h"
#include "persons/TPerson.h"
#include "platform/DateTime.h"

namespace printing {
namespace {

// Moves y down by one row; a row that would cross the bottom margin starts a new page
// (without a footer) at the top margin.
void NextRow(PrintJob& job, int& y, int height) {
    // y moves first, then the new row must still end by the bottom edge: with a bottom edge of
    // 3000 and height 50, y 2900 becomes 2950 and fits, while y 2920 becomes 2970, reaches 3020
    // and starts a new page.
    y += height;
    if (y + height <= job.BottomEdge())
        return;
    job.NewPageWithoutFooter();
    y = job.TopMargin();
}

} // namespace

std::string NameWithin(platform::Canvas& canvas, const persons::TPerson& person, int width) {
    const std::string full = person.FullName();
    return canvas.textWidth(full) > width ? person.ShortName() : full;
}

void PrintGroupTitlePage(PrintJob& job, const std::string& title, double today,
                         const std::vector<const persons::TPerson*>& members,
                         const std::vector<GroupTitleColumn>& columns, double firstRowLines) {
    platform::Canvas& canvas = job.Canvas();
    const int pageWidth = canvas.pageWidth();
    int y = 0;
    job.PrintTitleBlock(y, title);
    y += job.TextHeight();
    TextCentredIn(canvas, 0, pageWidth, y, "Gruppen-Analyse");
    y += job.TextHeight() * 5 / 4;
    platform::Font font = canvas.font();
    font.points = 20;
    canvas.setFont(font);
    const char separator = job.Settings().dateSeparator;
    TextCentredIn(canvas, 0, pageWidth, y,
                  "vom " + platform::datetime::formatDate(today, separator));
    y += job.TextHeight() * 3 / 2;
    job.PrintBitmapCentered(job.ProgramFile(GroupPicture), 2, y, 0);
    canvas.setFont(job.PrintFont());
    y += job.TextHeight() / 2;

    canvas.setFont(job.PrintFont(true));
    // The days column is drawn right-aligned at 1450, so its heading at 1300 stands left of the
    // numbers.
    const int fixed[] = {200, 700, 1000, 1300, 1600};
    const char* const heads[] = {"Name", "geboren am", "an einem", "gelebte Tage", "Kürzel"};
    for (int c = 0; c < 5; ++c)
        canvas.text(job.Dots(fixed[c]), y, heads[c]);
    for (const GroupTitleColumn& column : columns)
        canvas.text(job.Dots(column.headingX), y, column.heading);
    canvas.setFont(job.PrintFont());
    const int row = job.TextHeight() * 5 / 4;
    // Taking one row off here cancels the first NextRow: with a text height of 40 and
    // firstRowLines 2, y grows by 80 - 50, then by 50, so the first member sits 80 below the head.
    y += static_cast<int>(job.TextHeight() * firstRowLines) - row;
    for (const persons::TPerson* member : members) {
        NextRow(job, y, row);
        const double birth = member->BirthDateTime();
        // The name has the 500/300 inch between its column at 200 and the birth date column at
        // 700.
        canvas.text(job.Dots(200), y, NameWithin(canvas, *member, job.Dots(500)));
        canvas.text(job.Dots(700), y, platform::datetime::formatDate(birth, separator));
        canvas.text(job.Dots(1000), y, WeekdayName(birth));
        const std::string days = std::to_string(DaysLived(birth, today));
        canvas.text(job.Dots(1450) - canvas.textWidth(days), y, days);
        canvas.text(job.Dots(1600), y, persons::TrimmedShortSign(*member));
        for (const GroupTitleColumn& column : columns) {
            const std::string text = column.value(*member);
            const int x = job.Dots(column.valueX);
            canvas.text(column.rightAligned ? x - canvas.textWidth(text) : x, y, text);
        }
    }
}

} // namespace printing
