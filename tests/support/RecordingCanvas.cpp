#include "RecordingCanvas.h"

#include <utility>

namespace fakes {

void RecordingCanvas::setFont(const platform::Font& font) {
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
    Record(Op::NewPage);
    ++page_;
    ApplyOrientation();
}

void RecordingCanvas::setLandscape(bool on) {
    Record(Op::SetLandscape).text = on ? "quer" : "hoch";
    landscape_ = on;
    if (!Drawn())
        ApplyOrientation();
}

void RecordingCanvas::Clear() {
    calls.clear();
    page_ = 1;
    font_ = {};
}

std::vector<RecordingCanvas::Call> RecordingCanvas::Calls(Op op) const {
    std::vector<Call> found;
    for (const Call& c : calls)
        if (c.op == op)
            found.push_back(c);
    return found;
}

const RecordingCanvas::Call* RecordingCanvas::FindText(const std::string& text) const {
    for (const Call& c : calls)
        if (c.op == Op::Text && c.text == text)
            return &c;
    return nullptr;
}

RecordingCanvas::Call& RecordingCanvas::Record(Op op) {
    Call c;
    c.op = op;
    c.page = page_;
    c.font = font_;
    calls.push_back(std::move(c));
    return calls.back();
}

bool RecordingCanvas::Drawn() const {
    for (const Call& c : calls)
        if (c.op != Op::SetFont && c.op != Op::SetLandscape && c.op != Op::BeginDocument)
            return true;
    return false;
}

void RecordingCanvas::ApplyOrientation() {
    if ((width_ > height_) != landscape_)
        std::swap(width_, height_);
}

} // namespace fakes
