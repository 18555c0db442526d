#include "TF_Pythagorastext.h"

#include "TF_Pythagoras.h"
#include "widgets/RichTextView.h"

#include <QPushButton>
#include <algorithm>

namespace numerology::ui {

TF_Pythagorastext::TF_Pythagorastext(TF_Pythagoras& triangle, const QString& caption,
                                     const std::string& text, const core::Settings& settings,
                                     QWidget* parent)
    : TTextForm(settings, {"Memo1", "Button1", QSize(100, 25)}, parent), triangle_(&triangle) {
    setObjectName("F_Pythagorastext");
    setWindowTitle(caption);
    setProperty("helpContext", triangle.property("helpContext"));
    textView().setComposedText(text);
    resize(FormWidth, FormHeight);
    layoutControls();
}

void TF_Pythagorastext::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    if (triangle_)
        triangle_->PrintReport(job, ranges);
}

// The text at (8, 8), 24 pixels narrower than the window and as high as the window less the
// button and 48 pixels; the button centred 8 pixels below it.
void TF_Pythagorastext::layoutControls() {
    const int memoHeight = std::max(0, height() - closeButton().height() - 48);
    textView().setGeometry(8, 8, std::max(0, width() - 24), memoHeight);
    placeCloseButton(8 + memoHeight + 8);
}

} // namespace numerology::ui
