// Draws the program's bitmaps: the intro picture (title.bmp), the first-start screen
// (first.bmp) and the about box picture (about.bmp). Everything is painted with QPainter
// from shapes and the fonts installed with the system, so the pictures can be made
// again at any time: render_pictures <output folder>.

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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("data");
    QDir().mkpath(outDir);
    bool ok = saveBmp(renderTitle(), outDir + "/title.bmp");
    ok = saveBmp(renderFirst(), outDir + "/first.bmp") && ok;
    ok = saveBmp(renderAbout(), outDir + "/about.bmp") && ok;
    return ok ? 0 : 1;
}
