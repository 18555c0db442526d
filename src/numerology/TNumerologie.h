#pragma once
// The state of one numerology analysis: copies of the person (and optionally a partner),
// the text collection its reports register into and compose from, the sections the user
// ticked, and the values a personal-year or personal-month printout collected.
//
// The numbers themselves are pure functions of person and settings (PersonNumbers.h);
// Numbers() applies them to the person copy. The reports register the texts they need as a
// step of their own and own the strings they compose.
//
// The settings are read at every call, so a change of a setting takes effect with the
// next computation.

#include "PersonNumbers.h"
#include "TUniqueEntries.h"
#include "TextLibrary.h"
#include "persons/TPerson.h"
#include "texts/TNumTexts.h"

#include <array>
#include <optional>
#include <vector>

namespace core {
struct Settings;
}
namespace platform {
struct Services;
}

namespace numerology {

class TNumerologie {
public:
    // `settings` steer every computation as they stand at that moment; `services` give
    // the program folder and read the texts. Both must outlive the object.
    TNumerologie(const core::Settings& settings, platform::Services& services);
    TNumerologie(const TNumerologie&) = delete;
    TNumerologie& operator=(const TNumerologie&) = delete;

    const core::Settings& Settings() const { return settings_; }
    // Where the texts of the current text form lie.
    TextPlace Place() const;
    // The main numbers of the person copy under the current settings; all 0 without a
    // person. Registers nothing.
    MainNumbers Numbers() const;

    // Takes a copy of `person`.
    void SetPerson(const persons::TPerson& person) { person_ = person; }
    // The person copy, or nullptr.
    const persons::TPerson* Person() const { return person_ ? &*person_ : nullptr; }
    // Takes a copy of the partner.
    void SetPartner(const persons::TPerson& partner) { partner_ = partner; }
    void ClearPartner() { partner_.reset(); }
    const persons::TPerson* Partner() const { return partner_ ? &*partner_ : nullptr; }

    // The sections the user ticked, one per main number in display order.
    bool SectionSwitch(MainNumber n) const { return sections_[index(n)]; }
    void SetSectionSwitch(MainNumber n, bool on) { sections_[index(n)] = on; }
    const std::array<bool, MainNumberCount>& SectionSwitches() const { return sections_; }
    void SetSectionSwitches(const std::array<bool, MainNumberCount>& on) { sections_ = on; }
    // The key ranges of the main-analysis report for the ticked sections and the
    // [Numerologie] switches.
    std::vector<KeyRange> ReportRanges() const;

    texts::TNumTexts& Texts() { return texts_; }
    const texts::TNumTexts& Texts() const { return texts_; }
    // The values a personal-year or personal-month printout collected.
    TUniqueEntries& UniqueValues() { return uniqueValues_; }

private:
    static std::size_t index(MainNumber n) { return static_cast<std::size_t>(IndexOf(n)); }

    const core::Settings& settings_;
    platform::Services& services_;
    std::array<bool, MainNumberCount> sections_{};
    std::optional<persons::TPerson> person_;
    std::optional<persons::TPerson> partner_;
    texts::TNumTexts texts_;
    TUniqueEntries uniqueValues_;
};

} // namespace numerology
