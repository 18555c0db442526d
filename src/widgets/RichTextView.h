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
    // The start stays in view while the window is laid out, shown and sized, until the
    // user scrolls.
    void setComposedText(const std::string& text);
    void setJustified(bool justified);
    bool isJustified() const { return justified_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyAlignment();
    void showStartUnlessScrolled();

    bool justified_ = true;
    // Until the user scrolls, the view shows the start of its text.
    bool keepStart_ = true;
};

} // namespace widgets
