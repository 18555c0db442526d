#pragma once
// The "OK" and "Abbrechen" buttons of a dialog, made in one place: object names, captions,
// which button Enter presses, and the wiring to accept and reject. The dialogs differ only
// in names and captions (the control names of each window), and in the buttons that stand
// between or around the pair.

#include <functional>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace widgets {

struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
};

// Which button the Enter key presses.
enum class EnterKey {
    // The button that has the focus, else OK (the usual way of dialogs).
    FocusedOrOk,
    // OK wherever the focus is; Abbrechen only answers a click or the space key.
    AlwaysOk,
    // Abbrechen wherever the focus is, so that a stray Enter never sets something off.
    AlwaysCancel,
};

// Object names and captions of the pair, and the Enter key; the defaults are the ones
// most dialogs use.
struct OkCancelStyle {
    const char* okName = "OK";
    const char* okCaption = "OK";
    const char* cancelName = "Cancel";
    const char* cancelCaption = "&Abbrechen";
    EnterKey enter = EnterKey::FocusedOrOk;
};

// Makes the pair on `dialog`, OK first. OK runs `onOk`, or accepts the dialog when there is
// none; Abbrechen rejects the dialog.
OkCancelButtons AddOkCancelButtons(QDialog& dialog, const OkCancelStyle& style = {},
                                   std::function<void()> onOk = {});

// The pair one below the other, at the top of a column of buttons beside the fields; the
// caller adds what follows (a stretch, further buttons).
QVBoxLayout* OkCancelColumn(const OkCancelButtons& buttons);

// The pair side by side at the right end of a row below the fields.
QHBoxLayout* OkCancelRow(const OkCancelButtons& buttons);

} // namespace widgets
