/*
 * Tests the Vedic squares that draw a number as coloured digit figures. It checks the nine
 * figures, with their colours, corners and inner paths on an 8 × 8 grid. It checks how TVedisch
 * turns a text, or a numerology kind of the person, into the digit string it draws. It checks how
 * Show, PrintAt and VedicNumberFigure put those figures onto a RecordingCanvas. The fixture's
 * Settings object is edited during tests, and later computations see the change. Canvas calls
 * build up across drawings, so tests clear canvas.calls before drawing again.
 */
#include "RecordingCanvas.h"
#include "core/Settings.h"
#include "numerology/TVedisch.h"
#include "numerology/VedicFigures.h"
#include "numerology/VedicNumberFigure.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace numerology;
using Op = fakes::RecordingCanvas::Op;
using platform::BrushStyle;
using platform::Color;
using platform::Point;

namespace {

// Expected colours as RGB triples. White is the background square and black is the pen of outlines
// and paths. The other nine are the digit fills of the first test's table.
const Color maroon{128, 0, 0}, green{0, 128, 0}, purple{128, 0, 128}, blue{0, 0, 255},
    yellow{255, 255, 0}, aqua{0, 255, 255}, lime{0, 255, 0}, gray{128, 128, 128}, red{255, 0, 0},
    white{255, 255, 255}, black{0, 0, 0};

// The fill colours of the figures drawn, in drawing order.
std::vector<Color> fillOrder(const fakes::RecordingCanvas& canvas) {
    std::vector<Color> colours;
    for (const auto& c : canvas.Calls(Op::Polygon))
        colours.push_back(c.brush.color);
    return colours;
}

// settings is declared before vedisch, so it is constructed first. Members are initialised in
// declaration order, and vedisch is built from settings.
struct Vedic : ::testing::Test {
    core::Settings settings;
    TVedisch vedisch{settings};
    // Built like the 600 dpi printer canvas further down, with 96 as this canvas's resolution.
    fakes::RecordingCanvas canvas{96, 800, 600};

    // The 0.5 adds a time of day to the encoded date. Setting the person also drops any number set
    // directly from text.
    void annaMueller() {
        vedisch.SetPerson("Anna Müller", platform::datetime::encodeDate(1965, 11, 29) + 0.5);
    }
};

} // namespace

// Each row gives a digit's fill, the corner count of its polygon and the number of its inner
// paths, indexed by digit − 1.
TEST(VedicFigures, ColoursAndShapesOfTheNineDigits) {
    const struct {
        Color fill;
        std::size_t corners, paths;
    } digits[] = {{maroon, 6, 2}, {green, 4, 3}, {purple, 12, 4}, {blue, 6, 2}, {yellow, 6, 2},
                  {aqua, 12, 4},  {lime, 4, 3},  {gray, 6, 2},    {red, 4, 2}};
    for (int d = 1; d <= 9; ++d) {
        SCOPED_TRACE(d);
        const DigitFigure* figure = FigureOfDigit(d);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->fill, digits[d - 1].fill);
        EXPECT_EQ(figure->polygon.size(), digits[d - 1].corners);
        EXPECT_EQ(figure->paths.size(), digits[d - 1].paths);
        // Every path point must lie on the grid's 0 … 7 range in both axes, or it would land
        // outside the square.
        for (const auto& path : figure->paths)
            for (GridPoint p : path)
                EXPECT_TRUE(p.x >= 0 && p.x <= 7 && p.y >= 0 && p.y <= 7);
    }
    // Only 1 … 9 have figures. A 0 in a number therefore has nothing to draw.
    EXPECT_EQ(FigureOfDigit(0), nullptr);
    EXPECT_EQ(FigureOfDigit(10), nullptr);
    // Digit 9's polygon is the square (2, 2)–(5, 5). The pixel tests below map it to 29 … 59 at
    // step 10.
    EXPECT_EQ(FigureOfDigit(9)->polygon, (std::vector<GridPoint>{{2, 2}, {2, 5}, {5, 5}, {5, 2}}));
    // This path ends on its first point (1, 4), so the line closes.
    EXPECT_EQ(FigureOfDigit(1)->paths[1],
              (std::vector<GridPoint>{{1, 4}, {4, 1}, {3, 6}, {6, 3}, {1, 4}}));
}

