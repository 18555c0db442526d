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
