// Draws the program's bitmaps: the intro picture (title.bmp), the first-start screen
// (first.bmp), the about box picture (about.bmp) and the light title pictures of the
// printed reports (bio/bio.bmp, gruppe.bmp, pythagor/pythagor.bmp, psycho/psycho.bmp,
// monjahr/jahr.bmp, monjahr/monat.bmp, gutschl/tag.bmp, buchstab/abc.bmp).
// Everything is painted with QPainter from shapes and the fonts installed with the
// system, so the pictures can be made again at any time: render_pictures <output folder>.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

// The house colours: a deep night blue with warm gold, and three muted curve colours
// for the biorhythm motif (body, soul, mind).
const QColor kNightTop(16, 26, 51);
const QColor kNightMid(29, 49, 96);
const QColor kNightBottom(12, 21, 43);
const QColor kGoldLight(240, 219, 158);
const QColor kGold(212, 175, 95);
const QColor kGoldDark(160, 122, 52);
const QColor kCurveBody(214, 110, 110);
const QColor kCurveSoul(110, 190, 150);
const QColor kCurveMind(120, 160, 230);
const QColor kInk(30, 44, 78);

constexpr double kPi = 3.14159265358979323846;

// ---- Shared drawing helpers ---------------------------------------------------------

QFont makeFont(const char* family, double pixelSize, int weight) {
    QFont font(family);
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont serifFont(double pixelSize, int weight = QFont::Normal) {
    return makeFont("Liberation Serif", pixelSize, weight);
}

QFont sansFont(double pixelSize, int weight = QFont::Normal) {
    return makeFont("Liberation Sans", pixelSize, weight);
}

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// A solid pen with round ends and round corners, for curves and symbols.
QPen roundPen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

double radians(double degrees) {
    return degrees * kPi / 180.0;
}

// The angle of place `step` of `count` places spread evenly around a circle, the first at
// the top, going clockwise.
double angleFromTop(double step, double count) {
    return radians(-90 + 360.0 * step / count);
}

QPointF pointOnCircle(const QPointF& centre, double radius, double angle) {
    return QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
}

// An open path through pointAt(0), pointAt(1), ... pointAt(last).
template <typename PointAt> QPainterPath pathThrough(int last, PointAt pointAt) {
    QPainterPath path;
    path.moveTo(pointAt(0));
    for (int i = 1; i <= last; ++i)
        path.lineTo(pointAt(i));
    return path;
}

// A square standing on its corner, `half` from its centre to each corner.
QPainterPath diamondPath(const QPointF& c, double half) {
    QPainterPath diamond;
    diamond.moveTo(c.x(), c.y() - half);
    diamond.lineTo(c.x() + half, c.y());
    diamond.lineTo(c.x(), c.y() + half);
    diamond.lineTo(c.x() - half, c.y());
    diamond.closeSubpath();
    return diamond;
}

// Thin circle outlines of the given radii around one centre.
void drawCircles(QPainter& p, const QPointF& centre, std::initializer_list<double> radii,
                 const QColor& colour) {
    p.save();
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    for (double r : radii)
        p.drawEllipse(centre, r, r);
    p.restore();
}

// A filled round dot without outline.
void drawDot(QPainter& p, const QPointF& centre, double radius, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Two hairline gold rectangles inside `r`, `outer` and `inner` pixels in from its edge;
// the outer one is the stronger.
void drawGoldFrame(QPainter& p, const QRectF& r, double outer, double inner, int outerAlpha,
                   int innerAlpha) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kGold, outerAlpha), 1));
    p.drawRect(r.adjusted(outer, outer, -outer - 1, -outer - 1));
    p.setPen(QPen(withAlpha(kGold, innerAlpha), 1));
    p.drawRect(r.adjusted(inner, inner, -inner - 1, -inner - 1));
    p.restore();
}

// A gradient from the top of `r` down to its bottom through the given colour stops.
QLinearGradient verticalGradient(const QRectF& r, std::initializer_list<QGradientStop> stops) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const QGradientStop& stop : stops)
        g.setColorAt(stop.first, stop.second);
    return g;
}

QLinearGradient goldGradient(const QRectF& r) {
    return verticalGradient(r, {{0.0, kGoldLight}, {0.5, kGold}, {1.0, kGoldDark}});
}

// Fills a lettering path with the gold gradient over a faint dark shadow, shifted by
// `shadowOffset`, that lifts it off the ground.
void fillGoldLettering(QPainter& p, const QPainterPath& path, int shadowAlpha,
                       const QPointF& shadowOffset) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, shadowAlpha));
    p.drawPath(path.translated(shadowOffset));
    p.setBrush(goldGradient(path.boundingRect()));
    p.drawPath(path);
}

// A thin gold rule with a small diamond in the middle.
void drawOrnamentRule(QPainter& p, double centreX, double y, double halfWidth) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fade(centreX - halfWidth, y, centreX + halfWidth, y);
    const QColor clear = withAlpha(kGold, 0);
    fade.setColorAt(0.0, clear);
    fade.setColorAt(0.5, kGold);
    fade.setColorAt(1.0, clear);
    p.setPen(QPen(QBrush(fade), 1));
    p.drawLine(QPointF(centreX - halfWidth, y + 0.5), QPointF(centreX - 7, y + 0.5));
    p.drawLine(QPointF(centreX + 7, y + 0.5), QPointF(centreX + halfWidth, y + 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawPath(diamondPath(QPointF(centreX, y + 0.5), 3.5));
    p.restore();
}

// Paints one picture on its whole rectangle.
using DrawPicture = void (*)(QPainter& p, const QRectF& all);

// A picture of w × h pixels on a plain ground, painted by `draw` with antialiasing.
template <typename Draw> QImage paintPicture(int w, int h, const QColor& ground, Draw draw) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ground);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p, QRectF(0, 0, w, h));
    p.end();
    return img;
}

