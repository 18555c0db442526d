#pragma once
// The most recently used database files, most recent first, at most ten. The menu that
// shows them belongs to the main window; this class gives it the captions and resolves a
// chosen caption back to its file.

#include <functional>
#include <string>
#include <vector>

namespace platform {
class IniFile;
}

namespace persons {

class THistoryList {
public:
    static constexpr int MaxCount = 10;

    // Puts `path` at the front; an entry of the same path moves there instead of
    // appearing twice, and the oldest entry falls out beyond MaxCount.
    void Add(const std::string& path);
    void LoadFrom(const platform::IniFile& ini, const std::string& section);
    void SaveTo(platform::IniFile& ini, const std::string& section) const;

    int Count() const { return static_cast<int>(entries_.size()); }
    const std::string& Entry(int index) const {
        return entries_.at(static_cast<std::size_t>(index));
    }
    const std::vector<std::string>& Entries() const { return entries_; }

    // "&1 /pfad/datei.kdf" for entry 0.
    std::string MenuCaption(int index) const;
    // Called with the path of the entry whose menu caption was chosen.
    std::function<void(const std::string&)> OnOpen;
    // Handles the choice of a menu caption: the number between "&" and the first blank
    // selects the entry; returns false if it names none.
    bool Choose(const std::string& caption) const;
    // Called after every change, so the menu can be rebuilt.
    std::function<void()> OnChange;

private:
    std::vector<std::string> entries_;
};

} // namespace persons
