/*
 * Tests how PrintJob lays out text modules and wrapped paragraphs on a RecordingCanvas. It covers
 * page breaks that keep headings with their first lines, paragraph spacing, justification and
 * indented columns. It also covers the figures drawn beside numbered titles or above partner
 * names. Each module is enciphered into a temporary directory and registered with TNumTexts under
 * a key. PrintTextModule reads it back and draws its title, caption and body. The expected
 * positions come from the constants below, which assume 300 dpi, the default settings and the one
 * inch top margin set in the fixture's constructor.
 */
#include "Fakes.h"
#include "RecordingCanvas.h"
#include "TempDir.h"
#include "TestKey.h"
#include "platform/Cp1252.h"
#include "printing/PrintJob.h"
#include "texts/TFileCrypt.h"
#include "texts/TNumTexts.h"

#include <climits>
#include <gtest/gtest.h>

using fakes::RecordingCanvas;
using Op = RecordingCanvas::Op;
using printing::PrintJob;

namespace {

// Records where figures were drawn.
struct FakeFigure : printing::NumberFigure {
    struct Drawn {
        int number;
        platform::Point topLeft;
        int side;
        int page;
        bool operator==(const Drawn&) const = default;
    };
    // mutable because Draw is const yet must record each call.
    mutable std::vector<Drawn> drawn;
    void Draw(platform::Canvas& canvas, int number, platform::Point topLeft,
              int side) const override {
        // Recording the canvas's page number shows whether a figure moved to a new page together
        // with its title.
        drawn.push_back({number, topLeft, side, canvas.pageNumber()});
    }
};

// At 300 dpi with the default settings: left margin 119 dots, bottom edge 3102, 10 point
// text 50 dots high, lines 60 apart (120 %), paragraphs 87 (175 %), titles 100 (200 %).
constexpr int Left = 119;
// The top margin in dots after the fixture sets it to 251, which is one inch.
constexpr int Top = 300;
constexpr int BottomEdge = 3102;
constexpr int Line = 60;

struct TextLayout : ::testing::Test {
    TempDir dir;
    fakes::Services services{dir.path().string()};
    RecordingCanvas canvas;
    core::Settings settings;
    FakeFigure figure;
    // Declared after services, whose files and dialogs it uses; the member order fixes the order
    // of construction.
    texts::TNumTexts texts{services.files, services.dialogs, std::string(kdtest::FixtureKey)};

    // Every test starts with a one inch top margin, so Top is 300.
    TextLayout() { settings.drucker.top = 251; }

    PrintJob Job(const printing::NumberFigure* withFigure = nullptr) {
        return PrintJob(canvas, settings, services, withFigure);
    }
    void Register(int key, const std::string& name, const std::string& plain) {
        // Converted to cp1252 and enciphered with the fixture key, so that TNumTexts can decipher
        // the file when the module is printed.
        texts.Add(dir.write(name, texts::EncipherBytes(platform::cp1252::fromUtf8(plain),
                                                       kdtest::FixtureKey)),
                  key);
    }
    const RecordingCanvas::Call& TextCall(const std::string& text) {
        const auto* call = canvas.FindText(text);
        EXPECT_NE(call, nullptr) << text;
        // A missing text has already failed the EXPECT above. The static empty call lets the test
        // keep reading fields instead of dereferencing null.
        static RecordingCanvas::Call none{};
        return call ? *call : none;
    }
    // The texts drawn outside the footers.
    std::vector<RecordingCanvas::Call> BodyTexts() const {
        std::vector<RecordingCanvas::Call> found;
        for (const auto& c : canvas.Texts())
            if (c.y < BottomEdge)
                found.push_back(c);
        return found;
    }
};

// A paragraph of `lines` lines of "abcd abcd" when the line is 10 characters wide.
std::string Paragraph(int lines) {
    std::string text;
    for (int i = 0; i < 2 * lines; ++i)
        text += i ? " abcd" : "abcd";
    return text;
}

} // namespace

