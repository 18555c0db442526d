/*
 * Draws the Charakter-Index onto a canvas. DrawIndexChart draws the category box with the labels
 * K1–K4, ringing the dominant ones, then the two text columns and the index scale from −30 to 30
 * with the nearby tick ringed. DrawIndexTable draws the scaled counters and the index as a ruled
 * table. Both advance the caller's y past what they drew.
 */
#include "CharakterIndexChart.h"

#include <cstdlib>
#include <string>

namespace psychology {
namespace {

const platform::Pen BlackPen{};
const platform::Brush NoFill{{255, 255, 255}, platform::BrushStyle::None};

void VerticalLine(platform::Canvas& canvas, int x, int top, int bottom) {
    canvas.line({x, top}, {x, bottom}, BlackPen);
}

// The two columns of texts under the counter labels: what the low counters and what the
// mature counter stand for.
struct TextLine {
    const char* left;
    const char* right;
};
constexpr TextLine ColumnTexts[] = {
    {"Passivität, Abhängigkeit, erhöhte", "Reife, entfaltete Persönlichkeit,"},
    {"Selbstbezogenheit, Bedürfnis nach", "Liebesfähigkeit, Fairness und Humor,"},
    {"Fürsorge, Sicherheit und Versorgung,", "ausgeprägtes Selbstbewusstsein,"},
    {"Frustrations- und Spannungstoleranz,", "Authentizität, geringe Ängstlichkeit,"},
    {"Unfähigkeit zu warten", "Fähigkeit zur realistischen Selbst-"},
    {"", "und Fremdwahrnehmung"},
};

} // namespace

// Rings every counter equal to the dominant value, so a tie rings several: k = {5, 8, 8, 3} with a
// dominant value of 8 gives {2, 3}.
std::vector<int> RingedCounters(const CharakterIndex& ci) {
    std::vector<int> ringed;
    for (int i = 1; i <= 4; ++i)
        if (ci.k[i - 1] == ci.dominantValue)
            ringed.push_back(i);
    return ringed;
}

// Ticks run from −30 to 30 in steps of 5. A tick is ringed when it lies within 2 of the index, so
// index 7 rings 5 and index 33 rings nothing. Ticks are 5 apart, so at most one is ringed.
std::vector<int> RingedIndexTicks(int index) {
    std::vector<int> ringed;
    for (int i = 1; i <= 13; ++i) {
        const int v = 5 * i - 35;
        if (std::abs(v - index) < 3)
            ringed.push_back(v);
    }
    return ringed;
}

void DrawIndexChart(platform::Canvas& canvas, const CharakterIndex& ci, BandFrame frame, int& y) {
    platform::Font font = canvas.font();
    font.bold = true;
    canvas.setFont(font);
    const int h = canvas.textHeight("W") / 2;
    const int lineHeight = canvas.textHeight("W") + h / 2;
    // The box is three columns wide, each t wide plus a one-pixel line.
    const int t = frame.width / 3 - 1;
    const int x0 = frame.x0;

    for (int i = 0; i <= 3; ++i)
        VerticalLine(canvas, x0 + i * (t + 1), y, y + h / 2 + 8 * lineHeight);
    canvas.text(x0 + h / 2, y + h, "Kategorie 1");
    canvas.text(x0 + 2 * t + h / 2, y + h, "Kategorie 4");

    font.bold = false;
    canvas.setFont(font);
    const std::vector<int> ringedCounters = RingedCounters(ci);
    for (int i = 1; i <= 4; ++i) {
        const std::string label = "K" + std::to_string(i);
        const int half = canvas.textWidth(label) / 2;
        // Spreads the labels over the middle column in fifths: with t = 300, the centres lie at x0
        // + 360, 420, 480 and 540.
        const int centre = x0 + t + (t / 5) * i;
        canvas.text(centre - half, y + h, label);
        for (int ringed : ringedCounters)
            if (ringed == i)
                canvas.ellipse({centre - half - h / 2, y + h / 2, centre + half + h / 2,
                                y + lineHeight + 2 * h / 3},
                               BlackPen, NoFill);
    }

    y += lineHeight + h / 2;
    for (const TextLine& line : ColumnTexts) {
        canvas.text(x0 + h / 2, y + h / 2, line.left);
        canvas.text(x0 + 2 * t + h / 2, y + h / 2, line.right);
        y += lineHeight;
    }

    y += 2 * lineHeight;
    canvas.line({x0, y}, {x0 + 3 * t, y}, BlackPen);
    // The verticals at 0, q, 3q and 4q leave a q-wide box at each end for the captions and 2q for
    // the scale between them.
    const int q = 3 * t / 4 + 1;
    for (int x : {x0, x0 + q, x0 + 3 * q, x0 + 4 * q})
        VerticalLine(canvas, x, y, y + 3 * lineHeight);

    font.bold = true;
    canvas.setFont(font);
    canvas.text(x0 + h / 2, y + h, "Charakter-Index");
    canvas.text(x0 + 3 * q + h / 2, y + h, "Charakter-Index");
    y += lineHeight;
    font.bold = false;
    canvas.setFont(font);
    canvas.text(x0 + h / 2, y + h, "Ungelebte Persönlichkeit");
    canvas.text(x0 + 3 * q + h / 2, y + h, "Entfaltete Persönlichkeit");

    const std::vector<int> ringedTicks = RingedIndexTicks(ci.index);
    for (int i = 1; i <= 13; ++i) {
        const int v = 5 * i - 35;
        const std::string label = std::to_string(v);
        const int half = canvas.textWidth(label) / 2;
        // Places the 13 ticks in fourteenths of the 2q middle span.
        const int centre = x0 + q + (2 * q / 14) * i;
        canvas.text(centre - half, y + h, label);
        for (int ringed : ringedTicks)
            if (ringed == v)
                canvas.ellipse(
                    {centre - half - h / 2, y + h / 3, centre + half + h / 2, y + lineHeight + h},
                    BlackPen, NoFill);
    }
    y += 2 * lineHeight;
}

// The table is two fifths of the page wide, with rows 1.5 text heights tall. Numbers are
// right-aligned 4w before the right edge, inside the column set off by the width of "000000". y
// ends on the bottom rule.
void DrawIndexTable(platform::Canvas& canvas, const CharakterIndex& ci, int x, int& y) {
    const int w = canvas.textWidth("W") / 4;
    const int r = canvas.textHeight("Wq") / 2 * 3;
    const int width = canvas.pageWidth() / 5 * 2;
    const int top = y;
    const auto row = [&](const std::string& label, int value) {
        canvas.line({x, y}, {x + width, y}, BlackPen);
        canvas.text(x + w, y + r / 5, label);
        const std::string number = std::to_string(value);
        canvas.text(x + width - 4 * w - canvas.textWidth(number), y + r / 5, number);
        y += r;
    };
    for (int i = 1; i <= 4; ++i)
        row("Kategorie " + std::to_string(i), ci.k[i - 1]);
    row("Charakter-Index", ci.index);
    for (int lineX : {x, x + width, x + width - canvas.textWidth("000000")})
        VerticalLine(canvas, lineX, top, y);
    canvas.line({x, y}, {x + width, y}, BlackPen);
}

} // namespace psychology
