/*
 * Builds the import dialog: a read-only box with the import format, a file-name field with a
 * chooser button, and a row with the import and cancel buttons. The format box is fixed to the
 * size its text needs, so all of it shows without scrolling. AuswahlClick asks askOpenFile_ for a
 * file, starting from what the field holds, and writes the answer back into the field. After
 * exec(), the caller reads that field through fileName().
 */
#include "TF_Import.h"

#include "widgets/OkCancelButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace persons::ui {
namespace {

// These lines are shown joined by newlines and are also measured one by one to size the box.
const QStringList FormatLines = {
    "Es können nur Textfiles (*.txt) mit folgendem Format importiert werden:",
    "\"Vorname   Nachname   Geburtsdatum   Geschlecht\"",
    "Als Trennzeichen muss der Tabulator benutzt werden.",
    "Das Geschlecht wird mit m für männlich und w für weiblich angegeben.",
};

} // namespace

TF_Import::TF_Import(QWidget* parent, const QString& startFolder)
    : QDialog(parent), askOpenFile_(OpenFileQuestion(this, startFolder)) {
    setObjectName("TF_Import");
    setWindowTitle("Daten importieren");
    setProperty("helpContext", HelpContext);

    format_ = new QPlainTextEdit(this);
    format_->setObjectName("Format");
    format_->setReadOnly(true);
    format_->setFocusPolicy(Qt::NoFocus);
    format_->setLineWrapMode(QPlainTextEdit::NoWrap);
    format_->setPlainText(FormatLines.join('\n'));
    // The box is as wide as the widest line plus 24 and as high as one line spacing per line plus
    // 20. For example, with a widest line of 400 pixels and a line spacing of 15, it is 424 by 80.
    int textWidth = 0;
    for (const QString& line : FormatLines)
        textWidth = std::max(textWidth, format_->fontMetrics().horizontalAdvance(line));
    const int lineHeight = format_->fontMetrics().lineSpacing();
    format_->setFixedSize(textWidth + 24, lineHeight * static_cast<int>(FormatLines.size()) + 20);
    // With a fixed size that fits every line and no wrapping, scroll bars would only take room
    // from the text.
    format_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    format_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* fileLabel = new QLabel("Ausgewählte Datei:", this);
    fileName_ = new QLineEdit(this);
    fileName_->setObjectName("Dateiname");
    fileLabel->setBuddy(fileName_);
    choose_ = new QPushButton("Auswahl...", this);
    choose_->setObjectName("Auswahl");
    // Without auto-default, the chooser never becomes the default button when it has focus, so
    // Enter keeps the behaviour set for the dialog's own buttons.
    choose_->setAutoDefault(false);
    const widgets::OkCancelButtons buttons =
        widgets::AddOkCancelButtons(*this, {.okName = "Importieren",
                                            .okCaption = "&Importieren",
                                            .cancelName = "Abbrechen",
                                            .cancelCaption = "Abbrechen",
                                            .enter = widgets::EnterKey::AlwaysCancel});
    import_ = buttons.ok;
    cancel_ = buttons.cancel;

    connect(choose_, &QPushButton::clicked, this, &TF_Import::AuswahlClick);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileName_, 1);
    fileRow->addWidget(choose_);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(import_);
    buttonRow->addSpacing(16);
    buttonRow->addWidget(cancel_);
    buttonRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(format_);
    layout->addSpacing(8);
    layout->addWidget(fileLabel);
    layout->addLayout(fileRow);
    layout->addSpacing(8);
    layout->addLayout(buttonRow);
    // The dialog takes exactly the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Focus starts in the file-name field, so a path can be typed at once.
    fileName_->setFocus();
}

// The text is returned as typed; it is not checked here and may be empty.
QString TF_Import::fileName() const {
    return fileName_->text();
}

void TF_Import::AuswahlClick() {
    // The current field text is passed as the starting point of the question. An empty answer
    // leaves the field as it was.
    const QString chosen = askOpenFile_("Datei auswählen", "Alle Dateien (*)", fileName_->text());
    if (!chosen.isEmpty())
        fileName_->setText(chosen);
}

} // namespace persons::ui