TEST_F(TextLayout, AHeadingMovesToTheNextPageWithRoomForThreeLines) {
    struct Case {
        const char* what;
        bool caption, partners, continuous;
        int y;
        bool newPage;
    };
    // Room needed: 3 lines (180) and 100 for each heading, 200 for the partner figures.
    const Case cases[] = {
        {"title: exactly the room needed is not enough", false, false, false, BottomEdge - 280,
         true},
        {"title: one dot more is", false, false, false, BottomEdge - 281, false},
        {"caption and title", true, false, false, BottomEdge - 380, true},
        {"caption and title, one dot more", true, false, false, BottomEdge - 381, false},
        {"partner figures count twice", false, true, false, BottomEdge - 480, true},
        {"partner figures, one dot more", false, true, false, BottomEdge - 481, false},
        {"continuous printing keeps nothing together", false, false, true, BottomEdge - 100, false},
    };
    // The caption registered under key 1 shows only while WithCaptions is on.
    Register(1, "titel.txt", "\\t0Überschrift\r\nText");
    texts.SetCaption(1, "Kapitel");
    for (const Case& c : cases) {
        canvas.Clear();
        texts.WithCaptions = c.caption;
        PrintJob job = Job();
        job.PrintContinuous = c.continuous;
        if (c.partners) {
            job.PrintPartnerNumber1 = 1;
            job.PrintPartnerNumber2 = 2;
        }
        int y = c.y;
        job.PrintTextModule(0, y, 1, texts);
        const auto& title = TextCall("Überschrift");
        // After a break, a title with no caption starts at the top margin.
        EXPECT_EQ(title.page, c.newPage ? 2 : 1) << c.what;
        if (c.newPage && !c.caption) {
            EXPECT_EQ(title.y, Top) << c.what;
        }
        // The footer of the first page comes with the page break.
        EXPECT_EQ(canvas.Count(Op::NewPage) >= 1 && canvas.Texts()[0].text == "KALIDORA 98  ",
                  c.newPage)
            << c.what;
    }
}

TEST_F(TextLayout, NumberedTitlesCarryTheFigureOfTheirNumber) {
    // Level 1: the heading font is 11 point, 55 dots high; the figure is 4 × 55 wide.
    Register(1, "zahl22.txt", "\\t1Die Zahl 22\r\n\\vText zur Zahl");
    struct Case {
        const char* what;
        bool vedischintext, withFigure;
        int partner1;
        int y;
        std::vector<FakeFigure::Drawn> drawn;
        int titleX, titleY, bodyY;
    };
    // With a figure, the title moves right by the figure's side, 220, and the figure's top sits 68
    // above the title. At the top margin the figure stays at Top and the title drops 68 instead.
    // The body starts 55 + 110 below the title, and without a figure the 55 is missing. A partner
    // module, with PrintPartnerNumber1 set, draws no figure but keeps the 55.
    const Case cases[] = {
        {"beside the title",
         true,
         true,
         0,
         1000,
         {{22, {Left, 1000 - 68}, 220, 1}},
         Left + 220,
         1000,
         1000 + 55 + 110},
        {"at the top margin the title moves down",
         true,
         true,
         0,
         Top,
         {{22, {Left, Top}, 220, 1}},
         Left + 220,
         Top + 68,
         Top + 68 + 55 + 110},
        {"switched off", false, true, 0, 1000, {}, Left, 1000, 1000 + 110},
        {"no figure to draw", true, false, 0, 1000, {}, Left, 1000, 1000 + 110},
        {"partner module: no figure, but the line",
         true,
         true,
         5,
         1000,
         {},
         Left,
         1000,
         1000 + 55 + 110},
    };
    for (const Case& c : cases) {
        canvas.Clear();
        figure.drawn.clear();
        settings.drucker.vedischintext = c.vedischintext;
        PrintJob job = Job(c.withFigure ? &figure : nullptr);
        job.PrintPartnerNumber1 = c.partner1;
        int y = c.y;
        job.PrintTextModule(0, y, 1, texts);
        // 22 is not passed in. The caption test draws 7 for a title reading "Titel" from
        // zahl7.txt, so the number follows the module's file name.
        EXPECT_EQ(figure.drawn, c.drawn) << c.what;
        const auto& title = TextCall("Die Zahl 22");
        EXPECT_EQ(title.x, c.titleX) << c.what;
        EXPECT_EQ(title.y, c.titleY) << c.what;
        EXPECT_EQ(title.font, (platform::Font{"Arial", 11, true, false, true})) << c.what;
        const auto& body = TextCall("Text zur Zahl");
        EXPECT_EQ(body.y, c.bodyY) << c.what;
        EXPECT_EQ(body.x, Left) << c.what;
        EXPECT_EQ(body.font, (platform::Font{"Arial", 10})) << c.what;
    }
}

