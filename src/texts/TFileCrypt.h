#pragma once
// Enciphered files: plain Windows-1252 text padded with zero bytes to a multiple of 8 and
// enciphered block by block with IDEA (see Idea.h). TFileCrypt reads such a file character
// by character or writes one; EncipherBytes and DecipherBytes do the same on whole buffers.

#include "Idea.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Files;
}

namespace texts {

// The key string comes from the caller, who takes it from the settings
// ([General] textschluessel); nothing here has a key of its own.

inline constexpr std::size_t CipherBlockSize = 8;

// The bytes of `cipher` that form whole blocks. An enciphered file always ends with a
// whole block; a shorter tail means the file is damaged, and deciphering it would only
// give noise.
inline std::size_t WholeBlockLength(std::string_view cipher) {
    return cipher.size() / CipherBlockSize * CipherBlockSize;
}

// Enciphers `plain` after padding it with zero bytes to a multiple of 8 bytes.
std::string EncipherBytes(std::string_view plain, std::string_view keyString);
// Deciphers the whole blocks of `cipher`, each on its own; a shorter tail (a damaged
// file) is left out. The zero padding of the plain text stays in the result.
std::string DecipherBytes(std::string_view cipher, std::string_view keyString);

class TFileCrypt {
public:
    enum OpenMode { Read = 0, Write = 1 };

    explicit TFileCrypt(platform::Files& files) : files_(files) {}

    // The key string; set before Open.
    std::string Key;

    // Opens `fileName` and makes the key from Key; the block position and the flags start
    // afresh. Reading takes the whole file at once; a missing or unreadable file throws
    // platform::EFOpenError. A file whose length is not a multiple of 8 is read up to its
    // last whole block and counts as Damaged. Writing collects everything until Close.
    void Open(const std::string& fileName, OpenMode mode);
    // The file read last had a shorter tail that was left out.
    bool Damaged() const { return damaged_; }

    // The next plain character. After the last block the reader delivers one character 0
    // and sets Eof; a loop that reads while !Eof() therefore sees the zero padding of the
    // last block and then that final 0 as characters.
    char ReadChar() {
        if (blockPosition_ == 0)
            return ReadFromNextBlock();
        return static_cast<char>(plainBlock_[bytesInBlock_ - blockPosition_--]);
    }
    bool Eof() const { return endOfFile_; }

    // Collects a character; every 8 collected are enciphered.
    void WriteChar(char c);
    // Writing: pads the pending block with zero bytes, enciphers it and writes the file
    // (replacing an older one only when all of it could be written; throws
    // platform::EFWriteError otherwise). Reading: lets go of the file.
    void Close();

private:
    // ReadChar once the current block is used up: the next block, or the end of the file.
    char ReadFromNextBlock();

    platform::Files& files_;
    std::string fileName_;
    OpenMode mode_ = Read;
    bool open_ = false;
    IdeaCipher cipher_{IdeaKey{}};
    std::string data_; // reading: the deciphered file; writing: the enciphered blocks so far
    std::size_t readOffset_ = 0;
    std::uint8_t plainBlock_[8]{};
    std::size_t blockPosition_ = 0; // characters not yet delivered, or bytes collected
    bool lastBlock_ = false;
    bool endOfFile_ = false;
    bool damaged_ = false;
    std::size_t bytesInBlock_ = 0;
};

} // namespace texts
