// The enciphered text module: the input is the plain text of a module, enciphered here with
// the default key so that the reader's escapes are reached; an input of odd length gets
// one stray byte after its blocks, as a damaged file has. After a NUL byte, the rest of the
// input is the module's file name, from which its number is read (otherwise "zahl22.txt").

#include "MemoryFiles.h"
#include "core/Settings.h"
#include "platform/Dialogs.h"
#include "texts/TFileCrypt.h"
#include "texts/TextModule.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view plain(reinterpret_cast<const char*>(data), size);
    std::string name = "zahl22.txt";
    if (const auto nul = plain.rfind('\0'); nul != std::string_view::npos) {
        name = plain.substr(nul + 1);
        plain = plain.substr(0, nul);
    }
    std::string cipher = texts::EncipherBytes(plain, core::DefaultTextKey);
    if (plain.size() % 2 == 1)
        cipher.push_back('\x5A');
    const std::string path = "/p/dat/" + name;
    kdfuzz::MemoryFiles files;
    files.contents[path] = cipher;
    platform::SilentDialogs dialogs;
    texts::TextModule module;
    texts::ReadTextModule(path, module, files, dialogs, core::DefaultTextKey);
    if (module.HasNumber && module.Number < 0)
        std::abort();
    if (!module.Loaded || module.Title.size() > 4 * texts::TextModule::MaxTitleLength)
        std::abort();
    return 0;
}
