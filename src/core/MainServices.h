#pragma once
// What dialogs and analysis windows ask of the main window. The main window implements
// it; tests use a recording fake.

namespace core {

class MainServices {
public:
    virtual ~MainServices() = default;
    // Saves the current database if it is modified; shows a failure in an error box (the
    // database then stays modified).
    virtual void SaveDatabase() = 0;
    virtual void CloseAllChildren() = 0;
    virtual void RefreshStatusPanels() = 0;
    virtual void RefreshCommands() = 0;
    // Another person became current: every calculator and test that depends on the current
    // person starts afresh.
    virtual void CurrentPersonChanged() = 0;
    // A new partner was chosen.
    virtual void CurrentPartnerChanged() = 0;
};

} // namespace core
