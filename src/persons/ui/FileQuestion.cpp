/*
 * Builds file questions as closures that fill a request for the shared file dialog. The open
 * variant and the save variant differ only in the forSaving flag.
 */
#include "FileQuestion.h"

#include "widgets/FileDialog.h"

#include <QPointer>
#include <QWidget>

namespace persons::ui {
namespace {

FileQuestion fileQuestion(QWidget* parent, const QString& folder, const QString& defaultSuffix,
                          bool forSaving) {
    // A guarded pointer: a question kept after its parent widget is destroyed passes on a null
    // owner rather than a dangling one. Folder and suffix are captured by value, so the question
    // can be asked long after this call.
    QPointer<QWidget> owner(parent);
    return [owner, folder, defaultSuffix, forSaving](const QString& title, const QString& filter,
                                                     const QString& preset) {
        widgets::FileRequest request;
        request.title = title;
        request.filter = filter;
        request.folder = folder;
        request.preset = preset;
        request.defaultSuffix = defaultSuffix;
        request.forSaving = forSaving;
        return widgets::AskFileName(owner, request);
    };
}

} // namespace

FileQuestion OpenFileQuestion(QWidget* parent, const QString& folder,
                              const QString& defaultSuffix) {
    return fileQuestion(parent, folder, defaultSuffix, false);
}

FileQuestion SaveFileQuestion(QWidget* parent, const QString& folder,
                              const QString& defaultSuffix) {
    return fileQuestion(parent, folder, defaultSuffix, true);
}

} // namespace persons::ui
