/*
 * Tests the person editor's rules that work without a window: time entry and parsing, building a
 * person from the fields and back, name checks, storable characters, short sign proposals, button
 * enabling, and when deleting is refused. Value cases are table-driven with TestWithParam, and
 * PrintTo makes a failing case show its input. fieldsFor builds a complete set of fields with one
 * fixed date and sign, and the Deleting fixture fills a database with three persons.
 */
#include "persons/EditorRules.h"

#include "Fakes.h"

#include <gtest/gtest.h>

using namespace persons;

namespace {

// What is typed, the time separator in use, and the text expected after completion.
struct TimeCase {
    const char* typed;
    char separator;
    const char* normalized;
};

// gtest uses this overload to print a case's parameter in failure messages.
void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << '"' << c.typed << "\" with '" << c.separator << '\'';
}

class TimeNormalisation : public ::testing::TestWithParam<TimeCase> {};

// Date text and numeric date both describe 31.12.1960, and the sign is HMU; the time defaults to
// 12:00.
EditorFields fieldsFor(const char* first, const char* last, const char* time = "12:00") {
    EditorFields f;
    f.firstName = first;
    f.lastName = last;
    f.dateText = "31.12.1960";
    f.date = platform::datetime::encodeDate(1960, 12, 31);
    f.timeText = time;
    f.shortSign = "HMU";
    return f;
}

} // namespace

TEST_P(TimeNormalisation, CompletesTimesTypedWithoutSeparator) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(NormalizeTimeText(c.typed, c.separator), c.normalized);
}

// Digits alone are completed. One or two digits are hours, three digits are H and MM with the hour
// padded (930 gives 09:30), and four digits are HH and MM. Text that already holds the separator,
// empty text and five digits stay as typed. Each case is named CaseN after its index.
INSTANTIATE_TEST_SUITE_P(
    EditorRules, TimeNormalisation,
    ::testing::Values(TimeCase{"9", ':', "9:00"}, TimeCase{"14", ':', "14:00"},
                      TimeCase{"930", ':', "09:30"}, TimeCase{"1415", ':', "14:15"},
                      TimeCase{"1415", '.', "14.15"}, TimeCase{"", ':', ""},
                      TimeCase{"9:3", ':', "9:3"}, TimeCase{"12:30", ':', "12:30"},
                      TimeCase{"9:", ':', "9:"}, TimeCase{"12345", ':', "12345"}),
    [](const auto& testCase) { return "Case" + std::to_string(testCase.index); });

// ParseTimeText turns digits-only text into a time the same way the completion does: 930 gives
// 9:30, 9 gives 9:00, and 0 gives midnight, 0.0. Refused are hours of 24 and above, minutes of 60
// and above, empty text, too many parts, and 99, which read as hours is out of range.
TEST(EditorRules, ParsesTimesAndRefusesWhatIsNoTime) {
    EXPECT_DOUBLE_EQ(ParseTimeText("14:15", ':'), platform::datetime::encodeTime(14, 15));
    EXPECT_DOUBLE_EQ(ParseTimeText("930", ':'), platform::datetime::encodeTime(9, 30));
    EXPECT_DOUBLE_EQ(ParseTimeText("9", ':'), platform::datetime::encodeTime(9, 0));
    EXPECT_DOUBLE_EQ(ParseTimeText("0", ':'), 0.0);
    EXPECT_DOUBLE_EQ(ParseTimeText("23.59", '.'), platform::datetime::encodeTime(23, 59));
    for (const char* bad : {"25:99", "24:00", "", "12:60", "1:2:3:4", "99"}) {
        try {
            ParseTimeText(bad, ':');
            ADD_FAILURE() << bad << " was accepted";
        } catch (const platform::Error& e) {
            // The message quotes the refused text in German quotation marks.
            EXPECT_EQ(e.what(), "„" + std::string(bad) + "“ ist keine gültige Uhrzeit.");
        }
    }
}

// Only digits and the given separator pass; the other separator, blanks and letters are refused.
TEST(EditorRules, TheTimeFieldTakesDigitsAndTheSeparatorOnly) {
    for (char c : std::string("0123456789:"))
        EXPECT_TRUE(IsTimeFieldCharacter(c, ':')) << c;
    for (char c : std::string("a .-/\t"))
        EXPECT_FALSE(IsTimeFieldCharacter(c, ':')) << c;
    EXPECT_TRUE(IsTimeFieldCharacter('.', '.'));
    EXPECT_FALSE(IsTimeFieldCharacter(':', '.'));
}

