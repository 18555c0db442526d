#pragma once
// A group of up to 25 persons of the open database, and its group file: the name of the
// database it was saved from, the member count and each member's short sign.

#include "TDatenbank.h"

#include <string>
#include <vector>

namespace persons {

class TGruppe {
public:
    static constexpr int MaxMembers = 25;

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& path) { fileName_ = path; }

    int Count() const { return static_cast<int>(members_.size()); }
    TPerson* Member(int index) const { return members_.at(static_cast<std::size_t>(index)); }
    const std::vector<TPerson*>& Members() const { return members_; }
    bool Contains(const TPerson* person) const;
    // Appends a person; the caller checks the limit and duplicates (with the dialog's
    // messages), so both are plain preconditions here.
    void Add(TPerson* person);
    void Delete(int index);
    void Clear() { members_.clear(); }

    // Writes the group file `FileName` for the database it belongs to.
    void Save(const TDatenbank& database, platform::Files& files) const;
    // Reads the group file `FileName` into the (cleared) group. A group of another
    // database loads nothing; members whose short sign is no longer in the database are
    // skipped; both are reported through `dialogs`.
    void Load(TDatenbank& database, platform::Files& files, platform::Dialogs& dialogs);

private:
    std::string fileName_;
    std::vector<TPerson*> members_;
};

} // namespace persons
