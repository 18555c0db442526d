/*
 * Builds the catalogue once, on first use, from fixed tables. Each test gets a folder below
 * dat/psycho/, a base name and the TestClass that creates its instance. TestSet creates one
 * instance per test in catalogue order, and FindCatalogueTest counts tests in that same order. The
 * index it returns is therefore a position in TestSet, and the catalogue order must stay the same
 * for both.
 */
#include "Catalogue.h"

#include "TestClasses.h"

namespace psychology {

namespace {

// FindCatalogueTest also accepts paths given without this prefix.
constexpr const char* PsychoFolder = "dat/psycho/";

// Test("eq1/eq1_6", "test6", c) gives the folder "dat/psycho/eq1/eq1_6/" and the Path
// "dat/psycho/eq1/eq1_6/test6".
CatalogueTest Test(const std::string& folder, const std::string& base, TestClass c) {
    return {PsychoFolder + folder + "/", base, c};
}

// All four tests use QATestV; three of them have base names that differ from their folders.
CatalogueGroup Persoenlichkeitstest1() {
    const TestClass V = TestClass::QATestV;
    return {"Persönlichkeitstest 1",
            CatalogueKind::Persoenlichkeitstest1,
            {Test("rational", "rationa1", V), Test("personli", "personli", V),
             Test("selbstsi", "selbsts1", V), Test("stress", "stress1", V)}};
}

// A group of Persönlichkeitstest 2: its folder and the folders of its ten tests, whose
// base names are their folder names unless given after a blank ("denkposi denkpos1").
CatalogueGroup Test2Group(const std::string& name, const std::string& folder,
                          const std::vector<std::string>& tests) {
    CatalogueGroup group{name, CatalogueKind::Persoenlichkeitstest2, {}};
    for (const std::string& t : tests) {
        // For "denkposi denkpos1" in "sichanst", the folder is dat/psycho/sichanst/denkposi/ and
        // the base is denkpos1.
        const auto blank = t.find(' ');
        const std::string testFolder = t.substr(0, blank);
        // Without a blank, find returns npos: substr(0, npos) keeps the whole string, and the base
        // equals the folder name, as in "angst".
        const std::string base = blank == std::string::npos ? t : t.substr(blank + 1);
        group.tests.push_back(Test(folder + "/" + testFolder, base, TestClass::QATestVI));
    }
    return group;
}

// Test2 addresses tests as first + g·10 + i, so the four Persönlichkeitstest 2 groups must stay
// together, in this order, with exactly ten tests each.
std::vector<CatalogueGroup> BuildCatalogue() {
    const TestClass I = TestClass::QATest, II = TestClass::QATestII, III = TestClass::QATestIII,
                    IV = TestClass::QATestIV, VII = TestClass::QATestVII;
    std::vector<CatalogueGroup> c;
    c.push_back(Persoenlichkeitstest1());
    c.push_back(Test2Group("Sicherheit und Angst", "sichanst",
                           {"abhangig", "angst", "denkposi denkpos1", "essstil", "kind", "reden",
                            "sicherhe", "spannung", "spontan", "verander"}));
    c.push_back(Test2Group("Minderwertigkeit und Selbstbewusstsein", "mindselb",
                           {"eigescha", "eitel", "gekrankt", "humor", "niederla", "realist",
                            "schamen", "schwache", "umwelt", "unversta"}));
    c.push_back(Test2Group("Erotik und Distanz", "erotdist",
                           {"eifersuc", "fitlieb", "freundsc", "geniesse", "liebkume", "liebtyp",
                            "mogensic", "seitensp", "sinnlich", "verantwo"}));
    c.push_back(Test2Group("Aggression und Depression", "agredepr",
                           {"alter", "depressi", "dominant", "erziehun", "famensch", "fuhrungs",
                            "grubler", "krise", "unterkri", "zeit"}));

    // Single tests: folder below dat/psycho, "test" + number, class.
    struct Single {
        const char* folder;
        int number;
        TestClass c;
    };
    // Appends straight to c. {"eq1/eq1_6", 6, I} gives the base "test6" of class QATest.
    const auto group = [&c](const std::string& name, const std::vector<Single>& tests) {
        CatalogueGroup g{name, CatalogueKind::SingleTests, {}};
        for (const Single& s : tests)
            g.tests.push_back(Test(s.folder, "test" + std::to_string(s.number), s.c));
        c.push_back(std::move(g));
    };
    group("Selbstbewusstsein", {{"eq1/eq1_6", 6, I},
                                {"eq1/eq1_7", 7, VII},
                                {"eq1/eq1_8", 8, I},
                                {"eq1/eq1_9", 9, VII},
                                {"eq1/eq1_10", 10, I}});
    group("Selbstmanagement", {{"eq1/eq1_12", 12, I},
                               {"eq1/eq1_13", 13, I},
                               {"eq1/eq1_15", 15, VII},
                               {"eq1/eq1_18", 18, II},
                               {"eq1/eq1_19", 19, II},
                               {"eq1/eq1_20", 20, III}});
    group("Selbstmotivation", {{"eq1/eq1_24", 24, I},
                               {"eq1/eq1_25", 25, II},
                               {"eq1/eq1_28", 28, I},
                               {"eq1/eq1_29", 29, III},
                               {"eq1/eq1_30", 30, II},
                               {"eq1/eq1_32", 32, I}});
    group("Einfühlsamkeit", {{"eq1/eq1_36", 36, I},
                             {"eq1/eq1_37", 37, VII},
                             {"eq1/eq1_38", 38, I},
                             {"eq1/eq1_40", 40, I}});
    group("Engagement mit anderen Menschen", {{"eq1/eq1_45", 45, IV},
                                              {"eq1/eq1_46", 46, VII},
                                              {"eq1/eq1_47", 47, IV},
                                              {"eq1/eq1_48", 48, III},
                                              {"eq1/eq1_49", 49, III},
                                              {"eq1/eq1_50", 50, I},
                                              {"eq1/eq1_52", 52, II}});
    group("Kennen Sie sich im Leben aus (Teil 1)", {{"eq2/leben/eq2_01", 1, III},
                                                    {"eq2/leben/eq2_02", 2, I},
                                                    {"eq2/leben/eq2_03", 3, I},
                                                    {"eq2/leben/eq2_04", 4, I},
                                                    {"eq2/leben/eq2_05", 5, III},
                                                    {"eq2/leben/eq2_06", 6, VII},
                                                    {"eq2/leben/eq2_07", 7, I},
                                                    {"eq2/leben/eq2_08", 8, III},
                                                    {"eq2/leben/eq2_09", 9, VII},
                                                    {"eq2/leben/eq2_10", 10, VII},
                                                    {"eq2/leben/eq2_11", 11, VII},
                                                    {"eq2/leben/eq2_12", 12, I},
                                                    {"eq2/leben/eq2_13", 13, I},
                                                    {"eq2/leben/eq2_14", 14, II},
                                                    {"eq2/leben/eq2_15", 15, III}});
    group("Kennen Sie sich im Leben aus (Teil 2)", {{"eq2/leben/eq2_17", 17, IV},
                                                    {"eq2/leben/eq2_18", 18, I},
                                                    {"eq2/leben/eq2_19", 19, III},
                                                    {"eq2/leben/eq2_20", 20, I},
                                                    {"eq2/leben/eq2_21", 21, I},
                                                    {"eq2/leben/eq2_22", 22, I},
                                                    {"eq2/leben/eq2_23", 23, I},
                                                    {"eq2/leben/eq2_26", 26, I},
                                                    {"eq2/freizeit/eq2_30", 30, I},
                                                    {"eq2/freizeit/eq2_31", 31, III},
                                                    {"eq2/freizeit/eq2_32", 32, I},
                                                    {"eq2/essen/eq2_34", 34, I},
                                                    {"eq2/essen/eq2_35", 35, II}});
    // Entries keep their listed order, so eq2_54 from the power folder comes right after test 40.
    // Each later test's index depends on that place.
    group("Bereit für den Erfolg", {{"eq2/erfolg/eq2_36", 36, III},
                                    {"eq2/erfolg/eq2_37", 37, I},
                                    {"eq2/erfolg/eq2_38", 38, III},
                                    {"eq2/erfolg/eq2_39", 39, VII},
                                    {"eq2/erfolg/eq2_40", 40, III},
                                    {"eq2/power/eq2_54", 54, I},
                                    {"eq2/erfolg/eq2_41", 41, III},
                                    {"eq2/erfolg/eq2_42", 42, I},
                                    {"eq2/erfolg/eq2_43", 43, III},
                                    {"eq2/erfolg/eq2_44", 44, VII},
                                    {"eq2/erfolg/eq2_46", 46, I},
                                    {"eq2/erfolg/eq2_47", 47, I},
                                    {"eq2/erfolg/eq2_48", 48, I}});
    std::vector<Single> partner = {{"eq2/partner/eq2_56", 56, I}, {"eq2/partner/eq2_57", 57, VII}};
    static const char* const partnerFolders[] = {
        "eq2/partner/eq2_58", "eq2/partner/eq2_59", "eq2/partner/eq2_60", "eq2/partner/eq2_61",
        "eq2/partner/eq2_62", "eq2/partner/eq2_63", "eq2/partner/eq2_64", "eq2/partner/eq2_65",
        "eq2/partner/eq2_66", "eq2/partner/eq2_67", "eq2/partner/eq2_68"};
    // partnerFolders[n − 58] runs from index 0 for test 58 to index 10 for test 68. Tests 58–64
    // use QATest and 65–68 use QATestVII.
    for (int n = 58; n <= 68; ++n)
        partner.push_back({partnerFolders[n - 58], n, n <= 64 ? I : VII});
    // These are appended after the loop, so the group runs 56, 57, 58 … 71.
    partner.push_back({"eq2/partner/eq2_69", 69, II});
    partner.push_back({"eq2/partner/eq2_70", 70, I});
    partner.push_back({"eq2/partner/eq2_71", 71, I});
    group("Partnerschaft und Liebe", partner);
    return c;
}

} // namespace

const std::vector<CatalogueGroup>& TestCatalogue() {
    // A function-local static, built on the first call with thread-safe initialisation. It is
    // never changed afterwards, so references and CataloguePlace pointers into it stay valid for
    // the whole run.
    static const std::vector<CatalogueGroup> catalogue = BuildCatalogue();
    return catalogue;
}

// Values outside the listed enumerators fall through to "TQATest".
std::string_view ClassName(TestClass c) {
    switch (c) {
    case TestClass::QATest:
        return "TQATest";
    case TestClass::QATestII:
        return "TQATestII";
    case TestClass::QATestIII:
        return "TQATestIII";
    case TestClass::QATestIV:
        return "TQATestIV";
    case TestClass::QATestV:
        return "TQATestV";
    case TestClass::QATestVI:
        return "TQATestVI";
    case TestClass::QATestVII:
        return "TQATestVII";
    }
    return "TQATest";
}

// Searches linearly, and the first match wins. index counts tests across all groups, so
// "eq1/eq1_6/test6" is found through the prefixed form as well.
std::optional<CataloguePlace> FindCatalogueTest(std::string_view path) {
    std::size_t index = 0;
    for (const CatalogueGroup& group : TestCatalogue())
        for (const CatalogueTest& test : group.tests) {
            const std::string full = test.Path();
            if (full == path || full == PsychoFolder + std::string(path))
                return CataloguePlace{&group, &test, index};
            ++index;
        }
    return std::nullopt;
}

// firstOfTest2_ is set at the first Persönlichkeitstest 2 group. With Persönlichkeitstest 1's four
// tests before it, that value is 4.
TestSet::TestSet() {
    for (const CatalogueGroup& group : TestCatalogue()) {
        if (group.kind == CatalogueKind::Persoenlichkeitstest2 && firstOfTest2_ == 0)
            firstOfTest2_ = tests_.size();
        for (const CatalogueTest& test : group.tests)
            tests_.push_back(CreateTest(test.testClass));
    }
}

// g = 2, i = 3 gives 4 + 23 = 27. At uses vector::at, so an index past the end throws
// std::out_of_range.
TQATest& TestSet::Test2(int g, int i) {
    return At(firstOfTest2_ + static_cast<std::size_t>(g * TestsPerGroupOfTest2 + i));
}

// Picks the instance by place.index and hands it the test's folder and base name.
void TestSet::Load(const TestContext& context, const CataloguePlace& place) {
    Of(place).Load(context, place.test->folder, place.test->base);
}

// Keeps the instances and only resets them; none is created again.
void TestSet::ResetAll() {
    for (auto& test : tests_)
        test->Reset();
}

} // namespace psychology