TEST(EditorRules, BuildsThePersonFromTheFields) {
    EditorFields f = fieldsFor("Hans", "Muster", "930");
    f.date = platform::datetime::encodeDate(1960, 12, 31) + 0.75; // a time in the date is replaced
    // A four-letter sign is cut to three.
    f.shortSign = "HMUX";
    // male false produces SexFemale.
    f.male = false;
    const TPerson p = PersonFromFields(f, ':');
    EXPECT_EQ(p.FirstName(), "Hans");
    EXPECT_EQ(p.LastName(), "Muster");
    EXPECT_DOUBLE_EQ(p.BirthDateTime(), platform::datetime::encodeDate(1960, 12, 31) +
                                            platform::datetime::encodeTime(9, 30));
    EXPECT_EQ(p.ShortSign(), "HMU");
    EXPECT_EQ(p.Sex(), SexFemale);

    f.male = true;
    f.firstName = std::string(40, 'a');
    // An empty sign becomes three blanks.
    f.shortSign = "";
    EXPECT_EQ(PersonFromFields(f, ':').FirstName(), std::string(32, 'a'));
    EXPECT_EQ(PersonFromFields(f, ':').ShortSign(), "   ");
    EXPECT_EQ(PersonFromFields(f, ':').Sex(), SexMale);
}

TEST(EditorRules, BirthsBeforeEighteenHundredNinetyNineKeepTheirTimeOfDay) {
    EditorFields f = fieldsFor("Jakob", "Alt", "06:00");
    f.date = platform::datetime::encodeDate(1850, 3, 1);
    const TPerson p = PersonFromFields(f, ':');
    // Date and time are read back separately, so both the day and 06:00 must survive the
    // combination.
    EXPECT_EQ(platform::datetime::dateOf(p.BirthDateTime()),
              (platform::datetime::Date{1850, 3, 1}));
    EXPECT_EQ(platform::datetime::formatTime(p.BirthDateTime()), "06:00");
    // The fields of that person show the same values again.
    const EditorFields back = FieldsOf(p, {});
    EXPECT_EQ(back.dateText, "01.03.1850");
    EXPECT_EQ(back.timeText, "06:00");
    EXPECT_DOUBLE_EQ(back.date, platform::datetime::encodeDate(1850, 3, 1));
}

TEST(EditorRules, ABadTimeStopsBuildingThePerson) {
    EXPECT_THROW(PersonFromFields(fieldsFor("Hans", "Muster", "25:99"), ':'), platform::Error);
}

TEST(EditorRules, FieldsOfAPersonAndOfACleanEditor) {
    const TPerson anna("Anna", "Meier",
                       platform::datetime::encodeDate(1970, 2, 1) +
                           platform::datetime::encodeTime(7, 5, 59),
                       "AME", SexFemale);
    // The pair gives the date and time separators, yielding 01/02/1970 and 07.05; the seconds are
    // dropped.
    const EditorFields f = FieldsOf(anna, {'/', '.'});
    EXPECT_EQ(f.firstName, "Anna");
    EXPECT_EQ(f.lastName, "Meier");
    EXPECT_EQ(f.dateText, "01/02/1970");
    EXPECT_EQ(f.timeText, "07.05");
    EXPECT_EQ(f.shortSign, "AME");
    EXPECT_FALSE(f.male);
    // The grid row takes its own date separator, here a dot.
    EXPECT_EQ(GridRowTexts(anna, '.'),
              (std::array<std::string, 4>{"Anna", "Meier", "01.02.1970", "AME"}));

    // The 0.4 of a day is dropped from the cleared date, and the time text is 12:00 whatever the
    // time of day.
    const double today = platform::datetime::encodeDate(2026, 12, 12) + 0.4;
    const EditorFields clean = ClearedFields(today, {'.', ':'});
    EXPECT_EQ(clean.firstName, "");
    EXPECT_EQ(clean.lastName, "");
    EXPECT_EQ(clean.shortSign, "");
    EXPECT_EQ(clean.timeText, "12:00");
    EXPECT_EQ(clean.dateText, "12.12.2026");
    EXPECT_DOUBLE_EQ(clean.date, platform::datetime::encodeDate(2026, 12, 12));
    EXPECT_TRUE(clean.male);
}

TEST(EditorRules, NameCheckNamesTheFirstMissingName) {
    // The first name is checked before the last name, so with both empty the first name is
    // reported.
    auto missing = CheckNames(fieldsFor("", ""));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->field, MissingName::FirstName);
    EXPECT_EQ(missing->message, "Bitte Vorname eingeben!");
    missing = CheckNames(fieldsFor("Hans", ""));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->field, MissingName::LastName);
    EXPECT_EQ(missing->message, "Bitte Nachname eingeben!");
    EXPECT_FALSE(CheckNames(fieldsFor("Hans", "Muster")));
}

