/*
 * A non-modal dialog holding one text browser rooted at programDir + "dat/help/", so programDir
 * must end with a separator. showContext picks "<context>.html", falls back to "index.html" and,
 * when that is missing too, shows an inline notice with the folder. currentPage reports the file
 * name of the page now shown. The same window is reused for every F1.
 */
#include "HelpWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace core::ui {

HelpWindow::HelpWindow(const std::string& programDir, QWidget* parent)
    : QDialog(parent), helpDir_(QString::fromStdString(programDir) + "dat/help/") {
    setObjectName("HelpWindow");
    setWindowTitle("KALIDORA 98 – Hilfe");
    // F1 in the help window explains the help window.
    setProperty("helpContext", 216);
    setModal(false);
    resize(640, 520);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpText");
    browser_->setOpenLinks(true);
    // Relative links and images inside the pages resolve against the help folder.
    browser_->setSearchPaths({helpDir_});
    // The pages share one style sheet; the text view applies it to every page it shows.
    QFile css(helpDir_ + "hilfe.css");
    // When the style sheet cannot be opened the pages still show, in the browser's default style.
    if (css.open(QIODevice::ReadOnly))
        browser_->document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpWindow::showContext(int context) {
    QString page = helpDir_ + QString::number(context) + ".html";
    // Context 42 shows "dat/help/42.html"; 0, a negative number or a number without its page shows
    // "index.html".
    if (context <= 0 || !QFileInfo::exists(page))
        page = helpDir_ + "index.html";
    if (QFileInfo::exists(page))
        browser_->setSource(QUrl::fromLocalFile(page));
    else
        browser_->setHtml("<h2>Hilfe</h2><p>Die Hilfeseiten wurden nicht gefunden: " +
                          helpDir_.toHtmlEscaped() + "</p>");
    // The window may already be open behind others, so it is also raised and activated.
    show();
    raise();
    activateWindow();
}

QString HelpWindow::currentPage() const {
    return QFileInfo(browser_->source().toLocalFile()).fileName();
}

} // namespace core::ui
