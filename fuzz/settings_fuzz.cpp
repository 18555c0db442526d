// KALIDORA.INI: the bytes go through the profile reader and the reading of every setting.
// The profile the program would write back must read as the same settings, and a heading
// and a paragraph laid out with the settings read must fit on a handful of pages (font
// sizes, margins and spacings out of range would overflow the layout or run away).

#include "Fakes.h"
#include "MemoryFiles.h"
#include "RecordingCanvas.h"
#include "core/Settings.h"
#include "platform/IniFile.h"
#include "printing/PrintJob.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void LayOutOnePage(const core::Settings& settings) {
    fakes::Services services{"/p"};
    fakes::RecordingCanvas canvas;
    printing::PrintJob job(canvas, settings, services);
    std::string paragraph;
    for (int i = 0; i < 60; ++i)
        paragraph += "Ein Absatz aus Wörtern. ";
    job.PrintDocument([&] {
        int y = job.TopMargin();
        job.PrintHeading(y, "Überschrift des Berichts");
        job.PrintWrappedText(paragraph, job.LeftMargin(), 0, y);
    });
    if (canvas.pageNumber() > 200)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kdfuzz::MemoryFiles files;
    files.contents["/p/KALIDORA.INI"] = std::string(reinterpret_cast<const char*>(data), size);
    platform::IniFile ini(files, "/p/KALIDORA.INI");
    const core::Settings settings = core::ReadSettings(ini, {});
    core::WriteSettings(ini, settings);
    ini.flush();
    platform::IniFile again(files, "/p/KALIDORA.INI");
    if (again.text() != ini.text())
        std::abort();
    core::WriteSettings(again, core::ReadSettings(again, {}));
    if (again.text() != ini.text())
        std::abort();
    LayOutOnePage(settings);
    return 0;
}
