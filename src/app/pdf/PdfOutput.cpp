// PDF output through Qt's PDF writer and the program's Qt canvas. Painting and font
// metrics need a GUI application object; the tool has none, so one is made here on the
// "offscreen" platform, which needs no display.

#include "cli/PdfOutput.h"

#include "platform/Errors.h"
#include "platform/RuntimeDir.h"
#include "platform/qt/QtCanvas.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <memory>

namespace cli {
namespace {

// The application object for as long as the tool runs (fonts stay registered with it).
void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::ProvidePrivateRuntimeDir();
    static int argc = 1;
    static char name[] = "kalidora-cli";
    static char* argv[] = {name, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace

int PrintToPdf(const std::string& path, const std::function<void(platform::Canvas&)>& draw) {
    EnsureGuiApplication();
    const QString file = QString::fromStdString(path);
    {
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly))
            throw platform::Error("Die Datei " + path + " kann nicht geschrieben werden.");
    }
    QPdfWriter writer(file);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setCreator("KALIDORA 98");
    platform::qt::QtCanvas canvas(writer);
    draw(canvas);
    return canvas.pageNumber();
}

} // namespace cli
