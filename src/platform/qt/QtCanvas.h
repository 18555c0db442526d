#pragma once
// The drawing canvas over a QPainter: the pages of a printer (a real printer, a PDF file,
// the printer of a print preview) in the device's own resolution, or a widget or picture
// on screen for charts.

#include "platform/Canvas.h"

#include <QFont>
#include <memory>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace platform::qt {

class QtCanvas : public Canvas {
public:
    // Pages of `device` (a QPrinter in any output format). The canvas paints with its own
    // painter, which starts at beginDocument() or the first drawing and ends at
    // endDocument() or destruction. Throws platform::Error when the printer cannot start.
    explicit QtCanvas(QPagedPaintDevice& device);
    // One page on the device of an active `painter` (a widget in its paint event, a
    // picture); newPage() does nothing and the painter stays the caller's.
    explicit QtCanvas(QPainter& painter);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    int dpiX() const override;
    int dpiY() const override;
    int pageWidth() const override;
    int pageHeight() const override;

    void setFont(const Font& font) override;
    const Font& font() const override { return font_; }
    int textWidth(const std::string& text) const override;
    int textHeight(const std::string& text) const override;
    void text(int x, int y, const std::string& text, const Color& color = {}) override;
    void line(Point from, Point to, const Pen& pen) override;
    void polyline(const std::vector<Point>& points, const Pen& pen) override;
    void polygon(const std::vector<Point>& points, const Pen& pen, const Brush& brush) override;
    void rectangle(const Rect& r, const Pen& pen, const Brush& brush) override;
    void ellipse(const Rect& r, const Pen& pen, const Brush& brush) override;
    bool image(const Rect& target, const std::string& file) override;
    Point imageSize(const std::string& file) const override;
    void beginDocument() override;
    void endDocument() override;
    void newPage() override;
    int pageNumber() const override { return page_; }
    void setLandscape(bool on) override;
    bool landscape() const override { return landscape_; }

    // The Qt font that stands for `font` (family by name, size in points).
    static QFont toQFont(const Font& font);

private:
    QPainter& painter();
    void usePen(const Pen& pen);
    void useBrush(const Brush& brush);
    void applyOrientation();

    QPagedPaintDevice* paged_ = nullptr;
    QPaintDevice* device_ = nullptr;
    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_ = nullptr;
    Font font_;
    QFont qfont_;
    int page_ = 1;
    bool landscape_ = false;
};

} // namespace platform::qt
