#pragma once
// Asking the user for a file name. Dialogs keep the question as a replaceable function, so
// that tests can answer it without a real file dialog.

#include <QString>
#include <functional>

class QWidget;

namespace persons::ui {

// Asks for a file with a window title, a filter ("Personengruppe (*.grp)") and a preset
// name; returns the chosen path, or an empty string when the user cancels.
using FileQuestion =
    std::function<QString(const QString& title, const QString& filter, const QString& preset)>;

// The desktop's dialog for choosing an existing file, opened in `folder` unless the preset
// names a file elsewhere. A name typed without extension gets `defaultSuffix` when that is
// given.
FileQuestion OpenFileQuestion(QWidget* parent, const QString& folder,
                              const QString& defaultSuffix = {});
// The desktop's dialog for a file to save; it asks before overwriting a file.
FileQuestion SaveFileQuestion(QWidget* parent, const QString& folder,
                              const QString& defaultSuffix = {});

} // namespace persons::ui
