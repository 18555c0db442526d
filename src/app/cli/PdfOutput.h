#pragma once
// Printouts of the command-line tool into a PDF file, without a window system.

#include <functional>
#include <string>

namespace platform {
class Canvas;
class Files;
} // namespace platform

namespace cli {

// Lets `draw` print on the A4 pages of a new PDF file `path` and returns the number of
// pages written. The pages keep a printer's border free (platform::BorderedCanvas). The file is
// saved atomically through `files` (an existing file stays as it was when saving fails). Throws
// platform::Error when PDF output is not available in this build or the file cannot be written.
int PrintToPdf(platform::Files& files, const std::string& path,
               const std::function<void(platform::Canvas&)>& draw);

} // namespace cli
