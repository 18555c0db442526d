/*
 * Connects the single-test groups of the catalogue to menu commands, a chooser and their windows.
 * Each command, and the chooser, goes through OpenEinzeltests. It refuses a second window of the
 * same group, loads the group's tests with progress and fills a new TF_Einzeltest with them in the
 * group's order.
 */
#include "SingleTestWindows.h"

#include "TF_Einzelauswahl.h"
#include "TF_Einzeltest.h"
#include "TestSessionUi.h"
#include "core/CommandTable.h"
#include "core/ui/AnalysisHost.h"
#include "platform/Services.h"
#include "psychology/Catalogue.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/TestFiles.h"
#include "psychology/TestSession.h"

#include <QString>

namespace psychology::ui {
namespace {

// Only groups of the SingleTests kind match, by exact name; the first match wins, and nullptr
// means there is no such group.
const CatalogueGroup* SingleTestGroup(const std::string& name) {
    for (const CatalogueGroup& group : TestCatalogue())
        if (group.kind == CatalogueKind::SingleTests && group.name == name)
            return &group;
    return nullptr;
}

bool GroupInstalled(core::ui::AnalysisHost& host, const std::string& name) {
    const CatalogueGroup* group = SingleTestGroup(name);
    // An unknown name counts as not installed.
    return group &&
           GroupFilesPresent(TestContextFor(host.CurrentSettings(), host.Services()), *group);
}

} // namespace

TF_Einzeltest* OpenEinzeltests(core::ui::AnalysisHost& host, TestSession& session,
                               const std::string& name) {
    // Windows of other groups may stay open; only a window with the same group name is refused.
    for (QWidget* child : host.Children())
        if (auto* open = qobject_cast<TF_Einzeltest*>(child); open && open->GroupName() == name) {
            host.Services().dialogs.show(
                platform::Box::Warning,
                "Die Einzeltests sind bereits in einem anderen Fenster geöffnet!\r\n"
                "Beenden Sie zuerst diese und öffnen dann neu.");
            return nullptr;
        }
    const CatalogueGroup* group = SingleTestGroup(name);
    // When the group is unknown or loading reports failure, no window is made.
    if (!group || !LoadGroupWithProgress(host, session, *group))
        return nullptr;
    auto* window = new TF_Einzeltest(host, session);
    window->Fill(session.TestsOf(*group), name);
    host.AddChild(window);
    return window;
}

void OpenEinzelauswahl(core::ui::AnalysisHost& host, TestSession& session) {
    host.AddChild(new TF_Einzelauswahl(
        [&host, &session](const std::string& name) {
            return OpenEinzeltests(host, session, name) != nullptr;
        },
        [&host](const std::string& name) { return GroupInstalled(host, name); }));
}

void RegisterSingleTestWindows(core::ui::AnalysisRegistry& registry, core::ui::AnalysisHost& host,
                               TestSession& session) {
    // Each command's lambda copies the name, because the loop variable goes out of scope; host and
    // session are captured by reference. Uninstalled groups get only the hint.
    for (const core::SingleTest& t : core::SingleTests()) {
        const std::string name(t.testName);
        const QString command = QString::fromUtf8(t.name.data(), t.name.size());
        if (GroupInstalled(host, name))
            registry.RegisterAnalysis(
                command, [&host, &session, name] { OpenEinzeltests(host, session, name); });
        else
            registry.SetUnavailableHint(command, NotInstalledHint);
    }
    // The chooser button is always registered; groups that are not installed are greyed inside the
    // chooser.
    registry.RegisterAnalysis("SpeedButton6",
                              [&host, &session] { OpenEinzelauswahl(host, session); });
}

} // namespace psychology::ui
