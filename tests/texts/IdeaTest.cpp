/*
 * Tests for the IDEA block cipher and the byte helpers built on it. IdeaCipher enciphers and
 * deciphers blocks of four 16-bit words, and its byte forms read each word little-endian. The bulk
 * DecipherBlocks must match the block-by-block result. The tests also check multiplication and
 * inverse modulo 65537 with 0 standing for 65536, how KeyFromString packs characters into eight
 * key words, and that EncipherBytes pads to whole 8-byte blocks with zeros and enciphers each
 * block on its own.
 */
#include "texts/Idea.h"

#include "TestKey.h"
#include "texts/TFileCrypt.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace texts;

TEST(Idea, EnciphersThePublishedTestVector) {
    const IdeaCipher cipher(IdeaKey{1, 2, 3, 4, 5, 6, 7, 8});
    const IdeaBlock enciphered = cipher.Encipher({0, 1, 2, 3});
    // These are the expected words of a known test vector for key words 1 to 8 and plaintext words
    // 0 to 3.
    EXPECT_EQ(enciphered, (IdeaBlock{0x11FB, 0xED2B, 0x0198, 0x6DE5}));
    EXPECT_EQ(cipher.Decipher(enciphered), (IdeaBlock{0, 1, 2, 3}));
}

TEST(Idea, BytesAreLittleEndianWords) {
    const IdeaCipher cipher(IdeaKey{1, 2, 3, 4, 5, 6, 7, 8});
    // The words 0, 1, 2 and 3 are stored low byte first, so word 1 becomes the bytes 1, 0.
    std::uint8_t block[8] = {0, 0, 1, 0, 2, 0, 3, 0};
    cipher.EncipherBytes(block);
    // This is the same ciphertext as in the word test, with 0x11FB laid out as FB 11 and so on, so
    // the byte form changes only the byte order.
    const std::uint8_t expected[8] = {0xFB, 0x11, 0x2B, 0xED, 0x98, 0x01, 0xE5, 0x6D};
    EXPECT_TRUE(std::equal(block, block + 8, expected));
    cipher.DecipherBytes(block);
    const std::uint8_t plain[8] = {0, 0, 1, 0, 2, 0, 3, 0};
    EXPECT_TRUE(std::equal(block, block + 8, plain));
}

// The product and inverse modulo 65537 against their definition, with 0 for 65536.
TEST(Idea, ArithmeticModulo65537MatchesItsDefinition) {
    // A 16-bit word is mapped to its value with 0 standing for 65536. The product is reduced
    // modulo 65537 and 65536 maps back to 0. For a = b = 0 this gives 65536·65536 mod 65537 = 1,
    // because 65536 is −1 modulo 65537.
    const auto value = [](std::uint32_t word) -> std::uint64_t { return word == 0 ? 65536 : word; };
    const auto definition = [&](std::uint32_t a, std::uint32_t b) {
        const std::uint64_t product = value(a) * value(b) % 65537;
        return static_cast<std::uint16_t>(product == 65536 ? 0 : product);
    };
    std::mt19937 rng(3);
    // All 65536 values of a are checked against fixed edge partners and two random ones; the
    // seeded generator keeps the run repeatable.
    for (std::uint32_t a = 0; a <= 0xFFFF; ++a) {
        // Zero, one, the largest word, and random partners.
        for (std::uint32_t b : {0u, 1u, 2u, 0xFFFFu, 0x8000u, std::uint32_t(rng() & 0xFFFF),
                                std::uint32_t(rng() & 0xFFFF)})
            ASSERT_EQ(IdeaMul(static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)),
                      definition(a, b))
                << a << " * " << b;
        const std::uint16_t inverse = IdeaMulInverse(static_cast<std::uint16_t>(a));
        // Every word, 0 included, must have an inverse under this multiplication, because 65537 is
        // prime.
        ASSERT_EQ(definition(a, inverse), 1) << a;
    }
}