// Windows bitmaps without alpha: the readers of the program expect 24-bit BMP files.
bool saveBmp(const QImage& img, const QString& file) {
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    if (!rgb.save(file, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s  %d x %d\n", qPrintable(file), rgb.width(), rgb.height());
    return true;
}

// ---- Window pictures on night blue ----------------------------------------------------

void fillNightSky(QPainter& p, const QRectF& r) {
    p.fillRect(r, verticalGradient(r, {{0.0, kNightTop}, {0.55, kNightMid}, {1.0, kNightBottom}}));

    // A soft glow behind the centre keeps the lettering in focus.
    QRadialGradient glow(r.center().x(), r.top() + r.height() * 0.42, r.width() * 0.55);
    glow.setColorAt(0.0, QColor(90, 120, 190, 70));
    glow.setColorAt(1.0, QColor(90, 120, 190, 0));
    p.fillRect(r, glow);
}

// A sine curve across the rectangle: `periods` full waves, amplitude as a fraction of
// the rectangle's half height, phase in radians.
QPainterPath sineCurve(const QRectF& r, double periods, double amplitude, double phase) {
    const int steps = int(r.width());
    return pathThrough(steps, [&](int i) {
        const double x = r.left() + r.width() * i / steps;
        const double t = double(i) / steps;
        return QPointF(x, r.center().y() -
                              std::sin(2 * kPi * periods * t + phase) * amplitude * r.height() / 2);
    });
}

// The three biorhythm curves with a faint time axis; `alpha` sets how quiet they are.
void drawRhythmCurves(QPainter& p, const QRectF& r, int alpha, double width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, alpha / 3), 1));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    struct Curve {
        QColor colour;
        double periods;
        double phase;
    };
    const Curve curves[] = {
        {kCurveBody, 1.15, 0.3}, {kCurveSoul, 0.95, 1.9}, {kCurveMind, 0.8, 3.6}};
    for (const Curve& c : curves) {
        p.setPen(QPen(withAlpha(c.colour, alpha), width, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(sineCurve(r, c.periods, 0.85, c.phase));
    }
    p.restore();
}

// The digits one to nine set as text on a circle, as a quiet numerology ring; by default
// spread evenly around the whole circle starting at the top, else along an arc.
void drawDigitRing(QPainter& p, const QPointF& centre, double radius, const QFont& font,
                   const QColor& colour, double startAngleDeg = -90, double stepDeg = 40) {
    p.save();
    p.setFont(font);
    p.setPen(colour);
    const QFontMetricsF fm(font);
    for (int d = 1; d <= 9; ++d) {
        const QPointF at =
            pointOnCircle(centre, radius, radians(startAngleDeg + (d - 1) * stepDeg));
        const QString s = QString::number(d);
        const QRectF box(at.x() - fm.horizontalAdvance(s) / 2, at.y() - fm.height() / 2,
                         fm.horizontalAdvance(s), fm.height());
        p.drawText(box, Qt::AlignCenter, s);
    }
    p.restore();
}

// Lettering as a path, centred on `centreX` with its baseline at `baseline`, in gold
// with a faint dark shadow below so it stands off the night background.
void drawGoldText(QPainter& p, const QString& text, const QFont& font, double centreX,
                  double baseline) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate(centreX - path.boundingRect().center().x(), baseline);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    fillGoldLettering(p, path, 110, QPointF(1.2, 1.6));
    p.restore();
}

void drawCentredText(QPainter& p, const QString& text, const QFont& font, const QColor& colour,
                     double centreX, double baseline) {
    p.save();
    p.setFont(font);
    p.setPen(colour);
    const QFontMetricsF fm(font);
    p.drawText(QPointF(centreX - fm.horizontalAdvance(text) / 2, baseline), text);
    p.restore();
}

QFont spacedFont(QFont font, double spacing) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// The intro picture: the name in gold under an arch of digits, the waves below.
void drawTitle(QPainter& p, const QRectF& all) {
    fillNightSky(p, all);
    const double midX = all.center().x();

    // Numerology ring, very faint, behind the name; the digits arch over the name and the
    // waves below complete the circle.
    const QPointF ringCentre(midX, 128);
    drawCircles(p, ringCentre, {112, 86}, withAlpha(kGoldLight, 34));
    drawDigitRing(p, ringCentre, 99, serifFont(15), withAlpha(kGoldLight, 60), -156, 16.5);
    drawRhythmCurves(p, QRectF(14, 206, all.width() - 28, 62), 105, 1.6);
    drawGoldFrame(p, all, 7, 10, 120, 55);

    drawGoldText(p, "KALIDORA 98", spacedFont(serifFont(50, QFont::Bold), 4), midX, 140);
    drawOrnamentRule(p, midX, 160, 150);
    drawCentredText(p, QString::fromUtf8("Numerologie  \u00b7  Biorhythmus  \u00b7  Psychologie"),
                    spacedFont(sansFont(13), 1.2), QColor(225, 230, 242), midX, 185);
    drawCentredText(p, "Programm wird gestartet ...", spacedFont(sansFont(10), 0.8),
                    QColor(170, 182, 210), midX, 281);
}

// The small symbols of the first-start buttons.
enum class BandSymbol { Plus, LastUsed, Folder };

void drawBandSymbol(QPainter& p, const QPointF& c, BandSymbol symbol, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    switch (symbol) {
    case BandSymbol::Plus:
        p.setPen(roundPen(colour, 1.8));
        p.drawLine(QPointF(c.x() - 5, c.y()), QPointF(c.x() + 5, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() + 5));
        break;
    case BandSymbol::LastUsed: {
        // A clock face with an arrow running round it.
        p.setPen(roundPen(colour, 1.4));
        p.drawArc(QRectF(c.x() - 6, c.y() - 6, 12, 12), 100 * 16, 300 * 16);
        p.drawLine(c, QPointF(c.x(), c.y() - 3.5));
        p.drawLine(c, QPointF(c.x() + 2.8, c.y() + 1.5));
        QPainterPath head;
        head.moveTo(c.x() - 3.6, c.y() - 7.4);
        head.lineTo(c.x() - 0.6, c.y() - 5.9);
        head.lineTo(c.x() - 3.2, c.y() - 3.6);
        p.drawPath(head);
        break;
    }
    case BandSymbol::Folder: {
        p.setPen(roundPen(colour, 1.3));
        QPainterPath folder;
        folder.moveTo(c.x() - 6.5, c.y() + 5);
        folder.lineTo(c.x() - 6.5, c.y() - 5);
        folder.lineTo(c.x() - 2.5, c.y() - 5);
        folder.lineTo(c.x() - 1, c.y() - 3.2);
        folder.lineTo(c.x() + 6.5, c.y() - 3.2);
        folder.lineTo(c.x() + 6.5, c.y() + 5);
        folder.closeSubpath();
        p.drawPath(folder);
        p.drawLine(QPointF(c.x() - 6.5, c.y() - 1), QPointF(c.x() + 6.5, c.y() - 1));
        break;
    }
    }
}

