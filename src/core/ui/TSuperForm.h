#pragma once
// The base of every analysis window: it can print its report and prepare the print
// settings dialog for it; Escape closes it, and closing frees it.

#include <QWidget>

namespace core::ui {

class TSuperForm : public QWidget {
    Q_OBJECT
public:
    explicit TSuperForm(QWidget* parent = nullptr);
    ~TSuperForm() override;

    // Prints the window's report.
    virtual void Print() {}
    // Puts the print settings dialog into the mode that suits this window.
    virtual void PreparePrintSettings() {}
    // Test windows derive from this too but do not count as printable analysis windows.
    virtual bool isPrintable() const { return true; }

signals:
    // Sent while the window is being destroyed, so the main window can update its print
    // command without counting this window.
    void closing(QWidget* window);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace core::ui