TEST_F(TextLayout, HeadingStyleFollowsTheSettings) {
    // Level −1 gives a 9 point heading. With bold and underline off in the settings, it uses a
    // plain font.
    Register(1, "a.txt", "\\t-1Klein\r\nText");
    settings.einstellungen.titel_fett = false;
    settings.einstellungen.titel_unterstreichen = false;
    PrintJob job = Job();
    int y = 1000;
    job.PrintTextModule(0, y, 1, texts);
    EXPECT_EQ(TextCall("Klein").font, (platform::Font{"Arial", 9}));
    texts.WithTitles = false;
    canvas.Clear();
    // With WithTitles off the title line is skipped, but the body still prints.
    job.PrintTextModule(0, y, 1, texts);
    EXPECT_EQ(canvas.FindText("Klein"), nullptr);
    EXPECT_NE(canvas.FindText("Text"), nullptr);
}

TEST_F(TextLayout, ACaptionIsWrappedInTheHeadingFont) {
    // With titles off, the caption carries the figure; it is 11 point here (level 1):
    // lines 66 apart, paragraph spacing 96, half of it 48.
    Register(1, "zahl7.txt", "\\t1Titel\r\n\\vText");
    texts.WithCaptions = true;
    texts.WithTitles = false;
    texts.SetCaption(1, "Kapitel");
    for (bool vedischintext : {true, false}) {
        canvas.Clear();
        figure.drawn.clear();
        settings.drucker.vedischintext = vedischintext;
        PrintJob job = Job(&figure);
        int y = 1000;
        job.PrintTextModule(0, y, 1, texts);
        const auto& caption = TextCall("Kapitel");
        EXPECT_EQ(caption.font, (platform::Font{"Arial", 11, true, false, true}));
        EXPECT_EQ(caption.y, 1000);
        // The PrintingCaption flag of TNumTexts must be false again once the module is printed.
        EXPECT_FALSE(texts.PrintingCaption);
        // With the figure the body starts at 1000 + 66 + 30 + 66 = 1162; without it, at 1096. The
        // figure adds one 66 dot line.
        const int afterCaption = 1000 + 66 + (96 - 66) + (48 + 66);
        if (vedischintext) {
            // The figure's top is 68 above the caption, as it is beside a title.
            EXPECT_EQ(figure.drawn, (std::vector<FakeFigure::Drawn>{{7, {Left, 932}, 220, 1}}));
            EXPECT_EQ(caption.x, Left + 220);
            EXPECT_EQ(TextCall("Text").y, afterCaption - 48);
        } else {
            EXPECT_TRUE(figure.drawn.empty());
            EXPECT_EQ(caption.x, Left);
            EXPECT_EQ(TextCall("Text").y, afterCaption - 66 - 48);
        }
    }
}

TEST_F(TextLayout, PartnerModulesShowBothFiguresOverTheNames) {
    Register(1, "paar.txt", "\\t0Das Paar\r\nText");
    PrintJob job = Job(&figure);
    job.Partners = {"Anna Berger", "Max Huber"};
    job.PrintPartnerNumber1 = 3;
    job.PrintPartnerNumber2 = 7;
    int y = 1000;
    job.PrintTextModule(0, y, 1, texts);
    // Title at 1000, then 100 down, half of it back up; figures 200 high; the second
    // figure and name 50/251 inch right of the end of the first name.
    const int secondX = Left + canvas.WidthOf(11, 10) + 59;
    EXPECT_EQ(figure.drawn, (std::vector<FakeFigure::Drawn>{{3, {Left, 1050}, 200, 1},
                                                            {7, {secondX, 1050}, 200, 1}}));
    const auto& a = TextCall("Anna Berger");
    const auto& b = TextCall("Max Huber");
    EXPECT_EQ(a.x, Left);
    // The names sit under the 200 dot figures at 1050 + 200, and the body follows 100 lower.
    EXPECT_EQ(a.y, 1250);
    EXPECT_EQ(b.x, secondX);
    EXPECT_EQ(b.y, 1250);
    EXPECT_EQ(a.font, (platform::Font{"Arial", 10}));
    EXPECT_EQ(TextCall("Text").y, 1350);

    // With one number alone there are no partner figures.
    canvas.Clear();
    figure.drawn.clear();
    // Figures and names need both partner numbers to be non-zero.
    job.PrintPartnerNumber2 = 0;
    y = 1000;
    job.PrintTextModule(0, y, 1, texts);
    EXPECT_TRUE(figure.drawn.empty());
    EXPECT_EQ(canvas.FindText("Anna Berger"), nullptr);
}

