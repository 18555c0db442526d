/*
 * Parses the personalities list into persons. The first line that breaks the form throws
 * platform::Error naming its line, so either the whole list is returned or nothing.
 */
#include "PersonalitiesList.h"

#include "platform/Cp1252.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"

namespace persons {
namespace {

// Empty fields are kept, so n separators always give n+1 fields: "a;;b" gives three.
std::vector<std::string_view> split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

} // namespace

std::vector<TPerson> ReadPersonalitiesList(std::string_view text) {
    std::vector<TPerson> result;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The first line is skipped as the header whatever it holds. Blank lines are skipped as
        // well, but every line still counts in lineNumber, so messages name the file's line.
        if (lineNumber == 1 || line.empty())
            continue; // header
        const auto fail = [&](const std::string& problem) {
            return platform::Error("Zeile " + std::to_string(lineNumber) + ": " + problem);
        };
        const auto fields = split(line, ';');
        if (fields.size() != 5)
            throw fail("erwartet 5 durch ; getrennte Felder");
        for (int i = 0; i < 2; ++i)
            if (fields[i].empty() || platform::cp1252::length(fields[i]) > TPerson::MaxNameLength ||
                !platform::cp1252::canEncode(fields[i]))
                throw fail("ungültiger Name \"" + std::string(fields[i]) + "\"");
        // The date must also be exactly ten characters, "TT.MM.JJJJ" with leading zeros:
        // "01.02.1950" passes, while "1.2.1950" is refused although it parses.
        auto date = platform::datetime::parseDate(fields[2], '.', 2000);
        if (!date || fields[2].size() != 10)
            throw fail("ungültiges Datum \"" + std::string(fields[2]) + "\"");
        // An empty time field gives 0.5, noon.
        double time = 0.5;
        if (!fields[3].empty()) {
            auto parsed = platform::datetime::parseTime(fields[3], ':');
            if (!parsed)
                throw fail("ungültige Zeit \"" + std::string(fields[3]) + "\"");
            time = *parsed;
        }
        if (fields[4] != "m" && fields[4] != "w")
            throw fail("Geschlecht muss m oder w sein");
        // Each person is born on the date's day at the given time and gets three blanks as short
        // sign.
        result.emplace_back(fields[0], fields[1],
                            platform::datetime::compose(platform::datetime::dayOf(*date), time),
                            "   ", fields[4] == "m" ? SexMale : SexFemale);
    }
    return result;
}

} // namespace persons
