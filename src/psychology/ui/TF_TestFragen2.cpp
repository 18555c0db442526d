/*
 * Shows the four Persönlichkeitstest 2 groups as rows, each with a status taken from the combined
 * state of its tests and an "Öffnen..." button that opens a TF_PsychoAuswahl group window. Open
 * group windows are found by scanning the host's children. That scan is shared by RefreshStatuses,
 * OeffnenClick, LadenClick and closeEvent. A group window being destroyed reports itself through
 * GroupWindowClosed so that it drops out of the scan for one refresh. Laden and Speichern move the
 * answers of every session test through a ".psy" file.
 */
#include "TF_TestFragen2.h"

#include "EvaluationWindows.h"
#include "OverviewStatus.h"
#include "TF_PsychoAuswahl.h"
#include "TestRun.h"
#include "TestSessionUi.h"
#include "core/ui/AnalysisHost.h"
#include "platform/Services.h"
#include "platform/qt/QtText.h"
#include "psychology/EvaluationPrint.h"
#include "psychology/SavedTestState.h"
#include "psychology/TestSession.h"
#include "widgets/FileDialog.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace psychology::ui {
namespace {

using platform::qt::ToQString;

// Layout in pixels of the design size; FormWidth - OpenLeft - OpenWidth (465 - 372 - 85 = 8) is
// the right margin kept beside the Öffnen column when the window grows.
constexpr int Left = 12;
constexpr int Gap = 6;
constexpr int OpenLeft = 372;
constexpr int OpenWidth = 85;
constexpr int ButtonHeight = 25;
constexpr int FirstRow = 12;
constexpr int RowStep = 30;
constexpr int BottomRow = 166;
constexpr int MostNameWidth = 320;

const char* const PsyFilter = "Psychotests (*.psy)";

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                       int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, width, ButtonHeight);
    return button;
}

} // namespace

// Built once on first call: each Persoenlichkeitstest2 group is inserted at the front, so the
// result holds them in reverse catalogue order.
const std::vector<const CatalogueGroup*>& Test2GroupsShown() {
    // The window lists the groups in the reverse of the catalogue's order: "Aggression und
    // Depression", "Erotik und Distanz", "Minderwertigkeit und Selbstbewusstsein",
    // "Sicherheit und Angst".
    static const std::vector<const CatalogueGroup*> shown = [] {
        std::vector<const CatalogueGroup*> groups;
        for (const CatalogueGroup& group : TestCatalogue())
            if (group.kind == CatalogueKind::Persoenlichkeitstest2)
                groups.insert(groups.begin(), &group);
        return groups;
    }();
    return shown;
}

// Groups load in shown order and the first failure ends the loop, leaving groups already loaded as
// they are; the window is then handed to the host as a child.
TF_TestFragen2* OpenTestFragen2(core::ui::AnalysisHost& host, TestSession& session) {
    // Each group reloads the tests that are not done; a failure was shown.
    for (const CatalogueGroup* group : Test2GroupsShown())
        if (!LoadGroupWithProgress(host, session, *group))
            return nullptr;
    auto* window = new TF_TestFragen2(host, session);
    host.AddChild(window);
    return window;
}

