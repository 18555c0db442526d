#pragma once
// The controls both Vedic square windows share: the kind list "ComboBox1" under the
// caption "Berechnung:", the groups "Auswertungsreihenfolge" (vorwärts, rückwärts) and
// "Darstellung" (Flächen ausgefüllt, nur Gitter), and the buttons "Drucken" and
// "Schliessen". They open on the first kind, forwards and filled, whatever the Vedic
// display settings say.

#include <QObject>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace core::ui {
class AnalysisHost;
class TSuperForm;
} // namespace core::ui

namespace numerology::ui {

struct VedicControls {
    // Builds the controls on `window`; the kind row at `top`, the two groups below it.
    // "Drucken" prints the window through `host`.
    VedicControls(core::ui::TSuperForm& window, core::ui::AnalysisHost& host, int top);

    // The kind chosen in the list, 1 … 7.
    int Kind() const;
    bool Forward() const;
    bool Filled() const;
    // The bottom of the two groups, where the window's square or grid may start.
    int Bottom() const;
    // The buttons side by side, `gap` pixels either side of the window's centre, their
    // top `belowButtons` pixels plus their height above the bottom.
    void PlaceButtons(int clientWidth, int clientHeight, int gap, int belowButtons);

    QLabel* kindCaption = nullptr;
    QComboBox* kind = nullptr; // "ComboBox1"
    QGroupBox* order = nullptr;
    QRadioButton* forward = nullptr;  // "vorwaerts"
    QRadioButton* backward = nullptr; // "rueckwaerts"
    QGroupBox* display = nullptr;
    QRadioButton* filled = nullptr; // "Flaeche"
    QRadioButton* grid = nullptr;   // "Gitter"
    QPushButton* print = nullptr;   // "Drucken"
    QPushButton* close = nullptr;   // "Schliessen"
};

} // namespace numerology::ui
