#pragma once
// The rules of the person editor that need no window: what its fields show, how the time
// of birth is typed and read, which commands are enabled, the person the fields describe,
// and when a person must not be deleted.

#include "TDatenbank.h"
#include "TGruppe.h"
#include "TPerson.h"
#include "platform/DateTime.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace persons {

// The contents of the editor's fields.
struct EditorFields {
    std::string firstName;
    std::string lastName;
    // The date field's text; only whether it is empty matters.
    std::string dateText;
    // The date field's date as a stored value; its whole day counts.
    double date = 0.0;
    std::string timeText;
    std::string shortSign;
    bool male = true;
};

// Empty names and short sign, today's date, 12:00, male.
EditorFields ClearedFields(double today, const platform::datetime::Format& format);
// The fields that show a stored person (time as "hh:mm").
EditorFields FieldsOf(const TPerson& person, const platform::datetime::Format& format);

// The grid row of a person: first name, last name, birth date, short sign.
std::array<std::string, 4> GridRowTexts(const TPerson& person, char dateSeparator);

// The time field takes digits and the time separator only.
bool IsTimeFieldCharacter(char c, char timeSeparator);
// Completes a time typed without separator when the time field is left: "9" gives
// "9:00", "930" gives "09:30", "1415" gives "14:15"; anything else stays as it is.
std::string NormalizeTimeText(std::string_view text, char timeSeparator);
// The time of day (a fraction of a day) of the time field's text, completed as above.
// A text that is no time of day raises platform::Error with a German message.
double ParseTimeText(std::string_view text, char timeSeparator);

// The person the fields describe: names cut to 32 characters, the date's day with the
// time of the time field, the first three characters of the short sign, male or female.
// A time that cannot be read raises platform::Error.
TPerson PersonFromFields(const EditorFields& fields, char timeSeparator);
// Raises platform::Error if a name or the short sign holds a character that the database
// cannot store (NameFault).
void CheckStorable(const TPerson& person);

// A missing name: which field to go back to and what to tell the user.
struct MissingName {
    enum Field { FirstName, LastName } field;
    std::string message;
};
std::optional<MissingName> CheckNames(const EditorFields& fields);

// An empty short sign (also three blanks or "___") is filled with a proposal when the
// short-sign field is entered.
bool WantsShortSignProposal(std::string_view shortSignText);
std::string ProposeShortSign(TDatenbank& database, std::string_view firstName,
                             std::string_view lastName);

// What the editor's commands depend on besides the fields.
struct EditorSituation {
    int personCount = 0;     // persons in the edited database (0 without one)
    bool changeable = false; // the edited database may be changed
    bool rowSelected = false;
    bool searchHit = false; // the last search found a person
};

struct EditorEnabling {
    bool ok = false;
    bool add = false;
    bool update = false;
    bool remove = false;
    bool clear = false; // the command "Neu"
    bool sort = false;
    bool search = false;
    bool searchNext = false;
    bool operator==(const EditorEnabling&) const = default;
};

EditorEnabling ComputeEnabling(const EditorFields& fields, const EditorSituation& situation);

// The persons a delete must leave alone: the current person (an owned copy, compared
// with SameAs), the partner and the group members (references into the database).
struct DeleteGuard {
    const TPerson* currentPerson = nullptr;
    const TPerson* partner = nullptr;
    const TGruppe* group = nullptr;
};

// Why the person at `index` must not be deleted, or an empty text. The database deletes
// the first person with the same names and birth date-time, which may be another row
// than the chosen one; that person is checked as well so that no partner or group member
// is ever removed.
std::string DeleteRefusal(const TDatenbank& database, int index, const DeleteGuard& guard);

inline constexpr const char* PartnerAsPersonWarning =
    "Diese Person ist schon als Partner ausgewählt!\r\n"
    "Bitte Partner löschen oder andere Person auswählen.";

} // namespace persons