TEST_F(Vedic, NumbersFromTexts) {
    const struct {
        const char* text;
        int number;
    } cases[] = {
        {"29/11", 2911},
        {"16.05.1999", 1569},      // ten characters: each digit once, ascending
        {"34/710/1", 347101},      // a number string of the main analysis
        {"123456789", 123456789},  // nine characters: the digits in their order
        {"9876543210", 123456789}, // ten: ascending, the 0 in front drops
        {"2024-12-24 x", 124},
        {" 7", 7},
        {"0", 0},
        {"", 0},
    };
    // The cases follow one rule. A text of up to nine characters keeps its digits in order and
    // skips the rest. A longer text keeps each digit once, in ascending order, and a leading 0
    // drops. Example: "2024-12-24 x" has 12 characters, so 2,0,2,4,1,2,2,4 become 0,1,2,4, and
    // then 124.
    for (const auto& c : cases) {
        vedisch.SetNumberFromText(c.text);
        EXPECT_EQ(vedisch.Number(), c.number) << c.text;
    }
    // A text with characters but no digit throws, while the empty text gives 0.
    EXPECT_THROW(vedisch.SetNumberFromText("abc"), platform::Error);
    EXPECT_THROW(vedisch.SetNumberFromText("Mittwoch, der Erste"), platform::Error);
}

TEST_F(Vedic, NumberTextOfEachKindInBothForms) {
    annaMueller();
    const struct {
        int kind;
        const char* slash;
        const char* plain;
    } cases[] = {
        {1, "34/7", "347"}, {2, "10/1", "101"}, {3, "29/11", "2911"},
        {4, "39/3", "393"}, {5, "1", "10"},     {6, "7", "70"},
        {7, "2", "20"},     {0, "", ""},        {8, "", ""},
    };
    // The plain form drops the slash. When only one digit remains, a 0 is appended, so "7" becomes
    // "70". Kinds outside 1 … 7 give empty text in both forms.
    for (const auto& c : cases) {
        vedisch.SetKind(c.kind);
        EXPECT_EQ(vedisch.NumberText(true), c.slash) << c.kind;
        EXPECT_EQ(vedisch.NumberText(false), c.plain) << c.kind;
    }
    // The method is read at each computation.
    settings.general.lebenszahl = core::NumerologyMethod::American;
    // Switching to the American method turns kind 1 from 34/7 into 61/7 without setting the person
    // again.
    vedisch.SetKind(1);
    EXPECT_EQ(vedisch.NumberText(true), "61/7");
    // A number set directly wins until the person is set again.
    vedisch.SetNumberFromText("29/11");
    // For a directly set number, the plain digits come back even when the slash form is asked for.
    EXPECT_EQ(vedisch.NumberText(true), "2911");
    // DigitString is the string the square is drawn from.
    EXPECT_EQ(vedisch.DigitString(), "2911");
    annaMueller();
    // Setting the person clears the direct number. DigitString falls back to the kind, here 1
    // under the American method, without the slash.
    EXPECT_EQ(vedisch.Number(), 0);
    EXPECT_EQ(vedisch.DigitString(), "617");
}

TEST_F(Vedic, DigitsAreDrawnForwardsOrBackwardsTheLastOnTop) {
    vedisch.SetNumberFromText("2911");
    vedisch.SetForward(true);
    vedisch.Show(canvas, 90, true);
    // 2911 forwards is 2, 9, 1, 1, hence green, red, maroon, maroon. A figure drawn later lies
    // over the earlier ones.
    EXPECT_EQ(fillOrder(canvas), (std::vector<Color>{green, red, maroon, maroon}));
    // Each figure: its polygon, then its inner paths.
    std::vector<Op> ops;
    for (const auto& c : canvas.calls)
        ops.push_back(c.op);
    // The sequence is the background rectangle, then digit 2's polygon and its three paths, then
    // digit 9's polygon.
    EXPECT_EQ(std::vector<Op>(ops.begin(), ops.begin() + 6),
              (std::vector<Op>{Op::Rectangle, Op::Polygon, Op::Polyline, Op::Polyline, Op::Polyline,
                               Op::Polygon}));
    // From the digits table: 3 paths for the 2, 2 for the 9, and 2 for each 1.
    EXPECT_EQ(canvas.Count(Op::Polyline), 3 + 2 + 2 + 2);

    // Calls build up on the canvas, so they are cleared before the backwards drawing.
    canvas.calls.clear();
    vedisch.SetForward(false);
    vedisch.Show(canvas, 90, true);
    // Backwards the order simply reverses, and the first digit ends on top.
    EXPECT_EQ(fillOrder(canvas), (std::vector<Color>{maroon, maroon, red, green}));
}

