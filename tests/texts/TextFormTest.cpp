/*
 * Checks that FormPath joins a folder, a form tag and a file name with exactly one slash between
 * each part. The cases vary where slashes stand: a leading slash on the tag, trailing or doubled
 * slashes on the folder, and an empty file name that leaves a trailing slash.
 */
#include "texts/TextForm.h"

#include <gtest/gtest.h>

// The one place where all three analyses find a text of the chosen form.
TEST(TextForm, FormPathJoinsFolderFormAndFileWithOneSlashEach) {
    struct Case {
        const char* folder;
        const char* tag;
        const char* file;
        const char* path;
    };
    const Case cases[] = {
        {"/opt/k/dat/lebensau", "/sie", "lebens1.txt", "/opt/k/dat/lebensau/sie/lebens1.txt"},
        {"/opt/k/dat/psycho/eq1/", "/du", "t6_a.txt", "/opt/k/dat/psycho/eq1/du/t6_a.txt"},
        {"dat/bio//", "du", "biojahr/t1.txt", "dat/bio/du/biojahr/t1.txt"},
        {"/opt/k/dat/bio", "/sie", "", "/opt/k/dat/bio/sie/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts::FormPath(c.folder, c.tag, c.file), c.path) << c.folder;
}
