/*
 * Puts a border strip between the drawing and the paper. The border in device dots is worked out
 * for each axis from the paper's dpi on every call. The reported page is the paper's page less
 * twice that border. Every coordinate is moved right and down by the border before the call is
 * passed on to paper_.
 */
#include "BorderedCanvas.h"

#include <algorithm>

namespace platform {
namespace {

// Tenths of a millimetre in an inch.
constexpr int TenthMillimetresPerInch = 254;

// Millimetres are turned into dots, rounded to the nearest dot. For example, at 300 dpi: (5*10*300
// + 127) / 254 = 15127 / 254 = 59 dots.
int BorderDots(int dpi) {
    return (PrinterBorderMillimetres * 10 * dpi + TenthMillimetresPerInch / 2) /
           TenthMillimetresPerInch;
}

} // namespace

int BorderedCanvas::borderX() const {
    return BorderDots(paper_.dpiX());
}

int BorderedCanvas::borderY() const {
    return BorderDots(paper_.dpiY());
}

int BorderedCanvas::pageWidth() const {
    // The result is clamped at 0, so paper narrower than two borders reports an empty page instead
    // of a negative width.
    return std::max(0, paper_.pageWidth() - 2 * borderX());
}

int BorderedCanvas::pageHeight() const {
    return std::max(0, paper_.pageHeight() - 2 * borderY());
}

Point BorderedCanvas::onPaper(Point p) const {
    return {p.x + borderX(), p.y + borderY()};
}

Rect BorderedCanvas::onPaper(const Rect& r) const {
    // Only the corner moves, and width and height are added back, so the rectangle keeps its size.
    const Point topLeft = onPaper(Point{r.left, r.top});
    return {topLeft.x, topLeft.y, topLeft.x + r.width(), topLeft.y + r.height()};
}

std::vector<Point> BorderedCanvas::onPaper(const std::vector<Point>& points) const {
    std::vector<Point> moved;
    moved.reserve(points.size());
    for (const Point& p : points)
        moved.push_back(onPaper(p));
    return moved;
}

void BorderedCanvas::text(int x, int y, const std::string& text, const Color& color) {
    const Point at = onPaper(Point{x, y});
    // Only the position is moved; the text and colour go to the paper unchanged.
    paper_.text(at.x, at.y, text, color);
}

void BorderedCanvas::line(Point from, Point to, const Pen& pen) {
    paper_.line(onPaper(from), onPaper(to), pen);
}

void BorderedCanvas::polyline(const std::vector<Point>& points, const Pen& pen) {
    paper_.polyline(onPaper(points), pen);
}

void BorderedCanvas::polygon(const std::vector<Point>& points, const Pen& pen, const Brush& brush) {
    paper_.polygon(onPaper(points), pen, brush);
}

void BorderedCanvas::rectangle(const Rect& r, const Pen& pen, const Brush& brush) {
    paper_.rectangle(onPaper(r), pen, brush);
}

void BorderedCanvas::ellipse(const Rect& r, const Pen& pen, const Brush& brush) {
    paper_.ellipse(onPaper(r), pen, brush);
}

bool BorderedCanvas::image(const Rect& target, const std::string& file) {
    // The paper's answer is passed back, so a picture it cannot load still gives false.
    return paper_.image(onPaper(target), file);
}

} // namespace platform
