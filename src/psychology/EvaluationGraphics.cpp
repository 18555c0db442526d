/*
 * Draws the graphic rows of a printed evaluation on a canvas. DrawFactorBand and DrawCategoryBand
 * both go through DrawBand, which writes the label in the left and right thirds and the wrapped
 * Links and Rechts texts beneath them. DrawBand then calls back into DrawNumericScale or
 * DrawScaleABC for the middle third, and the scale returns the points where its ring starts and
 * ends. Callers keep one ScaleMarks across consecutive bands, and Join links the lower ring point
 * of the previous band to the upper point of the current one. This draws a profile line down a
 * chain of results. All sizes come from text metrics of the font the caller has set.
 */
#include "EvaluationGraphics.h"

#include "printing/LineLayout.h"

#include <algorithm>
#include <string>

namespace psychology {
namespace {

const platform::Pen BlackPen{};
// Brush style None, so a ring is drawn as an outline around its label.
const platform::Brush NoFill{{255, 255, 255}, platform::BrushStyle::None};

void Ring(platform::Canvas& canvas, int left, int top, int right, int bottom) {
    canvas.ellipse({left, top, right, bottom}, BlackPen, NoFill);
}

// Centres the text by subtracting half of its measured width.
void TextCentred(platform::Canvas& canvas, int centre, int y, const std::string& text) {
    canvas.text(centre - canvas.textWidth(text) / 2, y, text);
}

// Draws `text` wrapped into `width` from (x, y), each line 5/4 of a line height below the
// one before; returns the height of the block.
int WrappedBlock(platform::Canvas& canvas, const std::string& text, int x, int y, int width) {
    const int step = canvas.textHeight("Wg") * 5 / 4;
    int height = 0;
    // The width is clamped to at least 1, so a narrow column never passes zero or a negative width
    // to the layout.
    for (const printing::LaidOutParagraph& paragraph :
         printing::LayOutText(canvas, text, std::max(width, 1)))
        for (const printing::LaidOutLine& line : paragraph) {
            canvas.text(x, y + height, line.text);
            height += step;
        }
    return height;
}

// The band shared by factors and categories: two labels, the wrapped side texts, the scale
// drawn by `scale` in the middle third and the frame lines. Returns the scale's marks.
template <class DrawScale>
ScaleMarks DrawBand(platform::Canvas& canvas, const std::string& label,
                    const TAuswertungDrucker* drucker, BandFrame frame, int& y, bool total,
                    DrawScale drawScale) {
    platform::Font font = canvas.font();
    // b is three line heights. The band takes b/4 above the label, b/2 before the side texts, b/4
    // below, and another b/4 for a total band.
    const int b = canvas.textHeight("Wg") * 3;
    const int y0 = y;
    y += b / 4;
    const int third = frame.width / 3;
    font.bold = true;
    canvas.setFont(font);
    // h, half the width of a "W", is the inset of the text from each column edge.
    const int h = canvas.textWidth("W") / 2;
    canvas.text(frame.x0 + h, y, label);
    canvas.text(frame.x0 + 2 * third + h, y, label);
    font.bold = false;
    canvas.setFont(font);

    // The band is at least as high as its scale with the ring around it.
    int labelHeight = canvas.textWidth("W") * 3 / 2;
    // Side texts are drawn only when labels exist and at least one side is non-empty. Otherwise
    // the scale sits on the label's own line and the band keeps the minimum height.
    if (drucker && (!drucker->Links.empty() || !drucker->Rechts.empty())) {
        y += b / 2;
        const int width = third - 2 * h;
        labelHeight =
            std::max(labelHeight, WrappedBlock(canvas, drucker->Links, frame.x0 + h, y, width));
        labelHeight = std::max(
            labelHeight, WrappedBlock(canvas, drucker->Rechts, frame.x0 + 2 * third + h, y, width));
    }
    // The scale starts at the same y as the side texts, in the middle third.
    const ScaleMarks marks = drawScale(frame.x0 + third, y, third);
    // The band's height comes from labelHeight alone, and the scale has to fit within that
    // minimum.
    y += labelHeight + b / 4;
    if (total)
        y += b / 4;
    // Four vertical lines at 0, 1, 2 and 3 thirds run from the band's top to its new bottom. The
    // horizontal lines are left to the callers.
    for (int i = 0; i <= 3; ++i)
        canvas.line({frame.x0 + i * third, y0}, {frame.x0 + i * third, y}, BlackPen);
    return marks;
}

// Joins the lower ring of the band above to the upper ring of this one, when both exist.
void Join(platform::Canvas& canvas, bool hasPrevious, const ScaleMarks& previous,
          const ScaleMarks& current) {
    // A scale that drew no ring has empty marks, so the chain breaks at that band.
    if (hasPrevious && previous.bottom && current.top)
        canvas.line(*previous.bottom, *current.top, BlackPen);
}

} // namespace

ScaleMarks DrawNumericScale(platform::Canvas& canvas, const TSkala& scale, int x, int y, int width,
                            int score) {
    ScaleMarks marks;
    // Stopping here also avoids dividing by Ticks − 1 = 0.
    if (scale.Ticks < 2)
        return marks;
    const int rho = canvas.textWidth("W") / 2;
    // This is the same step as MarkedTick uses, so the ringed value matches a printed label.
    const int step = (scale.Max - scale.Min) / (scale.Ticks - 1);
    const std::optional<int> marked = scale.MarkedTick(score);
    // Ticks + 1 gaps leave a margin on each side. Width 600 with 5 ticks gives spacing 100 and
    // centres at x+100 … x+500.
    const int spacing = width / (scale.Ticks + 1);
    for (int i = 1; i <= scale.Ticks; ++i) {
        const int v = (i - 1) * step + scale.Min;
        const std::string label = std::to_string(v);
        const int centre = x + spacing * i;
        // Only the first tick with the marked value is ringed. With step 0 (for example Min 0, Max
        // 3, 5 ticks) every label is Min, and this check keeps it to one ring.
        if (!marks.top && marked && *marked == v) {
            const int half = canvas.textWidth(label) / 2;
            // The ring reaches rho above the text, and its height is based on the width of a "W".
            const int bottom = y + canvas.textWidth("W") + rho * 3 / 4;
            Ring(canvas, centre - half - rho, y - rho, centre + half + rho, bottom);
            marks.top = platform::Point{centre, y - rho};
            marks.bottom = platform::Point{centre, bottom};
        }
        TextCentred(canvas, centre, y, label);
    }
    return marks;
}

ScaleMarks DrawScaleABC(platform::Canvas& canvas, const TSkalaABC& scale, int x, int y, int width) {
    ScaleMarks marks;
    const int w = canvas.textWidth("W");
    const int rho = w / 2;
    // The letters stand at the 1st, 2nd and 3rd quarter of the width.
    const int step = width / 4;
    const bool marked[3] = {scale.MarkA, scale.MarkB, scale.MarkC};
    const char* letters[3] = {"A", "B", "C"};
    int lastRight = 0;
    for (int i = 0; i < 3; ++i) {
        const int centre = x + (i + 1) * step;
        const int half = canvas.textWidth(letters[i]) / 2;
        if (marked[i]) {
            Ring(canvas, centre - half - rho, y + w / 8, centre + rho + half, y + w + rho + w / 4);
            // Every ring after the first is joined by a horizontal line at mid-ring height, from
            // the right edge of the previous ring to its own left edge. bottom moves on to each
            // later ring.
            if (marks.top) {
                const int joinY = y + (w * 5 / 4 + rho) / 2;
                canvas.line({lastRight, joinY}, {centre - half - rho, joinY}, BlackPen);
            } else {
                marks.top = platform::Point{centre, y + w / 8};
            }
            marks.bottom = platform::Point{centre, y + w + rho + w / 4};
            lastRight = centre + half + rho;
        }
        TextCentred(canvas, centre, y + rho * 7 / 8, letters[i]);
    }
    return marks;
}

void DrawFactorBand(platform::Canvas& canvas, const TFaktorAuswertung& r, BandFrame frame, int& y,
                    ScaleMarks& previous) {
    // In a total listing, or without labels, the band shows the result name; otherwise it shows
    // the factor label.
    const std::string label = r.InTotal || !r.Drucker ? r.Name : r.Drucker->Faktor;
    const ScaleMarks marks =
        DrawBand(canvas, label, r.Drucker, frame, y, r.Total, [&](int x, int top, int width) {
            return r.Skala ? DrawNumericScale(canvas, *r.Skala, x, top, width, r.Score.Value)
                           : ScaleMarks{};
        });
    // r.Previous only decides whether to join. previous is then replaced even when empty, so a
    // band without a ring breaks the chain.
    Join(canvas, r.Previous != nullptr, previous, marks);
    previous = marks;
}

void DrawCategoryBand(platform::Canvas& canvas, const TKategorieAuswertung& r, BandFrame frame,
                      int& y, ScaleMarks& previous) {
    const std::string label = r.Drucker ? r.Drucker->Faktor : r.Name;
    const ScaleMarks marks =
        DrawBand(canvas, label, r.Drucker, frame, y, false, [&](int x, int top, int width) {
            return r.Skala ? DrawScaleABC(canvas, *r.Skala, x, top, width) : ScaleMarks{};
        });
    Join(canvas, r.Previous != nullptr, previous, marks);
    previous = marks;
}

void DrawCounterRow(platform::Canvas& canvas, const TKategorien& counters, BandFrame frame, int y,
                    const std::string& label) {
    const int q = canvas.textHeight("W") / 4;
    const int third = frame.width / 3;
    const int e = counters.Inset;
    const int dominant = counters.Dominant();
    for (int k = 1; k <= 4; ++k) {
        const std::string text = "K" + std::to_string(k);
        // K1 … K4 stand at fifths of the middle third, narrowed by the inset e on both sides. With
        // third 300 and e 0 they sit at +60, +120, +180 and +240 from its left edge.
        const int centre = frame.x0 + third + e + ((third - 2 * e) / 5) * k;
        TextCentred(canvas, centre, y + 2 * q, text);
        // Only the single k from Dominant is ringed, so on a tie the lowest k.
        if (k == dominant) {
            const int half = canvas.textWidth(text) / 2;
            Ring(canvas, centre - half - q, y + q, centre + half + q,
                 y + canvas.textHeight("W") * 7 / 4);
        }
    }
    if (!label.empty()) {
        canvas.text(frame.x0 + q, y + 2 * q, label);
        // The right label starts just past the narrowed middle third, at 2·third − e plus the
        // small margin q.
        canvas.text(frame.x0 + q + 2 * third - e, y + 2 * q, label);
    }
}

void DrawLineAcross(platform::Canvas& canvas, BandFrame frame, int y) {
    canvas.line({frame.x0, y}, {frame.x0 + frame.width, y}, BlackPen);
}

} // namespace psychology
