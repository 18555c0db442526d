// KALIDORA.INI: the bytes go through the profile reader and the reading of every setting.
// The profile the program would write back must read as the same settings.

#include "MemoryFiles.h"
#include "core/Settings.h"
#include "platform/IniFile.h"

#include <cstdint>
#include <cstdlib>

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
    return 0;
}
