#pragma once
// The person database: up to 16000 persons in a file of the program's own format, with
// adding and replacing under duplicate checks, deleting, sorting, searching, short-sign
// proposals and the import of tab-separated text files.

#include "DatabaseFile.h"
#include "TPerson.h"
#include "platform/DateTime.h"
#include "platform/Services.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace persons {

enum class SortKey { LastName = 0, FirstName = 1, BirthDate = 2, ShortSign = 3 };

// Criteria of a search: empty strings (and a short sign of three blanks) match everyone,
// and a birth date on today's date matches every birth date.
struct SearchPattern {
    std::string firstName;
    std::string lastName;
    std::string shortSign;
    double birth = 0.0;
};

// The strict order of a sort key: <0, 0 or >0. Names compare by their Windows-1252
// bytes, case-sensitively; dates numerically.
int ComparePersons(const TPerson& a, const TPerson& b, SortKey key);

// How a database is opened: for writing (holding its write lock, so that no other program
// writes it meanwhile) or only for reading (every change and save refused).
enum class Access { Write, ReadOnly };

class TDatenbank {
public:
    static constexpr int MaxPersons = MaxDatabasePersons;

    explicit TDatenbank(platform::Services& services);
    TDatenbank(const TDatenbank&) = delete;
    TDatenbank& operator=(const TDatenbank&) = delete;

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& path);

    int Count() const { return static_cast<int>(order_.size()); }
    // The persons in file order.
    const std::vector<TPerson*>& Persons() const { return order_; }
    // Stored persons keep their address for the database's lifetime (until the next
    // load), however the list is sorted or grows.
    TPerson& Person(int index) { return *order_.at(static_cast<std::size_t>(index)); }
    const TPerson& Person(int index) const { return *order_.at(static_cast<std::size_t>(index)); }
    // Index of a stored person, or -1.
    int IndexOf(const TPerson* person) const;

    bool IsModified() const { return modified_; }
    bool IsLocked() const { return locked_; }
    bool IsReadOnly() const { return readOnly_; }
    bool IsChangeable() const { return !locked_ && !readOnly_; }
    bool InUse() const { return modified_ || !fileName_.empty() || !order_.empty(); }

    // Reads the file `FileName`. A file that is missing, of another format or damaged is
    // refused with an exception, and the database stays as it was. For writing, the
    // database's write lock is taken first (not for the locked personalities database):
    // EDatabaseInUse when another running program holds it. Temporary files that a killed
    // save left beside the file are removed.
    void Load(Access access = Access::Write);
    // For a change that may create the file: takes the write lock first, then reads the file
    // `FileName` under it when it exists, or starts empty, still holding the lock, when it
    // does not. So no other program can create or save the file between this look and the
    // save of the change (EDatabaseInUse when another running program holds the lock).
    void LoadOrStartNew();
    // Writes the file `FileName` without ever leaving it half-written; on failure the old
    // file stays and the database stays modified. A database opened only for reading is
    // not saved (EDatabaseInUse), nor is a file protected against writing
    // (Files::writeProtected; EDatenbankError); a new one takes its write lock here.
    void Save();
    // Imports a tab-separated text file (Windows-1252 or UTF-8); returns the number of
    // persons imported and tells the user. Lines whose names cannot be stored (NameFault)
    // are left out and listed in a warning with their line numbers. A line the database
    // refuses (a person already stored, the database full) ends the import with an
    // EDatenbankError that names the line and the person and says what was kept: the
    // persons of the lines before stay imported.
    int Import(const std::string& path, const platform::datetime::Format& format = {});

    // Adds a copy of `person`; returns the stored person.
    TPerson& AddPerson(const TPerson& person);
    // Replaces the data of the person at `index` (nothing happens for an index out of
    // range); another person's short sign is refused.
    void ReplacePerson(int index, const TPerson& person);
    // Deletes the first person with the names and birth date-time of `person`.
    void DeletePerson(const TPerson& person);

    void Sort(SortKey key);

    // Every person whose short sign is `sign` by the editor's rule (at most three
    // characters, capitals): without regard to case, so that a file of another program
    // with "abe" is found by "ABE"; a longer sign matches nobody. A file of another program
    // may give one sign to several persons: callers refuse such a sign as not unique.
    std::vector<TPerson*> FindAllByShortSign(std::string_view sign);
    std::vector<const TPerson*> FindAllByShortSign(std::string_view sign) const;
    // The one person with this short sign; none when nobody or several carry it.
    TPerson* FindByShortSign(std::string_view sign);
    // A short sign for the names that no stored person has yet, if one can be found.
    std::string MakeShortSign(std::string_view firstName, std::string_view lastName);

    int Search(const SearchPattern& pattern);
    int SearchNext();
    int LastFound() const { return lastFound_; }
    const SearchPattern& CurrentSearchPattern() const { return searchPattern_; }

private:
    TPerson& store(const TPerson& person);
    // Warns of the lines an import left out.
    void reportSkipped(const std::vector<std::string>& skipped);
    int findMatch(int from) const;
    bool matches(const TPerson& person) const;

    // The write lock of `fileName_`; EDatabaseInUse when another program holds it.
    std::unique_ptr<platform::WriteLock> takeWriteLock() const;
    void refuseWhenReadOnly() const;

    platform::Services& services_;
    std::string fileName_;
    bool modified_ = false;
    bool locked_ = false;
    bool readOnly_ = false;
    std::unique_ptr<platform::WriteLock> writeLock_;
    // Persons live in `storage_` (stable addresses, slots of deleted persons are reused);
    // `order_` is the list in file order.
    std::deque<TPerson> storage_;
    std::vector<TPerson*> freeSlots_;
    std::vector<TPerson*> order_;
    SearchPattern searchPattern_;
    int lastFound_ = -1;
};

} // namespace persons
