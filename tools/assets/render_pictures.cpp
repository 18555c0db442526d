// Draws the program's bitmaps: the intro picture (title.bmp), the first-start screen
// (first.bmp), the about box picture (about.bmp) and the light title pictures of the
// printed reports (bio/bio.bmp, gruppe.bmp, pythagor/pythagor.bmp, psycho/psycho.bmp,
// monjahr/jahr.bmp, monjahr/monat.bmp).
// Everything is painted with QPainter from shapes and the fonts installed with the
// system, so the pictures can be made again at any time: render_pictures <output folder>.

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <cstdio>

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

QFont serifFont(double pixelSize, int weight = QFont::Normal) {
    QFont font("Liberation Serif");
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont sansFont(double pixelSize, int weight = QFont::Normal) {
    QFont font("Liberation Sans");
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void fillNightSky(QPainter& p, const QRectF& r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, kNightTop);
    sky.setColorAt(0.55, kNightMid);
    sky.setColorAt(1.0, kNightBottom);
    p.fillRect(r, sky);

    // A soft glow behind the centre keeps the lettering in focus.
    QRadialGradient glow(r.center().x(), r.top() + r.height() * 0.42, r.width() * 0.55);
    glow.setColorAt(0.0, QColor(90, 120, 190, 70));
    glow.setColorAt(1.0, QColor(90, 120, 190, 0));
    p.fillRect(r, glow);
}

// A sine curve across the rectangle: `periods` full waves, amplitude as a fraction of
// the rectangle's half height, phase in radians.
QPainterPath sineCurve(const QRectF& r, double periods, double amplitude, double phase) {
    QPainterPath path;
    const int steps = int(r.width());
    for (int i = 0; i <= steps; ++i) {
        const double x = r.left() + r.width() * i / steps;
        const double t = double(i) / steps;
        const double y =
            r.center().y() - std::sin(2 * kPi * periods * t + phase) * amplitude * r.height() / 2;
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    return path;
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
        QColor colour = c.colour;
        colour.setAlpha(alpha);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(sineCurve(r, c.periods, 0.85, c.phase));
    }
    p.restore();
}

// The digits one to nine set on a circle, as a quiet numerology ring; by default spread
// evenly around the whole circle starting at the top, else along an arc.
void drawDigitRing(QPainter& p, const QPointF& centre, double radius, const QFont& font,
                   const QColor& colour, double startAngleDeg = -90, double stepDeg = 40) {
    p.save();
    p.setFont(font);
    p.setPen(colour);
    const QFontMetricsF fm(font);
    for (int d = 1; d <= 9; ++d) {
        const double a = (startAngleDeg + (d - 1) * stepDeg) * kPi / 180.0;
        const QPointF at(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        const QString s = QString::number(d);
        const QRectF box(at.x() - fm.horizontalAdvance(s) / 2, at.y() - fm.height() / 2,
                         fm.horizontalAdvance(s), fm.height());
        p.drawText(box, Qt::AlignCenter, s);
    }
    p.restore();
}

QLinearGradient goldGradient(const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, kGoldLight);
    g.setColorAt(0.5, kGold);
    g.setColorAt(1.0, kGoldDark);
    return g;
}

// Lettering as a path, centred on `centreX` with its baseline at `baseline`, in gold
// with a faint dark shadow below so it stands off the night background.
QRectF drawGoldText(QPainter& p, const QString& text, const QFont& font, double centreX,
                    double baseline) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(centreX - bounds.center().x(), baseline);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(path.translated(1.2, 1.6));
    p.setBrush(goldGradient(path.boundingRect()));
    p.drawPath(path);
    p.restore();
    return path.boundingRect();
}

// A thin gold rule with a small diamond in the middle.
void drawOrnamentRule(QPainter& p, double centreX, double y, double halfWidth) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fade(centreX - halfWidth, y, centreX + halfWidth, y);
    QColor clear = kGold;
    clear.setAlpha(0);
    fade.setColorAt(0.0, clear);
    fade.setColorAt(0.5, kGold);
    fade.setColorAt(1.0, clear);
    p.setPen(QPen(QBrush(fade), 1));
    p.drawLine(QPointF(centreX - halfWidth, y + 0.5), QPointF(centreX - 7, y + 0.5));
    p.drawLine(QPointF(centreX + 7, y + 0.5), QPointF(centreX + halfWidth, y + 0.5));
    QPainterPath diamond;
    diamond.moveTo(centreX, y + 0.5 - 3.5);
    diamond.lineTo(centreX + 3.5, y + 0.5);
    diamond.lineTo(centreX, y + 0.5 + 3.5);
    diamond.lineTo(centreX - 3.5, y + 0.5);
    diamond.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawPath(diamond);
    p.restore();
}

