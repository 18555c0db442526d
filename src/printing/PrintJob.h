#pragma once
// One printout of an analysis window on a canvas: the frame of its pages (document start
// and end, page breaks with footer, heading line, title block and title page, pictures)
// and the layout of text modules with their headings, paragraph spacing and the rules
// that keep headings and paragraphs together.
//
// Device units are the canvas's dots. Margins are stored in 1/251 inch; positions that
// the reports give in 1/300 inch convert with Dots(). Text height "th" is always the
// height of "Tg" in the font current at that moment.

#include "NumberFigure.h"
#include "core/PrintMargins.h"
#include "core/Settings.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <functional>
#include <string>

namespace persons {
class TPerson;
}

namespace texts {
class TNumTexts;
}

namespace printing {

// The two names shown under the two small figures of a partner module.
struct PartnerNames {
    std::string A;
    std::string B;
};

// A woman's name comes first: `own` is A and `partner` B when `own` is female, else the
// other way round.
PartnerNames PartnerNamesFor(const persons::TPerson& own, const persons::TPerson& partner);
// On paper a woman comes first: true when `own` is female, so that `own` comes before its
// partner (also when both are women); false when the partner comes first.
bool OwnComesFirst(const persons::TPerson& own);

// The German weekday name ("Sonntag" … "Samstag") of a stored date value.
std::string WeekdayName(double date);
// Whole days from the moment of `birth` to the start of `today`.
long long DaysLived(double birth, double today);

class PrintJob {
public:
    // `canvas`, `services` and `figure` must outlive the job; the settings are copied, so
    // a printout may change them for its own duration through Settings(). Without a
    // figure, headings are printed as if the Vedic square were switched off.
    PrintJob(platform::Canvas& canvas, const core::Settings& settings, platform::Services& services,
             const NumberFigure* figure = nullptr);

    // The figure drawn beside numbered headings from now on; nullptr for none. Reports
    // whose texts carry numbers set it for their own duration.
    void SetNumberFigure(const NumberFigure* figure) { figure_ = figure; }
    const NumberFigure* InstalledNumberFigure() const { return figure_; }

    // Set by test printouts: headings are not kept together with the following lines,
    // and a text asks for five free lines before it starts.
    bool PrintContinuous = false;
    // Set while a partner module is printed: with both non-zero, the module's heading is
    // followed by the figures of both numbers over the names in Partners.
    int PrintPartnerNumber1 = 0;
    int PrintPartnerNumber2 = 0;
    PartnerNames Partners;
    // Set while a module is printed whose title stands for a computed value (a harmony
    // range and the harmony found): this text is printed at the right margin on the
    // title's line. Empty for none.
    std::string TitleValue;

    // Takes the resolution of the canvas and starts the print job.
    void BeginDocument();
    // Prints the footer of the last page and ends the print job; the page counter
    // returns to 0. Without BeginDocument it shows "Interner Fehler:" in an error box.
    // Either way the progress display is reset.
    void EndDocument();
    bool DocumentStarted() const { return resolution_ != 0; }
    // Begins the document, lets `pages` print and ends the document however `pages` ends:
    // a page that fails still releases the printer, and the failure goes on to the caller.
    void PrintDocument(const std::function<void()>& pages);

    // Footer, next page, y := 0 (callers then move y to the top margin).
    void NewPage(int& y);
    // The next page without a footer (after a title page).
    void NewPageWithoutFooter();
    // "KALIDORA 98" with the registered sign and, when [Drucker] datum is set, today's
    // date at the left margin; the footer text centred; the page number at the right
    // margin. The canvas font is left as it was.
    void PrintFooter();

