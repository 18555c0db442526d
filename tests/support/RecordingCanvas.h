#pragma once
// A canvas that records every call with its arguments, for tests of print layout and
// charts. Text is measured by a simple rule: each character is half an em wide and a
// line is 1.2 em high (an em is `points` / 72 inch), whatever the font's name, weight or
// the characters; so at 300 dpi a 10 point text is 20 dots per character and 50 high.

#include "platform/Canvas.h"
#include "platform/Cp1252.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fakes {

class RecordingCanvas : public platform::Canvas {
public:
    enum class Op {
        SetFont,
        Text,
        Line,
        Polyline,
        Polygon,
        Rectangle,
        Ellipse,
        Image,
        NewPage,
        BeginDocument,
        EndDocument,
        SetLandscape
    };
    struct Call {
        Op op;
        int page;                            // page number when the call was made
        platform::Font font;                 // the font current at the call
        int x = 0, y = 0;                    // Text: top-left corner
        std::string text;                    // Text: the text; Image: the file
        platform::Rect rect;                 // Rectangle, Ellipse, Image
        std::vector<platform::Point> points; // Line (two), Polyline, Polygon
        platform::Pen pen;
        platform::Brush brush;
        platform::Color color;
        int pageWidth = 0, pageHeight = 0; // the size of the page the call was made on
    };

    explicit RecordingCanvas(int dpi = 300, int width = 2400, int height = 3400)
        : landscape_(width > height), dpi_(dpi), width_(width), height_(height) {}

    // Pictures that "exist", with their size in pixels.
    std::map<std::string, platform::Point> images;
    std::vector<Call> calls;

    int dpiX() const override { return dpi_; }
    int dpiY() const override { return dpi_; }
    int pageWidth() const override { return width_; }
    int pageHeight() const override { return height_; }

    void setFont(const platform::Font& font) override;
    const platform::Font& font() const override { return font_; }
    int textWidth(const std::string& text) const override {
        return WidthOf(static_cast<int>(platform::cp1252::length(text)), font_.points);
    }
    int textHeight(const std::string&) const override { return HeightOf(font_.points); }
    // The measuring rule, for expectations.
    int WidthOf(int characters, int points) const { return characters * points * dpi_ / 144; }
    int HeightOf(int points) const { return points * dpi_ / 60; }

    void text(int x, int y, const std::string& text, const platform::Color& color) override;
    void line(platform::Point from, platform::Point to, const platform::Pen& pen) override;
    void polyline(const std::vector<platform::Point>& points, const platform::Pen& pen) override;
    void polygon(const std::vector<platform::Point>& points, const platform::Pen& pen,
                 const platform::Brush& brush) override;
    void rectangle(const platform::Rect& r, const platform::Pen& pen,
                   const platform::Brush& brush) override;
    void ellipse(const platform::Rect& r, const platform::Pen& pen,
                 const platform::Brush& brush) override;
    bool image(const platform::Rect& target, const std::string& file) override;
    platform::Point imageSize(const std::string& file) const override;
    void beginDocument() override;
    void endDocument() override;
    void newPage() override;
    int pageNumber() const override { return page_; }
    // Records the change (Call::text "quer" or "hoch"); the size of the page being drawn
    // changes with the next newPage(), or at once before anything was drawn.
    void setLandscape(bool on) override;
    bool landscape() const override { return landscape_; }

    // Starts over: no calls recorded, page 1, the default font.
    void Clear();

    // The calls of one kind, in order.
    std::vector<Call> Calls(Op op) const;
    std::vector<Call> Texts() const { return Calls(Op::Text); }
    // The first text call whose text equals `text`; nullptr if there is none.
    const Call* FindText(const std::string& text) const;
    int Count(Op op) const { return static_cast<int>(Calls(op).size()); }
    // The texts, lines, polylines, polygons, rectangles, ellipses and pictures that reach
    // into the strip of `border` dots along the edges of their page or beyond it (a text by
    // its measured extent), each described as "page 2: text \"…\" at (x, y)–(x, y)".
    std::vector<std::string> OutsideArea(int border) const;

private:
    Call& Record(Op op);

    // Whether anything was recorded besides font and orientation changes and the start of
    // the document.
    bool Drawn() const;
    // Width and height swap when the page's orientation differs from the wanted one.
    void ApplyOrientation();

    bool landscape_ = false;
    int dpi_, width_, height_;
    int page_ = 1;
    platform::Font font_;
};

} // namespace fakes
