#include "PersonImport.h"

#include "platform/Cp1252.h"

namespace persons {

ImportReader::ImportReader(std::string text, const platform::datetime::Format& format,
                           const platform::Clock& clock)
    : text_(std::move(text)), format_(format), clock_(clock) {}

char32_t ImportReader::read() {
    last_ = platform::cp1252::nextCodePoint(text_, pos_);
    if (last_ == '\n')
        ++lineBreaks_;
    return last_;
}

bool ImportReader::readField(std::string& field, std::size_t maxChars) {
    field.clear();
    std::size_t kept = 0;
    while (last_ != '\t') {
        if (atEnd())
            return false;
        if (kept < maxChars) {
            platform::cp1252::appendUtf8(field, last_);
            ++kept;
        }
        read();
    }
    return true;
}

bool ImportReader::next(TPerson& person) {
    person = TPerson();
    // Blanks and control characters (the line end of the previous record) are skipped.
    while (last_ < 33 && !atEnd())
        read();
    if (last_ < 33)
        return false;
    recordLine_ = lineBreaks_ + 1;

    std::string first, last, dateText;
    if (!readField(first, TPerson::MaxNameLength) || atEnd())
        return false;
    read();
    if (!readField(last, TPerson::MaxNameLength) || atEnd())
        return false;
    read();
    if (!readField(dateText, 64) || atEnd())
        return false;

    const int currentYear = platform::datetime::dateOf(clock_.now()).year;
    auto date = platform::datetime::parseDate(dateText, format_.dateSeparator, currentYear);
    double birth =
        date ? platform::datetime::compose(platform::datetime::dayOf(*date), 0.5) : clock_.today();

    const char32_t sex = read();
    person.SetFirstName(first);
    person.SetLastName(last);
    person.SetBirthDateTime(birth);
    person.SetSex(sex == 'm' ? SexMale : SexFemale);
    person.SetShortSign("   ");
    // The character after the sex letter (the line end) is consumed with the record.
    if (!atEnd())
        read();
    else
        last_ = '\n';
    return true;
}

} // namespace persons