TF_TestFragen2::TF_TestFragen2(core::ui::AnalysisHost& host, TestSession& session)
    : host_(host), session_(session),
      askOpenFile_(persons::ui::OpenFileQuestion(this, widgets::StartFolder({}), "psy")),
      askSaveFile_(persons::ui::SaveFileQuestion(this, widgets::StartFolder({}), "psy")) {
    setObjectName("F_TestFragen2");
    setWindowTitle(QString::fromUtf8("Persönlichkeitstest 2"));
    setProperty("helpContext", HelpContext);
    // The names as wide as the longest (up to a limit), the status fields as their longest
    // text; the window as wide as they need, at least its design width.
    const int statusWidth = StatusLabelWidth(*this);
    std::vector<QString> names;
    for (int row = 0; row < GroupCount; ++row)
        names.push_back(ToQString(Test2GroupsShown()[row]->name));
    const int nameWidth = TitleColumnWidth(*this, names, MostNameWidth);
    // Worked width: with names 200 and status 100 wide, 12 + 200 + 6 + 100 + 6 + 85 + 8 = 417
    // stays under 465, so the window keeps 465 and openLeft becomes 465 - 93 = 372.
    const int width = std::max(FormWidth, Left + nameWidth + Gap + statusWidth + Gap + OpenWidth +
                                              (FormWidth - OpenLeft - OpenWidth));
    setFixedSize(width, FormHeight);
    // The Öffnen column keeps its distance from the right edge, and the status column sits one gap
    // to its left; the name labels take whatever remains.
    const int openLeft = width - (FormWidth - OpenLeft);
    const int statusLeft = openLeft - Gap - statusWidth;
    for (int row = 0; row < GroupCount; ++row) {
        const int y = FirstRow + row * RowStep;
        const QString n = QString::number(row + 1);
        names_[row] = new QLabel(this);
        names_[row]->setObjectName("Gruppe" + n);
        names_[row]->setGeometry(Left, y, statusLeft - Gap - Left, ButtonHeight);
        ShowTitle(*names_[row], ToQString(Test2GroupsShown()[row]->name));
        statuses_[row] = AddStatusLabel(this, "Status" + n, statusLeft, y + 2, statusWidth);
        auto* open =
            AddButton(this, "Oeffnen" + n, QString::fromUtf8("Öffnen..."), openLeft, y, OpenWidth);
        connect(open, &QPushButton::clicked, this, [this, row] { OeffnenClick(row); });
    }
    charakterIndex_ =
        AddButton(this, "CharakterIndex", "Charakter-Index", Left, BottomRow - 36, 130);
    connect(charakterIndex_, &QPushButton::clicked, this, [this] { CharakterIndexClick(); });
    auto* laden = AddButton(this, "Laden", "Laden", Left, BottomRow, 100);
    laden->setToolTip("Zwischenstand laden");
    connect(laden, &QPushButton::clicked, this, [this] { LadenClick(); });
    auto* speichern = AddButton(this, "Speichern", "Speichern", Left + 108, BottomRow, 100);
    speichern->setToolTip("Zwischenstand speichern");
    connect(speichern, &QPushButton::clicked, this, [this] { SpeichernClick(); });
    auto* close = AddButton(this, "Schliessen", "Schliessen", openLeft, BottomRow, OpenWidth);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    RefreshStatuses();
}

TF_TestFragen2::~TF_TestFragen2() = default;

// Matches catalogue entries by address and counts only Persoenlichkeitstest2 groups before the
// match; with four groups in reverse order, row 0 gives 3 and row 3 gives 0. The result is also 0
// when the row's group is not found.
int TF_TestFragen2::GroupOfRow(int row) {
    const CatalogueGroup* shown = Test2GroupsShown()[row];
    int index = 0;
    for (const CatalogueGroup& group : TestCatalogue()) {
        if (&group == shown)
            return index;
        if (group.kind == CatalogueKind::Persoenlichkeitstest2)
            ++index;
    }
    return 0;
}

std::vector<TQATest*> TF_TestFragen2::TestsOfGroup(int row) const {
    return session_.TestsOf(*Test2GroupsShown()[row]);
}

// Collects every TF_PsychoAuswahl among the host's children, whoever opened it, except the one
// GroupWindowClosed is currently reporting.
std::vector<TF_PsychoAuswahl*> TF_TestFragen2::GroupWindows() const {
    std::vector<TF_PsychoAuswahl*> open;
    for (QWidget* child : host_.Children())
        if (auto* window = qobject_cast<TF_PsychoAuswahl*>(child);
            window && window != closingGroup_)
            open.push_back(window);
    return open;
}

// closingGroup_ is set only for this refresh, so the dying window is left out while statuses are
// recomputed.
void TF_TestFragen2::GroupWindowClosed(const TF_PsychoAuswahl* window) {
    closingGroup_ = window;
    RefreshStatuses();
    closingGroup_ = nullptr;
}

void TF_TestFragen2::RefreshStatuses() {
    std::array<bool, GroupCount> open{};
    for (const TF_PsychoAuswahl* window : GroupWindows())
        for (int row = 0; row < GroupCount; ++row)
            if (GroupOfRow(row) == window->GroupIndex())
                open[row] = true;
    bool allDone = true;
    for (int row = 0; row < GroupCount; ++row) {
        // An open group window turns a status into Open only while that group is not Done; any
        // group not Done leaves Charakter-Index disabled.
        OverviewStatus status = StatusOfState(CombinedState(TestsOfGroup(row)));
        if (open[row] && status != OverviewStatus::Done)
            status = OverviewStatus::Open;
        ShowStatus(*statuses_[row], status);
        allDone = allDone && status == OverviewStatus::Done;
    }
    charakterIndex_->setEnabled(allDone);
}