TEST(EditorRules, OnlyStorableCharactersMayBeSaved) {
    // Umlauts and ß are storable but Ł is not; the message names the field and the character.
    EXPECT_NO_THROW(CheckStorable(TPerson("Jörg", "Groß", 1.5, "JGÖ", SexMale)));
    try {
        CheckStorable(TPerson("Jörg", "Łukasz", 1.5, "JŁU", SexMale));
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Der Nachname enthält das Zeichen „Ł“, das in der Datenbank "
                               "nicht gespeichert werden kann.");
    }
}

TEST(EditorRules, NamesMustHoldNoControlCharacters) {
    const std::string tail = "; Steuerzeichen können nicht gespeichert werden.";
    // An empty fault means the name is accepted. Tab and line breaks get their own words, with CR
    // counted as a line break; other controls, among them DEL and U+0085, are named by code point.
    // An unstorable character gets the storage message without the tail.
    const std::pair<std::string, std::string> cases[] = {
        {"Eva Maria", ""},
        {"Zoë Weiß-Öz", ""},
        {"Eva\tMaria", "Der Vorname enthält einen Tabulator" + tail},
        {"Eva\nMaria", "Der Vorname enthält einen Zeilenumbruch" + tail},
        {"Eva\r", "Der Vorname enthält einen Zeilenumbruch" + tail},
        {std::string("E\0va", 4), "Der Vorname enthält das Steuerzeichen U+0000" + tail},
        {"Eva\x1B", "Der Vorname enthält das Steuerzeichen U+001B" + tail},
        {"Eva\x7F", "Der Vorname enthält das Steuerzeichen U+007F" + tail},
        {"Eva\u0085", "Der Vorname enthält das Steuerzeichen U+0085" + tail},
        {"Łukasz", "Der Vorname enthält das Zeichen „Ł“, das in der Datenbank nicht gespeichert "
                   "werden kann."},
    };
    for (const auto& [name, fault] : cases)
        EXPECT_EQ(NameFault(name, "Der Vorname"), fault) << name;
    // CheckStorable also refuses a control character in the short sign.
    EXPECT_THROW(CheckStorable(TPerson("Eva", "Roth", 1.5, "E\tR", SexFemale)), platform::Error);
}

TEST(EditorRules, ProposesAShortSignForAnEmptyField) {
    // Empty text, three blanks and three underscores count as empty; any letter, or only two
    // underscores, does not.
    for (const char* empty : {"", "   ", "___"})
        EXPECT_TRUE(WantsShortSignProposal(empty)) << empty;
    for (const char* given : {"A", "  A", "__", "AME"})
        EXPECT_FALSE(WantsShortSignProposal(given)) << given;

    fakes::Services fake;
    TDatenbank db(fake);
    // The free sign AME is proposed; once it is taken, MEA is proposed instead.
    EXPECT_EQ(ProposeShortSign(db, "Anna", "Meier"), "AME");
    db.AddPerson(TPerson("Anna", "Meier", 1.5, "AME", SexFemale));
    EXPECT_EQ(ProposeShortSign(db, "Anna", "Meier"), "MEA");
}

namespace {

// A name for the case, whether the entry is complete, the database situation, and the expected
// state of each button.
struct EnablingCase {
    const char* what;
    bool complete;
    EditorSituation situation;
    EditorEnabling expected;
};

void PrintTo(const EnablingCase& c, std::ostream* os) {
    *os << c.what;
}

class Enabling : public ::testing::TestWithParam<EnablingCase> {};

} // namespace

namespace persons {

// Defined in namespace persons so that gtest finds it by argument-dependent lookup when it prints
// an EditorEnabling that differs.
std::ostream& operator<<(std::ostream& os, const EditorEnabling& e) {
    return os << "ok " << e.ok << " add " << e.add << " update " << e.update << " remove "
              << e.remove << " clear " << e.clear << " sort " << e.sort << " search " << e.search
              << " next " << e.searchNext;
}

} // namespace persons

namespace {} // namespace

TEST_P(Enabling, FollowsTheFieldsAndTheDatabase) {
    const EnablingCase& c = GetParam();
    EditorFields f = fieldsFor("Hans", "Muster");
    // Clearing the date text makes the entry incomplete.
    if (!c.complete)
        f.dateText.clear();
    // In the table below, a complete entry with no database enables only OK. Add needs a
    // changeable database, update also a selected row, and delete and new at least one person.
    // Sort and search need two persons, and search next also needs a hit. An incomplete entry
    // turns off OK, add and update, and a locked database allows only OK, sort, search and search
    // next.
    EXPECT_EQ(ComputeEnabling(f, c.situation), c.expected) << c.what;
}

