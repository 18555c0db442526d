/*
 * Builds the kind list, the order and display groups and the two buttons as children of the form,
 * at fixed offsets from `top`, and reads their state for the windows. Qt parents own every widget:
 * the form owns the list, the groups and the buttons, and each group owns its radio buttons.
 */
#include "VedicControls.h"

#include "core/ui/FormParts.h"
#include "core/ui/TSuperForm.h"
#include "numerology/VedicReport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace numerology::ui {
namespace {

constexpr int Margin = 8;
constexpr int FieldLeft = 90;
constexpr int FieldWidth = 262;
constexpr int GroupTop = 30;
constexpr int GroupHeight = 66;
constexpr QSize ButtonSize(100, 25);

// Each radio button is 20 pixels high at x 10 inside its group; at y 20 and y 40 both fit in a
// group that is 66 pixels high.
QRadioButton* radio(QGroupBox* group, const char* name, const QString& caption, int y) {
    auto* button = new QRadioButton(caption, group);
    button->setObjectName(name);
    button->setGeometry(10, y, group->width() - 16, 20);
    return button;
}

} // namespace

VedicControls::VedicControls(core::ui::TSuperForm& form, core::ui::AnalysisHost& host, int top) {
    QWidget* window = &form;
    kindCaption = new QLabel("Berechnung:", window);
    kindCaption->setObjectName("Label2");
    kindCaption->setGeometry(Margin, top + 3, FieldLeft - Margin, 18);
    kind = new QComboBox(window);
    kind->setObjectName("ComboBox1");
    // The entries follow the order of VedicKindNames; Kind() depends on it, because it turns index
    // i into kind i + 1.
    for (const char* name : VedicKindNames)
        kind->addItem(QString::fromUtf8(name));
    kind->setCurrentIndex(0);
    kind->setGeometry(FieldLeft, top, FieldWidth, 24);

    order = new QGroupBox("Auswertungsreihenfolge", window);
    order->setObjectName("GroupBox1");
    order->setGeometry(Margin, top + GroupTop, 172, GroupHeight);
    forward = radio(order, "vorwaerts", "vorwärts", 20);
    backward = radio(order, "rueckwaerts", "rückwärts", 40);
    forward->setChecked(true);

    display = new QGroupBox("Darstellung", window);
    display->setObjectName("GroupBox2");
    // The display group begins 180 pixels right of the margin; its width makes its right edge 8 +
    // 180 + (90 + 262 − 8 − 180) = 352, the same as the list's right edge.
    display->setGeometry(Margin + 180, top + GroupTop, FieldLeft + FieldWidth - Margin - 180,
                         GroupHeight);
    filled = radio(display, "Flaeche", "Flächen ausgefüllt", 20);
    grid = radio(display, "Gitter", "nur Gitter", 40);
    filled->setChecked(true);

    // Only the size is set here; PlaceButtons gives the position on every layout.
    const auto buttons = core::ui::AddPrintAndClose(form, host);
    print = buttons.print;
    close = buttons.close;
    print->resize(ButtonSize);
    close->resize(ButtonSize);
}

int VedicControls::Kind() const {
    // Index 0 gives kind 1 and the last of seven entries gives 7.
    return kind->currentIndex() + 1;
}

bool VedicControls::Forward() const {
    return forward->isChecked();
}

bool VedicControls::Filled() const {
    return filled->isChecked();
}

int VedicControls::Bottom() const {
    // bottom() is the last pixel row of the group, so +1 is the first free row: top + 30 + 66 =
    // top + 96.
    return order->geometry().bottom() + 1;
}

void VedicControls::PlaceButtons(int clientWidth, int clientHeight, int gap, int belowButtons) {
    const int top = clientHeight - close->height() - belowButtons;
    // For a width of 368 and a gap of 8, close starts at x 192 and print at 184 − 100 − 8 = 76.
    close->move(clientWidth / 2 + gap, top);
    print->move(clientWidth / 2 - print->width() - gap, top);
}

} // namespace numerology::ui
