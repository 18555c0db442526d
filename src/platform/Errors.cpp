/*
 * Turns each "\r\n" and each lone "\r" into one "\n" and copies every other byte.
 */
#include "Errors.h"

namespace platform {

std::string plainLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            // Skipping the "\n" keeps a "\r\n" from giving two breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace platform
