#pragma once
// The time field of the person editor: at most five characters, digits and the time
// separator only, whether typed or pasted.

class QLineEdit;

namespace persons::ui {

// `separator` is read on every check, so that the field follows a changed setting.
void MakeTimeField(QLineEdit& edit, const char& separator);

} // namespace persons::ui
