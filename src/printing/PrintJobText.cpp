// The layout of text modules on the page: headings with their optional figure, partner
// figures, and wrapped paragraphs with the rules that keep headings and paragraphs
// together.

#include "LineLayout.h"
#include "PrintJob.h"
#include "texts/TNumTexts.h"

namespace printing {

namespace {

// Sets the caption flag of a collection while its caption is printed, also when printing
// fails.
class PrintingCaptionScope {
public:
    explicit PrintingCaptionScope(texts::TNumTexts& texts) : texts_(texts) {
        texts_.PrintingCaption = true;
    }
    ~PrintingCaptionScope() { texts_.PrintingCaption = false; }
    PrintingCaptionScope(const PrintingCaptionScope&) = delete;
    PrintingCaptionScope& operator=(const PrintingCaptionScope&) = delete;

private:
    texts::TNumTexts& texts_;
};

} // namespace

bool PrintJob::FiguresBesideHeadings() const {
    return settings_.drucker.vedischintext && figure_ != nullptr;
}

void PrintJob::DrawFigure(int number, platform::Point topLeft, int side) const {
    if (figure_)
        figure_->Draw(canvas_, number, topLeft, side);
}

platform::Font PrintJob::HeadingFont(int titleLevel) const {
    platform::Font font = PrintFont(settings_.einstellungen.titel_fett, titleLevel);
    font.underline = settings_.einstellungen.titel_unterstreichen;
    return font;
}

int PrintJob::FigureBesideHeading(int number, int titleLevel, int left, int& y) {
    canvas_.setFont(PrintFont(true, titleLevel));
    const int th = TextHeight();
    // The square reaches a little above the heading; at the top of a page the heading
    // moves down so that the square starts at the margin.
    if (y == TopMargin())
        y += th * 5 / 4;
    DrawFigure(number, {left, y - th * 5 / 4}, 4 * th);
    return 4 * th;
}

void PrintJob::PrintPartnerFigures(int left, int& y) {
    const int th = TextHeight();
    y -= settings_.drucker.titelabstand * th / 200;
    const int side = 4 * th;
    canvas_.setFont(PrintFont());
    // The second figure and name stand a little right of the end of the first name.
    const int secondX =
        left + canvas_.textWidth(Partners.A) + 50 * Resolution() / core::MarginUnitsPerInch;
    DrawFigure(PrintPartnerNumber1, {left, y}, side);
    DrawFigure(PrintPartnerNumber2, {secondX, y}, side);
    y += side;
    canvas_.text(left, y, Partners.A);
    canvas_.text(secondX, y, Partners.B);
    y += settings_.drucker.titelabstand * th / 100;
}

void PrintJob::PrintTextModule(int x, int& y, int key, texts::TNumTexts& texts) {
    PrintTextModuleIndented(x, y, 0, key, texts);
}

void PrintJob::PrintTextModuleIndented(int x, int& y, int rightIndent, int key,
                                       texts::TNumTexts& texts) {
    const texts::TextModule* module = texts.Get(key);
    if (!module)
        return;
    const core::DruckerSettings& print = settings_.drucker;
    const int left = x + LeftMargin();
    const int top = TopMargin();
    const bool withCaption = texts.WithCaptions && module->Caption.has_value();
    const bool withTitle = module->HasTitle && texts.WithTitles;
    const bool partnerFigures = PrintPartnerNumber1 != 0 && PrintPartnerNumber2 != 0;
    const bool numbered = FiguresBesideHeadings() && module->HasNumber;

    canvas_.setFont(PrintFont(true));
    int th = TextHeight();

    // A heading does not stand alone at the bottom of a page: it needs room for itself
    // and three lines.
    if (!PrintContinuous) {
        const int headings = (withCaption ? 1 : 0) + (withTitle ? 1 : 0) + (partnerFigures ? 2 : 0);
        const int needed =
            3 * print.zeilenabstand * th / 100 + headings * print.titelabstand * th / 100;
        if (needed >= BottomEdge() - y) {
            NewPage(y);
            y = top;
        }
    }

    if (withCaption) {
        // The caption carries the figure only when no title follows to carry it.
        const bool figureBeside = numbered && PrintPartnerNumber1 == 0 && !withTitle;
        int shift = 0;
        if (figureBeside)
            shift = FigureBesideHeading(module->Number, module->TitleLevel, left, y);
        canvas_.setFont(HeadingFont(module->TitleLevel));
        {
            PrintingCaptionScope scope(texts);
            WrapText(*module->Caption, x + shift, 0, y, true);
        }
        th = TextHeight();
        if (!figureBeside)
            y -= print.zeilenabstand * th / 100;
        y -= print.absatzabstand * th / 200;
    }

    if (withTitle) {
        int shift = 0;
        if (numbered && PrintPartnerNumber1 == 0)
            shift = FigureBesideHeading(module->Number, module->TitleLevel, left, y);
        canvas_.setFont(HeadingFont(module->TitleLevel));
        th = TextHeight();
        canvas_.text(left + shift, y, module->Title);
        if (!TitleValue.empty())
            canvas_.text(canvas_.pageWidth() - RightMargin() - canvas_.textWidth(TitleValue), y,
                         TitleValue);
        if (numbered)
            y += th;
        y += print.titelabstand * th / 100;
    }

    if (partnerFigures)
        PrintPartnerFigures(left, y);

    if (!module->Body.empty())
        PrintWrappedText(module->Body, x, rightIndent, y);
}

void PrintJob::PrintWrappedText(const std::string& text, int x, int rightIndent, int& y) {
    WrapText(text, x, rightIndent, y, false);
}

void PrintJob::WrapText(const std::string& text, int x, int rightIndent, int& y, bool keepFont) {
    const core::DruckerSettings& print = settings_.drucker;
    const int left = x + LeftMargin();
    const int right = canvas_.pageWidth() - RightMargin() - rightIndent;
    const int bottom = BottomEdge();
    const int top = TopMargin();
    const bool justified = settings_.einstellungen.memoalignment;

    if (!keepFont)
        canvas_.setFont(PrintFont());
    const platform::Font font = canvas_.font();
    const std::vector<LaidOutParagraph> paragraphs = LayOutText(canvas_, text, right - left);
    const int th = TextHeight();
    const int line = print.zeilenabstand * th / 100;

    // A page break prints the footer; the text goes on in its own font.
    auto newPage = [&] {
        NewPage(y);
        y = top;
        canvas_.setFont(font);
    };

    if (PrintContinuous && 5 * line >= bottom - y)
        newPage();
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const LaidOutParagraph& lines = paragraphs[p];
        const int height = static_cast<int>(lines.size()) * line;
        // Later paragraphs stay together and start a new page when they do not fit; the
        // first one, and one too long for any page, is broken line by line.
        const bool first = p == 0;
        const bool brokenByLine = first || height > bottom - top;
        if (!first && !lines.empty() && height > bottom - y)
            newPage();
        for (const LaidOutLine& laidOut : lines) {
            if (brokenByLine && bottom - y < 2 * line)
                newPage();
            DrawLine(canvas_, laidOut, left, y, right - left, justified);
            y += line;
        }
        y += print.absatzabstand * th / 100 - line;
    }
    y += print.absatzabstand * th / 200 + line;
}

} // namespace printing
