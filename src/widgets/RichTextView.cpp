#include "RichTextView.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace widgets {

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    document()->setUndoRedoEnabled(false);
    // The scroll bar's arrows, page steps and slider are the user's; setValue is not.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { keepStart_ = false; });
}

void RichTextView::showStartUnlessScrolled() {
    // A view that was shown while still tiny (as a sub-window before it gets its size)
    // scrolled its first line out of view to keep the cursor at the start visible; it
    // stayed scrolled when the view grew.
    if (keepStart_)
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void RichTextView::showEvent(QShowEvent* event) {
    QTextEdit::showEvent(event);
    showStartUnlessScrolled();
}

void RichTextView::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    showStartUnlessScrolled();
}

void RichTextView::keyPressEvent(QKeyEvent* event) {
    keepStart_ = false;
    QTextEdit::keyPressEvent(event);
}

void RichTextView::mousePressEvent(QMouseEvent* event) {
    keepStart_ = false;
    QTextEdit::mousePressEvent(event);
}

void RichTextView::wheelEvent(QWheelEvent* event) {
    keepStart_ = false;
    QTextEdit::wheelEvent(event);
}

void RichTextView::setComposedText(const std::string& text) {
    QString source = QString::fromStdString(text);
    source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    source.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    document()->clear();
    QTextCursor cursor(document());
    QTextCharFormat format;
    bool bold = false, underline = false;
    QString run;
    // Each run between two marks goes in with the styles the marks have switched on so
    // far; the marks themselves are not part of the document.
    auto flush = [&] {
        if (run.isEmpty())
            return;
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(underline);
        cursor.insertText(run, format);
        run.clear();
    };
    for (QChar c : source) {
        if (c == QLatin1Char(BoldToggle)) {
            flush();
            bold = !bold;
        } else if (c == QLatin1Char(UnderlineToggle)) {
            flush();
            underline = !underline;
        } else {
            run += c;
        }
    }
    flush();
    applyAlignment();
    moveCursor(QTextCursor::Start);
    keepStart_ = true;
    showStartUnlessScrolled();
}

void RichTextView::setJustified(bool justified) {
    justified_ = justified;
    applyAlignment();
}

namespace {

// A paragraph set wholly in bold or underlined type is a heading.
bool IsHeading(const QTextBlock& block) {
    bool any = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.text().trimmed().isEmpty())
            continue;
        const QTextCharFormat format = fragment.charFormat();
        if (format.fontWeight() < QFont::Bold && !format.fontUnderline())
            return false;
        any = true;
    }
    return any;
}

} // namespace

void RichTextView::applyAlignment() {
    // Justified text stretches the words of every wrapped line to the full width; headings
    // stay left-aligned, so a heading that wraps does not fall apart into spaced words.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format;
        format.setAlignment(justified_ && !IsHeading(block) ? Qt::AlignJustify : Qt::AlignLeft);
        QTextCursor cursor(block);
        cursor.mergeBlockFormat(format);
    }
}

} // namespace widgets