    // The heading line of a report's first page: bold, print font size + 4, at the top
    // and left margins; y ends one text height below its top.
    void PrintHeading(int& y, const std::string& text);
    // The heading of a landscape overview: "KALIDORA 98" with the registered sign in
    // 9 point, then `rest`, bold 14 point, centred at the top margin; y is the top margin.
    void PrintProductHeading(int& y, const std::string& rest);
    // Whether a group overview of `members` goes ahead: with more than `largeGroup` members
    // on a printer of 300 dots per inch or less, the user is asked first whether the small
    // print is wanted anyway.
    bool LowResolutionAccepted(int members, int largeGroup, platform::Dialogs& dialogs) const;
    // "KALIDORA 98" centred in 30 point near the top of a title page, the title centred
    // one and a half lines lower; y ends at the top of the title.
    void PrintTitleBlock(int& y, const std::string& title);
    // Two centred lines: the birth date with its weekday, and the days lived until today.
    void PrintBirthLine(int& y, const persons::TPerson& person);
    // A title page: title block, subtitle (made smaller until it fits the page width),
    // "für" and the person's full name, the picture at double size and the birth line.
    // `pictureFile` is relative to the program folder ("\dat\bio\bio.bmp" or
    // "dat/bio/bio.bmp"); a missing picture is left out.
    void PrintTitlePage(const std::string& title, const std::string& subtitle,
                        const std::string& pictureFile, const persons::TPerson& person);
    // When [Einstellungen] titelblatt is on: the title page, then the next page without a
    // footer (a title page carries none).
    void PrintTitlePageIfWanted(const std::string& title, const std::string& subtitle,
                                const std::string& pictureFile, const persons::TPerson& person);
    // A picture centred across the page (shifted by xOffset), each of its pixels
    // `scale` / 300 inch wide and high; y moves below it. `file` is a path as
    // ProgramFile() gives it; a picture that cannot be loaded takes no room.
    void PrintBitmapCentered(const std::string& file, int scale, int& y, int xOffset);

    // Prints the module `key` of `texts` (caption, title, body) at x dots right of the left
    // margin from y on; y ends below it. Nothing for an unknown key.
    void PrintTextModule(int x, int& y, int key, texts::TNumTexts& texts);
    // The same with the right edge moved left by `rightIndent` dots.
    void PrintTextModuleIndented(int x, int& y, int rightIndent, int key, texts::TNumTexts& texts);
    // Prints `text` as wrapped, aligned paragraphs in the regular print font, x dots right
    // of the left margin, with the right edge moved left by `rightIndent`.
    void PrintWrappedText(const std::string& text, int x, int rightIndent, int& y);

    // The page counter: 0 numbers the pages as the canvas counts them; from 1 on, its
    // value is printed in each footer and then incremented (group printouts start at 2).
    int PageCounter() const { return pageCounter_; }
    void SetPageCounter(int value) { pageCounter_ = value; }

    // Horizontal dots per inch: taken at BeginDocument, the canvas's before it.
    int Resolution() const;
    // Dots for a length in 1/300 inch.
    int Dots(int inch300) const;
    // The margins in dots, kept to the page: they leave at least core::MinTextExtent
    // between them for the text, whatever the settings say.
    int LeftMargin() const;
    int RightMargin() const;
    int TopMargin() const;
    int BottomMargin() const;
    // The y below which text does not go: page height less the bottom margin.
    int BottomEdge() const;
    // Height of "Tg" in the canvas's current font.
    int TextHeight() const;
    // The print font ([Drucker] fontname) at its size plus `sizeStep` points.
    platform::Font PrintFont(bool bold = false, int sizeStep = 0) const;
    // A file below the program folder from a relative name with "\" or "/" separators,
    // found without regard to case when the exact name is missing.
    std::string ProgramFile(const std::string& relative) const;

    platform::Canvas& Canvas() { return canvas_; }
    core::Settings& Settings() { return settings_; }
    const core::Settings& Settings() const { return settings_; }

private:
    core::Margins MarginsInDots() const;
    void WrapText(const std::string& text, int x, int rightIndent, int& y, bool keepFont);
    void PrintCentred(int y, const std::string& text);
    void DrawFigure(int number, platform::Point topLeft, int side) const;
    bool FiguresBesideHeadings() const;
    // Font of module headings: bold and underline as the settings say.
    platform::Font HeadingFont(int titleLevel) const;
    // Draws the square of `number` left of a heading at y (moving y down first when the
    // heading stands at the top margin); returns the heading's shift to the right.
    int FigureBesideHeading(int number, int titleLevel, int left, int& y);
    void PrintPartnerFigures(int left, int& y);

    platform::Canvas& canvas_;
    core::Settings settings_;
    platform::Services& services_;
    const NumberFigure* figure_;
    int resolution_ = 0;
    int pageCounter_ = 0;
};

} // namespace printing
