#pragma once
// Message boxes. Model code asks through this interface; the desktop program shows real
// boxes, tests record the boxes and answer from a script.

#include <string>
#include <vector>

namespace platform {

enum class Box { Error, Warning, Information };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box of the given kind with an OK button.
    virtual void show(Box kind, const std::string& text, const std::string& title = {}) = 0;
    // A question with the named buttons; returns the index of the button chosen.
    // Escape or closing the box chooses the last button.
    virtual int confirm(const std::string& text, const std::vector<std::string>& buttons,
                        const std::string& title = {}) = 0;
};

// Boxes that nobody sees, for tools without a user: confirmations take the first button.
class SilentDialogs : public Dialogs {
public:
    void show(Box, const std::string&, const std::string& = {}) override {}
    int confirm(const std::string&, const std::vector<std::string>&,
                const std::string& = {}) override {
        return 0;
    }
};

} // namespace platform
