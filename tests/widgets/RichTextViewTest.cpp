#include "widgets/RichTextView.h"

#include "WindowShots.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <set>

using widgets::RichTextView;

namespace {

// The runs of one block: text with its bold and underline state.
struct StyledRun {
    QString text;
    bool bold;
    bool underline;
    bool operator==(const StyledRun&) const = default;
};

std::vector<StyledRun> RunsOf(const QTextBlock& block) {
    std::vector<StyledRun> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        runs.push_back(
            {f.text(), f.charFormat().fontWeight() == QFont::Bold, f.charFormat().fontUnderline()});
    }
    return runs;
}

const std::string Report = "\x02\x15"
                           "Die Lebenszahl\x02\x15\r\n\r\n"
                           "Ihre Lebenszahl ist die \x02Sieben\x02. Sie beschreibt den Weg, den "
                           "Sie in diesem Leben gehen, und die Aufgaben, die Ihnen dabei "
                           "begegnen. Wer die \x15Sieben\x15 trägt, sucht nach dem Sinn hinter "
                           "den Dingen und gibt sich mit einfachen Antworten selten zufrieden."
                           "\r\n\r\nZweiter Absatz.\r\n\r\n\r\n";

} // namespace

TEST(RichTextView, MarksToggleBoldAndUnderline) {
    RichTextView view;
    view.setComposedText(Report);
    QTextDocument* doc = view.document();
    EXPECT_EQ(doc->blockCount(), 8); // the last line end opens an empty block
    EXPECT_EQ(RunsOf(doc->findBlockByNumber(0)),
              (std::vector<StyledRun>{{"Die Lebenszahl", true, true}}));
    const auto body = RunsOf(doc->findBlockByNumber(2));
    ASSERT_EQ(body.size(), 5u);
    EXPECT_EQ(body[0], (StyledRun{"Ihre Lebenszahl ist die ", false, false}));
    EXPECT_EQ(body[1], (StyledRun{"Sieben", true, false}));
    EXPECT_EQ(body[3], (StyledRun{"Sieben", false, true}));
    EXPECT_FALSE(body[4].bold);
    EXPECT_EQ(doc->findBlockByNumber(4).text(), "Zweiter Absatz.");
    EXPECT_FALSE(view.toPlainText().contains(QChar(2)));
    EXPECT_FALSE(view.toPlainText().contains(QChar(21)));
    EXPECT_FALSE(view.toPlainText().contains(QChar('\r')));

    // A new text starts plain again and replaces the old one.
    view.setComposedText("\x02offen");
    view.setComposedText("neu");
    EXPECT_EQ(view.toPlainText(), "neu");
    EXPECT_EQ(RunsOf(doc->firstBlock()), (std::vector<StyledRun>{{"neu", false, false}}));
}

TEST(RichTextView, JustifiedOrLeftAligned) {
    RichTextView view;
    EXPECT_TRUE(view.isJustified());
    view.setComposedText(Report);
    auto alignments = [&] {
        std::set<int> found;
        for (QTextBlock b = view.document()->firstBlock().next(); b.isValid(); b = b.next())
            found.insert(static_cast<int>(b.blockFormat().alignment()));
        return found;
    };
    const auto headingAlignment = [&] {
        return static_cast<int>(view.document()->firstBlock().blockFormat().alignment());
    };
    // The text is justified; its heading, wholly bold and underlined, stays left-aligned
    // even when it wraps (a paragraph with a bold word in it is text, not a heading).
    EXPECT_EQ(alignments(), (std::set<int>{Qt::AlignJustify}));
    EXPECT_EQ(headingAlignment(), Qt::AlignLeft);
    view.setJustified(false);
    EXPECT_EQ(alignments(), (std::set<int>{Qt::AlignLeft}));
    // The alignment stays for the next text.
    view.setComposedText("Eins\r\nZwei");
    EXPECT_EQ(alignments(), (std::set<int>{Qt::AlignLeft}));
}

TEST(RichTextView, ReadOnlySelectableAndCopiedWithoutMarks) {
    RichTextView view;
    view.resize(420, 260);
    view.setComposedText(Report + Report + Report);
    view.show();
    saveWindowShot(view, "RichTextView");
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_TRUE(view.textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(view.textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);

    // Typing changes nothing.
    view.setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&view, &key);
    EXPECT_FALSE(view.toPlainText().startsWith("a"));

    view.setComposedText("\x02Titel\x02\r\n\r\nText mit \x15Strich\x15.\r\n");
    view.selectAll();
    view.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "Titel\n\nText mit Strich.\n");
}

TEST(RichTextView, OpensAtItsFirstHeadingAsWindowsLayItOut) {
    // As the analysis windows do it: the text goes in while the view still has its
    // first size; the window lays the view out and is shown, before or after a sub-window
    // of the main window gives it its final size.
    struct Case {
        QSize first, shown;
        bool resizedAfterShow;
    };
    for (const Case& c : {Case{{100, 30}, {420, 260}, false}, Case{{640, 480}, {420, 260}, false},
                          Case{{100, 30}, {200, 120}, false}, Case{{100, 30}, {420, 260}, true},
                          Case{{100, 30}, {200, 120}, true}, Case{{0, 0}, {420, 260}, true}}) {
        QWidget window;
        auto* view = new RichTextView(&window);
        view->resize(c.first);
        view->setComposedText(Report + Report + Report);
        if (c.resizedAfterShow) {
            window.show();
            QApplication::processEvents();
        }
        window.resize(c.shown + QSize(20, 20));
        view->setGeometry(QRect(QPoint(10, 10), c.shown));
        window.show();
        QApplication::processEvents();
        SCOPED_TRACE(testing::Message()
                     << c.first.width() << "x" << c.first.height() << " " << c.resizedAfterShow);
        EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->minimum());
        // The first heading stands in the top line of the view.
        const QTextCursor top = view->cursorForPosition(QPoint(4, 4));
        EXPECT_EQ(top.block().blockNumber(), 0) << top.block().text().toStdString();
        saveWindowShot(window, "RichTextView_geoeffnet");
    }
}
