/*
 * Maps the platform canvas calls onto a QPainter: either one it owns on a paged printer device, or
 * one the caller already has active. Every drawing call goes through painter(), which begins the
 * owned painter on first use; endDocument() or the destructor ends it. Font, pen and brush are
 * turned into Qt objects on each call. The page orientation is kept in landscape_ and is handed to
 * the device only before drawing starts or at a page break.
 */
#include "QtCanvas.h"

#include "QtText.h"
#include "platform/Errors.h"

#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace platform::qt {
namespace {

QColor qcolor(const Color& c) {
    return QColor(c.r, c.g, c.b);
}

QPolygonF qpolygon(const std::vector<Point>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points)
        polygon << QPointF(p.x, p.y);
    return polygon;
}

QRectF qrect(const Rect& r) {
    return QRectF(r.left, r.top, r.width(), r.height());
}

Qt::BrushStyle qbrushStyle(BrushStyle style) {
    switch (style) {
    case BrushStyle::None:
        return Qt::NoBrush;
    case BrushStyle::Solid:
        return Qt::SolidPattern;
    case BrushStyle::BackwardDiagonal:
        return Qt::BDiagPattern;
    case BrushStyle::ForwardDiagonal:
        return Qt::FDiagPattern;
    case BrushStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    case BrushStyle::Horizontal:
        return Qt::HorPattern;
    case BrushStyle::Vertical:
        return Qt::VerPattern;
    case BrushStyle::Cross:
        return Qt::CrossPattern;
    }
    return Qt::SolidPattern;
}

} // namespace

QtCanvas::QtCanvas(QPagedPaintDevice& device)
    : paged_(&device), device_(&device), ownPainter_(std::make_unique<QPainter>()),
      painter_(ownPainter_.get()), qfont_(toQFont(font_)),
      landscape_(device.pageLayout().orientation() == QPageLayout::Landscape) {}

QtCanvas::QtCanvas(QPainter& painter)
    : device_(painter.device()), painter_(&painter), qfont_(toQFont(font_)) {}

QtCanvas::~QtCanvas() {
    if (ownPainter_ && ownPainter_->isActive())
        ownPainter_->end();
}

QFont QtCanvas::toQFont(const Font& font) {
    QFont q(ToQString(font.name));
    // The point size is clamped to 1, so a zero or negative size still gives a valid font.
    q.setPointSize(std::max(1, font.points));
    q.setBold(font.bold);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    return q;
}

QPainter& QtCanvas::painter() {
    if (ownPainter_ && !ownPainter_->isActive()) {
        // This block runs only while the painter is inactive, so font and antialiasing are set
        // once per begin.
        if (!ownPainter_->begin(device_))
            throw Error("Der Druckauftrag konnte nicht gestartet werden.");
        ownPainter_->setFont(qfont_);
        ownPainter_->setRenderHint(QPainter::Antialiasing);
    }
    return *painter_;
}

int QtCanvas::dpiX() const {
    return device_->logicalDpiX();
}
int QtCanvas::dpiY() const {
    return device_->logicalDpiY();
}
int QtCanvas::pageWidth() const {
    return device_->width();
}
int QtCanvas::pageHeight() const {
    return device_->height();
}

void QtCanvas::setFont(const Font& font) {
    font_ = font;
    qfont_ = toQFont(font);
    // On an owned painter that has not begun yet, painter() applies the font when it begins.
    if (painter_->isActive())
        painter_->setFont(qfont_);
}

int QtCanvas::textWidth(const std::string& text) const {
    return static_cast<int>(
        std::ceil(QFontMetricsF(qfont_, device_).horizontalAdvance(ToQString(text))));
}

int QtCanvas::textHeight(const std::string&) const {
    return static_cast<int>(std::ceil(QFontMetricsF(qfont_, device_).height()));
}