TEST_F(TextLayout, ParagraphBreaksAndSpacing) {
    // Lines 10 characters wide, left-aligned: each "abcd abcd" is one line.
    settings.einstellungen.memoalignment = false;
    // Leaves a column exactly ten 10 point characters wide.
    const int rightIndent = 2400 - Left - canvas.WidthOf(10, 10);
    struct Case {
        const char* what;
        std::string text;
        bool continuous;
        int y;
        std::vector<std::pair<int, int>> lines; // page and y of each line
        int yAfter;
    };
    // At BottomEdge − 210 two lines fit, but a third would leave under two lines, so the rest goes
    // to page 2. A later paragraph must fit whole. At 2836 its third line would end at 3103, one
    // dot past BottomEdge, so it moves; at 2835 it ends at 3102 and stays. In continuous mode more
    // than five lines, 300 dots, must remain.
    const Case cases[] = {
        {"one line: line, paragraph spacing and half of it",
         Paragraph(1),
         false,
         1000,
         {{1, 1000}},
         1000 + 60 + 27 + 43 + 60},
        {"paragraphs are 87 apart",
         Paragraph(1) + "\r\n" + Paragraph(2),
         false,
         1000,
         {{1, 1000}, {1, 1087}, {1, 1147}},
         1147 + 60 + 27 + 103},
        {"the first paragraph breaks when less than two lines remain",
         Paragraph(4),
         false,
         BottomEdge - 210,
         {{1, 2892}, {1, 2952}, {2, Top}, {2, Top + 60}},
         Top + 120 + 130},
        {"a later paragraph that does not fit starts a new page",
         Paragraph(1) + "\r\n" + Paragraph(3),
         false,
         BottomEdge - 179 - 87,
         {{1, 2836}, {2, Top}, {2, Top + 60}, {2, Top + 120}},
         Top + 180 + 130},
        {"a later paragraph that just fits stays",
         Paragraph(1) + "\r\n" + Paragraph(3),
         false,
         BottomEdge - 180 - 87,
         {{1, 2835}, {1, 2922}, {1, 2982}, {1, 3042}},
         3102 + 130},
        {"continuous: five free lines first",
         Paragraph(1),
         true,
         BottomEdge - 300,
         {{2, Top}},
         Top + 190},
        {"continuous: five lines are there",
         Paragraph(1),
         true,
         BottomEdge - 301,
         {{1, BottomEdge - 301}},
         BottomEdge - 301 + 190},
    };
    for (const Case& c : cases) {
        canvas.Clear();
        PrintJob job = Job();
        job.PrintContinuous = c.continuous;
        int y = c.y;
        // The third argument indents the column from the right; here it leaves exactly ten
        // characters.
        job.PrintWrappedText(c.text, 0, rightIndent, y);
        std::vector<std::pair<int, int>> lines;
        for (const auto& t : BodyTexts()) {
            lines.emplace_back(t.page, t.y);
            EXPECT_EQ(t.text, "abcd abcd") << c.what;
            EXPECT_EQ(t.x, Left) << c.what;
            // Lines after a page break keep the text font, not the footer's.
            EXPECT_EQ(t.font, (platform::Font{"Arial", 10})) << c.what;
        }
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(y, c.yAfter) << c.what;
    }
}

TEST_F(TextLayout, AParagraphLongerThanAPageIsBrokenOnTheFollowingPages) {
    settings.einstellungen.memoalignment = false;
    const int rightIndent = 2400 - Left - canvas.WidthOf(10, 10);
    PrintJob job = Job();
    int y = 1000;
    // 60 lines of 60 dots do not fit the 2802 dots between the margins.
    job.PrintWrappedText(Paragraph(1) + "\r\n" + Paragraph(60), 0, rightIndent, y);
    // Indexed by page number, so index 0 stays unused.
    std::vector<int> linesPerPage(4, 0);
    int lastY = 0;
    for (const auto& t : BodyTexts()) {
        ++linesPerPage.at(t.page);
        lastY = t.y;
    }
    // It starts on a new page, fills it down to the last two lines and goes on.
    const int perPage = (BottomEdge - Top - 2 * Line) / Line + 1;
    // (3102 − 300 − 120) / 60 + 1 = 45 lines fit on page 2, leaving 15 for page 3. The first,
    // one-line paragraph stays on page 1.
    EXPECT_EQ(linesPerPage, (std::vector<int>{0, 1, perPage, 60 - perPage}));
    EXPECT_EQ(lastY, Top + (60 - perPage - 1) * Line);
}

