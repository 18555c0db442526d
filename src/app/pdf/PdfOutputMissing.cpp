// PDF output in a build without Qt: the command explains that it is not available.

#include "cli/PdfOutput.h"
#include "platform/Errors.h"

namespace cli {

int PrintToPdf(platform::Files&, const std::string&,
               const std::function<void(platform::Canvas&)>&) {
    throw platform::Error("PDF-Ausgabe ist in diesem Programm nicht verfügbar.");
}

} // namespace cli
