#pragma once
// The chooser of the nine single-test groups: one option per group, "Öffnen..." opens the
// chosen group's window. Groups whose test files are not installed cannot be chosen.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QRadioButton;

namespace psychology::ui {

class TF_Einzelauswahl : public QWidget {
    Q_OBJECT
public:
    static constexpr int HelpContext = 103;
    static constexpr int FormWidth = 280;
    static constexpr int FormHeight = 278;

    // `open` opens the group of the catalogue name it is given; it returns whether the
    // window is open then. `present` tells whether a group's files are installed.
    TF_Einzelauswahl(std::function<bool(const std::string&)> open,
                     const std::function<bool(const std::string&)>& present,
                     QWidget* parent = nullptr);

    // "Öffnen...": opens the chosen group and closes the chooser.
    void OpenChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<bool(const std::string&)> open_;
    std::vector<QRadioButton*> options_;
};

} // namespace psychology::ui
