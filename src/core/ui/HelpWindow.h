#pragma once
// The help: HTML pages below dat/help, shown in a window of their own and opened on the
// page of a help-context number ("<number>.html"), or on the contents page.

#include <QDialog>

class QTextBrowser;

namespace core::ui {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const std::string& programDir, QWidget* parent = nullptr);
    // Shows the page of `context`; 0 or a context without a page of its own shows the
    // contents page.
    void showContext(int context);
    QString currentPage() const;

private:
    QString helpDir_;
    QTextBrowser* browser_;
};

} // namespace core::ui
