// The test question file: after the byte that chooses the test, the input is the plain
// Windows-1252 text of its question file, enciphered here with the default key.

#include "PsychoTarget.h"
#include "texts/TFileCrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kdfuzz::RunPsychoTarget(
        data, size,
        [](kdfuzz::PsychoData& psycho, const psychology::CatalogueTest& test,
           std::string_view plain) -> kdfuzz::PlacedFile {
            return {psycho.QuestionPath(test), texts::EncipherBytes(plain, core::DefaultTextKey)};
        });
    return 0;
}
