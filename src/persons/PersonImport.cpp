/*
 * Turns the text of an import file into ImportRecords, one non-blank line at a time.
 * ImportReader::next walks text_ from pos_ and counts every line in line_, blank ones too, so
 * record.line is the file's own line number. It hands each non-blank line to read, which splits it
 * at tabs, trims the fields and checks them in a fixed order, keeping only the first fault.
 * ParseBirthDate moves a short year that parseDate placed after currentYear back by one century.
 */
#include "PersonImport.h"

#include "platform/Cp1252.h"

#include <vector>

namespace persons {
namespace {

// Only blanks and carriage returns are cut, not tabs, so a line holding only tabs is not blank and
// yields empty fields.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// "Der Vorname hat 40 Zeichen (erlaubt sind höchstens 32)." for a name that is too long.
std::string LengthFault(std::string_view name, const std::string& what) {
    // The limit counts characters as platform::cp1252::length measures them, not UTF-8 bytes; an
    // empty result means the name fits.
    const std::size_t length = platform::cp1252::length(name);
    if (length <= TPerson::MaxNameLength)
        return {};
    return what + " hat " + std::to_string(length) + " Zeichen (erlaubt sind höchstens " +
           std::to_string(TPerson::MaxNameLength) + ").";
}

} // namespace

std::optional<double> ParseBirthDate(std::string_view text, char separator, int currentYear) {
    const std::optional<double> date = platform::datetime::parseDate(text, separator, currentYear);
    if (!date)
        return std::nullopt;
    text = Trimmed(text);
    // The year's digits are those after the last separator of the trimmed text, e.g. 2 for
    // "3.5.75" and 4 for "3.5.1975".
    const std::size_t yearDigits = text.size() - text.rfind(separator) - 1;
    const platform::datetime::Date d = platform::datetime::dateOf(*date);
    // Only a year of one or two digits that came out after currentYear is moved back: with 2026,
    // "1.1.27" read as 2027 becomes 1927, while "1.1.2027" stays 2027.
    if (yearDigits > 2 || d.year <= currentYear)
        return date;
    if (!platform::datetime::isValidDate(d.year - 100, d.month, d.day))
        return std::nullopt; // 29 February of a year that had none
    return platform::datetime::encodeDate(d.year - 100, d.month, d.day);
}

ImportReader::ImportReader(std::string text, const platform::datetime::Format& format,
                           const platform::Clock& clock)
    : text_(std::move(text)), format_(format), clock_(clock) {}

bool ImportReader::next(ImportRecord& record) {
    while (pos_ < text_.size()) {
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string::npos)
            end = text_.size();
        const std::string_view line = std::string_view(text_).substr(pos_, end - pos_);
        // A last line without newline sets pos_ past the size and ends the loop; a final newline
        // adds no empty line.
        pos_ = end + 1;
        ++line_;
        if (Trimmed(line).empty())
            continue;
        read(line, record);
        return true;
    }
    return false;
}

void ImportReader::read(std::string_view line, ImportRecord& record) const {
    record = ImportRecord{};
    record.line = line_;
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    for (std::string_view& field : fields)
        field = Trimmed(field);
    // The name is built before the field count is checked, so a refused line can still be reported
    // by its names.
    record.name = std::string(fields[0]) + (fields.size() > 1 ? " " + std::string(fields[1]) : "");
    if (fields.size() != 4) {
        record.fault = "Die Zeile hat " + std::to_string(fields.size()) +
                       (fields.size() == 1 ? " Feld" : " Felder") +
                       " statt vier (Vorname, Nachname, Geburtsdatum, Geschlecht, durch "
                       "Tabulatoren getrennt).";
        return;
    }
    const int currentYear = platform::datetime::dateOf(clock_.now()).year;
    const std::optional<double> date =
        ParseBirthDate(fields[2], format_.dateSeparator, currentYear);
    // Faults are checked in this order: missing first name, missing last name, first name too
    // long, last name too long, bad date, missing sex. The assignments inside the conditions store
    // a length fault, or an empty text when the name fits.
    if (fields[0].empty())
        record.fault = "Der Vorname fehlt.";
    else if (fields[1].empty())
        record.fault = "Der Nachname fehlt.";
    else if (record.fault = LengthFault(fields[0], "Der Vorname"); !record.fault.empty())
        return;
    else if (record.fault = LengthFault(fields[1], "Der Nachname"); !record.fault.empty())
        return;
    else if (!date)
        record.fault = "Das Geburtsdatum „" + std::string(fields[2]) +
                       "“ ist kein gültiges Datum (erwartet TT.MM.JJJJ).";
    else if (fields[3].empty())
        record.fault = "Das Geschlecht fehlt (m oder w).";
    if (!record.fault.empty())
        return;
    record.person.SetFirstName(fields[0]);
    record.person.SetLastName(fields[1]);
    record.person.SetBirthDateTime(
        platform::datetime::compose(platform::datetime::dayOf(*date), 0.5));
    // Only a lowercase "m" as the first character gives male; any other non-empty value gives
    // female.
    record.person.SetSex(fields[3].front() == 'm' ? SexMale : SexFemale);
    // Three blanks mean no short sign yet; TDatenbank::Import sets a generated one.
    record.person.SetShortSign("   ");
}

} // namespace persons
