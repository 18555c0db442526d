#pragma once
// The read-only report view of the analysis windows. It shows a composed text: UTF-8 with
// CR LF line ends in which the character 2 toggles bold and the character 21 toggles
// underline. Paragraphs are justified or left-aligned; the text can be selected and
// copied, without the control characters.

#include <QTextEdit>
#include <string>

namespace widgets {

class RichTextView : public QTextEdit {
    Q_OBJECT
public:
    static constexpr char BoldToggle = '\x02';
    static constexpr char UnderlineToggle = '\x15';

    explicit RichTextView(QWidget* parent = nullptr);

    // Replaces the shown text and scrolls to its start; bold and underline both start off.
    void setComposedText(const std::string& text);
    void setJustified(bool justified);
    bool isJustified() const { return justified_; }

private:
    void applyAlignment();

    bool justified_ = true;
};

} // namespace widgets
