#pragma once
// The persons the numerology tests compute: born at noon of the given date, female, no
// initials. Their worked numbers stand in PersonNumbersTest.cpp.

#include "persons/TPerson.h"
#include "platform/DateTime.h"

namespace kdtest {

inline persons::TPerson BornOn(const char* first, const char* last, int day, int month, int year) {
    return persons::TPerson(first, last, platform::datetime::encodeDate(year, month, day) + 0.5, "",
                            persons::SexFemale);
}

inline const persons::TPerson AnnaMueller = BornOn("Anna", "Müller", 29, 11, 1965);
inline const persons::TPerson OlafLynch = BornOn("Olaf", "Lynch", 10, 5, 1970);
inline const persons::TPerson KarlRot = BornOn("Karl", "Rot", 10, 1, 1980);

} // namespace kdtest
