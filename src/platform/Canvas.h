#pragma once
// A drawing surface in device units: a printer page, a PDF page, a preview page or a
// chart on screen. Print layout and charts are model code that draws through it; the Qt
// implementation paints with QPainter, tests record what was drawn.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

struct Font {
    std::string name = "Arial";
    int points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

struct Pen {
    Color color;
    int width = 1;           // device units
    std::vector<int> dashes; // on/off lengths in device units; empty: solid
    bool operator==(const Pen&) const = default;
};

enum class BrushStyle {
    None,
    Solid,
    BackwardDiagonal,
    ForwardDiagonal,
    DiagonalCross,
    Horizontal,
    Vertical,
    Cross
};

struct Brush {
    Color color{255, 255, 255};
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    // The printable area in device units.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    virtual void setFont(const Font& font) = 0;
    virtual const Font& font() const = 0;
    // Extent of a UTF-8 text in the current font.
    virtual int textWidth(const std::string& text) const = 0;
    virtual int textHeight(const std::string& text) const = 0;
    // Draws a text with its top-left corner at (x, y); it is not clipped.
    virtual void text(int x, int y, const std::string& text, const Color& color = {}) = 0;
    virtual void line(Point from, Point to, const Pen& pen) = 0;
    virtual void polyline(const std::vector<Point>& points, const Pen& pen) = 0;
    virtual void polygon(const std::vector<Point>& points, const Pen& pen, const Brush& brush) = 0;
    virtual void rectangle(const Rect& r, const Pen& pen, const Brush& brush) = 0;
    virtual void ellipse(const Rect& r, const Pen& pen, const Brush& brush) = 0;
    // A picture file (BMP, PNG, …) stretched into `target`; false if it cannot be loaded.
    virtual bool image(const Rect& target, const std::string& file) = 0;
    // Size of a picture file in its own pixels; {0, 0} if it cannot be loaded.
    virtual Point imageSize(const std::string& file) const = 0;
    // Starts and ends a printed document (the print job); a canvas that is no printer
    // ignores both.
    virtual void beginDocument() {}
    virtual void endDocument() {}
    // Ends the page and starts the next one.
    virtual void newPage() = 0;
    // The orientation of the pages to come: before anything is drawn it applies to the
    // first page, afterwards from the next newPage() on, so the page being drawn keeps its
    // size. A canvas that is no printer page keeps its one orientation.
    virtual void setLandscape(bool) {}
    virtual bool landscape() const { return false; }
    // The number of the page being drawn, from 1.
    virtual int pageNumber() const = 0;
};

} // namespace platform
