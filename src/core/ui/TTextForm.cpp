/*
 * A base for text analysis windows. The constructor makes a rich text view and a default close
 * button, both named from Parts, and takes justification from the settings for every view made by
 * AddTextView. layoutControls runs on each resize and show, and placeCloseButton centres the
 * button horizontally: in a 400-pixel window an 80-pixel button lands at x = 160.
 */
#include "TTextForm.h"

#include "core/Settings.h"
#include "widgets/RichTextView.h"

#include <QPushButton>

namespace core::ui {

TTextForm::TTextForm(const Settings& settings, const Parts& parts, QWidget* parent)
    : TSuperForm(parent), justified_(settings.einstellungen.memoalignment) {
    view_ = AddTextView(parts.viewName);
    close_ = new QPushButton("&Schliessen", this);
    close_->setObjectName(parts.closeName);
    close_->setDefault(true);
    close_->resize(parts.closeSize);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

widgets::RichTextView* TTextForm::AddTextView(const char* name) {
    auto* view = new widgets::RichTextView(this);
    view->setObjectName(name);
    view->setJustified(justified_);
    return view;
}

void TTextForm::placeCloseButton(int top) {
    close_->move((width() - close_->width()) / 2, top);
}

void TTextForm::resizeEvent(QResizeEvent* event) {
    TSuperForm::resizeEvent(event);
    layoutControls();
}

void TTextForm::showEvent(QShowEvent* event) {
    TSuperForm::showEvent(event);
    layoutControls();
}

} // namespace core::ui
