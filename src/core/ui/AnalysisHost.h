#pragma once
// What an analysis window may ask of the program, and how the libraries of analysis
// windows hook their commands into it. The main window implements both; window tests use
// a recording fake host, so no analysis window needs the main window itself.

#include <QWidget>
#include <functional>
#include <vector>

class QString;

namespace printing::ui {
class TF_DruckEinstellung;
}

namespace core {
struct Settings;
}
namespace persons {
class TGruppe;
class TPerson;
} // namespace persons
namespace platform {
struct Services;
}

namespace core::ui {

class TSuperForm;

class AnalysisHost {
public:
    virtual ~AnalysisHost() = default;

    // Shows `window` as a child of the program's frame (the frame owns it from then on)
    // and refreshes the enabled state of the commands.
    virtual void AddChild(QWidget* window) = 0;
    // The open child windows, oldest first.
    virtual std::vector<QWidget*> Children() const = 0;
    // Closes every open child window of the class `className` (or of a class derived
    // from it).
    virtual void CloseChildrenOfClass(const char* className) = 0;
    // The print command for `window`: the print settings dialog as the window prepares
    // it, then the window's printout on the chosen target.
    virtual void PrintWindow(TSuperForm& window) = 0;
    // Asks the user to choose a partner when there is none; true when there is one then.
    virtual bool RequirePartner() = 0;
    // Asks the user to put a group together when it has no members; true when it has
    // members then.
    virtual bool RequireGroup() = 0;

    // What the analyses work on: the current person (nullptr when none is chosen), the
    // partner (nullptr when none), the current group, the settings and the platform.
    virtual const persons::TPerson* CurrentPerson() const = 0;
    virtual const persons::TPerson* CurrentPartner() const = 0;
    virtual const persons::TGruppe& CurrentGroup() const = 0;
    virtual const Settings& CurrentSettings() const = 0;
    virtual platform::Services& Services() const = 0;

    // The open child window of class W that was opened last, or nullptr.
    template <class W> W* LastChildOf() const;
};

// How a library of analysis windows connects the commands whose windows it has.
class AnalysisRegistry {
public:
    virtual ~AnalysisRegistry() = default;
    // Connects the menu or toolbar command `commandName` to `open`; the command is enabled
    // like the other analysis commands from then on. A name that is not in the command
    // table is refused with std::invalid_argument.
    virtual void RegisterAnalysis(const QString& commandName, std::function<void()> open) = 0;
    // Adds what the library contributes to the print settings dialog when it is shown for
    // the settings alone, without a window to print ("Drucker Einstellung").
    using PrinterSetupStep = std::function<void(printing::ui::TF_DruckEinstellung& dialog)>;
    virtual void AddPrinterSetupStep(PrinterSetupStep step) = 0;
    // Runs `step` whenever another person becomes the current person (after the analysis
    // windows were closed), so the library can drop what belonged to the old one.
    virtual void AddPersonChangedStep(std::function<void()> step) = 0;
    // Gives the command `commandName`, which stays disabled, `hint` as its status line and
    // tool tip text, saying why it cannot be used yet.
    virtual void SetUnavailableHint(const QString& commandName, const QString& hint) = 0;
};

template <class W> W* AnalysisHost::LastChildOf() const {
    W* found = nullptr;
    for (QWidget* child : Children())
        if (auto* window = qobject_cast<W*>(child))
            found = window;
    return found;
}

} // namespace core::ui
