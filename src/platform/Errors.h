#pragma once
// Exceptions of the program. Each carries its German message (UTF-8); the user interface
// shows the message in an error box and the operation ends.

#include <stdexcept>
#include <string>

namespace platform {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that should be read does not exist or cannot be opened.
class EFOpenError : public Error {
public:
    using Error::Error;
};

// A file could not be written; the file that was there before is unchanged.
class EFWriteError : public Error {
public:
    using Error::Error;
};

// Message texts use "\r", "\r\n" or "\n" as line breaks; this gives "\n" everywhere.
std::string plainLineBreaks(const std::string& text);

} // namespace platform
