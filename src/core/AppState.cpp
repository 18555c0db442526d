/*
 * Joins the person's full name and formatted birth date with a comma; a null person yields
 * `nobody` unchanged.
 */
#include "AppState.h"

namespace core {

std::string PersonPanelText(const persons::TPerson* person, const std::string& nobody,
                            char dateSeparator) {
    if (!person)
        return nobody;
    return person->FullName() + ", " +
           platform::datetime::formatDate(person->BirthDateTime(), dateSeparator);
}

} // namespace core
