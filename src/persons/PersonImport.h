#pragma once
// Reading persons from a tab-separated text file: first name, last name, birth date and
// sex ("m" male, any other character female), one record per line.

#include "TPerson.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"

#include <string>

namespace persons {

class ImportReader {
public:
    // `text` is the file's contents as UTF-8.
    ImportReader(std::string text, const platform::datetime::Format& format,
                 const platform::Clock& clock);

    // Reads the next record into `person`. Returns false when the file holds no further
    // complete record (one that reaches its sex character).
    bool next(TPerson& person);
    // The line (from 1) on which the record last read by `next` begins.
    int LineNumber() const { return recordLine_; }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    char32_t read();
    // Collects characters up to the next tab into `field` (at most `maxChars` kept);
    // starts with `last_`. Returns false if the text ended first.
    bool readField(std::string& field, std::size_t maxChars);

    std::string text_;
    std::size_t pos_ = 0;
    char32_t last_ = '\t';
    int lineBreaks_ = 0; // line feeds read so far
    int recordLine_ = 0;
    platform::datetime::Format format_;
    const platform::Clock& clock_;
};

} // namespace persons
