#include "VedicReport.h"

#include "TVedisch.h"
#include "persons/TPerson.h"
#include "platform/Progress.h"
#include "printing/PrintJob.h"

#include <algorithm>
#include <cmath>

namespace numerology {
namespace {

// Space below the heading and below the kind line, in 1/300 inch.
constexpr int BelowHeading = 50;
constexpr int BelowKindLine = 180;

} // namespace

std::string VedicKindName(int kind) {
    if (kind < TVedisch::FirstKind || kind > TVedisch::LastKind)
        return {};
    return VedicKindNames[static_cast<std::size_t>(kind - TVedisch::FirstKind)];
}

int VedicGroupColumns(int members) {
    // std::nearbyint rounds in the default mode, to nearest with halves to even: a perfect
    // square n gives sqrt(n) + 0.5 exactly, and 1.5 becomes 2, 2.5 becomes 2, 3.5 becomes 4.
    const double columns = std::nearbyint(std::sqrt(std::max(members, 0)) + 0.5);
    return std::max(1, static_cast<int>(columns));
}

std::string VedicMemberLabel(const TVedisch& vedic, const persons::TPerson& member,
                             const std::function<int(const std::string&)>& textWidth,
                             int maxWidth) {
    const std::string number = vedic.NumberText(true);
    std::string label = number + " " + member.FullName();
    if (textWidth(label) > maxWidth)
        label = number + " " + member.ShortName();
    return label;
}

void PrintVedicSquare(printing::PrintJob& job, const TVedisch& vedic, const std::string& name,
                      bool filled, platform::Progress& progress) {
    job.PrintDocument([&] {
        platform::Canvas& canvas = job.Canvas();
        int y = job.TopMargin();
        job.PrintHeading(y, "Vedisches Quadrat für " + name);
        y += job.Dots(BelowHeading);
        // The heading's font two points smaller.
        canvas.setFont(job.PrintFont(true, 2));
        canvas.text(job.LeftMargin(), y, "(berechnet nach " + VedicKindName(vedic.Kind()) + ")");
        y += job.Dots(BelowKindLine);
        progress.setProgress(0.3);
        vedic.PrintAt(canvas, job.LeftMargin(), y, canvas.pageWidth() / 2, filled, false);
        progress.setProgress(0.9);
    });
}

void PrintVedicGroup(printing::PrintJob& job, const TVedisch& vedic,
                     const std::vector<persons::TPerson>& members, bool filled,
                     platform::Progress& progress) {
    // Each member in turn becomes the person of a copy, so the caller's square stays.
    TVedisch square = vedic;
    job.PrintDocument([&] {
        platform::Canvas& canvas = job.Canvas();
        int y = job.TopMargin();
        job.PrintHeading(y, "Vedisches Quadrat für Gruppe (berechnet nach " +
                                VedicKindName(vedic.Kind()) + ")");
        y += job.Dots(BelowHeading);
        canvas.setFont(job.PrintFont());
        // Twenty members to a page in ten rows of two, each square an eighth of the page
        // wide, or smaller when ten rows would not fit above the bottom margin.
        const int rowsPerPage = VedicMembersPerPage / 2;
        const int side =
            std::max(1, std::min(canvas.pageWidth() / 8, (job.BottomEdge() - y) / rowsPerPage));
        const int left = job.LeftMargin();
        const int count = static_cast<int>(members.size());
        // Should a row still not fit (a page too short for any square), it starts the next
        // page instead of crossing the bottom margin.
        int onPage = 0;
        for (int i = 0; i < count; ++i) {
            const bool rowStarts = i % 2 == 0;
            if (rowStarts && onPage > 0 &&
                (onPage == VedicMembersPerPage || y + side > job.BottomEdge())) {
                job.NewPage(y);
                y = job.TopMargin();
                onPage = 0;
            }
            const persons::TPerson& member = members[static_cast<std::size_t>(i)];
            progress.setProgress(static_cast<double>(i + 1) / count);
            square.SetPerson(member.FullName(), member.BirthDateTime());
            const int offset = rowStarts ? 0 : (canvas.pageWidth() - left) / 2;
            square.PrintAt(canvas, left + offset, y, side, filled, false);
            canvas.text(left + side + offset, y + side / 3,
                        square.NumberText(true) + " " + member.FullName());
            ++onPage;
            if (!rowStarts)
                y += side;
        }
    });
}

} // namespace numerology
