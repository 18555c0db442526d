#pragma once
// Parsing of command-line options ("--name value") for the tool's commands.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

// Bad input on the command line; the message is German and goes to standard error.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Arguments {
public:
    // `positional` plain arguments are expected first; then options from `allowed`.
    Arguments(const std::vector<std::string>& args, std::size_t first, std::size_t positional,
              const std::vector<std::string>& allowed);

    const std::string& positional(std::size_t index) const { return positional_.at(index); }
    std::optional<std::string> option(const std::string& name) const;
    std::string required(const std::string& name) const;

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string> options_;
};

// A date option "TT.MM.JJJJ" (`what` names it in the message); two-digit years lie in the
// century of `currentYear`.
double DateOption(const Arguments& a, const std::string& name, const std::string& what,
                  int currentYear);
// The time of birth "hh:mm" of the option --zeit as a fraction of a day; noon without it.
double BirthTimeOption(const Arguments& a);

} // namespace cli
