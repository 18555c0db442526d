// The frame of a printout: document, pages, footer, heading line, title page, pictures.

#include "PrintJob.h"

#include "persons/TPerson.h"
#include "platform/DateTime.h"

#include <algorithm>
#include <string_view>

namespace printing {

namespace {

constexpr const char* ProgramName = "KALIDORA 98";
constexpr const char* RegisteredSign = "®";

const char* const WeekdayNames[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                    "Donnerstag", "Freitag", "Samstag"};

} // namespace

std::string WeekdayName(double date) {
    // dayOfWeek counts from 1, hence the - 1; index 0 is "Sonntag".
    return WeekdayNames[platform::datetime::dayOfWeek(date) - 1];
}

long long DaysLived(double birth, double today) {
    // The birth's time of day is added to its day, and the fraction is truncated toward zero: born
    // on day 100 at 0.75, day 110 gives 9.25 and so 9 days.
    const double lived =
        platform::datetime::dayOf(today) -
        (platform::datetime::dayOf(birth) + platform::datetime::timeOfDayOf(birth));
    return static_cast<long long>(lived);
}

bool OwnComesFirst(const persons::TPerson& own) {
    // Only a female own person comes first, also when the partner is a woman as well.
    return own.Sex() == persons::SexFemale;
}

PartnerNames PartnerNamesFor(const persons::TPerson& own, const persons::TPerson& partner) {
    if (OwnComesFirst(own))
        return {own.FullName(), partner.FullName()};
    return {partner.FullName(), own.FullName()};
}

PrintJob::PrintJob(platform::Canvas& canvas, const core::Settings& settings,
                   platform::Services& services, const NumberFigure* figure)
    : canvas_(canvas), settings_(settings), services_(services), figure_(figure) {}

int PrintJob::Resolution() const {
    // resolution_ is set only between BeginDocument and EndDocument; otherwise the canvas's
    // current dpiX is read each time.
    return resolution_ != 0 ? resolution_ : canvas_.dpiX();
}

int PrintJob::Dots(int inch300) const {
    // Integer arithmetic truncates: at 250 dpi, 1450 gives 1208 dots.
    return inch300 * Resolution() / 300;
}

core::Margins PrintJob::MarginsInDots() const {
    const core::DruckerSettings& d = settings_.drucker;
    const int dpi = Resolution();
    const int width = canvas_.pageWidth();
    const int height = canvas_.pageHeight();
    // Left and right convert against the page width, top and bottom against its height; each
    // margin getter recomputes all four, so a change made through Settings() applies at once.
    const core::Margins dots{
        core::MarginDots(d.left, dpi, width), core::MarginDots(d.right, dpi, width),
        core::MarginDots(d.top, dpi, height), core::MarginDots(d.bottom, dpi, height)};
    // However the settings came about, the text keeps a column of its own on this page.
    return core::FitMarginsToPage(dots, width, height,
                                  core::MarginDots(core::MinTextExtent, dpi, width));
}

int PrintJob::LeftMargin() const {
    return MarginsInDots().left;
}
int PrintJob::RightMargin() const {
    return MarginsInDots().right;
}
int PrintJob::TopMargin() const {
    return MarginsInDots().top;
}
int PrintJob::BottomMargin() const {
    return MarginsInDots().bottom;
}
int PrintJob::BottomEdge() const {
    return canvas_.pageHeight() - BottomMargin();
}

int PrintJob::TextHeight() const {
    // "Tg" has both an ascender and a descender, so the height covers a full line.
    return canvas_.textHeight("Tg");
}

platform::Font PrintJob::PrintFont(bool bold, int sizeStep) const {
    platform::Font font;
    font.name = settings_.drucker.fontname;
    font.points = settings_.drucker.fontsize + sizeStep;
    font.bold = bold;
    return font;
}

std::string PrintJob::ProgramFile(const std::string& relative) const {
    // Backslashes become slashes and leading slashes are dropped before the name is appended to
    // the program folder: "\dat\gruppe.bmp" becomes "dat/gruppe.bmp". When find gives nothing, the
    // composed path is returned as it is.
    std::string path = relative;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    const std::size_t start = path.find_first_not_of('/');
    path = services_.files.programDir() +
           (start == std::string::npos ? std::string() : path.substr(start));
    return services_.files.find(path).value_or(path);
}

void PrintJob::BeginDocument() {
    // The resolution is taken before the printer starts; a non-zero value is also what
    // DocumentStarted tests.
    resolution_ = canvas_.dpiX();
    canvas_.beginDocument();
}

void PrintJob::EndDocument() {
    // The last page's footer is printed while the document is still open; clearing resolution_
    // afterwards ends DocumentStarted.
    if (DocumentStarted()) {
        PrintFooter();
        canvas_.endDocument();
        resolution_ = 0;
    } else {
        services_.dialogs.show(platform::Box::Error,
                               "Interner Fehler:\r\nPrinterroutine nicht mit BeginDocument "
                               "gestartet");
    }
    // The counter and the progress display are reset on both paths.
    pageCounter_ = 0;
    services_.progress.reset();
}

void PrintJob::PrintDocument(const std::function<void()>& pages) {
    BeginDocument();
    // On a failure EndDocument still releases the printer, any exception of its own is dropped,
    // and throw passes the first one on; the call after the block runs only on normal completion,
    // so the document never ends twice.
    try {
        pages();
    } catch (...) {
        try {
            EndDocument();
        } catch (...) {
            // The first failure is the one the user has to see.
        }
        throw;
    }
    EndDocument();
}

void PrintJob::NewPage(int& y) {
    PrintFooter();
    canvas_.newPage();
    y = 0;
}

void PrintJob::NewPageWithoutFooter() {
    canvas_.newPage();
}

void PrintJob::PrintFooter() {
    // The caller's font is saved here and restored at the end.
    const platform::Font callersFont = canvas_.font();
    const platform::Font footerFont = PrintFont(false, -2);
    canvas_.setFont(footerFont);
    // The footer sits at the very bottom of the page, one height of "0" above its edge, inside the
    // bottom margin.
    const int y = canvas_.pageHeight() - canvas_.textHeight("0");
    const int left = LeftMargin();

    // The program name keeps two blanks after it; the date follows after " / ".
    std::string name = std::string(ProgramName) + "  ";
    if (settings_.drucker.datum)
        name += " / " +
                platform::datetime::formatDate(services_.clock.today(), settings_.dateSeparator);
    canvas_.text(left, y, name);
    const int signX = left + canvas_.textWidth(ProgramName);
    platform::Font signFont;
    signFont.name = "Arial";
    signFont.points = settings_.drucker.fontsize - 4;
    canvas_.setFont(signFont);
    canvas_.text(signX, y, RegisteredSign);
    canvas_.setFont(footerFont);

    const std::string& footerText = settings_.drucker.fusszeile;
    // The footer text is centred across the whole page width, not between the margins.
    canvas_.text((canvas_.pageWidth() - canvas_.textWidth(footerText)) / 2, y, footerText);

    // A counter below 1 leaves the canvas's number; from 1 on, the counter is printed and then
    // incremented, so 2 prints "2" and becomes 3.
    int page = canvas_.pageNumber();
    if (pageCounter_ >= 1)
        page = pageCounter_++;
    const std::string number = std::to_string(page);
    // The page number ends at the right margin.
    canvas_.text(canvas_.pageWidth() - RightMargin() - canvas_.textWidth(number), y, number);
    canvas_.setFont(callersFont);
}

void PrintJob::PrintHeading(int& y, const std::string& text) {
    // The bold heading font stays set after the call, and y moves by the text's height in that
    // font.
    canvas_.setFont(PrintFont(true, 4));
    y = TopMargin();
    canvas_.text(LeftMargin(), y, text);
    y += canvas_.textHeight(text);
}

bool PrintJob::LowResolutionAccepted(int members, int largeGroup,
                                     platform::Dialogs& dialogs) const {
    constexpr int LowResolution = 300;
    // Short-circuit order: the dialog appears only for more than largeGroup members at 300 dpi or
    // less, and answer 0 is the first button, "Ja".
    return members <= largeGroup || Resolution() > LowResolution ||
           dialogs.confirm("Sie haben eine niedrige Druckerauflösung mit einer grossen "
                           "Gruppengrösse gewählt.\r\nDies kann einen schlecht lesbaren Ausdruck "
                           "geben.\r\nMöchten Sie trotzdem weiterfahren?",
                           {"Ja", "Nein"}) == 0;
}

void PrintJob::PrintProductHeading(int& y, const std::string& rest) {
    platform::Font big = PrintFont(true);
    big.points = 14;
    platform::Font sign = big;
    sign.points = 9;
    canvas_.setFont(big);
    const int nameWidth = canvas_.textWidth(ProgramName);
    const int restWidth = canvas_.textWidth(rest);
    canvas_.setFont(sign);
    const int signWidth = canvas_.textWidth(RegisteredSign);
    // All three widths are measured first so that name, sign and rest together are centred; y
    // stays at the top margin.
    const int x = (canvas_.pageWidth() - nameWidth - signWidth - restWidth) / 2;
    y = TopMargin();
    canvas_.text(x + nameWidth, y, RegisteredSign);
    canvas_.setFont(big);
    canvas_.text(x, y, ProgramName);
    canvas_.text(x + nameWidth + signWidth, y, rest);
}

void PrintJob::PrintCentred(int y, const std::string& text) {
    canvas_.text((canvas_.pageWidth() - canvas_.textWidth(text)) / 2, y, text);
}

void PrintJob::PrintTitleBlock(int& y, const std::string& title) {
    // 300 here, not 251: the title block sits a little higher than the margin says (and
    // never lower than the top margin the page allows).
    const long long top = std::max(0, settings_.drucker.top);
    // A top of 251 at 600 dpi gives 502 dots, where a whole inch would be 600; negative settings
    // count as 0.
    y = static_cast<int>(std::min<long long>(top * Resolution() / 300, TopMargin()));
    platform::Font font = PrintFont();
    font.points = 30;
    canvas_.setFont(font);
    const int nameWidth = canvas_.textWidth(ProgramName);
    const int nameX = (canvas_.pageWidth() - nameWidth) / 2;
    canvas_.text(nameX, y, ProgramName);
    platform::Font signFont;
    signFont.name = "Arial";
    signFont.points = 15;
    canvas_.setFont(signFont);
    canvas_.text(nameX + nameWidth, y, RegisteredSign);
    canvas_.setFont(font);
    // The gap is one and a half heights of the title in the 30-point font, and the title is
    // printed in that font, which stays set after the call.
    y += canvas_.textHeight(title) * 3 / 2;
    PrintCentred(y, title);
}

void PrintJob::PrintBirthLine(int& y, const persons::TPerson& person) {
    platform::Font font = canvas_.font();
    // Only the size changes; the current font's face and style stay.
    font.points = settings_.drucker.fontsize + 2;
    canvas_.setFont(font);
    const double birth = person.BirthDateTime();
    const double today = services_.clock.today();
    const char separator = settings_.dateSeparator;

    y += TextHeight() * 9 / 8;
    PrintCentred(y, "Geboren am " + platform::datetime::formatDate(birth, separator) +
                        " an einem " + WeekdayName(birth));
    y += TextHeight() * 9 / 8;
    PrintCentred(y, "gelebte Tage: " + std::to_string(DaysLived(birth, today)) + " am " +
                        platform::datetime::formatDate(today, separator));
}

void PrintJob::PrintTitlePageIfWanted(const std::string& title, const std::string& subtitle,
                                      const std::string& pictureFile,
                                      const persons::TPerson& person) {
    if (!settings_.einstellungen.titelblatt)
        return;
    PrintTitlePage(title, subtitle, pictureFile, person);
    NewPageWithoutFooter();
}

void PrintJob::PrintTitlePage(const std::string& title, const std::string& subtitle,
                              const std::string& pictureFile, const persons::TPerson& person) {
    int y = 0;
    PrintTitleBlock(y, title);
    if (!subtitle.empty()) {
        // The gap is measured in the title font, before the subtitle is shrunk.
        y += canvas_.textHeight(subtitle) * 5 / 4;
        platform::Font font = canvas_.font();
        // Shrinks one point at a time until the subtitle fits or the font reaches 1 point.
        while (font.points > 1 && canvas_.textWidth(subtitle) > canvas_.pageWidth()) {
            --font.points;
            canvas_.setFont(font);
        }
        PrintCentred(y, subtitle);
    }
    y += TextHeight() * 5 / 4;
    // The current face is kept, whatever size the subtitle shrank to; only the size becomes 20.
    platform::Font font = canvas_.font();
    font.points = 20;
    canvas_.setFont(font);
    PrintCentred(y, "für");
    y += TextHeight() * 5 / 4;
    PrintCentred(y, person.FullName());
    y += TextHeight() * 3 / 2;
    PrintBitmapCentered(ProgramFile(pictureFile), 2, y, 0);
    y += TextHeight() / 2;
    PrintBirthLine(y, person);
}

void PrintJob::PrintBitmapCentered(const std::string& file, int scale, int& y, int xOffset) {
    const platform::Point size = canvas_.imageSize(file);
    // A size that is not positive means the picture could not be loaded: nothing is drawn and y
    // stays.
    if (size.x <= 0 || size.y <= 0)
        return;
    // Scale is device dots per picture pixel at 300 dpi: at 600 dpi, scale 2 and 100 pixels give
    // 400 dots.
    const int width = Resolution() * scale * size.x / 300;
    const int height = Resolution() * scale * size.y / 300;
    // The picture is centred across the whole page width, then shifted by xOffset.
    const int left = (canvas_.pageWidth() - width) / 2 + xOffset;
    canvas_.image({left, y, left + width, y + height}, file);
    y += height;
}

} // namespace printing