void QtCanvas::text(int x, int y, const std::string& text, const Color& color) {
    QPainter& p = painter();
    p.setFont(qfont_);
    p.setPen(qcolor(color));
    // The canvas places a text by its top-left corner; Qt by its baseline.
    p.drawText(QPointF(x, y + QFontMetricsF(qfont_, device_).ascent()), ToQString(text));
}

void QtCanvas::usePen(const Pen& pen) {
    QPen q(qcolor(pen.color));
    // Width 0 keeps Qt's cosmetic one-pixel pen.
    q.setWidth(std::max(0, pen.width));
    q.setJoinStyle(Qt::RoundJoin);
    // Dashed lines get flat caps, since round caps would lengthen each dash.
    q.setCapStyle(pen.dashes.empty() ? Qt::RoundCap : Qt::FlatCap);
    if (!pen.dashes.empty()) {
        // Qt measures dashes in pen widths.
        const qreal unit = std::max(1, pen.width);
        QList<qreal> pattern;
        for (int d : pen.dashes)
            pattern << std::max<qreal>(d, 1) / unit;
        if (pattern.size() % 2)
            pattern << pattern.back();
        q.setDashPattern(pattern);
    }
    painter().setPen(q);
}

void QtCanvas::useBrush(const Brush& brush) {
    QBrush q(qcolor(brush.color), qbrushStyle(brush.style));
    // Hatch patterns are made for screen pixels; on a printer they keep their screen size.
    if (brush.style != BrushStyle::Solid && brush.style != BrushStyle::None && dpiX() > 96)
        q.setTransform(QTransform::fromScale(dpiX() / 96.0, dpiY() / 96.0));
    painter().setBrush(q);
}

void QtCanvas::line(Point from, Point to, const Pen& pen) {
    usePen(pen);
    painter().drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void QtCanvas::polyline(const std::vector<Point>& points, const Pen& pen) {
    usePen(pen);
    painter().drawPolyline(qpolygon(points));
}

void QtCanvas::polygon(const std::vector<Point>& points, const Pen& pen, const Brush& brush) {
    usePen(pen);
    useBrush(brush);
    painter().drawPolygon(qpolygon(points));
}

void QtCanvas::rectangle(const Rect& r, const Pen& pen, const Brush& brush) {
    usePen(pen);
    useBrush(brush);
    painter().drawRect(qrect(r));
}

void QtCanvas::ellipse(const Rect& r, const Pen& pen, const Brush& brush) {
    usePen(pen);
    useBrush(brush);
    painter().drawEllipse(qrect(r));
}

bool QtCanvas::image(const Rect& target, const std::string& file) {
    QImage picture(ToQString(file));
    // An unreadable file draws nothing and returns false.
    if (picture.isNull())
        return false;
    QPainter& p = painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(qrect(target), picture);
    return true;
}

Point QtCanvas::imageSize(const std::string& file) const {
    // The reader gives the size from the file without drawing it; an unreadable file gives {0, 0}.
    const QSize size = QImageReader(ToQString(file)).size();
    if (!size.isValid())
        return {0, 0};
    return {size.width(), size.height()};
}

void QtCanvas::beginDocument() {
    // Begins the printer painter at once, so a printer that cannot start throws here rather than
    // at the first drawing.
    if (paged_)
        painter();
}

void QtCanvas::endDocument() {
    if (ownPainter_ && ownPainter_->isActive())
        ownPainter_->end();
}

void QtCanvas::newPage() {
    if (!paged_)
        return;
    painter();
    // The orientation is set before the page break, so the page that follows takes it.
    applyOrientation();
    paged_->newPage();
    ++page_;
    // The font is set again after the break so that text on the new page keeps the canvas font.
    painter_->setFont(qfont_);
}

void QtCanvas::setLandscape(bool on) {
    if (!paged_)
        return;
    landscape_ = on;
    // Before the first drawing the device takes it at once; a page being drawn keeps its
    // layout until newPage().
    if (!painter_->isActive())
        applyOrientation();
}

void QtCanvas::applyOrientation() {
    paged_->setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace platform::qt
