// Makes proof sheets of the generated pictures and toolbar icons for a visual check:
//   preview_assets <data folder> <icon folder> <output folder>
// writes pictures.png (the bitmaps at their own size and the about picture doubled) and
// icons.png (every icon at 24 px on a toolbar-like strip, also disabled, and at 96 px).
// It also fails when an icon cannot be parsed, so it doubles as a syntax check.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

namespace {

// Renders the SVG scaled into a size×size square on a transparent ground and reports through ok
// whether the file parsed; an invalid file still returns the cleared image, so callers always get
// something to place.
QImage renderIcon(const QString& file, int size, bool* ok) {
    QSvgRenderer renderer(file);
    *ok = renderer.isValid();
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    renderer.render(&p, QRectF(0, 0, size, size));
    p.end();
    return img;
}

// A toolbar's disabled look: grey, faded.
QImage disabledLook(const QImage& icon) {
    // Converting from premultiplied to straight ARGB makes pixelColor return true colour values
    // before they are greyed.
    QImage out = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = out.pixelColor(x, y);
            const int g = qGray(c.rgb());
            // Keeps 45 percent of each pixel's alpha in integer arithmetic: a fully opaque pixel
            // (255) becomes 114.
            out.setPixelColor(x, y, QColor(g, g, g, c.alpha() * 45 / 100));
        }
    return out;
}

// The icons in the order of the resource list (the toolbar order), else by name.
QStringList iconFiles(const QString& iconDir) {
    // The resource list is read with a regular expression rather than an XML reader; if it cannot
    // be opened, every .svg in the folder is used, sorted by name.
    QFile qrc(iconDir + "/icons.qrc");
    if (!qrc.open(QIODevice::ReadOnly))
        return QDir(iconDir).entryList({"*.svg"}, QDir::Files, QDir::Name);
    QStringList files;
    const QRegularExpression entry("<file>([^<]+)</file>");
    auto it = entry.globalMatch(QString::fromUtf8(qrc.readAll()));
    while (it.hasNext())
        files << it.next().captured(1);
    return files;
}

