#pragma once
// The short-sign field of the person dialogs: at most three characters, turned into
// upper case as they are typed or pasted.

class QLineEdit;

namespace persons::ui {

void MakeShortSignField(QLineEdit& edit);

} // namespace persons::ui