// Situation: person count, changeable, row selected, search hit. Expected: OK, add,
// update, delete, new, sort, search, search next.
INSTANTIATE_TEST_SUITE_P(
    EditorRules, Enabling,
    ::testing::Values(EnablingCase{"NoDatabase",
                                   true,
                                   {0, false, false, false},
                                   {true, false, false, false, false, false, false, false}},
                      EnablingCase{"EmptyDatabase",
                                   true,
                                   {0, true, true, true},
                                   {true, true, false, false, false, false, false, false}},
                      EnablingCase{"OnePersonNoRow",
                                   true,
                                   {1, true, false, true},
                                   {true, true, false, true, true, false, false, false}},
                      EnablingCase{"OnePersonRowSelected",
                                   true,
                                   {1, true, true, false},
                                   {true, true, true, true, true, false, false, false}},
                      EnablingCase{"IncompleteEntry",
                                   false,
                                   {2, true, true, false},
                                   {false, false, false, true, true, true, true, false}},
                      EnablingCase{"AfterASearchHit",
                                   true,
                                   {2, true, true, true},
                                   {true, true, true, true, true, true, true, true}},
                      EnablingCase{"LockedDatabase",
                                   true,
                                   {5, false, true, true},
                                   {true, false, false, false, false, true, true, true}}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

// A missing first name turns off OK, and a missing last name turns off add. A bad time still
// counts as complete, because completeness looks only at the names and the date.
TEST(EditorRules, EntryIsCompleteWithBothNamesAndADate) {
    const EditorSituation open{3, true, true, false};
    EXPECT_FALSE(ComputeEnabling(fieldsFor("", "Muster"), open).ok);
    EXPECT_FALSE(ComputeEnabling(fieldsFor("Hans", ""), open).add);
    EXPECT_TRUE(ComputeEnabling(fieldsFor("Hans", "Muster", "25:99"), open).ok);
}

namespace {

struct Deleting : ::testing::Test {
    fakes::Services fake;
    TDatenbank db{fake};
    TGruppe group;
    void SetUp() override {
        db.AddPerson(TPerson("Anna", "Meier", 100.5, "AME", SexFemale));
        db.AddPerson(TPerson("Hans", "Muster", 200.5, "HMU", SexMale));
        db.AddPerson(TPerson("Eva", "Roth", 300.5, "ERO", SexFemale));
    }
};

} // namespace

TEST_F(Deleting, RefusesTheCurrentPersonThePartnerAndGroupMembers) {
    const TPerson current = db.Person(0); // a copy, recognised by its values
    // The guard holds the current person, the partner and the group. The current person is a copy
    // compared by value, while the partner and the group members point into the database.
    DeleteGuard guard{&current, &db.Person(1), &group};
    group.Add(&db.Person(2));
    EXPECT_EQ(DeleteRefusal(db, 0, guard),
              "Die zu löschende Person ist als Hauptperson ausgewählt worden.\r\n"
              "Sie können diese Person nicht löschen!");
    EXPECT_EQ(DeleteRefusal(db, 1, guard),
              "Die zu löschende Person ist als Partner ausgewählt worden.\r\n"
              "Sie können diese Person nicht löschen!");
    EXPECT_EQ(DeleteRefusal(db, 2, guard),
              "Die zu löschende Person ist in der Gruppe vorhanden.\r\n"
              "Löschen Sie sie zuerst aus der Gruppe!");
    group.Clear();
    // With the group emptied nothing blocks index 2, and an empty guard blocks nothing.
    EXPECT_EQ(DeleteRefusal(db, 2, guard), "");
    EXPECT_EQ(DeleteRefusal(db, 2, DeleteGuard{}), "");
    // A copy with another short sign is not the current person.
    TPerson other = current;
    other.SetShortSign("XYZ");
    EXPECT_EQ(DeleteRefusal(db, 0, DeleteGuard{&other, nullptr, &group}), "");
}

TEST_F(Deleting, GuardsThePersonTheDatabaseWouldReallyDelete) {
    // A twin differing only in the short sign: deleting it would remove the first one.
    db.AddPerson(TPerson("Hans", "Muster", 200.5, "HM2", SexMale));
    // Index 3 is a twin of the partner at index 1. The refusal is judged on the person the
    // database would really remove, which is the partner.
    DeleteGuard guard{nullptr, &db.Person(1), &group};
    EXPECT_EQ(DeleteRefusal(db, 3, guard),
              "Die zu löschende Person ist als Partner ausgewählt worden.\r\n"
              "Sie können diese Person nicht löschen!");
    // With the twin itself as partner, deleting index 3 is still refused.
    guard.partner = &db.Person(3);
    EXPECT_NE(DeleteRefusal(db, 3, guard), "");
    // Index 1 is free once no partner is set.
    EXPECT_EQ(DeleteRefusal(db, 1, DeleteGuard{nullptr, nullptr, &group}), "");
}
