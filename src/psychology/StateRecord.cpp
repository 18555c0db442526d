/*
 * Writes and reads the fields of a state record to and from a byte string. StateWriter appends to
 * its buffer; StateReader walks a borrowed view with a position that only moves forward. Each read
 * mirrors the matching write.
 */
#include "StateRecord.h"

#include "platform/Cp1252.h"

namespace psychology {

void StateWriter::Int16(std::int16_t value) {
    const auto v = static_cast<std::uint16_t>(value);
    // Low byte first: -2 is 0xFFFE and is written as FE FF.
    bytes_ += static_cast<char>(v & 0xFF);
    bytes_ += static_cast<char>(v >> 8);
}

void StateWriter::Byte(std::uint8_t value) {
    bytes_ += static_cast<char>(value);
}

void StateWriter::ShortString(std::string_view utf8) {
    // The length is counted after conversion, since one UTF-8 character may become a single
    // Windows-1252 byte; the cut to 255 keeps the length within its one byte.
    std::string text = platform::cp1252::fromUtf8(utf8);
    if (text.size() > 255)
        text.resize(255);
    Byte(static_cast<std::uint8_t>(text.size()));
    bytes_ += text;
}

void StateWriter::Set(const QuestionSet& set) {
    // Question 10 lands in byte 1, bit 2.
    for (std::size_t byte = 0; byte < 32; ++byte) {
        std::uint8_t bits = 0;
        for (std::size_t bit = 0; bit < 8; ++bit)
            if (set.test(byte * 8 + bit))
                bits |= static_cast<std::uint8_t>(1u << bit);
        Byte(bits);
    }
}

std::string_view StateReader::Take(std::size_t n) {
    // pos_ never passes the size, so the subtraction cannot wrap; a short file throws instead of
    // reading past the end.
    if (bytes_.size() - pos_ < n)
        throw StateMismatch("Die Datei endet zu früh.");
    std::string_view part = bytes_.substr(pos_, n);
    // The position moves only after a successful take, so a failed read leaves it where it was.
    pos_ += n;
    return part;
}

std::int16_t StateReader::Int16() {
    std::string_view b = Take(2);
    // Bytes FE FF give 0xFFFE, which the cast turns back into -2.
    const auto v = static_cast<std::uint16_t>(static_cast<unsigned char>(b[0]) |
                                              static_cast<unsigned char>(b[1]) << 8);
    return static_cast<std::int16_t>(v);
}

std::uint8_t StateReader::Byte() {
    return static_cast<std::uint8_t>(Take(1)[0]);
}

std::string StateReader::ShortString() {
    // The length byte says how many raw bytes follow, 0 to 255.
    const std::size_t length = Byte();
    return platform::cp1252::toUtf8(Take(length));
}

QuestionSet StateReader::Set() {
    std::string_view b = Take(32);
    QuestionSet set;
    for (std::size_t byte = 0; byte < 32; ++byte)
        for (std::size_t bit = 0; bit < 8; ++bit)
            if (static_cast<unsigned char>(b[byte]) & (1u << bit))
                set.set(byte * 8 + bit);
    return set;
}

} // namespace psychology
