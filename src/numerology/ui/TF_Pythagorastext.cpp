#include "TF_Pythagorastext.h"

#include "TF_Pythagoras.h"
#include "widgets/RichTextView.h"

#include <QPushButton>
#include <algorithm>

namespace numerology::ui {

TF_Pythagorastext::TF_Pythagorastext(TF_Pythagoras& triangle, const QString& caption,
                                     const std::string& text, bool justified, QWidget* parent)
    : TSuperForm(parent), triangle_(&triangle) {
    setObjectName("F_Pythagorastext");
    setWindowTitle(caption);
    setProperty("helpContext", triangle.property("helpContext"));
    memo_ = new widgets::RichTextView(this);
    memo_->setObjectName("Memo1");
    memo_->setJustified(justified);
    memo_->setComposedText(text);
    close_ = new QPushButton("&Schliessen", this);
    close_->setObjectName("Button1");
    close_->setDefault(true);
    close_->resize(100, 25);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    resize(FormWidth, FormHeight);
    layoutControls();
}

void TF_Pythagorastext::Print(printing::PrintJob& job, const printing::ReportRanges& ranges) {
    if (triangle_)
        triangle_->PrintReport(job, ranges);
}

void TF_Pythagorastext::resizeEvent(QResizeEvent* event) {
    TSuperForm::resizeEvent(event);
    layoutControls();
}

void TF_Pythagorastext::showEvent(QShowEvent* event) {
    TSuperForm::showEvent(event);
    layoutControls();
}

// The text at (8, 8), 24 pixels narrower than the window and as high as the window less the
// button and 48 pixels; the button centred 8 pixels below it.
void TF_Pythagorastext::layoutControls() {
    const int memoHeight = std::max(0, height() - close_->height() - 48);
    memo_->setGeometry(8, 8, std::max(0, width() - 24), memoHeight);
    close_->move((width() - close_->width()) / 2, 8 + memoHeight + 8);
}

} // namespace numerology::ui
