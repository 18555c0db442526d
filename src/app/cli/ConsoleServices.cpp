/*
 * Collects the message boxes of a command in two lists, information and everything else, for Run
 * to print after the command has finished. Each question is recorded as a warning, so it makes
 * exitCode() report 2.
 */
#include "ConsoleServices.h"

#include "platform/Errors.h"

namespace cli {

// Only Information boxes are kept apart; errors, warnings and any other kind end up in warnings_.
void CollectingDialogs::show(platform::Box kind, const std::string& text, const std::string&) {
    (kind == platform::Box::Information ? information_ : warnings_).push_back(text);
}

int CollectingDialogs::confirm(const std::string& text, const std::vector<std::string>& buttons,
                               const std::string&) {
    warnings_.push_back(text);
    // Returns the index of the last button, for example 2 of three buttons, and 0 when there are
    // none.
    return buttons.empty() ? 0 : static_cast<int>(buttons.size()) - 1;
}

void CollectingDialogs::printInformation(std::ostream& out) const {
    // Printed in the order the boxes were shown, one line per box after plainLineBreaks.
    for (const auto& text : information_)
        out << platform::plainLineBreaks(text) << '\n';
}

void CollectingDialogs::printWarnings(std::ostream& err) const {
    for (const auto& text : warnings_)
        err << platform::plainLineBreaks(text) << '\n';
}

} // namespace cli
