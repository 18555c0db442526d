#pragma once
// The title page of a group printout: the title block, "Gruppen-Analyse", today's date,
// the group picture and a table of the members (name, birth date, weekday, days lived,
// short sign) with the columns a printout adds of its own. A table longer than the page
// goes on over pages without a footer, as a title page carries none.

#include <functional>
#include <string>
#include <vector>

namespace persons {
class TPerson;
}
namespace platform {
class Canvas;
}

namespace printing {

class PrintJob;

// The picture of the group title pages, relative to the program folder.
inline constexpr const char* GroupPicture = "\\dat\\gruppe.bmp";

// The full name, or the short form when the full name is wider than `width` dots in the
// canvas's current font.
std::string NameWithin(platform::Canvas& canvas, const persons::TPerson& person, int width);

// A column a printout adds to the member table; positions in 1/300 inch.
struct GroupTitleColumn {
    int headingX = 0;
    std::string heading;
    int valueX = 0;            // the left edge of the value, or its right edge …
    bool rightAligned = false; // … when this is set
    std::function<std::string(const persons::TPerson&)> value;
};

// Prints the page from its top with `title` ("Biorhythmische") in the title block, the
// date `today`, and the first member `firstRowLines` text heights below the table's head
// (the others 5/4 apart); the caller ends the page.
void PrintGroupTitlePage(PrintJob& job, const std::string& title, double today,
                         const std::vector<const persons::TPerson*>& members,
                         const std::vector<GroupTitleColumn>& columns, double firstRowLines);

} // namespace printing
