#include "RichTextView.h"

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
    ensureCursorVisible();
}

void RichTextView::setJustified(bool justified) {
    justified_ = justified;
    applyAlignment();
}

void RichTextView::applyAlignment() {
    QTextBlockFormat block;
    block.setAlignment(justified_ ? Qt::AlignJustify : Qt::AlignLeft);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(block);
}

} // namespace widgets