// A button face painted inside one clickable band of the first-start screen.
void drawBandButton(QPainter& p, const QRectF& band, const QString& label, bool primary,
                    BandSymbol symbol) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = band.adjusted(0.5, 0.5, -0.5, -0.5);

    // Shadow one pixel below the face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 30, 60, 40));
    p.drawRoundedRect(face.translated(0, 1.2), 4, 4);

    if (primary) {
        p.setBrush(
            verticalGradient(face, {{0.0, QColor(58, 92, 160)}, {1.0, QColor(30, 54, 108)}}));
        p.setPen(QPen(QColor(20, 36, 76), 1));
    } else {
        p.setBrush(
            verticalGradient(face, {{0.0, QColor(255, 255, 255)}, {1.0, QColor(226, 231, 242)}}));
        p.setPen(QPen(QColor(122, 138, 176), 1));
    }
    p.drawRoundedRect(face, 4, 4);

    // Highlight along the upper edge gives the face its raised look.
    p.setPen(QPen(primary ? QColor(255, 255, 255, 60) : QColor(255, 255, 255, 230), 1));
    p.drawLine(QPointF(face.left() + 4, face.top() + 1.5),
               QPointF(face.right() - 4, face.top() + 1.5));

    drawBandSymbol(p, QPointF(face.left() + 15, face.center().y()), symbol,
                   primary ? kGoldLight : QColor(52, 80, 140));

    // Label centred in the space right of the symbol.
    p.setFont(sansFont(12, primary ? QFont::Bold : QFont::DemiBold));
    p.setPen(primary ? QColor(255, 255, 255) : kInk);
    const QRectF textBox(face.left() + 26, face.top(), face.width() - 32, face.height());
    p.drawText(textBox.translated(0, 0.5), Qt::AlignCenter, label);
    p.restore();
}

// The first-start screen: a night blue header with the name, the three choices below.
void drawFirst(QPainter& p, const QRectF& all) {
    const double w = all.width(), midX = all.center().x();

    // Light body.
    p.fillRect(all,
               verticalGradient(all, {{0.0, QColor(252, 250, 244)}, {1.0, QColor(238, 233, 220)}}));

    // Header band in the house night blue with the waves and the name.
    fillNightSky(p, QRectF(0, 0, w, 96));
    drawRhythmCurves(p, QRectF(0, 72, w, 20), 90, 1.3);
    p.setPen(QPen(kGold, 1));
    p.drawLine(QPointF(0, 96.5), QPointF(w, 96.5));
    p.setPen(QPen(kGoldDark, 1));
    p.drawLine(QPointF(0, 97.5), QPointF(w, 97.5));

    drawCentredText(p, "Willkommen bei", serifFont(17, QFont::Normal), QColor(226, 232, 246), midX,
                    30);
    drawGoldText(p, "KALIDORA 98", spacedFont(serifFont(34, QFont::Bold), 3), midX, 68);

    drawCentredText(p, QString::fromUtf8("Bitte w\u00e4hlen Sie, womit Sie beginnen m\u00f6chten:"),
                    sansFont(13), kInk, midX, 131);

    // The three clickable bands: left 116, width 255, height 24.
    const double left = 116, width = 255, height = 24;
    drawBandButton(p, QRectF(left, 147, width, height), "Neue Personen-Datenbank erstellen", true,
                   BandSymbol::Plus);
    drawBandButton(p, QRectF(left, 183, width, height), "Letzte Personen-Datenbank laden", false,
                   BandSymbol::LastUsed);
    drawBandButton(p, QRectF(left, 211, width, height), "Andere Personen-Datenbank laden", false,
                   BandSymbol::Folder);

    // "oder" between creating and loading.
    drawCentredText(p, "oder", sansFont(10), QColor(130, 130, 140), midX, 180.5);
    p.setPen(QPen(QColor(190, 186, 176), 1));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(QPointF(left + 60, 177), QPointF(midX - 18, 177));
    p.drawLine(QPointF(midX + 18, 177), QPointF(left + width - 60, 177));
    p.setRenderHint(QPainter::Antialiasing);

    // A faint wave along the foot ties the body to the header.
    p.setPen(QPen(withAlpha(kGold, 70), 1.2));
    p.drawPath(sineCurve(QRectF(0, 252, w, 20), 2.5, 0.7, 0.0));
    p.setPen(QPen(withAlpha(kGold, 40), 1.2));
    p.drawPath(sineCurve(QRectF(0, 252, w, 20), 2.0, 0.9, 2.0));
}

// The about box: a gold K in the digit ring, one set of waves in its middle.
void drawAbout(QPainter& p, const QRectF& all) {
    fillNightSky(p, all);
    drawGoldFrame(p, all, 3, 6, 120, 55);

    const QPointF c = all.center();
    drawCircles(p, c, {48}, withAlpha(kGold, 150));
    drawCircles(p, c, {34}, withAlpha(kGold, 90));
    drawDigitRing(p, c, 41, serifFont(10, QFont::Bold), kGoldLight);

    // One wave through the centre, clipped to the inner circle.
    QPainterPath inner;
    inner.addEllipse(c, 33.5, 33.5);
    p.save();
    p.setClipPath(inner);
    drawRhythmCurves(p, QRectF(c.x() - 34, c.y() + 2, 68, 34), 120, 1.3);
    p.restore();

    drawGoldText(p, "K", serifFont(44, QFont::Bold), c.x(), c.y() + 12);
    drawCentredText(p, "98", spacedFont(sansFont(9, QFont::Bold), 1), kGoldLight, c.x(),
                    c.y() + 26);
}

// ---- Title pictures for printed reports -------------------------------------------
// These are printed on paper at double size, so they stay light: a white page, thin
// navy and gold lines, no full-bleed colour and no lettering beyond a few digits.