// Many blocks at once give what each block gives on its own, for runs of blocks that fill
// the vector lanes and leave some over, with zero and all-ones words mixed in.
TEST(Idea, DecipheringManyBlocksAtOnceEqualsBlockByBlock) {
    std::mt19937 random(11);
    const auto byte = [&]() -> std::uint8_t {
        const unsigned r = random();
        // This makes zero and 0xFF bytes frequent, so zero and all-ones words, the edge cases of
        // the multiplication, turn up among the blocks.
        return r % 4 == 0 ? 0 : r % 9 == 0 ? 0xFF : static_cast<std::uint8_t>(r);
    };
    for (const IdeaKey& key : {KeyFromString(kdtest::FixtureKey), KeyFromString("Schlüssel"),
                               IdeaKey{0, 0xFFFF, 1, 0, 0x8000, 2, 0xFFFE, 0}}) {
        const IdeaCipher cipher(key);
        // The counts are empty, one, just below, at and above 8 and 16, and a large odd count, so
        // some runs leave a remainder.
        for (std::size_t blocks : {0u, 1u, 7u, 8u, 9u, 16u, 301u}) {
            std::vector<std::uint8_t> bytes(8 * blocks);
            for (auto& b : bytes)
                b = byte();
            std::vector<std::uint8_t> oneByOne = bytes;
            for (std::size_t i = 0; i < blocks; ++i)
                cipher.DecipherBytes(oneByOne.data() + 8 * i);
            // The bulk call works in place on the whole buffer and must equal the per-block result
            // byte for byte.
            cipher.DecipherBlocks(bytes.data(), blocks);
            ASSERT_EQ(bytes, oneByOne) << blocks << " blocks";
        }
    }
}

TEST(Idea, KeyWordsComeFromCharacterPairsFirstCharacterHigh) {
    // '9' is 0x39 and '5' is 0x35, so the pair "95" becomes 0x3935 with the first character in the
    // high byte; the unused key words stay 0.
    EXPECT_EQ(KeyFromString("9586"), (IdeaKey{0x3935, 0x3836, 0, 0, 0, 0, 0, 0}));
    // An unpaired last character is ignored.
    EXPECT_EQ(KeyFromString("ABC"), (IdeaKey{0x4142, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(KeyFromString(""), IdeaKey{});
    // At most 16 characters count.
    EXPECT_EQ(KeyFromString("aabbccddeeffgghhii"),
              (IdeaKey{0x6161, 0x6262, 0x6363, 0x6464, 0x6565, 0x6666, 0x6767, 0x6868}));
    // Characters are taken as Windows-1252 bytes.
    EXPECT_EQ(KeyFromString("ÄÖ"), (IdeaKey{0xC4D6, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Idea, DecipheringUndoesEncipheringForAnyKeyAndBlock) {
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> word(0, 0xFFFF);
    // Zero words (standing for 65536 in the multiplications) and all-ones words are the
    // edge cases of the arithmetic; mix them in often.
    const auto pick = [&] {
        const int r = word(random);
        return static_cast<std::uint16_t>(r % 5 == 0 ? 0 : r % 7 == 0 ? 0xFFFF : r);
    };
    // There are 500 random keys and blocks; a failing trial number is printed so the case can be
    // found again with the fixed seed.
    for (int trial = 0; trial < 500; ++trial) {
        IdeaKey key;
        for (auto& w : key)
            w = pick();
        const IdeaCipher cipher(key);
        const IdeaBlock plain{pick(), pick(), pick(), pick()};
        const IdeaBlock enciphered = cipher.Encipher(plain);
        ASSERT_EQ(cipher.Decipher(enciphered), plain) << "trial " << trial;
    }
}

TEST(Idea, EqualBlocksEncipherEquallyWithoutChaining) {
    const std::string plain(16, 'x');
    // Sixteen equal bytes give two equal enciphered blocks, so no block depends on the one before
    // it.
    const std::string enciphered = EncipherBytes(plain, kdtest::FixtureKey);
    ASSERT_EQ(enciphered.size(), 16u);
    EXPECT_EQ(enciphered.substr(0, 8), enciphered.substr(8, 8));
    EXPECT_NE(enciphered.substr(0, 8), plain.substr(0, 8));
}

TEST(Idea, WholeBuffersArePaddedWithZerosToFullBlocks) {
    const std::string plain = "Kalidora";
    for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 20u}) {
        // Takes the first `length` characters of a 24-character repeat, so a length of 20 spans
        // three blocks.
        const std::string text = (plain + plain + plain).substr(0, length);
        const std::string enciphered = EncipherBytes(text, kdtest::FixtureKey);
        // The size is rounded up to whole blocks: 9 bytes give (9 + 7) / 8 * 8 = 16 and 0 bytes
        // give 0.
        EXPECT_EQ(enciphered.size(), (length + 7) / 8 * 8);
        std::string padded = text;
        padded.resize(enciphered.size(), '\0');
        // Deciphering returns the padding too, so the expected text is padded with zeros to the
        // same size.
        EXPECT_EQ(DecipherBytes(enciphered, kdtest::FixtureKey), padded);
    }
}
