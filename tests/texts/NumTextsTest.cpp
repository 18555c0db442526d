/*
 * Tests for TNumTexts, which maps integer keys to module file names and reads each module on the
 * first Get, using the key string it was built with. The fixture writes enciphered modules into a
 * temporary folder and records error dialogs through fakes::Dialogs. Add registers or re-registers
 * a file under a key, Get loads and returns the module, Unload drops the loaded text, and
 * SetCaption and ReplaceCaption attach captions. The tests fix when a file is read again, when
 * errors are reported, and that module pointers stay stable.
 */
#include "Fakes.h"
#include "TempDir.h"
#include "TestKey.h"
#include "texts/TFileCrypt.h"
#include "texts/TNumTexts.h"

#include <gtest/gtest.h>

using namespace texts;

namespace {

struct NumTexts : ::testing::Test {
    TempDir dir;
    fakes::Files files{dir.path().string()};
    fakes::Dialogs dialogs;
    // The registry gets the same key string that the modules are enciphered with.
    TNumTexts texts{files, dialogs, std::string(kdtest::FixtureKey)};

    std::string WriteModule(const std::string& name, const std::string& title,
                            const std::string& body) {
        // Prefixes the body with a level-1 title escape and CR LF, so Get yields Title and Body
        // separately.
        return dir.write(name, EncipherBytes("\\t1" + title + "\r\n" + body, kdtest::FixtureKey));
    }
};

} // namespace

TEST_F(NumTexts, StartsWithTitlesAndWithoutCaptions) {
    EXPECT_TRUE(texts.WithTitles);
    EXPECT_FALSE(texts.WithCaptions);
    EXPECT_FALSE(texts.PrintingCaption);
    // Get on a key that was never added returns nullptr rather than a module.
    EXPECT_EQ(texts.Get(1), nullptr);
}

TEST_F(NumTexts, ReadsAModuleOnFirstUseAndKeepsIt) {
    const std::string path = WriteModule("a.txt", "Eins", "Erster Text");
    texts.Add(path, 3);
    TextModule* first = texts.Get(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Title, "Eins");
    EXPECT_EQ(first->Body, "Erster Text");

    // Neither another Get nor registering the same file again reads the file again.
    WriteModule("a.txt", "Geändert", "Geänderter Text");
    // With the same name and key the loaded module is kept, even though the file on disk now
    // differs.
    texts.Add(path, 3);
    EXPECT_EQ(texts.Get(3), first);
    EXPECT_EQ(texts.Get(3)->Body, "Erster Text");
    EXPECT_EQ(texts.Count(), 1);
}

TEST_F(NumTexts, AnotherFileUnderTheSameKeyIsReadAgain) {
    texts.Add(WriteModule("a.txt", "Eins", "Erster Text"), 3);
    texts.SetCaption(3, "Überschrift");
    ASSERT_EQ(texts.Get(3)->Body, "Erster Text");

    const std::string other = WriteModule("b.txt", "Zwei", "Zweiter Text");
    // A different file under an existing key replaces the entry instead of adding one; the next
    // Get reads the new file and the old caption is gone.
    texts.Add(other, 3);
    EXPECT_EQ(texts.Count(), 1);
    EXPECT_EQ(*texts.FileName(3), other);
    const TextModule* module = texts.Get(3);
    EXPECT_EQ(module->Title, "Zwei");
    EXPECT_EQ(module->Body, "Zweiter Text");
    EXPECT_FALSE(module->Caption);
}

TEST_F(NumTexts, UnloadDropsTextAndCaption) {
    const std::string path = WriteModule("a.txt", "Eins", "Erster Text");
    texts.Add(path, 1);
    texts.SetCaption(1, "Überschrift");
    ASSERT_EQ(texts.Get(1)->Body, "Erster Text");
    WriteModule("a.txt", "Eins", "Neuer Text");
    // Unload clears the loaded text and the caption, so the next Get reads the file again and
    // shows the new body.
    texts.Unload(1);
    EXPECT_EQ(texts.Get(1)->Body, "Neuer Text");
    EXPECT_FALSE(texts.Get(1)->Caption);
}

TEST_F(NumTexts, TheFirstCaptionStays) {
    texts.Add(WriteModule("a.txt", "Eins", "Erster Text"), 1);
    texts.SetCaption(1, "Erste Überschrift");
    // SetCaption keeps the first caption given, whereas ReplaceCaption overwrites it.
    texts.SetCaption(1, "Zweite Überschrift");
    EXPECT_EQ(texts.Get(1)->Caption, "Erste Überschrift");
    texts.SetCaption(9, "Ohne Modul"); // an unknown key is ignored
    EXPECT_EQ(texts.Get(9), nullptr);
}

