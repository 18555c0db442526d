/*
 * Tests for TFileCrypt, which reads and writes files of 8-byte enciphered blocks one character at
 * a time through a fakes::Files instance rooted in a temporary folder. Each test sets Key before
 * Open, then calls ReadChar or WriteChar, then Close. EncipherBytes and DecipherBytes serve as the
 * reference. On reading, the plaintext is followed by its padding zeros and then one final zero,
 * and only that final zero makes Eof true. On writing, Close either produces whole padded blocks
 * or throws and leaves the old file in place.
 */
#include "Fakes.h"
#include "TempDir.h"
#include "TestKey.h"
#include "texts/TFileCrypt.h"

#include <gtest/gtest.h>

using namespace texts;

namespace {

// Each test gets a fresh temporary folder, and files resolves paths inside it, so dir can write
// raw bytes that TFileCrypt then reads back.
struct FileCrypt : ::testing::Test {
    TempDir dir;
    fakes::Files files{dir.path().string()};

    // All characters a reader delivers while Eof is false.
    std::string ReadAll(const std::string& path) {
        TFileCrypt file(files);
        file.Key = std::string(kdtest::FixtureKey);
        file.Open(path, TFileCrypt::Read);
        std::string delivered;
        // Eof turns true only after the final zero has been read, so the returned string always
        // ends with one '\0', even for an empty file.
        while (!file.Eof())
            delivered.push_back(file.ReadChar());
        file.Close();
        return delivered;
    }
};

} // namespace

TEST_F(FileCrypt, SixteenBytesDeliverSixteenCharactersAndThenOneZero) {
    const std::string plain = "Sechzehn Zeichen";
    ASSERT_EQ(plain.size(), 16u);
    const std::string path = dir.write("m.txt", EncipherBytes(plain, kdtest::FixtureKey));

    TFileCrypt file(files);
    file.Key = std::string(kdtest::FixtureKey);
    file.Open(path, TFileCrypt::Read);
    // The 16 characters are exactly two blocks, so each one must arrive while Eof is still false
    // and no padding follows them.
    for (char expected : plain) {
        ASSERT_FALSE(file.Eof());
        EXPECT_EQ(file.ReadChar(), expected);
    }
    // After the last real character Eof is still false; one more ReadChar yields the terminating
    // zero and only then sets Eof.
    EXPECT_FALSE(file.Eof());
    EXPECT_EQ(file.ReadChar(), '\0');
    EXPECT_TRUE(file.Eof());
    // Reading on past the end keeps delivering 0.
    EXPECT_EQ(file.ReadChar(), '\0');
    file.Close();
}

TEST_F(FileCrypt, ThePaddingOfTheLastBlockIsDeliveredAsZeros) {
    const std::string path = dir.write("m.txt", EncipherBytes("Hallo", kdtest::FixtureKey));
    // "Hallo" is 5 bytes padded to one 8-byte block, so reading gives 5 characters, 3 padding
    // zeros and the final zero, 9 in all.
    EXPECT_EQ(ReadAll(path), std::string("Hallo\0\0\0\0", 9));
}

TEST_F(FileCrypt, AnEmptyFileDeliversOnlyTheFinalZero) {
    const std::string path = dir.write("m.txt", "");
    EXPECT_EQ(ReadAll(path), std::string(1, '\0'));
}

TEST_F(FileCrypt, WrittenFilesArePaddedBlocksThatReadBack) {
    // The cases are an empty text, one byte short of a block, exactly one block, and bytes above
    // 0x7F plus CR LF, which must pass unchanged.
    for (const std::string plain : {"", "1234567", "12345678", "Text mit \xE4 und\r\nZeilen"}) {
        const std::string path = dir.file("w.txt");
        TFileCrypt file(files);
        file.Key = std::string(kdtest::FixtureKey);
        file.Open(path, TFileCrypt::Write);
        for (char c : plain)
            file.WriteChar(c);
        file.Close();

        const std::string written = TempDir::read(path);
        EXPECT_EQ(written, EncipherBytes(plain, kdtest::FixtureKey));
        EXPECT_EQ(written.size() % 8, 0u);
        std::string expected = plain;
        // The expected result is the plaintext padded with zeros to the written size, plus the
        // final zero; for "1234567" that is 7 characters, one zero and the final zero.
        expected.resize(written.size(), '\0');
        expected.push_back('\0');
        EXPECT_EQ(ReadAll(path), expected);
    }
}

TEST_F(FileCrypt, TheKeyStringChoosesTheCipher) {
    const std::string path = dir.write("m.txt", EncipherBytes("Geheimer Text", "4711"));
    TFileCrypt file(files);
    file.Key = "4711";
    file.Open(path, TFileCrypt::Read);
    std::string delivered;
    // Reads exactly the 13 plaintext characters instead of looping to Eof, so the padding and the
    // final zero stay out of the comparison.
    for (int i = 0; i < 13; ++i)
        delivered.push_back(file.ReadChar());
    EXPECT_EQ(delivered, "Geheimer Text");
    // The same file read with the fixture key must not give the plaintext, which shows that the
    // key string selects the cipher.
    EXPECT_NE(ReadAll(path).substr(0, 13), "Geheimer Text");
}

TEST_F(FileCrypt, OpeningAMissingFileThrows) {
    TFileCrypt file(files);
    file.Key = std::string(kdtest::FixtureKey);
    EXPECT_THROW(file.Open(dir.file("fehlt.txt"), TFileCrypt::Read), platform::EFOpenError);
}

TEST_F(FileCrypt, AFailedWriteLeavesTheOldFile) {
    const std::string path = dir.write("w.txt", "alt");
    // The fake file layer fails on writing, and the test expects the failure only at Close, after
    // Open and WriteChar have gone through.
    files.failWrites = true;
    TFileCrypt file(files);
    file.Key = std::string(kdtest::FixtureKey);
    file.Open(path, TFileCrypt::Write);
    file.WriteChar('x');
    EXPECT_THROW(file.Close(), platform::EFWriteError);
    // The test requires the earlier content to survive the failed Close.
    EXPECT_EQ(TempDir::read(path), "alt");
}

TEST_F(FileCrypt, ADamagedFileIsReadUpToItsLastWholeBlock) {
    const std::string whole = EncipherBytes("Sechzehn Zeichen und mehr", kdtest::FixtureKey);
    for (std::size_t cut : {1u, 3u, 7u}) {
        // Two whole blocks and the start of a third that was cut off.
        const std::string path = dir.write("m.txt", whole.substr(0, 16 + cut));
        // Only the two whole blocks count and the trailing 1, 3 or 7 bytes are dropped, so the 16
        // characters are followed only by the final zero.
        EXPECT_EQ(ReadAll(path), std::string("Sechzehn Zeichen\0", 17)) << cut;
        EXPECT_EQ(DecipherBytes(whole.substr(0, 16 + cut), kdtest::FixtureKey), "Sechzehn Zeichen");

        TFileCrypt file(files);
        file.Key = kdtest::FixtureKey;
        file.Open(path, TFileCrypt::Read);
        // Damaged reports the cut-off tail, and the next Open on an intact file must clear it.
        EXPECT_TRUE(file.Damaged());
        file.Open(dir.write("ok.txt", whole), TFileCrypt::Read);
        EXPECT_FALSE(file.Damaged()) << "each opening judges its own file";
    }
    // Shorter than one block: nothing but the final 0.
    EXPECT_EQ(ReadAll(dir.write("m.txt", whole.substr(0, 5))), std::string(1, '\0'));
}
