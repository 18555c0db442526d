/*
 * Checks TDatenbank::Sort on a database built on fake services. Each sort key orders persons by
 * the bytes of the stored code page, and persons with equal keys must end exactly where a
 * recursive reference quicksort puts them. The reference sort moves an id array in step with its
 * keys. That lets the final position of each original person be compared with the database's order
 * through the short signs. A last test checks the status texts the sort reports, and that sorting
 * sets the modified flag even when no person moves.
 */
#include "Fakes.h"
#include "KdfBytes.h"
#include "TempDir.h"
#include "persons/TDatenbank.h"

#include <gtest/gtest.h>
#include <random>

using namespace persons;

namespace {

// Returns "Last,First" for each position, so one comparison checks both name fields and the row
// order together.
std::vector<std::string> lastNames(const TDatenbank& db) {
    std::vector<std::string> names;
    for (int i = 0; i < db.Count(); ++i)
        names.push_back(db.Person(i).LastName() + "," + db.Person(i).FirstName());
    return names;
}

// The sorting loop as it is written down: both parts sorted by recursion. The
// database's own version loops over one part; the result must be the same order.
void referenceQuickSort(std::vector<int>& keys, std::vector<int>& ids, int lo, int hi) {
    // Hoare partition around the middle element: i and j scan towards each other and swap pairs on
    // the wrong side. A key equal to the pivot stops either scan. ids is swapped with keys, so
    // after sorting ids[p] names the person that ended at position p.
    int i = lo, j = hi;
    int pivot = keys[(lo + hi) / 2];
    do {
        while (keys[i] < pivot)
            ++i;
        while (pivot < keys[j])
            --j;
        if (i <= j) {
            std::swap(keys[i], keys[j]);
            std::swap(ids[i], ids[j]);
            // Both indices step after every swap, including the self-swap when i == j; without
            // that step the loop could repeat on the same pair forever.
            ++i, --j;
        }
    } while (i <= j);
    // After the loop j < i, and [lo, j] and [i, hi] are the two parts still to sort; a part of one
    // element is left alone.
    if (lo < j)
        referenceQuickSort(keys, ids, lo, j);
    if (i < hi)
        referenceQuickSort(keys, ids, i, hi);
}

struct Sorting : ::testing::Test {
    fakes::Services fake{"/tmp"};
    TDatenbank db{fake};
    void add(const char* first, const char* last, double birth, const char* sign) {
        db.AddPerson(TPerson(first, last, birth, sign, 1));
    }
};

} // namespace

TEST_F(Sorting, OrdersByEachKeyInTheCodePagesByteOrder) {
    // In byte order 'u' comes before the code page's 'ü', so both Muster rows precede Müller, and
    // Ä sorts after Z. Lowercase follows uppercase, which puts "anna" after "Berta" by first name.
    add("anna", "Zorn", 3.5, "ZAN");
    add("Anna", "Ärger", 1.5, "AAE");
    add("Berta", "Muster", -2.25, "BMU");
    add("Anna", "Müller", 2.5, "AMU");
    add("Anna", "Muster", 2.5, "AM2");
    add("Anna", "Muster", 0.5, "AM1");

    db.Sort(SortKey::LastName);
    EXPECT_EQ(lastNames(db), (std::vector<std::string>{"Muster,Anna", "Muster,Anna", "Muster,Berta",
                                                       "Müller,Anna", "Zorn,anna", "Ärger,Anna"}));
    EXPECT_EQ(db.Person(0).ShortSign(), "AM1"); // then by birth

    db.Sort(SortKey::FirstName);
    EXPECT_EQ(db.Person(0).LastName(), "Muster");
    EXPECT_EQ(db.Person(3).LastName(), "Ärger");
    EXPECT_EQ(db.Person(4).FirstName(), "Berta");
    EXPECT_EQ(db.Person(5).FirstName(), "anna");

    db.Sort(SortKey::BirthDate);
    std::vector<std::string> signs;
    for (int i = 0; i < db.Count(); ++i)
        signs.push_back(db.Person(i).ShortSign());
    // Birth values -2.25, 0.5, 1.5, 2.5, 2.5 and 3.5 give this order; AM2 and AMU tie at 2.5.
    EXPECT_EQ(signs, (std::vector<std::string>{"BMU", "AM1", "AAE", "AM2", "AMU", "ZAN"}));

    db.Sort(SortKey::ShortSign);
    EXPECT_EQ(db.Person(0).ShortSign(), "AAE");
    EXPECT_EQ(db.Person(5).ShortSign(), "ZAN");
}

TEST_F(Sorting, EqualKeysEndWhereTheWrittenDownQuickSortLeavesThem) {
    // Persons that differ only in their short sign are equal for the last-name order, so
    // the order they end in shows every step of the sorting loop.
    std::mt19937 rng(7);
    // 3000 persons over 40 keys give about 75 per key, so any difference in the partition steps
    // moves some short sign.
    const int n = 3000;
    std::vector<int> keys(n), ids(n);
    std::vector<std::string> signOf(n);
    for (int i = 0; i < n; ++i) {
        keys[i] = static_cast<int>(rng() % 40);
        ids[i] = i;
        signOf[i] = kdf::uniqueSign(i);
        // The offset keeps every last name at three digits, N100 to N139, so string order equals
        // key order; without it N10 would sort before N9.
        db.AddPerson(TPerson("X", "N" + std::to_string(100 + keys[i]), 1.0, signOf[i], 1));
    }
    referenceQuickSort(keys, ids, 0, n - 1);
    db.Sort(SortKey::LastName);
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(db.Person(i).ShortSign(), signOf[ids[i]]) << "position " << i;
}

TEST_F(Sorting, SortingMarksTheDatabaseChangedEvenWhenTheOrderStays) {
    // On an empty database the status text is shown and then cleared, but the modified flag stays
    // unset.
    db.Sort(SortKey::LastName); // empty: unchanged
    EXPECT_FALSE(db.IsModified());
    EXPECT_EQ(fake.progress.statuses, (std::vector<std::string>{"Sortiere...", ""}));

    TempDir dir;
    // The two persons are already in last-name order, so the sort moves nobody.
    dir.write("sorted.kdf", kdf::header() + kdf::count(2) + kdf::person("Anna", "A", 1, "AAA", 1) +
                                kdf::person("Berta", "B", 2, "BBB", 1));
    TDatenbank loaded(fake);
    loaded.SetFileName(dir.file("sorted.kdf"));
    loaded.Load();
    ASSERT_FALSE(loaded.IsModified());
    loaded.Sort(SortKey::LastName);
    EXPECT_EQ(loaded.Person(0).FirstName(), "Anna");
    EXPECT_TRUE(loaded.IsModified());
}
