#pragma once
// Message boxes of the desktop program.

#include "platform/Dialogs.h"

class QWidget;

namespace platform::qt {

class QtDialogs : public Dialogs {
public:
    // Boxes are centred on `parent` (none: on the screen); `applicationTitle` is the title
    // of boxes that bring none of their own.
    explicit QtDialogs(QWidget* parent = nullptr, std::string applicationTitle = "KALIDORA 98");
    void setParent(QWidget* parent) { parent_ = parent; }

    void show(Box kind, const std::string& text, const std::string& title = {}) override;
    int confirm(const std::string& text, const std::vector<std::string>& buttons,
                const std::string& title = {}) override;

private:
    QWidget* parent_;
    std::string applicationTitle_;
};

} // namespace platform::qt
