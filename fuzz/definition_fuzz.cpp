// The test definition file (INI): after the byte that chooses the test, the input is the
// file as it lies in the test's folder.

#include "PsychoTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kdfuzz::RunPsychoTarget(data, size,
                            [](kdfuzz::PsychoData& psycho, const psychology::CatalogueTest& test,
                               std::string_view ini) -> kdfuzz::PlacedFile {
                                return {psycho.DefinitionPath(test), std::string(ini)};
                            });
    return 0;
}
