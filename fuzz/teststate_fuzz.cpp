// The saved test state (*.psy): the bytes go through the reader of Persönlichkeitstest 2's
// state into its forty tests, loaded from the program's own test files. A state the reader
// takes is written again byte for byte as it was read.

#include "PsychoData.h"
#include "psychology/SavedTestState.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kdfuzz::PsychoData psycho;
    static psychology::TestSet tests = [] {
        psychology::TestSet set;
        for (const psychology::CatalogueGroup& group : psychology::TestCatalogue())
            if (group.kind == psychology::CatalogueKind::Persoenlichkeitstest2)
                for (const psychology::CatalogueTest& test : group.tests)
                    set.Load(psycho.context, *psychology::FindCatalogueTest(test.Path()));
        return set;
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<psychology::TQATest*> order = psychology::SavedStateOrder(tests);
    try {
        psychology::LoadTestStates(bytes, order);
    } catch (const platform::Error&) {
        return 0;
    }
    const std::string written = psychology::SaveTestStates(order);
    tests.ResetAll();
    try {
        psychology::LoadTestStates(written, order);
    } catch (const platform::Error&) {
        std::abort(); // what the program writes, it must read
    }
    tests.ResetAll();
    return 0;
}
