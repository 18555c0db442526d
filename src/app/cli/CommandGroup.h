#pragma once
// What the group commands of the tool share: the members of a group chosen by a list of
// short signs in a database, and the answers of a printout's questions without a user.

#include "Arguments.h"
#include "Context.h"
#include "persons/TDatenbank.h"
#include "platform/Dialogs.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// The members of a group in the order given, looked up in their database (which the group
// keeps open, since the members live in it).
struct CommandGroup {
    std::unique_ptr<persons::TDatenbank> database;
    std::vector<const persons::TPerson*> members;
};

// The group of --db and --kurzzeichen K1,K2,…: an empty, unknown or repeated short sign,
// fewer than two or more than 25 members throw UsageError; a database that cannot be read
// throws its own error.
CommandGroup LoadGroup(Context& ctx, const Arguments& a);

// The questions of a printout take their first answer ("Ja"), and say so on standard error.
class DefaultAnswers : public platform::Dialogs {
public:
    explicit DefaultAnswers(std::ostream& err) : err_(err) {}
    void show(platform::Box, const std::string& text, const std::string&) override;
    int confirm(const std::string& text, const std::vector<std::string>& buttons,
                const std::string&) override;

private:
    std::ostream& err_;
};

} // namespace cli
