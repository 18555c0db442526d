/*
 * Records each canvas call as a Call appended to `calls`. Every drawing and page method goes
 * through Record, which stamps the current page number, font and page size onto the new entry, and
 * then fills in that call's own arguments. The page size follows the orientation: setLandscape
 * resizes at once only while nothing has been drawn, and otherwise newPage applies it. The queries
 * read `calls` afterwards, and OutsideArea checks each extent against the page size stored with
 * its call.
 */
#include "RecordingCanvas.h"

#include <algorithm>
#include <utility>

namespace fakes {

void RecordingCanvas::setFont(const platform::Font& font) {
    // The font is stored before recording, so the SetFont call and every later one carry the new
    // font.
    font_ = font;
    Record(Op::SetFont);
}

void RecordingCanvas::text(int x, int y, const std::string& text, const platform::Color& color) {
    Call& c = Record(Op::Text);
    c.x = x;
    c.y = y;
    c.text = text;
    c.color = color;
}

void RecordingCanvas::line(platform::Point from, platform::Point to, const platform::Pen& pen) {
    Call& c = Record(Op::Line);
    c.points = {from, to};
    c.pen = pen;
}

void RecordingCanvas::polyline(const std::vector<platform::Point>& points,
                               const platform::Pen& pen) {
    Call& c = Record(Op::Polyline);
    c.points = points;
    c.pen = pen;
}

void RecordingCanvas::polygon(const std::vector<platform::Point>& points, const platform::Pen& pen,
                              const platform::Brush& brush) {
    Call& c = Record(Op::Polygon);
    c.points = points;
    c.pen = pen;
    c.brush = brush;
}

void RecordingCanvas::rectangle(const platform::Rect& r, const platform::Pen& pen,
                                const platform::Brush& brush) {
    Call& c = Record(Op::Rectangle);
    c.rect = r;
    c.pen = pen;
    c.brush = brush;
}

void RecordingCanvas::ellipse(const platform::Rect& r, const platform::Pen& pen,
                              const platform::Brush& brush) {
    Call& c = Record(Op::Ellipse);
    c.rect = r;
    c.pen = pen;
    c.brush = brush;
}

bool RecordingCanvas::image(const platform::Rect& target, const std::string& file) {
    Call& c = Record(Op::Image);
    c.rect = target;
    c.text = file;
    // The call is recorded even for an unknown file; only the result tells whether the picture is
    // listed in `images`.
    return images.count(file) != 0;
}

platform::Point RecordingCanvas::imageSize(const std::string& file) const {
    auto it = images.find(file);
    return it == images.end() ? platform::Point{0, 0} : it->second;
}

void RecordingCanvas::beginDocument() {
    Record(Op::BeginDocument);
}

void RecordingCanvas::endDocument() {
    Record(Op::EndDocument);
}

void RecordingCanvas::newPage() {
    // Recorded before the increment, so the NewPage call carries the number and size of the page
    // it ends; later calls get the next number and any pending orientation.
    Record(Op::NewPage);
    ++page_;
    ApplyOrientation();
}

void RecordingCanvas::setLandscape(bool on) {
    // Drawn() ignores SetLandscape calls, so the call just recorded does not count as drawing.
    Record(Op::SetLandscape).text = on ? "quer" : "hoch";
    landscape_ = on;
    if (!Drawn())
        ApplyOrientation();
}

void RecordingCanvas::Clear() {
    // Orientation and page size are kept as they are.
    calls.clear();
    page_ = 1;
    font_ = {};
}

// Returns copies, which stay valid when more calls are recorded.
std::vector<RecordingCanvas::Call> RecordingCanvas::Calls(Op op) const {
    std::vector<Call> found;
    for (const Call& c : calls)
        if (c.op == op)
            found.push_back(c);
    return found;
}

const RecordingCanvas::Call* RecordingCanvas::FindText(const std::string& text) const {
    // The pointer points into `calls` and is invalidated by the next recorded call.
    for (const Call& c : calls)
        if (c.op == Op::Text && c.text == text)
            return &c;
    return nullptr;
}

std::vector<std::string> RecordingCanvas::OutsideArea(int border) const {
    std::vector<std::string> outside;
    for (const Call& c : calls) {
        platform::Rect extent;
        std::string what;
        switch (c.op) {
        case Op::Text:
            // Measured with the font recorded with the call: at 300 dpi, "Abc" in 10 points spans
            // 3 * 10 * 300 / 144 = 62 dots (integer division) by 10 * 300 / 60 = 50.
            extent = {
                c.x, c.y,
                c.x + WidthOf(static_cast<int>(platform::cp1252::length(c.text)), c.font.points),
                c.y + HeightOf(c.font.points)};
            what = "text \"" + c.text + "\"";
            break;
        case Op::Line:
        case Op::Polyline:
        case Op::Polygon: {
            if (c.points.empty())
                continue;
            extent = {c.points[0].x, c.points[0].y, c.points[0].x, c.points[0].y};
            for (const platform::Point& p : c.points)
                extent = {std::min(extent.left, p.x), std::min(extent.top, p.y),
                          std::max(extent.right, p.x), std::max(extent.bottom, p.y)};
            what = c.op == Op::Line ? "line" : c.op == Op::Polyline ? "polyline" : "polygon";
            break;
        }
        case Op::Rectangle:
        case Op::Ellipse:
        case Op::Image:
            // Corners are ordered, so a rectangle given with swapped corners is measured the same.
            extent = {std::min(c.rect.left, c.rect.right), std::min(c.rect.top, c.rect.bottom),
                      std::max(c.rect.left, c.rect.right), std::max(c.rect.top, c.rect.bottom)};
            what = c.op == Op::Rectangle ? "rectangle"
                   : c.op == Op::Ellipse ? "ellipse"
                                         : "image " + c.text;
            break;
        default:
            continue;
        }
        // Inside means from border to the page edge minus border, inclusive: border 100 on a 2400
        // by 3400 page allows 100 ≤ x ≤ 2300 and 100 ≤ y ≤ 3300.
        if (extent.left >= border && extent.top >= border && extent.right <= c.pageWidth - border &&
            extent.bottom <= c.pageHeight - border)
            continue;
        outside.push_back("page " + std::to_string(c.page) + ": " + what + " at (" +
                          std::to_string(extent.left) + ", " + std::to_string(extent.top) + ")–(" +
                          std::to_string(extent.right) + ", " + std::to_string(extent.bottom) +
                          ")");
    }
    return outside;
}

RecordingCanvas::Call& RecordingCanvas::Record(Op op) {
    Call c;
    c.op = op;
    c.page = page_;
    c.font = font_;
    c.pageWidth = width_;
    c.pageHeight = height_;
    calls.push_back(std::move(c));
    // The reference stays valid only until the next push_back, which may move the elements;
    // callers fill it in at once.
    return calls.back();
}

bool RecordingCanvas::Drawn() const {
    for (const Call& c : calls)
        if (c.op != Op::SetFont && c.op != Op::SetLandscape && c.op != Op::BeginDocument)
            return true;
    return false;
}

void RecordingCanvas::ApplyOrientation() {
    // For example, 2400 by 3400 with landscape_ set becomes 3400 by 2400.
    if ((width_ > height_) != landscape_)
        std::swap(width_, height_);
}

} // namespace fakes
