/*
 * Checks the static catalogue returned by TestCatalogue(): how many groups it has, how many tests
 * each group kind holds, that every test path is unique, and that every folder lies under
 * dat/psycho/ and ends in a slash. A few fixed positions are pinned by group and index. It then
 * checks lookup by path, with or without the data folder in front, and that TestSet builds one
 * unloaded test per catalogue entry, in catalogue order.
 */
#include "psychology/Catalogue.h"

#include <gtest/gtest.h>
#include <set>

using namespace psychology;

TEST(Catalogue, HoldsEveryTestOnceInItsGroups) {
    const auto& groups = TestCatalogue();
    ASSERT_EQ(groups.size(), 14u);
    // Counts are indexed by the group's kind cast to int, so every kind must be 0, 1 or 2. The
    // totals 4 + 40 + 85 = 129 are the size TestSet is expected to have.
    int counts[3] = {0, 0, 0};
    std::set<std::string> paths;
    for (const CatalogueGroup& g : groups)
        for (const CatalogueTest& t : g.tests) {
            ++counts[static_cast<int>(g.kind)];
            EXPECT_TRUE(paths.insert(t.Path()).second) << t.Path();
            // rfind starting at position 0 can only match at the very start, so this is a prefix
            // check.
            EXPECT_EQ(t.folder.rfind("dat/psycho/", 0), 0u) << t.Path();
            EXPECT_EQ(t.folder.back(), '/');
        }
    EXPECT_EQ(counts[0], 4);
    EXPECT_EQ(counts[1], 40);
    EXPECT_EQ(counts[2], 85);

    EXPECT_EQ(groups[0].name, "Persönlichkeitstest 1");
    EXPECT_EQ(groups[4].name, "Aggression und Depression");
    EXPECT_EQ(groups[4].tests[9].Path(), "dat/psycho/agredepr/zeit/zeit");
    EXPECT_EQ(groups[13].name, "Partnerschaft und Liebe");
    EXPECT_EQ(groups[13].tests.size(), 16u);
    EXPECT_EQ(groups[13].tests[8].Path(), "dat/psycho/eq2/partner/eq2_64/test64");
    EXPECT_EQ(groups[13].tests[9].testClass, TestClass::QATestVII);
    EXPECT_EQ(groups[12].tests[5].Path(), "dat/psycho/eq2/power/eq2_54/test54");
}

TEST(Catalogue, FindsTestsByPathWithOrWithoutTheDataFolder) {
    auto place = FindCatalogueTest("dat/psycho/sichanst/denkposi/denkpos1");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->group->name, "Sicherheit und Angst");
    EXPECT_EQ(place->test->folder, "dat/psycho/sichanst/denkposi/");
    EXPECT_EQ(place->test->base, "denkpos1");
    EXPECT_EQ(place->index, 4u + 2u);

    place = FindCatalogueTest("eq1/eq1_18/test18");
    ASSERT_TRUE(place);
    EXPECT_EQ(ClassName(place->test->testClass), "TQATestII");
    EXPECT_EQ(place->group->name, "Selbstmanagement");
    EXPECT_FALSE(FindCatalogueTest("eq1/eq1_18/test19"));
    // An empty path must find nothing rather than match the first entry.
    EXPECT_FALSE(FindCatalogueTest(""));
}

TEST(Catalogue, TestSetCreatesEachTestOfItsClassUnloaded) {
    TestSet set;
    ASSERT_EQ(set.Size(), 129u);
    std::size_t i = 0;
    for (const CatalogueGroup& g : TestCatalogue())
        for (const CatalogueTest& t : g.tests) {
            EXPECT_EQ(set.At(i).Class(), t.testClass) << t.Path();
            EXPECT_EQ(set.At(i).State(), TestState::Unloaded);
            ++i;
        }
    // Test2 is expected to count past the first four entries of the set, so group 0, test 0 is
    // At(4).
    EXPECT_EQ(&set.Test2(0, 0), &set.At(4));
    EXPECT_EQ(&set.Test2(3, 9), &set.At(43));
}