void drawInsetFrame(QPainter& p, const QRectF& r, double inset) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QColor line = kGold;
    line.setAlpha(120);
    p.setPen(QPen(line, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(inset, inset, -inset - 1, -inset - 1));
    line.setAlpha(55);
    p.setPen(QPen(line, 1));
    p.drawRect(r.adjusted(inset + 3, inset + 3, -inset - 4, -inset - 4));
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

QImage newCanvas(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kNightTop);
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

QImage renderTitle() {
    const int w = 480, h = 300;
    QImage img = newCanvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF all(0, 0, w, h);
    fillNightSky(p, all);

    // Numerology ring, very faint, behind the name.
    QColor ringColour = kGoldLight;
    ringColour.setAlpha(34);
    p.setPen(QPen(ringColour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(w / 2.0, 128), 112, 112);
    p.drawEllipse(QPointF(w / 2.0, 128), 86, 86);
    ringColour.setAlpha(60);
    // The digits arch over the name; the waves below complete the circle.
    drawDigitRing(p, QPointF(w / 2.0, 128), 99, serifFont(15), ringColour, -156, 16.5);

    // Biorhythm waves along the lower part.
    drawRhythmCurves(p, QRectF(14, 206, w - 28, 62), 105, 1.6);

    drawInsetFrame(p, all, 7);

    QFont titleFont = serifFont(50, QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    drawGoldText(p, "KALIDORA 98", titleFont, w / 2.0, 140);

    drawOrnamentRule(p, w / 2.0, 160, 150);

    QFont subtitle = sansFont(13);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    drawCentredText(p, QString::fromUtf8("Numerologie  \u00b7  Biorhythmus  \u00b7  Psychologie"),
                    subtitle, QColor(225, 230, 242), w / 2.0, 185);

    QFont small = sansFont(10);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    drawCentredText(p, "Programm wird gestartet ...", small, QColor(170, 182, 210), w / 2.0, 281);
    p.end();
    return img;
}

// A button face painted inside one clickable band of the first-start screen.
void drawBandButton(QPainter& p, const QRectF& band, const QString& label, bool primary,
                    int symbol) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = band.adjusted(0.5, 0.5, -0.5, -0.5);

    // Shadow one pixel below the face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 30, 60, 40));
    p.drawRoundedRect(face.translated(0, 1.2), 4, 4);

    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    if (primary) {
        fill.setColorAt(0.0, QColor(58, 92, 160));
        fill.setColorAt(1.0, QColor(30, 54, 108));
        p.setPen(QPen(QColor(20, 36, 76), 1));
    } else {
        fill.setColorAt(0.0, QColor(255, 255, 255));
        fill.setColorAt(1.0, QColor(226, 231, 242));
        p.setPen(QPen(QColor(122, 138, 176), 1));
    }
    p.setBrush(fill);
    p.drawRoundedRect(face, 4, 4);

    // Highlight along the upper edge gives the face its raised look.
    p.setPen(QPen(primary ? QColor(255, 255, 255, 60) : QColor(255, 255, 255, 230), 1));
    p.drawLine(QPointF(face.left() + 4, face.top() + 1.5),
               QPointF(face.right() - 4, face.top() + 1.5));

    // Symbol at the left: 0 plus, 1 clock arrow (last used), 2 folder.
    const QColor symbolColour = primary ? kGoldLight : QColor(52, 80, 140);
    const QPointF c(face.left() + 15, face.center().y());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(symbolColour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (symbol == 0) {
        p.drawLine(QPointF(c.x() - 5, c.y()), QPointF(c.x() + 5, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() + 5));
    } else if (symbol == 1) {
        p.setPen(QPen(symbolColour, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawArc(QRectF(c.x() - 6, c.y() - 6, 12, 12), 100 * 16, 300 * 16);
        p.drawLine(c, QPointF(c.x(), c.y() - 3.5));
        p.drawLine(c, QPointF(c.x() + 2.8, c.y() + 1.5));
        QPainterPath head;
        head.moveTo(c.x() - 3.6, c.y() - 7.4);
        head.lineTo(c.x() - 0.6, c.y() - 5.9);
        head.lineTo(c.x() - 3.2, c.y() - 3.6);
        p.drawPath(head);
    } else {
        p.setPen(QPen(symbolColour, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
    }

    // Label centred in the space right of the symbol.
    QFont font = sansFont(12, primary ? QFont::Bold : QFont::DemiBold);
    p.setFont(font);
    p.setPen(primary ? QColor(255, 255, 255) : kInk);
    const QRectF textBox(face.left() + 26, face.top(), face.width() - 32, face.height());
    p.drawText(textBox.translated(0, 0.5), Qt::AlignCenter, label);
    p.restore();
}

QImage renderFirst() {
    const int w = 490, h = 280;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Light body.
    QLinearGradient body(0, 0, 0, h);
    body.setColorAt(0.0, QColor(252, 250, 244));
    body.setColorAt(1.0, QColor(238, 233, 220));
    p.fillRect(QRectF(0, 0, w, h), body);

    // Header band in the house night blue with the waves and the name.
    const QRectF header(0, 0, w, 96);
    fillNightSky(p, header);
    drawRhythmCurves(p, QRectF(0, 72, w, 20), 90, 1.3);
    p.setPen(QPen(kGold, 1));
    p.drawLine(QPointF(0, 96.5), QPointF(w, 96.5));
    p.setPen(QPen(kGoldDark, 1));
    p.drawLine(QPointF(0, 97.5), QPointF(w, 97.5));

    drawCentredText(p, "Willkommen bei", serifFont(17, QFont::Normal), QColor(226, 232, 246),
                    w / 2.0, 30);
    QFont nameFont = serifFont(34, QFont::Bold);
    nameFont.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    drawGoldText(p, "KALIDORA 98", nameFont, w / 2.0, 68);

    drawCentredText(p, QString::fromUtf8("Bitte w\u00e4hlen Sie, womit Sie beginnen m\u00f6chten:"),
                    sansFont(13), kInk, w / 2.0, 131);

    // The three clickable bands: left 116, width 255, height 24.
    const double left = 116, width = 255, height = 24;
    drawBandButton(p, QRectF(left, 147, width, height), "Neue Personen-Datenbank erstellen", true,
                   0);
    drawBandButton(p, QRectF(left, 183, width, height), "Letzte Personen-Datenbank laden", false,
                   1);
    drawBandButton(p, QRectF(left, 211, width, height), "Andere Personen-Datenbank laden", false,
                   2);

    // "oder" between creating and loading.
    QFont orFont = sansFont(10);
    const QColor orColour(130, 130, 140);
    drawCentredText(p, "oder", orFont, orColour, w / 2.0, 180.5);
    p.setPen(QPen(QColor(190, 186, 176), 1));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(QPointF(left + 60, 177), QPointF(w / 2.0 - 18, 177));
    p.drawLine(QPointF(w / 2.0 + 18, 177), QPointF(left + width - 60, 177));
    p.setRenderHint(QPainter::Antialiasing);

    // A faint wave along the foot ties the body to the header.
    QColor foot = kGold;
    foot.setAlpha(70);
    p.setPen(QPen(foot, 1.2));
    p.drawPath(sineCurve(QRectF(0, 252, w, 20), 2.5, 0.7, 0.0));
    foot.setAlpha(40);
    p.setPen(QPen(foot, 1.2));
    p.drawPath(sineCurve(QRectF(0, 252, w, 20), 2.0, 0.9, 2.0));
    p.end();
    return img;
}

QImage renderAbout() {
    const int w = 120, h = 120;
    QImage img = newCanvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF all(0, 0, w, h);
    fillNightSky(p, all);
    drawInsetFrame(p, all, 3);

    const QPointF c(w / 2.0, h / 2.0);
    QColor ring = kGold;
    ring.setAlpha(150);
    p.setPen(QPen(ring, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 48, 48);
    ring.setAlpha(90);
    p.setPen(QPen(ring, 1));
    p.drawEllipse(c, 34, 34);
    drawDigitRing(p, c, 41, serifFont(10, QFont::Bold), kGoldLight);

    // One wave through the centre, clipped to the inner circle.
    QPainterPath inner;
    inner.addEllipse(c, 33.5, 33.5);
    p.save();
    p.setClipPath(inner);
    drawRhythmCurves(p, QRectF(c.x() - 34, c.y() + 2, 68, 34), 120, 1.3);
    p.restore();

    drawGoldText(p, "K", serifFont(44, QFont::Bold), c.x(), c.y() + 12);
    QFont year = sansFont(9, QFont::Bold);
    year.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    drawCentredText(p, "98", year, kGoldLight, c.x(), c.y() + 26);
    p.end();
    return img;
}

// ---- Title pictures for printed reports -------------------------------------------
// These are printed on paper at double size, so they stay light: a white page, thin
// navy and gold lines, no full-bleed colour and no lettering beyond a few digits.

const QColor kPaper(255, 255, 255);
const QColor kNavy(36, 58, 110);
const QColor kNavySoft(120, 138, 180);
const QColor kAxis(200, 204, 214);
const QColor kHair(228, 231, 238);
const QColor kBioBlack(40, 40, 46);
const QColor kBioRed(200, 52, 52);
const QColor kBioGold(214, 168, 40);
const QColor kBioGreen(52, 150, 84);
const QColor kBioBlue(40, 90, 190);

QImage newPaper(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kPaper);
    return img;
}

// A hairline double frame in pale gold around the printed picture.
void drawPaperFrame(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QColor line = kGold;
    line.setAlpha(150);
    p.setPen(QPen(line, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(10, 10, -11, -11));
    line.setAlpha(70);
    p.setPen(QPen(line, 1));
    p.drawRect(r.adjusted(14, 14, -15, -15));
    p.restore();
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
    const QPointF stop(b.x() - head * 0.55 * std::cos(angle), b.y() - head * 0.55 * std::sin(angle));
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, stop);
    p.restore();
    drawArrowHead(p, b, angle, head, colour);
}

// Biorhythm: the four cycles and their blue average over a faint day axis.
QImage renderBioReport() {
    const int w = 600, h = 400;
    QImage img = newPaper(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, w, h);
    drawPaperFrame(p, all);

    const QRectF plot(48, 70, w - 96, h - 140);
    const double midY = plot.center().y();
    const double amp = plot.height() / 2 * 0.86;
    const int days = 42;
    auto xOf = [&](double day) { return plot.left() + plot.width() * day / days; };

    // Faint grid: a hairline per week and the zero axis with a tick per day.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int d = 0; d <= days; d += 7) {
        p.setPen(QPen(kHair, 1));
        const double x = std::floor(xOf(d)) + 0.5;
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    p.setPen(QPen(kHair, 1, Qt::DotLine));
    p.drawLine(QPointF(plot.left(), std::floor(midY - amp) + 0.5),
               QPointF(plot.right(), std::floor(midY - amp) + 0.5));
    p.drawLine(QPointF(plot.left(), std::floor(midY + amp) + 0.5),
               QPointF(plot.right(), std::floor(midY + amp) + 0.5));
    p.setRenderHint(QPainter::Antialiasing);
    drawArrow(p, QPointF(plot.left() - 10, midY), QPointF(plot.right() + 16, midY), kNavySoft, 1);
    for (int d = 0; d <= days; ++d) {
        const double x = xOf(d);
        const double t = d % 7 == 0 ? 5 : 2.5;
        p.setPen(QPen(kNavySoft, 1));
        p.drawLine(QPointF(x, midY - t), QPointF(x, midY + t));
    }

    // The cycles: 23, 28, 33 and 38 days, each starting at its own phase.
    struct Cycle {
        QColor colour;
        double period;
        double startDay;
    };
    const Cycle cycles[] = {{kBioBlack, 23, 5.0},
                            {kBioRed, 28, 17.0},
                            {kBioGold, 33, 9.0},
                            {kBioGreen, 38, 26.0}};
    auto value = [](const Cycle& c, double day) {
        return std::sin(2 * kPi * (day + c.startDay) / c.period);
    };
    const int steps = int(plot.width()) * 2;
    for (const Cycle& c : cycles) {
        QPainterPath path;
        for (int i = 0; i <= steps; ++i) {
            const double day = double(days) * i / steps;
            const QPointF at(xOf(day), midY - value(c, day) * amp);
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        p.setPen(QPen(c.colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }

    // The average of the four, a little stronger, with a soft halo.
    QPainterPath average;
    for (int i = 0; i <= steps; ++i) {
        const double day = double(days) * i / steps;
        double sum = 0;
        for (const Cycle& c : cycles)
            sum += value(c, day);
        const QPointF at(xOf(day), midY - sum / 4 * amp);
        if (i == 0)
            average.moveTo(at);
        else
            average.lineTo(at);
    }
    QColor halo = kBioBlue;
    halo.setAlpha(40);
    p.setPen(QPen(halo, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(average);
    p.setPen(QPen(kBioBlue, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(average);

    // Today: a thin gold marker across the plot with a small diamond on the axis.
    const double today = 21;
    QColor mark = kGold;
    mark.setAlpha(170);
    p.setPen(QPen(mark, 1, Qt::DashLine));
    p.drawLine(QPointF(xOf(today), plot.top() - 8), QPointF(xOf(today), plot.bottom() + 8));
    QPainterPath diamond;
    diamond.moveTo(xOf(today), midY - 6);
    diamond.lineTo(xOf(today) + 6, midY);
    diamond.lineTo(xOf(today), midY + 6);
    diamond.lineTo(xOf(today) - 6, midY);
    diamond.closeSubpath();
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(kGoldLight);
    p.drawPath(diamond);

    drawOrnamentRule(p, w / 2.0, 40, 170);
    drawOrnamentRule(p, w / 2.0, h - 41, 170);
    p.end();
    return img;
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
QImage renderGroupReport() {
    const int w = 600, h = 400;
    QImage img = newPaper(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, w, h);
    drawPaperFrame(p, all);

    const QPointF c(w / 2.0, h / 2.0 + 4);
    const double radius = 138;
    const int n = 7;
    QPointF at[n];
    for (int i = 0; i < n; ++i) {
        const double a = (-90 + 360.0 * i / n) * kPi / 180.0;
        at[i] = QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }

    // Faint rings and a soft gold centre.
    QRadialGradient glow(c, radius * 0.9);
    glow.setColorAt(0.0, QColor(240, 219, 158, 70));
    glow.setColorAt(1.0, QColor(240, 219, 158, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, radius * 0.9, radius * 0.9);
    p.setBrush(Qt::NoBrush);
    QColor ring = kGold;
    ring.setAlpha(110);
    p.setPen(QPen(ring, 1));
    p.drawEllipse(c, radius, radius);
    ring.setAlpha(60);
    p.setPen(QPen(ring, 1));
    p.drawEllipse(c, radius + 26, radius + 26);
    p.drawEllipse(c, radius * 0.38, radius * 0.38);

    // The connections: neighbours in navy, the chords across the circle paler.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const int d = std::min(j - i, n - (j - i));
            QColor line = d == 1 ? kNavy : kNavySoft;
            line.setAlpha(d == 1 ? 150 : (d == 2 ? 95 : 65));
            p.setPen(QPen(line, d == 1 ? 1.2 : 0.9));
            p.drawLine(at[i], at[j]);
        }
    }

    // A small gold star in the middle where the group meets.
    QPainterPath star;
    for (int k = 0; k < 14; ++k) {
        const double a = (-90 + k * 360.0 / 14) * kPi / 180.0;
        const double r = k % 2 == 0 ? 13 : 5.5;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (k == 0)
            star.moveTo(q);
        else
            star.lineTo(q);
    }
    star.closeSubpath();
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(kGoldLight);
    p.drawPath(star);

    // The figures sit on white discs so the lines end cleanly at their edge.
    for (int i = 0; i < n; ++i) {
        p.setPen(QPen(i % 2 == 0 ? kGold : kNavySoft, 1.2));
        p.setBrush(kPaper);
        p.drawEllipse(at[i], 27, 27);
        const bool gold = i % 2 == 1;
        drawFigure(p, QPointF(at[i].x(), at[i].y() + 1), 13,
                   gold ? kGoldLight : QColor(206, 216, 238), gold ? kGoldDark : kNavy);
    }
    p.end();
    return img;
}

// The Pythagoras square: the digits in three columns (1 4 7 / 2 5 8 / 3 6 9) with arrows
// along the rows, the columns and both diagonals.
QImage renderPythagorasReport() {
    const int w = 600, h = 400;
    QImage img = newPaper(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF all(0, 0, w, h);
    drawPaperFrame(p, all);

    // The grid and its arrows to the right are centred together.
    const double cell = 76;
    const QRectF grid(w / 2.0 - (cell * 3 + 62) / 2, h / 2.0 - cell * 1.5, cell * 3, cell * 3);

    // Cells: a very pale wash, the centre cell a touch of gold.
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 3; ++col) {
            const QRectF box(grid.left() + col * cell, grid.top() + r * cell, cell, cell);
            const bool centre = r == 1 && col == 1;
            p.fillRect(box.adjusted(3, 3, -3, -3),
                       centre ? QColor(250, 240, 212) : QColor(244, 246, 251));
        }
    }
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
    QColor outer = kGold;
    outer.setAlpha(140);
    p.setPen(QPen(outer, 1));
    p.drawRect(grid.adjusted(-5, -5, 4, 4));
    p.setRenderHint(QPainter::Antialiasing);

    // The digits in serif, navy with the centre five in gold.
    const QFont digitFont = serifFont(38, QFont::Bold);
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 3; ++col) {
            const int digit = 1 + r + col * 3;
            const QRectF box(grid.left() + col * cell, grid.top() + r * cell, cell, cell);
            QPainterPath path;
            path.addText(0, 0, digitFont, QString::number(digit));
            const QRectF b = path.boundingRect();
            path.translate(box.center().x() - b.center().x(), box.center().y() - b.center().y());
            p.setPen(Qt::NoPen);
            if (digit == 5) {
                p.setBrush(QColor(0, 0, 0, 40));
                p.drawPath(path.translated(1, 1.3));
                p.setBrush(goldGradient(path.boundingRect()));
            } else {
                p.setBrush(kNavy);
            }
            p.drawPath(path);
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
    QColor dash = kGold;
    dash.setAlpha(110);
    p.setPen(QPen(dash, 1, Qt::DashLine));
    p.drawLine(QPointF(grid.left() + 8, grid.top() + 8), QPointF(grid.right() - 8, grid.bottom() - 8));
    p.drawLine(QPointF(grid.left() + 8, grid.bottom() - 8), QPointF(grid.right() - 8, grid.top() + 8));

    p.end();
    return img;
}

// Psychological tests: a questionnaire sheet with check boxes beside a gentle profile curve.
QImage renderPsychoReport() {
    const int w = 600, h = 400;
    QImage img = newPaper(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, w, h);
    drawPaperFrame(p, all);

    // The sheet, slightly turned, with a soft shadow and a folded corner.
    p.save();
    p.translate(200, 205);
    p.rotate(-4);
    const QRectF sheet(-120, -150, 240, 300);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 44, 78, 22));
    p.drawRect(sheet.translated(5, 6));
    QPainterPath page;
    const double fold = 26;
    page.moveTo(sheet.topLeft());
    page.lineTo(sheet.right() - fold, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + fold);
    page.lineTo(sheet.bottomRight());
    page.lineTo(sheet.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(kNavySoft, 1.1));
    p.setBrush(QColor(253, 252, 248));
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(234, 236, 243));
    p.drawPath(corner);

    // Heading bar and a gold rule.
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(sheet.left() + 22, sheet.top() + 24, 120, 9), 4.5, 4.5);
    p.setBrush(QColor(190, 198, 218));
    p.drawRoundedRect(QRectF(sheet.left() + 22, sheet.top() + 40, 80, 6), 3, 3);
    p.setPen(QPen(kGold, 1));
    p.drawLine(QPointF(sheet.left() + 22, sheet.top() + 58),
               QPointF(sheet.right() - 22, sheet.top() + 58));

    // Six questions: a line of "text" and three boxes, one of them ticked.
    const double lineLengths[] = {150, 120, 168, 104, 140, 128};
    const int ticked[] = {0, 2, 1, 2, 0, 1};
    for (int q = 0; q < 6; ++q) {
        const double y = sheet.top() + 82 + q * 36;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(176, 186, 210));
        p.drawRoundedRect(QRectF(sheet.left() + 22, y, lineLengths[q], 5), 2.5, 2.5);
        p.setBrush(QColor(214, 220, 234));
        p.drawRoundedRect(QRectF(sheet.left() + 22, y + 9, lineLengths[q] * 0.55, 4), 2, 2);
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
                p.setPen(QPen(kGoldDark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
                p.drawPath(tick);
            }
        }
    }
    p.restore();

    // The profile: a small chart with scale lines and a smooth curve through the answers.
    const QRectF chart(352, 96, 200, 210);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int k = 0; k <= 4; ++k) {
        const double x = std::floor(chart.left() + chart.width() * k / 4) + 0.5;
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
    QColor band = kBioBlue;
    band.setAlpha(34);
    p.setPen(QPen(band, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(QPen(kNavy, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(curve);
    for (int i = 0; i < n; ++i) {
        p.setPen(QPen(kGoldDark, 1.2));
        p.setBrush(kGoldLight);
        p.drawEllipse(pts[i], 4.5, 4.5);
    }
    drawOrnamentRule(p, chart.center().x(), chart.bottom() + 30, 110);
    drawOrnamentRule(p, chart.center().x(), chart.top() - 30, 110);
    p.end();
    return img;
}

// The title pictures of the personal-year and personal-month printouts: split cells as the
// printed grids have them, `rows` × `columns`, each with a digit in its left half and a
// short gold bar for its value in the right half; the cell of `highlight` washed in gold.
QImage renderPeriodReport(int rows, int columns, int highlight) {
    const int w = 600, h = 400;
    QImage img = newPaper(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawPaperFrame(p, QRectF(0, 0, w, h));

    const double cellW = columns == 3 ? 132 : 112;
    const double cellH = rows == 3 ? 72 : 62;
    const QRectF grid(w / 2.0 - cellW * columns / 2, h / 2.0 - cellH * rows / 2 + 12,
                      cellW * columns, cellH * rows);
    const QFont digitFont = serifFont(30, QFont::Bold);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int n = r * columns + c + 1;
            const QRectF box(grid.left() + c * cellW, grid.top() + r * cellH, cellW, cellH);
            p.fillRect(box.adjusted(3, 3, -3, -3),
                       n == highlight ? QColor(250, 240, 212) : QColor(244, 246, 251));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QPen(kNavy, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(0, 0, -1, -1));
            p.setPen(QPen(kNavySoft, 1));
            p.drawLine(QPointF(box.center().x(), box.top() + 6),
                       QPointF(box.center().x(), box.bottom() - 6));
            p.setRenderHint(QPainter::Antialiasing);
            // The digit (1 … 9, then 1 … 3 again for the months) in the left half.
            QPainterPath path;
            path.addText(0, 0, digitFont, QString::number((n - 1) % 9 + 1));
            const QRectF b = path.boundingRect();
            const QPointF left(box.left() + cellW / 4, box.center().y());
            path.translate(left.x() - b.center().x(), left.y() - b.center().y());
            p.setPen(Qt::NoPen);
            p.setBrush(n == highlight ? kGoldDark : kNavy);
            p.drawPath(path);
            // Two short lines for caption and value in the right half.
            const double right = box.left() + cellW * 3 / 4;
            p.setPen(QPen(kNavySoft, 1.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(right - 12, box.top() + cellH * 0.32),
                       QPointF(right + 12, box.top() + cellH * 0.32));
            p.setPen(QPen(kGold, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(right - 16, box.top() + cellH * 0.6),
                       QPointF(right + 16, box.top() + cellH * 0.6));
        }
    }
    QColor outer = kGold;
    outer.setAlpha(140);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(outer, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(grid.adjusted(-5, -5, 4, 4));
    p.setRenderHint(QPainter::Antialiasing);
    drawOrnamentRule(p, w / 2.0, grid.top() - 30, 110);
    p.end();
    return img;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("data");
    QDir().mkpath(outDir);
    bool ok = saveBmp(renderTitle(), outDir + "/title.bmp");
    ok = saveBmp(renderFirst(), outDir + "/first.bmp") && ok;
    ok = saveBmp(renderAbout(), outDir + "/about.bmp") && ok;
    // Title pictures of the printed reports, in the modules' own folders.
    for (const char* sub : {"bio", "pythagor", "psycho", "monjahr"})
        QDir().mkpath(outDir + "/" + sub);
    ok = saveBmp(renderBioReport(), outDir + "/bio/bio.bmp") && ok;
    ok = saveBmp(renderGroupReport(), outDir + "/gruppe.bmp") && ok;
    ok = saveBmp(renderPythagorasReport(), outDir + "/pythagor/pythagor.bmp") && ok;
    ok = saveBmp(renderPsychoReport(), outDir + "/psycho/psycho.bmp") && ok;
    ok = saveBmp(renderPeriodReport(3, 3, 5), outDir + "/monjahr/jahr.bmp") && ok;
    ok = saveBmp(renderPeriodReport(3, 4, 5), outDir + "/monjahr/monat.bmp") && ok;
    return ok ? 0 : 1;
}