const QColor kPaper(255, 255, 255);
const QColor kSheet(253, 252, 248);
const QColor kSheetShadow(30, 44, 78, 22);
const QColor kWash(244, 246, 251);
const QColor kGoldWash(250, 240, 212);
const QColor kNavy(36, 58, 110);
const QColor kNavySoft(120, 138, 180);
const QColor kAxis(200, 204, 214);
const QColor kHair(228, 231, 238);
const QColor kBioBlack(40, 40, 46);
const QColor kBioRed(200, 52, 52);
const QColor kBioGold(214, 168, 40);
const QColor kBioGreen(52, 150, 84);
const QColor kBioBlue(40, 90, 190);

// A report title picture: 600 × 400 on white inside a hairline double frame in pale gold.
QImage paintReportPicture(DrawPicture draw) {
    return paintPicture(600, 400, kPaper, [draw](QPainter& p, const QRectF& page) {
        drawGoldFrame(p, page, 10, 14, 150, 70);
        draw(p, page);
    });
}

// The middle of a pixel column or row, so a one-pixel line drawn there stays sharp.
double pixelCentre(double at) {
    return std::floor(at) + 0.5;
}

// A filled arrow head at `tip`, pointing along `angle` (radians).
void drawArrowHead(QPainter& p, const QPointF& tip, double angle, double size,
                   const QColor& colour) {
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - size * std::cos(angle - 0.42), tip.y() - size * std::sin(angle - 0.42));
    head.lineTo(tip.x() - size * 0.62 * std::cos(angle), tip.y() - size * 0.62 * std::sin(angle));
    head.lineTo(tip.x() - size * std::cos(angle + 0.42), tip.y() - size * std::sin(angle + 0.42));
    head.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
    p.restore();
}

// A thin line from `a` to `b` that ends in an arrow head.
void drawArrow(QPainter& p, const QPointF& a, const QPointF& b, const QColor& colour,
               double width) {
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    const double head = 9;
    const QPointF stop(b.x() - head * 0.55 * std::cos(angle),
                       b.y() - head * 0.55 * std::sin(angle));
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, stop);
    p.restore();
    drawArrowHead(p, b, angle, head, colour);
}

// A serif glyph or number as a filled path, centred on `centre`; in `colour`, or gold
// with a faint shadow like the lettering of the dark pictures.
void drawCentredGlyph(QPainter& p, const QString& text, const QFont& font, const QPointF& centre,
                      bool gold, const QColor& colour = kNavy) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(centre.x() - b.center().x(), centre.y() - b.center().y());
    p.save();
    if (gold) {
        fillGoldLettering(p, path, 40, QPointF(1, 1.3));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
    }
    p.restore();
}

// The digits one to nine as glyphs around a circle, one at the top; `goldDigit` (if any)
// stands out in gold.
void drawDigitGlyphRing(QPainter& p, const QPointF& centre, double radius, const QFont& font,
                        const QColor& colour, int goldDigit = 0) {
    for (int d = 1; d <= 9; ++d)
        drawCentredGlyph(p, QString::number(d), font,
                         pointOnCircle(centre, radius, angleFromTop(d - 1, 9)), d == goldDigit,
                         colour);
}

// A disc with a number in its middle: white with a soft navy rim and a navy number, or
// night blue with a gold rim and a gold number.
void drawNumberDisc(QPainter& p, const QPointF& centre, double radius, int number,
                    const QFont& font, bool gold, double rimWidth) {
    p.setPen(QPen(gold ? kGold : kNavySoft, rimWidth));
    p.setBrush(gold ? kNavy : kPaper);
    p.drawEllipse(centre, radius, radius);
    drawCentredGlyph(p, QString::number(number), font, centre, gold);
}

// A small gold star of `points` rays, one pointing up.
void drawGoldStar(QPainter& p, const QPointF& c, double outer, double inner, int points) {
    QPainterPath star = pathThrough(points * 2 - 1, [&](int k) {
        return pointOnCircle(c, k % 2 == 0 ? outer : inner, angleFromTop(k, points * 2));
    });
    star.closeSubpath();
    p.save();
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(kGoldLight);
    p.drawPath(star);
    p.restore();
}

// The soft shadow a sheet of paper casts down and to the right.
void drawSheetShadow(QPainter& p, const QRectF& sheet) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kSheetShadow);
    p.drawRect(sheet.translated(5, 6));
    p.restore();
}

// A rounded bar that stands for a line of text on a sheet.
void drawTextBar(QPainter& p, const QRectF& bar, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(bar, bar.height() / 2, bar.height() / 2);
    p.restore();
}

// The gold line under the navy binding band of a calendar.
void drawGoldEdgeBelow(QPainter& p, const QRectF& band) {
    p.setPen(QPen(kGold, 1));
    p.drawLine(QPointF(band.left(), band.bottom() + 0.5),
               QPointF(band.right(), band.bottom() + 0.5));
}

// A calendar's binding ring: a punched hole in the paper and the wire, an arc of the
// ellipse in `wire` from `startDeg` over `spanDeg`, that arches over the top edge.
void drawBindingRing(QPainter& p, const QPointF& hole, double holeRadius, const QRectF& wire,
                     int startDeg, int spanDeg, double wireWidth) {
    drawDot(p, hole, holeRadius, kPaper);
    p.save();
    p.setPen(QPen(kGoldDark, wireWidth));
    p.setBrush(Qt::NoBrush);
    p.drawArc(wire, startDeg * 16, spanDeg * 16);
    p.restore();
}

