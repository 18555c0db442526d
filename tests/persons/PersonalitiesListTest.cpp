/*
 * Tests reading a semicolon-separated list of persons after a header line, where the birth time
 * may be left empty. ReadPersonalitiesList returns the persons in file order and throws
 * platform::Error naming the line of a bad record.
 */
#include "persons/PersonalitiesList.h"

#include "platform/DateTime.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace persons;

TEST(PersonalitiesList, ReadsPersonsWithOrWithoutBirthTime) {
    const auto list = ReadPersonalitiesList("Vorname;Nachname;Geburtsdatum;Geburtszeit;Geschlecht\n"
                                            "Johann Wolfgang;von Goethe;28.08.1749;12:30;m\n"
                                            "Marie;Curie;07.11.1867;;w\n");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].FullName(), "Johann Wolfgang von Goethe");
    // A given birth time is combined with the day number of the date.
    EXPECT_DOUBLE_EQ(list[0].BirthDateTime(),
                     platform::datetime::compose(platform::datetime::dayNumber(1749, 8, 28),
                                                 platform::datetime::encodeTime(12, 30)));
    EXPECT_EQ(list[1].Sex(), SexFemale);
    // An empty birth time leaves the person at noon, which is the fraction 0.5.
    EXPECT_DOUBLE_EQ(platform::datetime::timeOfDayOf(list[1].BirthDateTime()), 0.5);
}

TEST(PersonalitiesList, RefusesAWrongLineWithItsNumber) {
    // Each bad record breaks one rule: an impossible date, an unknown sex, four fields instead of
    // five, a name character that cannot be stored, and a date without two-digit day and month.
    for (const char* bad : {"A;B;31.02.1900;;m", "A;B;01.02.1900;;x", "A;B;01.02.1900;m",
                            "A;Ł;01.02.1900;;m", "A;B;1.2.1900;;m"}) {
        try {
            ReadPersonalitiesList(std::string("Kopf\nA;B;01.01.1900;;m\n") + bad + "\n");
            ADD_FAILURE() << bad;
        } catch (const platform::Error& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, 9), "Zeile 3: ") << bad;
        }
    }
}