TEST_F(Vedic, ShowLaysTheGridOneStepLessOnePixelInOnAWhiteSquare) {
    vedisch.SetNumberFromText("9");
    vedisch.Show(canvas, 90, true); // grid step 10, grid origin (9, 9)
    const auto squares = canvas.Calls(Op::Rectangle);
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_EQ(squares[0].rect, (platform::Rect{0, 0, 90, 90}));
    EXPECT_EQ(squares[0].brush.color, white);
    EXPECT_EQ(squares[0].brush.style, BrushStyle::Solid);

    const auto polygons = canvas.Calls(Op::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // Grid point (2, 2) lies at 9 + 2 × 10 = 29 and (5, 5) at 9 + 5 × 10 = 59.
    EXPECT_EQ(polygons[0].points, (std::vector<Point>{{29, 29}, {29, 59}, {59, 59}, {59, 29}}));
    EXPECT_EQ(polygons[0].pen, (platform::Pen{black, 1, {}}));
    EXPECT_EQ(polygons[0].brush, (platform::Brush{red, BrushStyle::Solid}));
    const auto paths = canvas.Calls(Op::Polyline);
    ASSERT_EQ(paths.size(), 2u);
    // Digit 9's two paths are the diagonals of its square.
    EXPECT_EQ(paths[0].points, (std::vector<Point>{{29, 29}, {59, 59}}));
    EXPECT_EQ(paths[1].points, (std::vector<Point>{{29, 59}, {59, 29}}));
    EXPECT_EQ(paths[1].pen.color, black);
}

TEST_F(Vedic, AsAGridOnlyOutlinesAreDrawn) {
    vedisch.SetNumberFromText("123456789");
    vedisch.SetForward(true);
    // The last argument false draws outlines only. The 180-pixel side only changes the grid step.
    vedisch.Show(canvas, 180, false);
    const auto polygons = canvas.Calls(Op::Polygon);
    ASSERT_EQ(polygons.size(), 9u);
    for (const auto& p : polygons) {
        EXPECT_EQ(p.brush.style, BrushStyle::None);
        EXPECT_EQ(p.pen.color, black);
    }
    // Without fill the inner paths are still drawn. Their count is the sum of the table's path
    // counts for 1 … 9, which is 24.
    EXPECT_EQ(canvas.Count(Op::Polyline), 2 + 3 + 4 + 2 + 2 + 4 + 3 + 2 + 2);
}

TEST_F(Vedic, AZeroDrawsNothing) {
    annaMueller();
    // The plain form's 0 is skipped, so only the 1 is drawn.
    vedisch.SetKind(5); // Machtzahl 1, plain form "10"
    vedisch.SetForward(true);
    vedisch.Show(canvas, 90, true);
    EXPECT_EQ(fillOrder(canvas), (std::vector<Color>{maroon}));

    canvas.calls.clear();
    vedisch.SetNumberFromText("70");
    vedisch.Show(canvas, 90, true);
    // "70" likewise draws only the 7.
    EXPECT_EQ(fillOrder(canvas), (std::vector<Color>{lime}));
}

TEST_F(Vedic, NothingWithoutNameOrNumberAndNothingAtAll) {
    vedisch.SetKind(1);
    // With no person set, kind 1 has no number. The white square is still drawn, but no figure.
    vedisch.Show(canvas, 90, true);
    EXPECT_EQ(canvas.Count(Op::Rectangle), 1); // a blank square
    EXPECT_EQ(canvas.Count(Op::Polygon), 0);

    canvas.calls.clear();
    vedisch.SetNumberFromText("5");
    // Above MaxShowSide nothing at all is drawn, not even the square. MaxShowSide itself is still
    // allowed.
    vedisch.Show(canvas, TVedisch::MaxShowSide + 1, true);
    EXPECT_TRUE(canvas.calls.empty());
    vedisch.Show(canvas, TVedisch::MaxShowSide, true);
    EXPECT_EQ(canvas.Count(Op::Polygon), 1);
}

TEST_F(Vedic, PrintAtItsCornerOrCentredAtThreeHundredPixelsAnInch) {
    vedisch.SetNumberFromText("9");
    fakes::RecordingCanvas printer{600, 2400, 3400};
    // At its corner the side stays 90 on the 600 dpi canvas, and the return value is that side.
    EXPECT_EQ(vedisch.PrintAt(printer, 100, 200, 90, true, false), 90);
    EXPECT_EQ(printer.Calls(Op::Rectangle)[0].rect, (platform::Rect{100, 200, 190, 290}));
    // The grid starts at the corner: (2, 2) is 20 pixels in.
    EXPECT_EQ(printer.Calls(Op::Polygon)[0].points,
              (std::vector<Point>{{120, 220}, {120, 250}, {150, 250}, {150, 220}}));

    printer.calls.clear();
    // 90 pixels at 600 dpi are 180 dots wide: left edge (2400 - 180) / 2 + 10.
    EXPECT_EQ(vedisch.PrintAt(printer, 10, 300, 90, true, true), 180);
    EXPECT_EQ(printer.Calls(Op::Rectangle)[0].rect, (platform::Rect{1120, 300, 1300, 480}));
    const auto polygon = printer.Calls(Op::Polygon)[0];
    // The step doubles to 20: x = 1120 + 2 × 20 = 1160 and 1120 + 5 × 20 = 1220, y = 300 + 40 =
    // 340 and 300 + 100 = 400.
    EXPECT_EQ(polygon.points,
              (std::vector<Point>{{1160, 340}, {1160, 400}, {1220, 400}, {1220, 340}}));
    // The outline pen doubles with the scale as well.
    EXPECT_EQ(polygon.pen.width, 2);
}

// The same figure object is drawn twice with changed settings. This shows that the fill and
// direction settings are read at each Draw.
TEST(VedicNumberFigure, DrawsTheDigitsAsTheVedicSettingsSay) {
    core::Settings settings;
    settings.einstellungen.vedisch_gefuellt = true;
    settings.einstellungen.vedisch_vorwaerts = false;
    const VedicNumberFigure figure(settings);
    // Draw is also called through the printing::NumberFigure base reference, not only on the
    // VedicNumberFigure itself.
    const printing::NumberFigure& asPrintFigure = figure;
    fakes::RecordingCanvas canvas;

    asPrintFigure.Draw(canvas, 27, {50, 60}, 90);
    EXPECT_EQ(canvas.Calls(Op::Rectangle)[0].rect, (platform::Rect{50, 60, 140, 150}));
    // Backwards, 27 draws the 7 (lime) first and the 2 (green) second.
    EXPECT_EQ(fillOrder(canvas), (std::vector<Color>{lime, green}));
    // Digit 2 starts at grid point (0, 1): one step of 10 below the corner.
    EXPECT_EQ(canvas.Calls(Op::Polygon)[1].points.front(), (Point{50, 70}));

    canvas.calls.clear();
    settings.einstellungen.vedisch_gefuellt = false;
    settings.einstellungen.vedisch_vorwaerts = true;
    figure.Draw(canvas, 27, {0, 0}, 90);
    const auto polygons = canvas.Calls(Op::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].brush.style, BrushStyle::None);
    // Forwards, the 2 comes first. With the corner at (0, 0), its first point (0, 1) lies at y =
    // 10.
    EXPECT_EQ(polygons[0].points.front(), (Point{0, 10})); // 2 first

    canvas.calls.clear();
    // The number 0 draws nothing, not even the square.
    figure.Draw(canvas, 0, {0, 0}, 90);
    EXPECT_TRUE(canvas.calls.empty());
}