// Biorhythm: the four cycles and their blue average over a faint day axis.
void drawBioReport(QPainter& p, const QRectF& page) {
    const QRectF plot = page.adjusted(48, 70, -48, -70);
    const double midY = plot.center().y();
    const double amp = plot.height() / 2 * 0.86;
    const int days = 42;
    auto xOf = [&](double day) { return plot.left() + plot.width() * day / days; };

    // Faint grid: a hairline per week and the zero axis with a tick per day.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kHair, 1));
    for (int d = 0; d <= days; d += 7) {
        const double x = pixelCentre(xOf(d));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    p.setPen(QPen(kHair, 1, Qt::DotLine));
    for (double y : {midY - amp, midY + amp})
        p.drawLine(QPointF(plot.left(), pixelCentre(y)), QPointF(plot.right(), pixelCentre(y)));
    p.setRenderHint(QPainter::Antialiasing);
    drawArrow(p, QPointF(plot.left() - 10, midY), QPointF(plot.right() + 16, midY), kNavySoft, 1);
    p.setPen(QPen(kNavySoft, 1));
    for (int d = 0; d <= days; ++d) {
        const double x = xOf(d);
        const double t = d % 7 == 0 ? 5 : 2.5;
        p.drawLine(QPointF(x, midY - t), QPointF(x, midY + t));
    }

    // The cycles: 23, 28, 33 and 38 days, each starting at its own phase.
    struct Cycle {
        QColor colour;
        double period;
        double startDay;
    };
    const Cycle cycles[] = {
        {kBioBlack, 23, 5.0}, {kBioRed, 28, 17.0}, {kBioGold, 33, 9.0}, {kBioGreen, 38, 26.0}};
    auto value = [](const Cycle& c, double day) {
        return std::sin(2 * kPi * (day + c.startDay) / c.period);
    };
    const int steps = int(plot.width()) * 2;
    auto curveOf = [&](auto valueAt) {
        return pathThrough(steps, [&](int i) {
            const double day = double(days) * i / steps;
            return QPointF(xOf(day), midY - valueAt(day) * amp);
        });
    };
    for (const Cycle& c : cycles) {
        p.setPen(roundPen(c.colour, 1.6));
        p.drawPath(curveOf([&](double day) { return value(c, day); }));
    }

    // The average of the four, a little stronger, with a soft halo.
    const QPainterPath average = curveOf([&](double day) {
        double sum = 0;
        for (const Cycle& c : cycles)
            sum += value(c, day);
        return sum / 4;
    });
    p.setPen(roundPen(withAlpha(kBioBlue, 40), 7));
    p.drawPath(average);
    p.setPen(roundPen(kBioBlue, 2.4));
    p.drawPath(average);

    // Today: a thin gold marker across the plot with a small diamond on the axis.
    const double today = 21;
    p.setPen(QPen(withAlpha(kGold, 170), 1, Qt::DashLine));
    p.drawLine(QPointF(xOf(today), plot.top() - 8), QPointF(xOf(today), plot.bottom() + 8));
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(kGoldLight);
    p.drawPath(diamondPath(QPointF(xOf(today), midY), 6));

    drawOrnamentRule(p, page.center().x(), 40, 170);
    drawOrnamentRule(p, page.center().x(), page.bottom() - 41, 170);
}

// One small stylised person: a round head above rounded shoulders.
void drawFigure(QPainter& p, const QPointF& c, double s, const QColor& fill, const QColor& line) {
    p.save();
    p.setPen(QPen(line, 1.2));
    p.setBrush(fill);
    QPainterPath body;
    body.moveTo(c.x() - s, c.y() + s * 1.35);
    body.cubicTo(c.x() - s, c.y() + s * 0.15, c.x() - s * 0.55, c.y() - s * 0.05, c.x(),
                 c.y() - s * 0.05);
    body.cubicTo(c.x() + s * 0.55, c.y() - s * 0.05, c.x() + s, c.y() + s * 0.15, c.x() + s,
                 c.y() + s * 1.35);
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(QPointF(c.x(), c.y() - s * 0.62), s * 0.45, s * 0.45);
    p.restore();
}

// A group: seven figures on a circle, every two of them joined by a fine line.
void drawGroupReport(QPainter& p, const QRectF& page) {
    const QPointF c = page.center() + QPointF(0, 4);
    const double radius = 138;
    const int n = 7;
    QPointF at[n];
    for (int i = 0; i < n; ++i)
        at[i] = pointOnCircle(c, radius, angleFromTop(i, n));

    // Faint rings and a soft gold centre.
    QRadialGradient glow(c, radius * 0.9);
    glow.setColorAt(0.0, QColor(240, 219, 158, 70));
    glow.setColorAt(1.0, QColor(240, 219, 158, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, radius * 0.9, radius * 0.9);
    drawCircles(p, c, {radius}, withAlpha(kGold, 110));
    drawCircles(p, c, {radius + 26, radius * 0.38}, withAlpha(kGold, 60));

    // The connections: neighbours in navy, the chords across the circle paler.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const int d = std::min(j - i, n - (j - i));
            p.setPen(QPen(withAlpha(d == 1 ? kNavy : kNavySoft, d == 1 ? 150 : (d == 2 ? 95 : 65)),
                          d == 1 ? 1.2 : 0.9));
            p.drawLine(at[i], at[j]);
        }
    }

    // A small gold star in the middle where the group meets.
    drawGoldStar(p, c, 13, 5.5, 7);

    // The figures sit on white discs so the lines end cleanly at their edge.
    for (int i = 0; i < n; ++i) {
        p.setPen(QPen(i % 2 == 0 ? kGold : kNavySoft, 1.2));
        p.setBrush(kPaper);
        p.drawEllipse(at[i], 27, 27);
        const bool gold = i % 2 == 1;
        drawFigure(p, QPointF(at[i].x(), at[i].y() + 1), 13,
                   gold ? kGoldLight : QColor(206, 216, 238), gold ? kGoldDark : kNavy);
    }
}

