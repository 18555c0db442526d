#pragma once
// Which commands of the main window are usable in the present state, and the hints of
// the toolbar toggles.

#include <string>

namespace core {

struct AppState;

struct CommandEnabling {
    bool editPersons = false;     // "&Aendern" and the person panel
    bool import = false;          // "&Importieren..."
    bool analysisMenus = false;   // "&Numerologie", "&Biorhythmus", "&Psychologie"
    bool partnerAndGroup = false; // "&Partner...", "&Gruppe..." and their buttons
    bool personButton = false;
    bool analysisButtons = false; // numerology, Vedic square, biorhythm, test 1
    bool test2AndSingleTests = false;
    bool print = false;         // print button and "&Drucken..."
    bool personalities = false; // "Persönlichkeiten" button
};

// `printableWindowOpen`: at least one analysis window that can print is open.
CommandEnabling ComputeEnabling(const AppState& state, bool printableWindowOpen);

// The main window's title: the open database's file name before the program's name, as
// desktop programs name their document ("kunden.kdf – KALIDORA 98"), marked when it is
// only read.
std::string MainWindowTitle(const AppState& state);

std::string AlignmentHint(bool justified);
std::string TextFormHint(bool formal);
std::string MethodHint(bool european);
std::string TextPropertiesHint(const std::string& fontName, int fontSize);

} // namespace core
