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

} // namespace platform
