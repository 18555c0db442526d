/*
 * Enciphers and deciphers whole buffers and implements TFileCrypt, which reads or writes one
 * enciphered file through a single 8-byte plain block. In Read mode Open loads and deciphers the
 * whole file into data_, and ReadChar with ReadFromNextBlock copies it out block by block. In
 * Write mode WriteChar fills the block, enciphers each full block into data_, and Close pads the
 * last one and writes data_ to the file. Open must come before reading or writing; the file is
 * written only by Close.
 */
#include "TFileCrypt.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstring>

namespace texts {

std::string EncipherBytes(std::string_view plain, std::string_view keyString) {
    const IdeaCipher cipher(KeyFromString(keyString));
    std::string out(plain);
    // The length is rounded up to a multiple of 8: 13 bytes become 16, 16 stay 16 and an empty
    // input stays empty.
    out.resize((out.size() + 7) / 8 * 8, '\0');
    for (std::size_t at = 0; at < out.size(); at += 8)
        cipher.EncipherBytes(reinterpret_cast<std::uint8_t*>(out.data() + at));
    return out;
}

namespace {

// Deciphers the whole blocks of `cipherText` in place with `cipher`, all of them together.
void DecipherInPlace(std::string& cipherText, const IdeaCipher& cipher) {
    // Only size / 8 blocks are deciphered; bytes of a shorter tail are left as they are, so
    // callers cut them off first.
    cipher.DecipherBlocks(reinterpret_cast<std::uint8_t*>(cipherText.data()),
                          cipherText.size() / CipherBlockSize);
}

} // namespace

std::string DecipherBytes(std::string_view cipherText, std::string_view keyString) {
    std::string out(cipherText.substr(0, WholeBlockLength(cipherText)));
    DecipherInPlace(out, IdeaCipher(KeyFromString(keyString)));
    return out;
}

void TFileCrypt::Open(const std::string& fileName, OpenMode mode) {
    fileName_ = fileName;
    mode_ = mode;
    // The cipher is built from Key at every Open, so a Key set after Open is used only from the
    // next Open.
    cipher_ = IdeaCipher(KeyFromString(Key));
    data_.clear();
    readOffset_ = 0;
    blockPosition_ = 0;
    bytesInBlock_ = 0;
    lastBlock_ = false;
    endOfFile_ = false;
    damaged_ = false;
    std::memset(plainBlock_, 0, sizeof plainBlock_);
    if (mode == Read) {
        // Deciphered at once, which is faster than block by block; ReadChar then hands out
        // the plain blocks.
        data_ = files_.readAll(fileName);
        const std::size_t whole = WholeBlockLength(data_);
        // The tail shorter than a block is dropped and only recorded in Damaged.
        damaged_ = whole != data_.size();
        data_.resize(whole);
        DecipherInPlace(data_, cipher_);
    }
    open_ = true;
}

char TFileCrypt::ReadFromNextBlock() {
    if (!lastBlock_) {
        // data_ is a multiple of 8 bytes long, so count is 8 or, once all data is used, 0; a count
        // of 0 marks the last block, and an empty file goes straight to the end.
        const std::size_t count = std::min<std::size_t>(8, data_.size() - readOffset_);
        std::memset(plainBlock_, 0, sizeof plainBlock_);
        std::memcpy(plainBlock_, data_.data() + readOffset_, count);
        readOffset_ += count;
        bytesInBlock_ = count;
        blockPosition_ = count;
        if (count < 8)
            lastBlock_ = true;
    }
    if (blockPosition_ != 0) {
        // Indexes run forward: with 8 bytes in the block, position 8 gives index 0.
        const char c = static_cast<char>(plainBlock_[bytesInBlock_ - blockPosition_]);
        --blockPosition_;
        return c;
    }
    // lastBlock_ and the position stay as they are, so every later call also returns 0.
    endOfFile_ = true;
    return '\0';
}

void TFileCrypt::WriteChar(char c) {
    plainBlock_[blockPosition_++] = static_cast<std::uint8_t>(c);
    if (blockPosition_ == 8) {
        cipher_.EncipherBytes(plainBlock_);
        // EncipherBytes has enciphered plainBlock_ in place, so these are the cipher bytes.
        data_.append(reinterpret_cast<const char*>(plainBlock_), 8);
        std::memset(plainBlock_, 0, sizeof plainBlock_);
        blockPosition_ = 0;
    }
}

void TFileCrypt::Close() {
    // Close on a file that is not open, or a second Close, does nothing.
    if (!open_)
        return;
    open_ = false;
    if (mode_ == Write) {
        // Text whose length is a multiple of 8 gets no padding block, and writing no characters at
        // all writes an empty file.
        if (blockPosition_ != 0) {
            std::memset(plainBlock_ + blockPosition_, 0, 8 - blockPosition_);
            cipher_.EncipherBytes(plainBlock_);
            data_.append(reinterpret_cast<const char*>(plainBlock_), 8);
            blockPosition_ = 0;
        }
        files_.writeAtomically(fileName_, data_);
    }
    data_.clear();
}

} // namespace texts
