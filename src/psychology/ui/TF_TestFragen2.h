#pragma once
// "Persönlichkeitstest 2": the four groups of ten category tests with a coloured status
// each, a group window per group, the Charakter-Index once all forty are done, and the
// answers of all forty saved to and loaded from a ".psy" file.

#include "TPsychoForm.h"
#include "persons/ui/FileQuestion.h"

#include <QPointer>
#include <array>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace core::ui {
class AnalysisHost;
}
namespace psychology {
struct CatalogueGroup;
class TQATest;
class TestSession;
} // namespace psychology

namespace psychology::ui {

class TF_PsychoAuswahl;

class TF_TestFragen2 : public TPsychoForm {
    Q_OBJECT
public:
    static constexpr int HelpContext = 58;
    static constexpr int FormWidth = 465;
    static constexpr int FormHeight = 207;
    static constexpr int GroupCount = 4;

    // The forty tests must be loaded (OpenTestFragen2 loads them).
    TF_TestFragen2(core::ui::AnalysisHost& host, TestSession& session);
    ~TF_TestFragen2() override;

    // The questions for the file to load and to save; the desktop's dialogs unless replaced.
    void setOpenFileQuestion(persons::ui::FileQuestion question) {
        askOpenFile_ = std::move(question);
    }
    void setSaveFileQuestion(persons::ui::FileQuestion question) {
        askSaveFile_ = std::move(question);
    }

    // Each group's status from its tests ("geöffnet" too while its group window is open);
    // "Charakter-Index" is ready when all four are done.
    void RefreshStatuses();
    // A group window is being destroyed: it no longer counts as open.
    void GroupWindowClosed(const TF_PsychoAuswahl* window);
    // The open group windows.
    std::vector<TF_PsychoAuswahl*> GroupWindows() const;

    void OeffnenClick(int row);
    void CharakterIndexClick();
    void LadenClick();
    void SpeichernClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The group shown in row `row` (0–3), and its index in the catalogue's order.
    static int GroupOfRow(int row);
    std::vector<TQATest*> TestsOfGroup(int group) const;

    core::ui::AnalysisHost& host_;
    TestSession& session_;
    persons::ui::FileQuestion askOpenFile_;
    persons::ui::FileQuestion askSaveFile_;
    std::array<QLabel*, GroupCount> names_{};
    std::array<QLabel*, GroupCount> statuses_{};
    QPushButton* charakterIndex_ = nullptr;
    QPointer<QWidget> persQuot_; // the Charakter-Index window while it is open
    const TF_PsychoAuswahl* closingGroup_ = nullptr;
};

// The four groups in the order the window shows them.
const std::vector<const CatalogueGroup*>& Test2GroupsShown();

// Loads the four groups (status line "Lade Psychotests...", progress after each group) and
// opens the window; a test that cannot be loaded is reported and no window opens.
TF_TestFragen2* OpenTestFragen2(core::ui::AnalysisHost& host, TestSession& session);

} // namespace psychology::ui
