#include "FileQuestion.h"

#include <QFileDialog>
#include <QPointer>

namespace persons::ui {
namespace {

FileQuestion fileQuestion(QWidget* parent, const QString& defaultSuffix,
                          QFileDialog::AcceptMode mode) {
    QPointer<QWidget> owner(parent);
    return [owner, defaultSuffix, mode](const QString& title, const QString& filter,
                                        const QString& preset) {
        // A preset file name opens its folder with the name selected.
        QFileDialog dialog(owner, title, preset, filter);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        if (!defaultSuffix.isEmpty())
            dialog.setDefaultSuffix(defaultSuffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
}

} // namespace

FileQuestion OpenFileQuestion(QWidget* parent, const QString& defaultSuffix) {
    return fileQuestion(parent, defaultSuffix, QFileDialog::AcceptOpen);
}

FileQuestion SaveFileQuestion(QWidget* parent, const QString& defaultSuffix) {
    return fileQuestion(parent, defaultSuffix, QFileDialog::AcceptSave);
}

} // namespace persons::ui
