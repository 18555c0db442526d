#pragma once
// Platform services for the command-line tool: boxes become lines of text, there is no
// status line, and questions take their safe answer.

#include "platform/Services.h"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Collects the messages of a command; the tool prints the information messages when the
// command has succeeded, so that nothing claims success for a command that then fails.
class CollectingDialogs : public platform::Dialogs {
public:
    void show(platform::Box kind, const std::string& text, const std::string& title) override;
    // Answers with the last button, the one that cancels.
    int confirm(const std::string& text, const std::vector<std::string>& buttons,
                const std::string& title) override;

    void printInformation(std::ostream& out) const;
    void printWarnings(std::ostream& err) const;
    // An error or warning box was shown (or a question asked).
    bool anyWarnings() const { return !warnings_.empty(); }

private:
    std::vector<std::string> information_;
    std::vector<std::string> warnings_;
};

} // namespace cli
