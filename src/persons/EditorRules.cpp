/*
 * Helpers for the person editor: converting between a TPerson and the editor's field texts,
 * completing and parsing typed times, checking names before storing, proposing short signs,
 * deciding which buttons are enabled, and refusing the deletion of a person in use. DeleteRefusal
 * checks both the chosen row and the person that DeletePerson would actually remove, since these
 * can differ when two entries share names and birth. Only ProposeShortSign takes the database as
 * non-const.
 */
#include "EditorRules.h"

#include "platform/Cp1252.h"
#include "platform/Errors.h"

namespace persons {
namespace {

bool hasSeparator(std::string_view text, char separator) {
    return text.find(separator) != std::string_view::npos;
}

// The person DeletePerson removes for the person at `index`: the first one with the same
// names and birth date-time.
int deletedIndexFor(const TDatenbank& database, int index) {
    const TPerson& chosen = database.Person(index);
    for (int i = 0; i < database.Count(); ++i) {
        const TPerson& q = database.Person(i);
        if (q.LastName() == chosen.LastName() && q.FirstName() == chosen.FirstName() &&
            q.BirthDateTime() == chosen.BirthDateTime())
            return i;
    }
    return index;
}

// The first hit decides: the main person is compared by SameAs, the partner by address, and the
// group through Contains with the person's address.
std::string refusalFor(const TPerson& person, const DeleteGuard& guard) {
    if (guard.currentPerson && guard.currentPerson->SameAs(person))
        return "Die zu löschende Person ist als Hauptperson ausgewählt worden.\r\n"
               "Sie können diese Person nicht löschen!";
    if (guard.partner == &person)
        return "Die zu löschende Person ist als Partner ausgewählt worden.\r\n"
               "Sie können diese Person nicht löschen!";
    if (guard.group && guard.group->Contains(&person))
        return "Die zu löschende Person ist in der Gruppe vorhanden.\r\n"
               "Löschen Sie sie zuerst aus der Gruppe!";
    return {};
}

} // namespace

EditorFields ClearedFields(double today, const platform::datetime::Format& format) {
    // The names and the short sign stay empty; the date is today and the time 12 o'clock.
    EditorFields fields;
    fields.dateText = platform::datetime::formatDate(today, format.dateSeparator);
    fields.date = platform::datetime::dayOf(today);
    fields.timeText = std::string("12") + format.timeSeparator + "00";
    fields.male = true;
    return fields;
}

EditorFields FieldsOf(const TPerson& person, const platform::datetime::Format& format) {
    EditorFields fields;
    fields.firstName = person.FirstName();
    fields.lastName = person.LastName();
    fields.dateText = platform::datetime::formatDate(person.BirthDateTime(), format.dateSeparator);
    fields.date = platform::datetime::dayOf(person.BirthDateTime());
    fields.timeText = platform::datetime::formatTime(person.BirthDateTime(), format.timeSeparator);
    fields.shortSign = person.ShortSign();
    fields.male = person.Sex() == SexMale;
    return fields;
}

std::array<std::string, 4> GridRowTexts(const TPerson& person, char dateSeparator) {
    return {person.FirstName(), person.LastName(),
            platform::datetime::formatDate(person.BirthDateTime(), dateSeparator),
            person.ShortSign()};
}

bool IsTimeFieldCharacter(char c, char timeSeparator) {
    return (c >= '0' && c <= '9') || c == timeSeparator;
}

std::string NormalizeTimeText(std::string_view text, char timeSeparator) {
    // Examples with ':' as separator: "9" gives "9:00", "14" gives "14:00", "930" gives "09:30"
    // and "1415" gives "14:15". Text that already has the separator, or is empty, or has five or
    // more characters, is returned unchanged for parseTime to judge.
    const std::string sep(1, timeSeparator);
    if (hasSeparator(text, timeSeparator))
        return std::string(text);
    switch (text.size()) {
    case 1:
    case 2: // hours only
        return std::string(text) + sep + "00";
    case 3:
        return "0" + std::string(text.substr(0, 1)) + sep + std::string(text.substr(1));
    case 4:
        return std::string(text.substr(0, 2)) + sep + std::string(text.substr(2));
    default:
        return std::string(text);
    }
}

double ParseTimeText(std::string_view text, char timeSeparator) {
    if (auto time =
            platform::datetime::parseTime(NormalizeTimeText(text, timeSeparator), timeSeparator))
        return *time;
    // The message quotes the text as typed, not the completed form.
    throw platform::Error("„" + std::string(text) + "“ ist keine gültige Uhrzeit.");
}

TPerson PersonFromFields(const EditorFields& fields, char timeSeparator) {
    // The time is parsed first, so an invalid time throws before any person is built; only the day
    // part of the date field is used.
    const double time = ParseTimeText(fields.timeText, timeSeparator);
    return TPerson(fields.firstName, fields.lastName,
                   platform::datetime::compose(platform::datetime::dayOf(fields.date), time),
                   fields.shortSign, fields.male ? SexMale : SexFemale);
}

void CheckStorable(const TPerson& person) {
    // The faults are checked in the order first name, last name, short sign, and only the first
    // one found is thrown.
    for (const std::string& fault : {NameFault(person.FirstName(), "Der Vorname"),
                                     NameFault(person.LastName(), "Der Nachname"),
                                     NameFault(person.ShortSign(), "Das Kurzzeichen")})
        if (!fault.empty())
            throw platform::Error(fault);
}

std::optional<MissingName> CheckNames(const EditorFields& fields) {
    // Only one missing name is reported: the first name is checked before the last.
    if (fields.firstName.empty())
        return MissingName{MissingName::FirstName, "Bitte Vorname eingeben!"};
    if (fields.lastName.empty())
        return MissingName{MissingName::LastName, "Bitte Nachname eingeben!"};
    return std::nullopt;
}

bool WantsShortSignProposal(std::string_view shortSignText) {
    // An empty field, three spaces or three underscores all count as having no short sign yet.
    return shortSignText.empty() || shortSignText == "   " || shortSignText == "___";
}

std::string ProposeShortSign(TDatenbank& database, std::string_view firstName,
                             std::string_view lastName) {
    // The proposal is cut to ShortSignLength in Windows-1252 terms.
    return platform::cp1252::truncate(database.MakeShortSign(firstName, lastName),
                                      TPerson::ShortSignLength);
}

EditorEnabling ComputeEnabling(const EditorFields& fields, const EditorSituation& situation) {
    // The time field does not count toward complete.
    const bool complete =
        !fields.firstName.empty() && !fields.lastName.empty() && !fields.dateText.empty();
    const bool hasPersons = situation.personCount > 0;
    EditorEnabling e;
    e.ok = complete;
    // Add needs complete fields and a changeable database; update also needs a selected row and at
    // least one person. Remove and clear need no fields at all, sort and search need at least two
    // persons, and search next also needs an earlier hit.
    e.add = complete && situation.changeable;
    e.update = complete && situation.rowSelected && hasPersons && situation.changeable;
    e.remove = hasPersons && situation.changeable;
    e.clear = e.remove;
    e.sort = situation.personCount > 1;
    e.search = e.sort;
    e.searchNext = e.sort && situation.searchHit;
    return e;
}

std::string DeleteRefusal(const TDatenbank& database, int index, const DeleteGuard& guard) {
    if (index < 0 || index >= database.Count())
        return {};
    std::string refusal = refusalFor(database.Person(index), guard);
    const int deleted = deletedIndexFor(database, index);
    // The removed person is checked only when the chosen one passes and is a different entry.
    if (refusal.empty() && deleted != index)
        refusal = refusalFor(database.Person(deleted), guard);
    return refusal;
}

} // namespace persons
