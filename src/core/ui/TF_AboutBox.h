#pragma once
// The about box: the program's picture, name and version.

#include <QDialog>

namespace core::ui {

class TF_AboutBox : public QDialog {
    Q_OBJECT
public:
    TF_AboutBox(const std::string& programDir, QWidget* parent = nullptr);
};

} // namespace core::ui
