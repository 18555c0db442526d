#pragma once
// Keeps a PDF file a test wrote, and its pages as pictures, when KD_SCREENSHOT_DIR is set,
// so that printouts can be looked at as a user sees them.

#include <QProcess>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kdtest {

// Copies `pdf` to <KD_SCREENSHOT_DIR>/<name>.pdf and renders its pages to <name>-N.png.
inline void SavePdfPictures(const std::string& pdf, const std::string& name) {
    const char* shots = std::getenv("KD_SCREENSHOT_DIR");
    if (!shots)
        return;
    const std::string copy = std::string(shots) + "/" + name + ".pdf";
    std::filesystem::copy_file(pdf, copy, std::filesystem::copy_options::overwrite_existing);
    QProcess::execute("pdftoppm", {"-png", "-r", "60", QString::fromStdString(copy),
                                   QString(shots) + "/" + QString::fromStdString(name)});
}

} // namespace kdtest