void TF_TestFragen2::OeffnenClick(int row) {
    // Only one group window per group: an existing one, matched by catalogue index, is reported
    // and nothing else happens.
    const int group = GroupOfRow(row);
    for (const TF_PsychoAuswahl* window : GroupWindows())
        if (window->GroupIndex() == group) {
            host_.Services().dialogs.show(platform::Box::Warning,
                                          "Die Testgruppe ist bereits in einem anderen Fenster "
                                          "geöffnet!\r\nBeenden Sie zuerst das alte und öffnen "
                                          "ein neues.");
            return;
        }
    if (!LoadGroupWithProgress(host_, session_, *Test2GroupsShown()[row]))
        return;
    // The new group window gets this overview and the row's tests; the status turns Open at once,
    // without a full refresh.
    host_.AddChild(new TF_PsychoAuswahl(host_, session_, this, group, Test2GroupsShown()[row]->name,
                                        TestsOfGroup(row)));
    ShowStatus(*statuses_[row], OverviewStatus::Open);
}

void TF_TestFragen2::CharakterIndexClick() {
    // persQuot_ turns null when the Charakter-Index window is destroyed, so clicks while it is
    // open do nothing.
    if (persQuot_)
        return;
    persQuot_ = OpenPersQuot(host_, session_.Tests());
}

void TF_TestFragen2::LadenClick() {
    platform::Dialogs& dialogs = host_.Services().dialogs;
    // Loading replaces the answers of all forty tests; a group window or a run that shows
    // or answers some of them would then show answers that are no longer there.
    if (!GroupWindows().empty() || !RunsOf(host_, this).empty()) {
        dialogs.show(platform::Box::Warning,
                     "Solange eine Testgruppe oder ein Test des Persönlichkeitstests 2 offen "
                     "ist, kann kein Zwischenstand geladen werden.\r\nBitte schliessen Sie "
                     "diese Fenster zuerst.");
        return;
    }
    QString path;
    // Repeats until the dialog is cancelled (empty path) or the file's suffix is "psy" in any
    // letter case.
    for (;;) {
        path = askOpenFile_("Psychotests laden", PsyFilter, {});
        if (path.isEmpty())
            return;
        if (QFileInfo(path).suffix().compare("psy", Qt::CaseInsensitive) == 0)
            break;
        dialogs.show(platform::Box::Error, "Datei mit ungültiger Endung ausgewählt!");
    }
    {
        platform::ProgressScope scope(host_.Services().progress, "lade Psychotests...");
        try {
            ReadTestStateFile(host_.Services().files, path.toStdString(), session_.Tests(),
                              host_.Services().progress);
        } catch (const platform::Error& e) {
            dialogs.show(platform::Box::Error, e.what());
        }
    }
    RefreshStatuses();
}

void TF_TestFragen2::SpeichernClick() {
    const QString path = askSaveFile_("Psychotests speichern", PsyFilter, {});
    if (path.isEmpty())
        return;
    platform::ProgressScope scope(host_.Services().progress, "speichere Psychotests...");
    try {
        // Written beside the old file and renamed over it: a failed write leaves the old
        // file as it was.
        WriteTestStateFile(host_.Services().files, path.toStdString(), session_.Tests());
        // Progress reaches 1.0 only after a successful write; an error skips it and is shown in an
        // error box.
        host_.Services().progress.setProgress(1.0);
    } catch (const platform::Error& e) {
        host_.Services().dialogs.show(platform::Box::Error, e.what());
    }
}

void TF_TestFragen2::closeEvent(QCloseEvent* event) {
    const std::vector<TF_PsychoAuswahl*> groups = GroupWindows();
    if (!groups.empty()) {
        // confirm returns the index of the chosen button; anything but 0 ("Ja") keeps the window
        // open.
        if (host_.Services().dialogs.confirm("Es ist noch mind. eine Testgruppe offen.\r\nSollen "
                                             "diese Testgruppen geschlossen werden?",
                                             {"Ja", "Nein"}) != 0) {
            event->ignore();
            return;
        }
        // Each group window closes its open run first; one whose run stays open keeps
        // this window open too.
        for (TF_PsychoAuswahl* group : groups)
            if (!group->close()) {
                event->ignore();
                return;
            }
    }
    // This window's own runs close last, after its group windows; a run that stays open keeps this
    // window open as well.
    if (!CloseRunsOf(host_, this)) {
        event->ignore();
        return;
    }
    TPsychoForm::closeEvent(event);
}

} // namespace psychology::ui
