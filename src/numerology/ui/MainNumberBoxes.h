#pragma once
// The tick boxes of the eight main numbers, as the main analysis and the partner analysis
// show them: object name and caption, in display order (the order of MainNumber).

#include "numerology/Numbers.h"

#include <array>

namespace numerology::ui {

struct MainNumberBox {
    const char* objectName;
    const char* caption; // UTF-8
};

inline constexpr std::array<MainNumberBox, MainNumberCount> MainNumberBoxes{{
    {"Lebensaufgabenzahl", "Lebensaufgabenzahl"},
    {"Seelenzahl", "Seelenzahl"},
    {"AeusserePersoenlichkeitszahl", "Äussere Persönlichkeitszahl"},
    {"Schicksalszahl", "Schicksalszahl"},
    {"Machtzahl", "Machtzahl"},
    {"Berufszahl", "Berufszahl"},
    {"FarbenundMusik", "Farb- und Musikzahl"},
    {"Gesundheit", "Gesundheitszahl"},
}};

} // namespace numerology::ui
