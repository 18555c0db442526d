// PDF output through Qt's PDF writer and the program's Qt canvas. Painting and font
// metrics need a GUI application object; the tool has none, so one is made here on the
// "offscreen" platform, which needs no display.

#include "cli/PdfOutput.h"

#include "platform/BorderedCanvas.h"
#include "platform/Files.h"
#include "platform/RuntimeDir.h"
#include "platform/qt/QtCanvas.h"

#include <QBuffer>
#include <QByteArray>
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

int PrintToPdf(platform::Files& files, const std::string& path,
               const std::function<void(platform::Canvas&)>& draw) {
    EnsureGuiApplication();
    // The document is made in memory and then saved as a database is (a temporary file
    // beside the target, every write checked, then renamed): a full disk or an unwritable
    // target fails with a message, and a file that was there stays as it was.
    QByteArray document;
    int pages = 0;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setCreator("KALIDORA 98");
        platform::qt::QtCanvas canvas(writer);
        // A PDF page has no unprintable border: the printout keeps a printer's.
        platform::BorderedCanvas page(canvas);
        draw(page);
        pages = canvas.pageNumber();
    }
    files.writeAtomically(
        path, std::string_view(document.constData(), static_cast<std::size_t>(document.size())));
    return pages;
}

} // namespace cli
