#pragma once
// Prints into a PDF file through a printer, as a window's printout goes when the user
// prints into a file: a high-resolution QPrinter in PDF format and the canvas on it.

#include "platform/qt/QtCanvas.h"

#include <QPrinter>
#include <QString>
#include <string>

namespace kdtest {

// Lets `draw` print on the canvas of a printer that writes the PDF file `path`; the file is
// complete when this returns.
template <class Draw> void PrintThroughPrinter(const std::string& path, Draw draw) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    platform::qt::QtCanvas canvas(printer);
    draw(canvas);
}

} // namespace kdtest
