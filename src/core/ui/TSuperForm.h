#pragma once
// The base of every analysis window: it can print its report and prepare the print
// settings dialog for it; Escape closes it, closing frees it, and it stays open while its
// report is being printed.

#include <QWidget>

namespace printing {
class PrintJob;
struct ReportRanges;
} // namespace printing
namespace printing::ui {
class TF_DruckEinstellung;
}

namespace core::ui {

class TSuperForm : public QWidget {
    Q_OBJECT
public:
    explicit TSuperForm(QWidget* parent = nullptr);
    ~TSuperForm() override;

    // Prints the window's report into a started print job with the ranges the user chose;
    // the window refuses to close meanwhile. This is what the print command calls.
    void PrintReport(printing::PrintJob& job, const printing::ReportRanges& ranges);
    bool isPrinting() const { return printing_; }

    // Puts the print settings dialog into the mode that suits this window; the general
    // mode (printer, layout, options) unless the window offers more.
    virtual void PreparePrintSettings(printing::ui::TF_DruckEinstellung& dialog);
    // Test windows derive from this too but do not count as printable analysis windows.
    virtual bool isPrintable() const { return true; }

signals:
    // Sent while the window is being destroyed, so the main window can update its print
    // command without counting this window.
    void closing(QWidget* window);

protected:
    // The window's printout: title page, heading, texts and footers on the job's pages.
    virtual void Print(printing::PrintJob& job, const printing::ReportRanges& ranges);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool printing_ = false;
};

} // namespace core::ui