// The Pythagoras square: the digits in three columns (1 4 7 / 2 5 8 / 3 6 9) with arrows
// along the rows, the columns and both diagonals.
void drawPythagorasReport(QPainter& p, const QRectF& page) {
    // The grid and its arrows to the right are centred together.
    const double cell = 76;
    const QRectF grid(page.center().x() - (cell * 3 + 62) / 2, page.center().y() - cell * 1.5,
                      cell * 3, cell * 3);
    auto cellBox = [&](int row, int col) {
        return QRectF(grid.left() + col * cell, grid.top() + row * cell, cell, cell);
    };

    // Cells: a very pale wash, the centre cell a touch of gold.
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            p.fillRect(cellBox(r, col).adjusted(3, 3, -3, -3),
                       r == 1 && col == 1 ? kGoldWash : kWash);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kNavy, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(grid.adjusted(0, 0, -1, -1));
    p.setPen(QPen(kNavySoft, 1));
    for (int k = 1; k < 3; ++k) {
        p.drawLine(QPointF(grid.left() + k * cell, grid.top()),
                   QPointF(grid.left() + k * cell, grid.bottom() - 1));
        p.drawLine(QPointF(grid.left(), grid.top() + k * cell),
                   QPointF(grid.right() - 1, grid.top() + k * cell));
    }
    p.setPen(QPen(withAlpha(kGold, 140), 1));
    p.drawRect(grid.adjusted(-5, -5, 4, 4));
    p.setRenderHint(QPainter::Antialiasing);

    // The digits in serif, navy with the centre five in gold.
    const QFont digitFont = serifFont(38, QFont::Bold);
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 3; ++col) {
            const int digit = 1 + r + col * 3;
            drawCentredGlyph(p, QString::number(digit), digitFont, cellBox(r, col).center(),
                             digit == 5);
        }
    }

    // Arrows along the rows (to the right), the columns (downwards) and the diagonals.
    const QColor rowColour(52, 80, 140);
    const QColor diagColour = kGoldDark;
    for (int k = 0; k < 3; ++k) {
        const double y = grid.top() + (k + 0.5) * cell;
        drawArrow(p, QPointF(grid.right() + 14, y), QPointF(grid.right() + 62, y), rowColour, 1.4);
        const double x = grid.left() + (k + 0.5) * cell;
        drawArrow(p, QPointF(x, grid.bottom() + 14), QPointF(x, grid.bottom() + 44), rowColour,
                  1.4);
    }
    drawArrow(p, QPointF(grid.right() + 12, grid.bottom() + 12),
              QPointF(grid.right() + 48, grid.bottom() + 48), diagColour, 1.6);
    drawArrow(p, QPointF(grid.right() + 12, grid.top() - 12),
              QPointF(grid.right() + 48, grid.top() - 48), diagColour, 1.6);

    // The diagonals themselves, as faint gold dashes through the grid.
    p.setPen(QPen(withAlpha(kGold, 110), 1, Qt::DashLine));
    p.drawLine(QPointF(grid.left() + 8, grid.top() + 8),
               QPointF(grid.right() - 8, grid.bottom() - 8));
    p.drawLine(QPointF(grid.left() + 8, grid.bottom() - 8),
               QPointF(grid.right() - 8, grid.top() + 8));
}

// A questionnaire sheet with a folded corner (in the painter's current, turned frame): a
// heading, and six questions, each a line of "text" and three boxes, one of them ticked.
void drawQuestionnaire(QPainter& p, const QRectF& sheet) {
    drawSheetShadow(p, sheet);
    QPainterPath page;
    const double fold = 26;
    page.moveTo(sheet.topLeft());
    page.lineTo(sheet.right() - fold, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + fold);
    page.lineTo(sheet.bottomRight());
    page.lineTo(sheet.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(kNavySoft, 1.1));
    p.setBrush(kSheet);
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(234, 236, 243));
    p.drawPath(corner);

    // Heading bar and a gold rule.
    drawTextBar(p, QRectF(sheet.left() + 22, sheet.top() + 24, 120, 9), kNavy);
    drawTextBar(p, QRectF(sheet.left() + 22, sheet.top() + 40, 80, 6), QColor(190, 198, 218));
    p.setPen(QPen(kGold, 1));
    p.drawLine(QPointF(sheet.left() + 22, sheet.top() + 58),
               QPointF(sheet.right() - 22, sheet.top() + 58));

    const double lineLengths[] = {150, 120, 168, 104, 140, 128};
    const int ticked[] = {0, 2, 1, 2, 0, 1};
    for (int q = 0; q < 6; ++q) {
        const double y = sheet.top() + 82 + q * 36;
        drawTextBar(p, QRectF(sheet.left() + 22, y, lineLengths[q], 5), QColor(176, 186, 210));
        drawTextBar(p, QRectF(sheet.left() + 22, y + 9, lineLengths[q] * 0.55, 4),
                    QColor(214, 220, 234));
        for (int b = 0; b < 3; ++b) {
            const QRectF box(sheet.right() - 78 + b * 20, y - 1, 12, 12);
            p.setPen(QPen(kNavy, 1));
            p.setBrush(kPaper);
            p.drawRect(box);
            if (b == ticked[q]) {
                QPainterPath tick;
                tick.moveTo(box.left() + 2, box.center().y());
                tick.lineTo(box.left() + 5, box.bottom() - 2);
                tick.lineTo(box.right() + 3, box.top() - 4);
                p.setPen(roundPen(kGoldDark, 2));
                p.setBrush(Qt::NoBrush);
                p.drawPath(tick);
            }
        }
    }
}

// A small profile chart: scale lines and a smooth curve through the answers.
void drawProfileChart(QPainter& p, const QRectF& chart) {
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int k = 0; k <= 4; ++k) {
        const double x = pixelCentre(chart.left() + chart.width() * k / 4);
        p.setPen(QPen(k == 2 ? kAxis : kHair, 1, k == 2 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(QPointF(x, chart.top()), QPointF(x, chart.bottom()));
    }
    p.setRenderHint(QPainter::Antialiasing);
    const double profile[] = {0.40, 0.55, 0.66, 0.62, 0.50, 0.46, 0.58};
    const int n = 7;
    QPointF pts[n];
    for (int i = 0; i < n; ++i)
        pts[i] = QPointF(chart.left() + chart.width() * profile[i],
                         chart.top() + chart.height() * i / (n - 1));
    // Each row's scale is a short tick line; the curve passes through them smoothly.
    p.setPen(QPen(kNavySoft, 1));
    for (int i = 0; i < n; ++i) {
        const double y = pts[i].y();
        p.drawLine(QPointF(chart.left() - 6, y), QPointF(chart.left(), y));
        p.drawLine(QPointF(chart.right(), y), QPointF(chart.right() + 6, y));
    }
    QPainterPath curve;
    curve.moveTo(pts[0]);
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF a = pts[i], b = pts[i + 1];
        const QPointF before = i > 0 ? pts[i - 1] : a;
        const QPointF after = i + 2 < n ? pts[i + 2] : b;
        const QPointF c1 = a + (b - before) / 6.0;
        const QPointF c2 = b - (after - a) / 6.0;
        curve.cubicTo(c1, c2, b);
    }
    // A pale band along the curve, then the curve and its points.
    p.setPen(roundPen(withAlpha(kBioBlue, 34), 10));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(roundPen(kNavy, 2));
    p.drawPath(curve);
    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(kGoldLight);
    for (int i = 0; i < n; ++i)
        p.drawEllipse(pts[i], 4.5, 4.5);
    drawOrnamentRule(p, chart.center().x(), chart.bottom() + 30, 110);
    drawOrnamentRule(p, chart.center().x(), chart.top() - 30, 110);
}

