#pragma once
// The pages of an output that has no unprintable border of its own, a PDF file and its
// preview: a printer keeps a strip along each edge of the paper free, and printouts are made
// for paper, so that without such a strip their margins start at the very edge. This canvas
// keeps that strip free on every side of the canvas it draws on: its page is that canvas's
// page less the border, and everything drawn moves right and down by the border. The
// margins of the settings count from the border on, as they count from a printer's
// printable area.

#include "Canvas.h"

namespace platform {

// The border a typical printer keeps free along every edge of the paper, in millimetres.
inline constexpr int PrinterBorderMillimetres = 5;

class BorderedCanvas : public Canvas {
public:
    // `paper` must outlive this canvas.
    explicit BorderedCanvas(Canvas& paper) : paper_(paper) {}

    // The border in the paper's device units, across and down.
    int borderX() const;
    int borderY() const;

    int dpiX() const override { return paper_.dpiX(); }
    int dpiY() const override { return paper_.dpiY(); }
    int pageWidth() const override;
    int pageHeight() const override;

    void setFont(const Font& font) override { paper_.setFont(font); }
    const Font& font() const override { return paper_.font(); }
    int textWidth(const std::string& text) const override { return paper_.textWidth(text); }
    int textHeight(const std::string& text) const override { return paper_.textHeight(text); }
    void text(int x, int y, const std::string& text, const Color& color = {}) override;
    void line(Point from, Point to, const Pen& pen) override;
    void polyline(const std::vector<Point>& points, const Pen& pen) override;
    void polygon(const std::vector<Point>& points, const Pen& pen, const Brush& brush) override;
    void rectangle(const Rect& r, const Pen& pen, const Brush& brush) override;
    void ellipse(const Rect& r, const Pen& pen, const Brush& brush) override;
    bool image(const Rect& target, const std::string& file) override;
    Point imageSize(const std::string& file) const override { return paper_.imageSize(file); }
    void beginDocument() override { paper_.beginDocument(); }
    void endDocument() override { paper_.endDocument(); }
    void newPage() override { paper_.newPage(); }
    void setLandscape(bool on) override { paper_.setLandscape(on); }
    bool landscape() const override { return paper_.landscape(); }
    int pageNumber() const override { return paper_.pageNumber(); }

private:
    Point onPaper(Point p) const;
    Rect onPaper(const Rect& r) const;
    std::vector<Point> onPaper(const std::vector<Point>& points) const;

    Canvas& paper_;
};

} // namespace platform
