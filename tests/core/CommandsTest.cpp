/*
 * Tests ComputeEnabling and the toolbar hint texts. ComputeEnabling reads the current database and
 * person from AppState, plus a flag passed by the caller, and returns one boolean per group of
 * commands. The test moves through four states in order: no database, a new empty database, a
 * database with a file name, and a database with a current person. The hint functions return a
 * title and the current choice, separated by "|".
 */
#include "core/Commands.h"

#include "Fakes.h"
#include "core/AppState.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Commands, EnablingFollowsDatabaseAndPerson) {
    fakes::Services fake;
    AppState state(fake.services);

    // Without a database nothing that depends on persons is enabled.
    CommandEnabling none = ComputeEnabling(state, false);
    EXPECT_FALSE(none.editPersons);
    EXPECT_FALSE(none.import);
    EXPECT_FALSE(none.partnerAndGroup);
    EXPECT_FALSE(none.analysisMenus);
    EXPECT_FALSE(none.personalities);

    state.currentDatabase = std::make_unique<persons::TDatenbank>(fake.services);
    CommandEnabling empty = ComputeEnabling(state, false);
    EXPECT_FALSE(empty.editPersons); // a new database without name or persons is not in use
    EXPECT_TRUE(empty.import);
    EXPECT_TRUE(empty.partnerAndGroup);
    EXPECT_TRUE(empty.personButton);
    EXPECT_FALSE(empty.analysisButtons);
    EXPECT_FALSE(empty.test2AndSingleTests);

    // Giving the database a file name puts it in use, which enables person editing and the
    // personalities commands even with no person chosen.
    state.currentDatabase->SetFileName("/tmp/a.kdf");
    EXPECT_TRUE(ComputeEnabling(state, false).editPersons);
    EXPECT_TRUE(ComputeEnabling(state, false).personalities);

    // With a current person chosen, and the flag passed as true, the analysis menus and buttons,
    // the single tests and printing all become enabled.
    state.currentPerson = persons::TPerson("A", "B", 1.5, "ABB", 1);
    CommandEnabling person = ComputeEnabling(state, true);
    EXPECT_TRUE(person.analysisMenus);
    EXPECT_TRUE(person.analysisButtons);
    EXPECT_TRUE(person.test2AndSingleTests);
    EXPECT_TRUE(person.print);
}

TEST(Commands, ToggleHintsNameTheCurrentChoice) {
    // Each hint is the setting's title and its current choice, so the boolean chooses the text
    // after the bar.
    EXPECT_EQ(AlignmentHint(false), "Textausrichtung|Linksbündig");
    EXPECT_EQ(TextFormHint(false), "Textform|Du Form");
    EXPECT_EQ(MethodHint(true), "Numerologische Berechnungsmethode|Europäisch");
    EXPECT_EQ(TextPropertiesHint("Arial", 10), "Texteigenschaften|Arial, 10");
}
