#pragma once
// The base of the windows that show composed texts in a window of their own: a rich text
// view, justified or flush left as the settings say, and the "Schliessen" button, the
// window's default button. The window grows and shrinks freely; it places its controls
// anew whenever it is resized or shown, each window after its own plan.

#include "TSuperForm.h"

#include <QSize>

class QPushButton;

namespace core {
struct Settings;
}
namespace widgets {
class RichTextView;
}

namespace core::ui {

class TTextForm : public TSuperForm {
    Q_OBJECT
protected:
    // The object names of the text view and of the "&Schliessen" button, and the button's
    // size.
    struct Parts {
        const char* viewName;
        const char* closeName;
        QSize closeSize;
    };

    TTextForm(const Settings& settings, const Parts& parts, QWidget* parent);

    // A further text view named `name`, aligned as the first one.
    widgets::RichTextView* AddTextView(const char* name);
    widgets::RichTextView& textView() const { return *view_; }
    QPushButton& closeButton() const { return *close_; }
    // Centres the "Schliessen" button across the window, its top at `top`.
    void placeCloseButton(int top);

    // Places the controls for the window's present size.
    virtual void layoutControls() = 0;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool justified_;
    widgets::RichTextView* view_;
    QPushButton* close_;
};

} // namespace core::ui