// Psychological tests: a questionnaire sheet with check boxes beside a gentle profile curve.
void drawPsychoReport(QPainter& p, const QRectF&) {
    // The sheet, slightly turned.
    p.save();
    p.translate(200, 205);
    p.rotate(-4);
    drawQuestionnaire(p, QRectF(-120, -150, 240, 300));
    p.restore();
    drawProfileChart(p, QRectF(352, 96, 200, 210));
}

// The personal year: the nine years of a cycle on a ring, joined by arrows in their order,
// over a faint gold spiral that winds outward from one cycle into the next.
void drawYearReport(QPainter& p, const QRectF& page) {
    const QPointF c = page.center();
    const double radius = 128;

    // The spiral: three turns from the centre to beyond the ring, fading in and out.
    const int steps = 720;
    auto spiralPoint = [&](int i) {
        const double t = double(i) / steps;
        return pointOnCircle(c, 14 + t * (radius + 40 - 14), radians(-90 + t * 3 * 360));
    };
    for (int i = 0; i < steps; ++i) {
        const int alpha = int(std::lround(110 * std::sqrt(std::sin(kPi * (i + 0.5) / steps))));
        p.setPen(QPen(withAlpha(kGold, alpha), 1.1, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(spiralPoint(i), spiralPoint(i + 1));
    }
    drawCircles(p, c, {radius}, withAlpha(kNavySoft, 70));

    // The arrows from each year to the next, along the ring, clockwise: an arc from just
    // after year k to just before year k + 1, the one that closes the cycle in gold.
    const double node = 25;
    const double gap = std::asin((node + 5) / radius) * 180.0 / kPi;
    for (int k = 0; k < 9; ++k) {
        const double from = -90 + 40.0 * k + gap;
        const double to = -90 + 40.0 * (k + 1) - gap - 3;
        const QColor arrowColour = k == 8 ? kGoldDark : kNavy;
        p.setPen(QPen(arrowColour, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pathThrough(24, [&](int i) {
            return pointOnCircle(c, radius, radians(from + (to - from) * i / 24.0));
        }));
        const double end = radians(to + 3);
        drawArrowHead(p, pointOnCircle(c, radius, end), end + kPi / 2, 9, arrowColour);
    }

    // The nine years: white discs with their digit; the first year of the cycle night blue
    // with a gold digit.
    const QFont digitFont = serifFont(30, QFont::Bold);
    for (int k = 0; k < 9; ++k)
        drawNumberDisc(p, pointOnCircle(c, radius, angleFromTop(k, 9)), node, k + 1, digitFont,
                       k == 0, k == 0 ? 2 : 1.2);

    drawGoldStar(p, c, 15, 6, 9);
}

// One month on the wall calendar: its number over a rule and a small square for each
// day, in weeks of seven starting at `firstSlot`; a gold month has one day marked.
void drawMonthTile(QPainter& p, const QRectF& tile, int month, int days, int firstSlot, bool gold) {
    p.setPen(QPen(gold ? kGold : kHair, 1));
    p.setBrush(gold ? kGoldWash : kWash);
    p.drawRect(tile);
    drawCentredGlyph(p, QString::number(month), serifFont(15, QFont::Bold),
                     QPointF(tile.center().x(), tile.top() + 12), false, gold ? kGoldDark : kNavy);
    p.setPen(QPen(gold ? kGoldDark : kNavySoft, 1));
    p.drawLine(QPointF(tile.left() + 10, tile.top() + 23.5),
               QPointF(tile.right() - 10, tile.top() + 23.5));
    const double cell = 8.2;
    const double gx = tile.center().x() - 7 * cell / 2;
    const double gy = tile.top() + 28;
    p.setPen(Qt::NoPen);
    for (int d = 0; d < days; ++d) {
        const int slot = d + firstSlot;
        const QRectF box(gx + (slot % 7) * cell + 1.4, gy + (slot / 7) * cell + 1.4, cell - 2.8,
                         cell - 2.8);
        const bool mark = gold && d == 13;
        p.setBrush(mark ? kGoldDark : (gold ? QColor(214, 186, 120) : QColor(176, 186, 210)));
        p.drawRect(box);
    }
}

// The personal month: a wall calendar sheet of twelve months, four in a row, each with
// its number and a small grid of days; one month touched with gold.
void drawMonthReport(QPainter& p, const QRectF& page) {
    const QRectF sheet(page.center().x() - 190, 58, 380, 300);
    drawSheetShadow(p, sheet);
    p.setPen(QPen(kNavySoft, 1.1));
    p.setBrush(kSheet);
    p.drawRect(sheet);

    // Binding: a navy bar along the top with rings through it.
    const QRectF bar(sheet.left(), sheet.top(), sheet.width(), 18);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRect(bar);
    drawGoldEdgeBelow(p, bar);
    for (int k = 0; k < 12; ++k) {
        const double x = sheet.left() + 24 + k * (sheet.width() - 48) / 11;
        drawBindingRing(p, QPointF(x, bar.top() + 9), 2.6, QRectF(x - 4, bar.top() - 9, 8, 18), 0,
                        180, 1.6);
    }

    // Twelve month tiles in three rows of four, every month starting on the weekday after
    // the last day of the month before.
    const double tileW = 82, tileH = 80, gapX = 10, gapY = 12;
    const double left = sheet.center().x() - (4 * tileW + 3 * gapX) / 2;
    const double top = bar.bottom() + 14;
    const int highlighted = 5; // June
    const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int firstSlot = 2;
    for (int m = 0; m < 12; ++m) {
        const QRectF tile(left + (m % 4) * (tileW + gapX), top + (m / 4) * (tileH + gapY), tileW,
                          tileH);
        drawMonthTile(p, tile, m + 1, monthDays[m], firstSlot, m == highlighted);
        firstSlot = (firstSlot + monthDays[m]) % 7;
    }

    drawOrnamentRule(p, page.center().x(), 38, 170);
    drawOrnamentRule(p, page.center().x(), page.bottom() - 27, 170);
}

// One tear-off calendar day centred at `c`: a second sheet peeking out below, a navy head
// band with binding rings, the date large and the day number in a gold seal at the foot.
void drawTearOffDay(QPainter& p, const QPointF& c, const QString& date, int dayNumber) {
    const QRectF leaf(c.x() - 78, c.y() - 96, 156, 188);
    p.setPen(Qt::NoPen);
    p.setBrush(kSheetShadow);
    p.drawRoundedRect(leaf.translated(5, 7), 6, 6);
    p.setPen(QPen(kNavySoft, 1));
    p.setBrush(kWash);
    p.drawRoundedRect(leaf.adjusted(4, 8, -4, 5), 6, 6);
    p.setBrush(kSheet);
    p.drawRoundedRect(leaf, 6, 6);

    // Head band in navy, rounded only at the top, with two binding rings.
    const QRectF band(leaf.left(), leaf.top(), leaf.width(), 40);
    QPainterPath head;
    head.addRoundedRect(band, 6, 6);
    head.addRect(QRectF(leaf.left(), leaf.top() + 20, leaf.width(), 20));
    head.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawPath(head.simplified());
    drawGoldEdgeBelow(p, band);
    for (double x : {leaf.left() + 40, leaf.right() - 40})
        drawBindingRing(p, QPointF(x, leaf.top() + 10), 4, QRectF(x - 5, leaf.top() - 12, 10, 24),
                        20, 140, 2);
    // Three small gold dots in the band stand for the month's name.
    for (int k = -1; k <= 1; ++k)
        drawDot(p, QPointF(c.x() + k * 12, leaf.top() + 27), 2.2, kGoldLight);

    // The date, large, and a rule below it.
    drawCentredGlyph(p, date, serifFont(86, QFont::Bold), QPointF(c.x(), leaf.top() + 100), false);
    drawOrnamentRule(p, c.x(), leaf.top() + 138, 58);

    drawNumberDisc(p, QPointF(c.x(), leaf.bottom() - 24), 15, dayNumber, serifFont(20, QFont::Bold),
                   true, 1.6);
}

// The day analysis: one tear-off calendar day with its date and, in a gold seal, its day
// number, inside the ring of the digits one to nine.
void drawDayReport(QPainter& p, const QRectF& page) {
    const QPointF c = page.center() + QPointF(0, 2);
    const int dayNumber = 5;

    // The digit ring, the day's digit in gold.
    drawCircles(p, c, {160}, withAlpha(kGold, 90));
    drawCircles(p, c, {128}, withAlpha(kGold, 50));
    drawDigitGlyphRing(p, c, 144, serifFont(22, QFont::Bold), kNavySoft, dayNumber);

    drawTearOffDay(p, c, "14", dayNumber);
}

// The letter analysis: the alphabet on a ring, the vowels in gold; the letters of equal
// value (A J S, B K T, … I R) are joined by fine lines, which leave a clear disc in the
// middle for the ring of the digits one to nine.
void drawLetterReport(QPainter& p, const QRectF& page) {
    const QPointF c = page.center();
    const double outer = 156, inner = 40;
    drawCircles(p, c, {outer + 22, inner + 15}, withAlpha(kGold, 100));
    drawCircles(p, c, {outer - 20}, withAlpha(kGold, 50));

    // The letters of each value, nine places apart, joined into a triangle (I R a line).
    p.setPen(QPen(withAlpha(kNavySoft, 95), 0.9));
    p.setBrush(Qt::NoBrush);
    for (int value = 0; value < 9; ++value) {
        QPolygonF shape;
        for (int i = value; i < 26; i += 9)
            shape << pointOnCircle(c, outer - 20, angleFromTop(i, 26));
        if (shape.size() == 3)
            p.drawPolygon(shape);
        else
            p.drawPolyline(shape);
    }

    const QString vowels = "AEIOUY";
    const QFont letterFont = serifFont(25, QFont::Bold);
    for (int i = 0; i < 26; ++i) {
        const QChar letter('A' + i);
        drawCentredGlyph(p, QString(letter), letterFont,
                         pointOnCircle(c, outer, angleFromTop(i, 26)), vowels.contains(letter));
    }
    drawDigitGlyphRing(p, c, inner, serifFont(15, QFont::Bold), kNavySoft);

    drawGoldStar(p, c, 11, 4.5, 6);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("data");
    // The window pictures, then the title pictures of the printed reports in the modules'
    // own folders.
    const struct {
        const char* file;
        QImage image;
    } pictures[] = {
        {"title.bmp", paintPicture(480, 300, kNightTop, drawTitle)},
        {"first.bmp", paintPicture(490, 280, kNightTop, drawFirst)},
        {"about.bmp", paintPicture(120, 120, kNightTop, drawAbout)},
        {"bio/bio.bmp", paintReportPicture(drawBioReport)},
        {"gruppe.bmp", paintReportPicture(drawGroupReport)},
        {"pythagor/pythagor.bmp", paintReportPicture(drawPythagorasReport)},
        {"psycho/psycho.bmp", paintReportPicture(drawPsychoReport)},
        {"monjahr/jahr.bmp", paintReportPicture(drawYearReport)},
        {"monjahr/monat.bmp", paintReportPicture(drawMonthReport)},
        {"gutschl/tag.bmp", paintReportPicture(drawDayReport)},
        {"buchstab/abc.bmp", paintReportPicture(drawLetterReport)},
    };
    bool ok = true;
    for (const auto& picture : pictures) {
        const QString file = outDir + "/" + picture.file;
        QDir().mkpath(QFileInfo(file).path());
        ok = saveBmp(picture.image, file) && ok;
    }
    return ok ? 0 : 1;
}
