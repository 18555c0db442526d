#pragma once
// Reading persons from a tab-separated text file, one person per line: first name, last
// name, birth date and sex ("m" male, any other character female). A line that breaks
// these rules is given with the reason, so that it can be reported and left out; the lines
// after it are read as usual.

#include "TPerson.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"

#include <string>

namespace persons {

// One line of the file that is not blank.
struct ImportRecord {
    int line = 0;      // from 1
    std::string name;  // first and last name as the line gives them, for reports
    std::string fault; // why the line cannot be imported; empty when `person` holds it
    TPerson person;    // born at 12:00, without a short sign
};

class ImportReader {
public:
    // `text` is the file's contents as UTF-8.
    ImportReader(std::string text, const platform::datetime::Format& format,
                 const platform::Clock& clock);

    // Reads the next line that is not blank into `record`. Returns false at the end.
    bool next(ImportRecord& record);

private:
    void read(std::string_view line, ImportRecord& record) const;

    std::string text_;
    std::size_t pos_ = 0;
    int line_ = 0;
    platform::datetime::Format format_;
    const platform::Clock& clock_;
};

// A birth date "d.m.yyyy". A year of one or two digits is the latest year with those last
// digits that is not after `currentYear` (in 2026: "75" is 1975, "26" is 2026, "27" is
// 1927): nobody is born in the future. Empty if it is no valid date.
std::optional<double> ParseBirthDate(std::string_view text, char separator, int currentYear);

} // namespace persons