TEST_F(NumTexts, AReplacedCaptionWinsAndTheFileIsReadOnlyWhenUsed) {
    const std::string path = dir.file("spaeter.txt");
    texts.Add(path, 1);
    // The file does not exist yet, and neither Add nor ReplaceCaption fails, so neither of them
    // opens it.
    texts.ReplaceCaption(1, "Erste Überschrift");
    texts.ReplaceCaption(1, "Zweite Überschrift");
    // The file is written only now: registering and captioning read nothing.
    WriteModule("spaeter.txt", "Eins", "Erster Text");
    const TextModule* module = texts.Get(1);
    EXPECT_EQ(module->Body, "Erster Text");
    EXPECT_EQ(module->Caption, "Zweite Überschrift");
    // Replacing the caption with an empty string leaves no caption at all.
    texts.ReplaceCaption(1, "");
    EXPECT_FALSE(texts.Get(1)->Caption);
}

TEST_F(NumTexts, AMissingFileIsReportedOncePerRegistration) {
    const std::string missing = dir.file("fehlt.txt");
    texts.Add(missing, 5);
    // A missing file still gives a module, empty and without a title, rather than nullptr.
    const TextModule* module = texts.Get(5);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->Body, "");
    EXPECT_FALSE(module->HasTitle);
    texts.Get(5);
    texts.SetCaption(5, "Überschrift");
    // Adding the same missing name again counts as the same registration, so the following Get
    // shows no second error.
    texts.Add(missing, 5);
    texts.Get(5);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Fehler beim Lesen der Datei " + missing});

    // A new registration under another name reports again.
    const std::string missingToo = dir.file("fehlt2.txt");
    texts.Add(missingToo, 5);
    texts.Get(5);
    EXPECT_EQ(dialogs.texts().size(), 2u);
    EXPECT_EQ(dialogs.texts().back(), "Fehler beim Lesen der Datei " + missingToo);
}

TEST_F(NumTexts, ADamagedFileKeepsItsWholeBlocksAndIsReportedOncePerRegistration) {
    // "\t1Titel\r\n" and the first six characters of the body fill two blocks; the cut
    // third block must not reach the text as noise.
    std::string bytes = EncipherBytes("\\t1Titel\r\nText ohne Ende", kdtest::FixtureKey);
    // Keeps two whole blocks and 5 bytes of the third. The 16 bytes of "\t1Titel" with CR LF and
    // "Text o" survive, so the body is "Text o".
    bytes.resize(16 + 5);
    const std::string damaged = dir.write("kaputt.txt", bytes);
    texts.Add(damaged, 2);
    const TextModule* module = texts.Get(2);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->Title, "Titel");
    EXPECT_EQ(module->Body, "Text o");
    texts.Get(2);
    texts.Add(damaged, 2);
    texts.Get(2);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Fehler beim Lesen der Datei " + damaged});
    // Unload forces the still damaged file to be read again, and it is reported again.
    texts.Unload(2);
    texts.Get(2);
    EXPECT_EQ(dialogs.texts().size(), 2u) << "read again, reported again";
}

TEST_F(NumTexts, FindKeyFindsTheFirstEntryWithExactlyThatName) {
    texts.Add("dat/a.txt", 4);
    texts.Add("dat/b.txt", 2);
    texts.Add("dat/b.txt", 7);
    int key = -1;
    // Keys 2 and 7 share the name, and 2 was added first, so FindKey returns 2.
    EXPECT_TRUE(texts.FindKey("dat/b.txt", key));
    EXPECT_EQ(key, 2);
    // The comparison is case-sensitive, and a failed search leaves key at its previous value 2.
    EXPECT_FALSE(texts.FindKey("dat/B.txt", key));
    EXPECT_FALSE(texts.FindKey("dat/c.txt", key));
    EXPECT_EQ(key, 2);
}

TEST_F(NumTexts, FileNamesAreCutTo128Characters) {
    const std::string longName = "dat/" + std::string(200, 'x') + ".txt";
    texts.Add(longName, 1);
    // Add cuts names longer than MaxFileNameLength, so only the cut name can be found.
    EXPECT_EQ(*texts.FileName(1), longName.substr(0, TNumTexts::MaxFileNameLength));
    int key = 0;
    EXPECT_FALSE(texts.FindKey(longName, key));
    EXPECT_TRUE(texts.FindKey(longName.substr(0, 128), key));
    // The same long name again is the same registration.
    texts.Get(1);
    texts.Add(longName, 1);
    texts.Get(1);
    // Only one dialog appears for the missing file: the second Add, cut to the same 128
    // characters, matched the existing registration.
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(NumTexts, ModulesStayWhereTheyAreWhileMoreAreAdded) {
    texts.Add(WriteModule("a.txt", "Eins", "Erster Text"), 1);
    const TextModule* first = texts.Get(1);
    for (int key = 2; key < 50; ++key)
        texts.Add(dir.file("x.txt"), key);
    EXPECT_EQ(texts.Get(1), first);
    EXPECT_EQ(first->Title, "Eins");
}
