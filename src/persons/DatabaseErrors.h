#pragma once
// The database's own refusals, each with its German message.

#include "platform/Errors.h"

namespace persons {

// The file is no person database of a known format, or it is damaged.
class EFVersionError : public platform::Error {
public:
    using platform::Error::Error;
};

// Every other refusal of the database (locked, full, duplicate person or short sign).
class EDatenbankError : public platform::Error {
public:
    using platform::Error::Error;
};

// The person to be added is already in the database (same names, birth and short sign).
class EPersonExists : public EDatenbankError {
public:
    using EDatenbankError::EDatenbankError;
};

// Another stored person has the short sign of the person to be added.
class EShortSignTaken : public EDatenbankError {
public:
    using EDatenbankError::EDatenbankError;
};

// Another running program has the database open for writing, or this one opened it only
// for reading because of that; the message says which and what was not done.
class EDatabaseInUse : public platform::Error {
public:
    using platform::Error::Error;
};

using platform::EFOpenError;

} // namespace persons
