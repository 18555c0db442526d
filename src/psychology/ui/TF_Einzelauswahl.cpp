/*
 * Builds a fixed-size chooser with one radio button per single-test group, paired by index with
 * core::SingleTests, and opens the chosen group through the open callback. present is consulted
 * only in the constructor, so installation is fixed when the chooser is built. open is kept and
 * called on each "Öffnen..." click.
 */
#include "TF_Einzelauswahl.h"

#include "TestSessionUi.h"
#include "core/CommandTable.h"
#include "platform/qt/QtText.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace psychology::ui {
namespace {

// The options in menu order, with the chooser's own captions.
constexpr const char* Captions[] = {"Selbstbewusstsein",
                                    "Selbstmanagement",
                                    "Selbstmotivation",
                                    "Einfühlsamkeit",
                                    "Engagement mit Menschen",
                                    "Kennen Sie sich im Leben aus (Teil 1)",
                                    "Kennen Sie sich im Leben aus (Teil 2)",
                                    "Bereit für den Erfolg",
                                    "Partnerschaft und Liebe"};

} // namespace

TF_Einzelauswahl::TF_Einzelauswahl(std::function<bool(const std::string&)> open,
                                   const std::function<bool(const std::string&)>& present,
                                   QWidget* parent)
    : QWidget(parent), open_(std::move(open)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("F_Einzelauswahl");
    setWindowTitle("Einzeltest Auswahl");
    setProperty("helpContext", HelpContext);
    const auto& groups = core::SingleTests();
    bool checked = false;
    // Pairs captions and catalogue groups by index and stops at the shorter list, so options_[i]
    // belongs to groups[i]. OpenChosen relies on that pairing.
    for (std::size_t i = 0; i < groups.size() && i < std::size(Captions); ++i) {
        auto* option = new QRadioButton(Captions[i], this);
        option->setObjectName(QString("RadioButton%1").arg(i + 1));
        // Options sit 24 pixels apart from y = 12. The ninth is at 12 + 8·24 = 204, above the
        // buttons at 240.
        option->setGeometry(16, 12 + static_cast<int>(i) * 24, 250, 22);
        if (!present(std::string(groups[i].testName))) {
            option->setEnabled(false);
            option->setToolTip(NotInstalledHint);
        } else if (!checked) {
            option->setChecked(true);
            checked = true;
        }
        options_.push_back(option);
    }
    auto* openButton = new QPushButton("Öffnen...", this);
    openButton->setObjectName("Oeffnen");
    openButton->setGeometry(40, 240, 90, 27);
    openButton->setEnabled(checked);
    openButton->setDefault(true);
    connect(openButton, &QPushButton::clicked, this, &TF_Einzelauswahl::OpenChosen);
    auto* close = new QPushButton("Schliessen", this);
    close->setObjectName("Schliessen");
    close->setGeometry(150, 240, 90, 27);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    setFixedSize(FormWidth, FormHeight);
}

void TF_Einzelauswahl::OpenChosen() {
    const auto& groups = core::SingleTests();
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked() && options_[i]->isEnabled()) {
            // The chooser stays open when the group's window did not open, so another group can be
            // chosen.
            if (open_(std::string(groups[i].testName)))
                close();
            return;
        }
}

void TF_Einzelauswahl::keyPressEvent(QKeyEvent* event) {
    // Escape closes the chooser like "Schliessen"; other keys go to the base class.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace psychology::ui
