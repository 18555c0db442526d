#pragma once
// The fixed set of tests the program offers: every test with its class, folder and base
// name, grouped as the windows show them (Persönlichkeitstest 1, the four groups of
// Persönlichkeitstest 2 and the nine single-test groups), and the test set that holds one
// instance of each for the whole run.

#include "TQATest.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace psychology {

enum class CatalogueKind { Persoenlichkeitstest1, Persoenlichkeitstest2, SingleTests };

struct CatalogueTest {
    std::string folder; // relative to the program folder, "/"-separated, ending with "/"
    std::string base;   // file name of the definition and question files, without extension
    TestClass testClass;
    std::string Path() const { return folder + base; } // "dat/psycho/eq1/eq1_6/test6"
};

struct CatalogueGroup {
    std::string name;
    CatalogueKind kind;
    std::vector<CatalogueTest> tests;
};

// Persönlichkeitstest 1, the four groups of Persönlichkeitstest 2 in their order, then
// the nine single-test groups in menu order.
const std::vector<CatalogueGroup>& TestCatalogue();

inline constexpr int GroupsOfTest2 = 4;
inline constexpr int TestsPerGroupOfTest2 = 10;

// "TQATest", "TQATestII", …
std::string_view ClassName(TestClass c);

// Where a test of the catalogue stands.
struct CataloguePlace {
    const CatalogueGroup* group = nullptr;
    const CatalogueTest* test = nullptr;
    std::size_t index = 0; // position in the whole catalogue, group by group
};
// The test whose Path() is `path`, or with "dat/psycho/" before it; nothing when the
// catalogue has no such test.
std::optional<CataloguePlace> FindCatalogueTest(std::string_view path);

// One instance of every test of the catalogue, created empty, in catalogue order.
class TestSet {
public:
    TestSet();
    std::size_t Size() const { return tests_.size(); }
    TQATest& At(std::size_t index) { return *tests_.at(index); }
    TQATest& Of(const CataloguePlace& place) { return At(place.index); }
    // Test i (0–9) of group g (0–3) of Persönlichkeitstest 2.
    TQATest& Test2(int g, int i);
    // Loads `place`'s test from its files.
    void Load(const TestContext& context, const CataloguePlace& place);
    // Resets every test (another person became the current person).
    void ResetAll();

private:
    std::vector<std::unique_ptr<TQATest>> tests_;
    std::size_t firstOfTest2_ = 0;
};

} // namespace psychology
