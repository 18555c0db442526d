/*
 * Holds the recent-file list in memory and stores it under the keys History0 to History9 of an INI
 * section. It turns menu captions back into paths, and OnChange and OnOpen are its only links to
 * the window.
 */
#include "THistoryList.h"

#include "platform/IniFile.h"

#include <algorithm>

namespace persons {

void THistoryList::Add(const std::string& path) {
    // Paths are compared as the file system does, with regard to case.
    entries_.erase(std::remove(entries_.begin(), entries_.end(), path), entries_.end());
    // The newest path goes to index 0, so its caption is "&1".
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > static_cast<std::size_t>(MaxCount))
        entries_.resize(MaxCount);
    if (OnChange)
        OnChange();
}

void THistoryList::LoadFrom(const platform::IniFile& ini, const std::string& section) {
    entries_.clear();
    for (int i = 0; i < MaxCount; ++i) {
        std::string value = ini.readString(section, "History" + std::to_string(i), "");
        // Empty values are skipped, so the entries close up: with only History0 and History2 set
        // there are two entries.
        if (!value.empty())
            entries_.push_back(value);
    }
    if (OnChange)
        OnChange();
}

void THistoryList::SaveTo(platform::IniFile& ini, const std::string& section) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        ini.writeString(section, "History" + std::to_string(i), entries_[i]);
}

std::string THistoryList::MenuCaption(int index) const {
    return "&" + std::to_string(index + 1) + " " + Entry(index);
}

bool THistoryList::Choose(const std::string& caption) const {
    std::size_t amp = caption.find('&');
    if (amp == std::string::npos)
        return false;
    std::size_t blank = caption.find(' ', amp);
    // Without a blank the digits run to the end. "&3 /x.kdf" gives "3" and opens entry 2. The
    // limit of three digits keeps stoi within range.
    std::string digits =
        caption.substr(amp + 1, blank == std::string::npos ? blank : blank - amp - 1);
    if (digits.empty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int number = std::stoi(digits);
    if (number <= 0 || number > Count())
        return false;
    if (OnOpen)
        OnOpen(Entry(number - 1));
    return true;
}

} // namespace persons
