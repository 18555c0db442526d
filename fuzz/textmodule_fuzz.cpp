// The enciphered text module: the input is the plain text of a module, enciphered here with
// the default key so that the reader's escapes are reached; an input of odd length gets
// one stray byte after its blocks, as a damaged file has.

#include "MemoryFiles.h"
#include "core/Settings.h"
#include "core/texts/TFileCrypt.h"
#include "core/texts/TextModule.h"
#include "platform/Dialogs.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view plain(reinterpret_cast<const char*>(data), size);
    std::string cipher = texts::EncipherBytes(plain, core::DefaultTextKey);
    if (size % 2 == 1)
        cipher.push_back('\x5A');
    kdfuzz::MemoryFiles files;
    files.contents["/p/dat/zahl22.txt"] = cipher;
    platform::SilentDialogs dialogs;
    texts::TextModule module;
    texts::ReadTextModule("/p/dat/zahl22.txt", module, files, dialogs, core::DefaultTextKey);
    if (!module.Loaded || module.Title.size() > 4 * texts::TextModule::MaxTitleLength)
        std::abort();
    return 0;
}