bool iconSheet(const QString& iconDir, const QString& outFile) {
    const QStringList files = iconFiles(iconDir);
    const int cell = 110;
    const int cols = 6;
    // Rounds up, so 13 icons in 6 columns need 3 rows.
    const int rows = int((files.size() + cols - 1) / cols);
    const int stripHeight = 40;
    // Two 40 px strips on top, then each row of 110 px cells plus 30 px for the name below it.
    QImage sheet(cols * cell, stripHeight * 2 + rows * (cell + 30), QImage::Format_RGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter p(&sheet);
    p.setFont(QFont("Liberation Sans", 9));
    bool allOk = true;

    // Toolbar strips at 1:1, enabled and disabled.
    const QColor toolbar(236, 233, 216);
    p.fillRect(0, 0, sheet.width(), stripHeight * 2, toolbar);
    int x = 6;
    for (const QString& name : files) {
        bool ok = false;
        // The validity flag is ignored here; the large pass below reports each invalid file once.
        const QImage icon = renderIcon(iconDir + "/" + name, 24, &ok);
        p.drawImage(x, 8, icon);
        p.drawImage(x, stripHeight + 8, disabledLook(icon));
        x += 30;
    }
    p.setPen(QColor(180, 176, 160));
    p.drawLine(0, stripHeight * 2 - 1, sheet.width(), stripHeight * 2 - 1);

    for (int i = 0; i < files.size(); ++i) {
        bool ok = false;
        const QString path = iconDir + "/" + files[i];
        const QImage big = renderIcon(path, 96, &ok);
        // An invalid icon is reported but still placed, so the sheet is still written and only the
        // return value fails.
        if (!ok) {
            std::fprintf(stderr, "invalid SVG: %s\n", qPrintable(path));
            allOk = false;
        }
        const int cx = (i % cols) * cell;
        const int cy = stripHeight * 2 + (i / cols) * (cell + 30);
        // A 98 px white square behind the 96 px icon, offset by one pixel, leaves a one-pixel
        // border round it.
        p.fillRect(cx + 6, cy + 6, 98, 98, Qt::white);
        p.drawImage(cx + 7, cy + 7, big);
        p.setPen(Qt::black);
        p.drawText(QRect(cx, cy + 106, cell, 20), Qt::AlignCenter,
                   QFileInfo(files[i]).completeBaseName());
    }
    p.end();
    // The sheet is saved even after an icon failed; true only when saving worked and every icon
    // parsed.
    return sheet.save(outFile) && allOk;
}

bool pictureSheet(const QString& dataDir, const QString& outFile) {
    const QImage title(dataDir + "/title.bmp");
    const QImage first(dataDir + "/first.bmp");
    const QImage about(dataDir + "/about.bmp");
    // All three window pictures must load, otherwise no sheet is drawn.
    if (title.isNull() || first.isNull() || about.isNull()) {
        std::fprintf(stderr, "missing pictures in %s\n", qPrintable(dataDir));
        return false;
    }
    // The title pictures of the printed reports, at half size, four in a row.
    const char* reports[] = {"bio/bio.bmp",       "gruppe.bmp",       "pythagor/pythagor.bmp",
                             "psycho/psycho.bmp", "monjahr/jahr.bmp", "monjahr/monat.bmp",
                             "gutschl/tag.bmp",   "buchstab/abc.bmp"};
    QList<QImage> reportImages;
    for (const char* name : reports) {
        const QImage img(dataDir + "/" + name);
        if (img.isNull()) {
            std::fprintf(stderr, "missing picture %s in %s\n", name, qPrintable(dataDir));
            return false;
        }
        reportImages.append(img);
    }
    const int gap = 16;
    const int reportW = 300, reportH = 200, perRow = 4;
    // Rounds up, so the eight reports at four per row give two rows.
    const int reportRows = (int(reportImages.size()) + perRow - 1) / perRow;
    // The wider of the title-and-first row and the report row; the report row is 5 × 16 + 4 × 300
    // = 1280 px.
    const int w =
        std::max(gap * 3 + title.width() + first.width(), gap * (perRow + 1) + reportW * perRow);
    const int y2 = gap * 2 + std::max(title.height(), first.height());
    // The doubled about picture alone sets the height of the second row.
    const int y3 = y2 + about.height() * 2 + gap;
    const int h = y3 + reportRows * (reportH + gap);
    QImage sheet(w, h, QImage::Format_RGB32);
    sheet.fill(QColor(212, 208, 200));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(gap, gap, title);
    p.drawImage(gap * 2 + title.width(), gap, first);
    p.drawImage(gap, y2, about);
    // Drawing into a rectangle of twice the size scales the image, and the smooth transform hint
    // set above filters that scaling.
    p.drawImage(QRect(gap * 2 + about.width(), y2, about.width() * 2, about.height() * 2), about);
    for (int i = 0; i < reportImages.size(); ++i) {
        // Every report picture is scaled into 300 × 200, whatever its own size.
        const QRect place(gap + (i % perRow) * (reportW + gap), y3 + (i / perRow) * (reportH + gap),
                          reportW, reportH);
        p.drawImage(place, reportImages[i]);
    }
    p.end();
    return sheet.save(outFile);
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before QGuiApplication is constructed, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: preview_assets <data folder> <icon folder> <output folder>\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[3]);
    // Creates the output folder along with any missing parent folders.
    QDir().mkpath(outDir);
    bool ok = pictureSheet(QString::fromLocal8Bit(argv[1]), outDir + "/pictures.png");
    // The icon sheet is built even if the picture sheet failed, because ok is combined after the
    // call, so one run reports both problems.
    ok = iconSheet(QString::fromLocal8Bit(argv[2]), outDir + "/icons.png") && ok;
    return ok ? 0 : 1;
}