TEST_F(TextLayout, BodiesAreJustifiedOrLeftAligned) {
    const int rightIndent = 2400 - Left - canvas.WidthOf(10, 10);
    for (bool justified : {true, false}) {
        canvas.Clear();
        settings.einstellungen.memoalignment = justified;
        PrintJob job = Job();
        int y = 1000;
        // "ab cd ef" fills eight of the ten characters, so when justified it is drawn word by word
        // with wider gaps.
        job.PrintWrappedText("ab cd ef gh ij", 0, rightIndent, y);
        std::vector<std::string> drawn;
        for (const auto& t : canvas.Texts())
            drawn.push_back(t.text);
        // The first line is stretched when justified; the last line never is.
        const std::vector<std::string> expected =
            justified ? std::vector<std::string>{"ab", "cd", "ef", "gh ij"}
                      : std::vector<std::string>{"ab cd ef", "gh ij"};
        EXPECT_EQ(drawn, expected);
        if (justified) {
            // The last word of a justified line ends exactly at the column's right edge.
            EXPECT_EQ(canvas.Texts()[2].x + canvas.WidthOf(2, 10), Left + canvas.WidthOf(10, 10));
        }
    }
}

TEST_F(TextLayout, AnIndentedModuleKeepsToItsColumn) {
    Register(1, "a.txt", "\\t0Titel\r\neins zwei drei vier");
    PrintJob job = Job();
    int y = 1000;
    const int width = canvas.WidthOf(9, 10);
    // A 100 dot indent on the left and a right indent that leaves nine characters, so each line
    // holds two words.
    job.PrintTextModuleIndented(100, y, 2400 - Left - 100 - width, 1, texts);
    EXPECT_EQ(TextCall("Titel").x, Left + 100);
    std::vector<std::string> lines;
    for (const auto& t : canvas.Texts()) {
        if (t.text == "Titel")
            continue;
        EXPECT_GE(t.x, Left + 100);
        // Using the byte size is enough here because these words are plain ASCII.
        EXPECT_LE(t.x + canvas.WidthOf(static_cast<int>(t.text.size()), 10), Left + 100 + width);
        lines.push_back(t.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"eins zwei", "drei vier"}));
}

TEST_F(TextLayout, AnUnknownKeyPrintsNothing) {
    PrintJob job = Job(&figure);
    int y = 1234;
    // 99 has no registered module, so nothing is drawn and y is unchanged.
    job.PrintTextModule(0, y, 99, texts);
    EXPECT_EQ(y, 1234);
    EXPECT_EQ(canvas.Count(Op::Text), 0);
}

TEST_F(TextLayout, MarginsWiderThanThePageStillLeaveTheTextAColumn) {
    settings.einstellungen.memoalignment = false;
    const std::string text = "Donaudampfschifffahrtsgesellschaftskapitän fährt heute nach Wien";
    struct Case {
        const char* what;
        int left, right; // as a settings file may hold them
        int column;      // where the lines start
    };
    // Two inches (600 dots, 28 characters) stay on the 2400 dots wide page.
    const Case cases[] = {
        {"a margin wider than the page", 2500, 0, 1800},
        {"the largest numbers", INT_MAX, INT_MAX, 900},
    };
    for (const Case& c : cases) {
        canvas.Clear();
        settings.drucker.left = c.left;
        settings.drucker.right = c.right;
        PrintJob job = Job();
        int y = Top;
        job.PrintWrappedText(text, 0, 0, y);
        std::vector<std::string> lines;
        for (const auto& t : BodyTexts()) {
            EXPECT_EQ(t.x, c.column) << c.what;
            // Lines follow one another 60 dots apart, starting at Top.
            EXPECT_EQ(t.y, Top + static_cast<int>(lines.size()) * Line) << c.what;
            lines.push_back(t.text);
        }
        EXPECT_EQ(lines, (std::vector<std::string>{"Donaudampfschifffahrtsgesell",
                                                   "schaftskapitän fährt heute", "nach Wien"}))
            << c.what;
    }
    // An indent wider than that column still prints every character, one to a line.
    canvas.Clear();
    PrintJob job = Job();
    int y = Top;
    job.PrintWrappedText("ab c", 0, 5000, y);
    std::vector<std::string> lines;
    for (const auto& t : BodyTexts())
        lines.push_back(t.text);
    // The space between "b" and "c" yields no line of its own.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
}
