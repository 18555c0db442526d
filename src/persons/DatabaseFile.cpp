/*
 * DecodeDatabaseFile checks the header, reads every record with a RecordReader, decodes and checks
 * the names, and builds the TPerson values, throwing EFVersionError with a German message that
 * names the file and the fault. EncodeDatabaseFile writes the same layout, always with the newer
 * signature and the lock byte. Both report progress once per person through the optional callback.
 */
#include "DatabaseFile.h"

#include "DatabaseErrors.h"
#include "TPerson.h"
#include "platform/Cp1252.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <cstring>

namespace persons {
namespace {

// Reads the records of a database file; every read is checked against the end of the
// data so that a damaged file is refused instead of read beyond its end.
class RecordReader {
public:
    // byte, bytes, int16 and float64 do not check the end themselves; the caller asks has() for
    // the whole size first, and DecodeDatabaseFile does so before every read.
    explicit RecordReader(std::string_view data) : data_(data) {}
    bool has(std::size_t n) const { return remaining() >= n; }
    std::size_t remaining() const { return data_.size() - pos_; }
    std::uint8_t byte() { return static_cast<std::uint8_t>(data_[pos_++]); }
    std::string_view bytes(std::size_t n) {
        std::string_view v = data_.substr(pos_, n);
        pos_ += n;
        return v;
    }
    std::int16_t int16() {
        auto lo = static_cast<std::uint16_t>(byte());
        auto hi = static_cast<std::uint16_t>(byte());
        // Low byte first: the bytes 0x10 0x00 give 16, and 0xFF 0xFF gives −1, which the count
        // check refuses.
        return static_cast<std::int16_t>(lo | (hi << 8));
    }
    double float64() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<std::uint64_t>(byte()) << (8 * i);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
};

std::string decodeField(std::string_view bytes) {
    // Windows-1252 and UTF-8 agree on bytes below 0x80, so a field is converted only when it holds
    // a higher byte.
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return platform::cp1252::toUtf8(bytes);
    return std::string(bytes); // plain ASCII, the common case
}

void appendFloat64(std::string& out, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

void appendShortString(std::string& out, const std::string& utf8) {
    std::string bytes = platform::cp1252::fromUtf8(utf8);
    // The first byte holds the converted length, which is the number of bytes the reader takes for
    // the name.
    out.push_back(static_cast<char>(bytes.size()));
    out += bytes;
}

} // namespace

DatabaseFileContents DecodeDatabaseFile(std::string_view data, const std::string& fileName,
                                        const std::function<void(double)>& progress) {
    RecordReader in(data);
    const auto damaged = [&](const std::string& detail) {
        return EFVersionError("Die Datenbank " + fileName + " ist beschädigt: " + detail +
                              ".\r\nSie wurde nicht geladen.");
    };

    // has(10) covers the length byte and the nine signature bytes; a length byte other than 9
    // means another format.
    if (!in.has(10) || in.byte() != 9)
        throw EFVersionError("Datenbank hat falsches Format!");
    std::string_view signature = in.bytes(9);
    if (signature != DatabaseSignature && signature != OldDatabaseSignature)
        throw EFVersionError("Datenbank hat falsches Format!");
    DatabaseFileContents contents;
    // Only the newer format has the lock byte; an old file keeps locked false.
    if (signature == DatabaseSignature) {
        if (!in.has(1))
            throw damaged("die Datei endet nach der Kennung");
        contents.locked = in.byte() != 0;
    }
    if (!in.has(2))
        throw damaged("die Datei endet vor der Personenzahl");
    // Read as signed, so a stored count of 0x8000 or more is negative and refused as invalid.
    const int count = in.int16();
    if (count < 0 || count > MaxDatabasePersons)
        throw damaged("die Personenzahl " + std::to_string(count) +
                      " ist ungültig (erlaubt sind 0 bis " + std::to_string(MaxDatabasePersons) +
                      ")");

    // i counts from 1 for the messages and the progress i / count; a count of 0 skips the loop, so
    // the division never sees zero.
    for (int i = 1; i <= count; ++i) {
        const auto truncated = [&] {
            return damaged("die Datei endet in Person " + std::to_string(i) + " von " +
                           std::to_string(count));
        };
        // The names stay views into `data` until they are decoded, after the rest of the record
        // has been read.
        std::string_view names[2];
        for (auto& name : names) {
            if (!in.has(1))
                throw truncated();
            std::size_t length = in.byte();
            if (length > TPerson::MaxNameLength)
                throw damaged("Person " + std::to_string(i) + " hat einen Namen mit " +
                              std::to_string(length) + " Zeichen (erlaubt sind höchstens " +
                              std::to_string(TPerson::MaxNameLength) + ")");
            if (!in.has(length))
                throw truncated();
            name = in.bytes(length);
        }
        // The birth, short sign and sex are checked in one step: 8 bytes, then ShortSignLength
        // bytes, then 1 byte.
        if (!in.has(8 + TPerson::ShortSignLength + 1))
            throw truncated();
        const double birth = in.float64();
        if (!platform::datetime::isSupportedValue(birth))
            throw damaged("Person " + std::to_string(i) + " hat kein gültiges Geburtsdatum");
        // The short sign has no length byte; it always takes exactly ShortSignLength bytes.
        std::string sign = decodeField(in.bytes(TPerson::ShortSignLength));
        const std::uint8_t sex = in.byte();
        std::string first = decodeField(names[0]);
        std::string last = decodeField(names[1]);
        // The names that the editor, db add and the import refuse (control characters) are
        // refused here too, so that none reaches a list, a terminal or a printout.
        for (const std::string& fault :
             {NameFault(first, "der Vorname"), NameFault(last, "der Nachname"),
              NameFault(sign, "das Kurzzeichen")})
            if (!fault.empty())
                throw damaged("Person " + std::to_string(i) + ": " +
                              fault.substr(0, fault.find(';')));
        contents.persons.emplace_back(std::move(first), std::move(last), birth, std::move(sign),
                                      sex, TPerson::StoredValues);
        if (progress)
            progress(static_cast<double>(i) / count);
    }
    // More data than the count promises: a count too low or a file mended by hand. Read
    // silently, the rest would be lost at the next save.
    if (const std::size_t rest = in.remaining(); rest > 0)
        throw damaged("die Datei ist um " + std::to_string(rest) +
                      (rest == 1 ? " Byte" : " Bytes") + " länger, als die Personenzahl " +
                      std::to_string(count) + " erwarten lässt");
    return contents;
}

std::string EncodeDatabaseFile(const std::vector<TPerson*>& persons, bool locked,
                               const std::function<void(double)>& progress) {
    std::string out;
    out.reserve(16 + persons.size() * 32);
    // The length byte 9 precedes the nine-character signature, which is the same check the reader
    // makes first.
    out.push_back(9);
    out += DatabaseSignature;
    out.push_back(locked ? 1 : 0);
    const auto count = static_cast<std::uint16_t>(persons.size());
    // Little-endian: 300 persons are written as 0x2C 0x01.
    out.push_back(static_cast<char>(count & 0xFF));
    out.push_back(static_cast<char>(count >> 8));
    for (std::size_t i = 0; i < persons.size(); ++i) {
        const TPerson& p = *persons[i];
        appendShortString(out, p.FirstName());
        appendShortString(out, p.LastName());
        appendFloat64(out, p.BirthDateTime());
        // The reader takes exactly ShortSignLength bytes here with no length byte, so the
        // normalized sign must convert to that many bytes.
        out += platform::cp1252::fromUtf8(NormalizedShortSign(p.ShortSign()));
        out.push_back(static_cast<char>(p.Sex()));
        if (progress) // after record i, counted from 0
            progress(static_cast<double>(i) / static_cast<double>(persons.size()));
    }
    return out;
}

} // namespace persons
