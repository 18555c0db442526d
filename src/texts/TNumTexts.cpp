/*
 * Keeps the modules of a collection in a vector in the order they were registered, found by a
 * linear search on their key. Each entry owns its TextModule on the heap, and Get reads the file
 * through ReadTextModule with the stored Files, Dialogs and cipher key whenever the module is not
 * Loaded.
 */
#include "TNumTexts.h"

#include "platform/Cp1252.h"

namespace texts {

TNumTexts::TNumTexts(platform::Files& files, platform::Dialogs& dialogs, std::string key)
    : files_(files), dialogs_(dialogs), cipherKey_(std::move(key)) {}

// The first entry with the key is returned; Add keeps each key in a single entry.
TNumTexts::Entry* TNumTexts::Find(int key) {
    for (Entry& entry : entries_)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

const TNumTexts::Entry* TNumTexts::Find(int key) const {
    for (const Entry& entry : entries_)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

void TNumTexts::Add(const std::string& fileName, int key) {
    // The name is cut before it is compared, so two long names that agree in their first 128
    // characters count as the same.
    std::string name = platform::cp1252::truncate(fileName, MaxFileNameLength);
    if (Entry* entry = Find(key)) {
        // The module is reset in place rather than replaced, so pointers handed out by Get stay
        // valid.
        if (entry->fileName != name)
            *entry->module = TextModule{};
        entry->fileName = std::move(name);
        return;
    }
    // The module lives on the heap, so its address survives when the vector grows.
    entries_.push_back({key, std::move(name), std::make_unique<TextModule>()});
}

TextModule* TNumTexts::Get(int key) {
    Entry* entry = Find(key);
    if (!entry)
        return nullptr;
    // A module reset by Add or Unload is no longer Loaded and is read again here.
    if (!entry->module->Loaded)
        ReadTextModule(entry->fileName, *entry->module, files_, dialogs_, cipherKey_);
    return entry->module.get();
}

void TNumTexts::Unload(int key) {
    if (Entry* entry = Find(key))
        *entry->module = TextModule{};
}

void TNumTexts::SetCaption(int key, const std::string& text) {
    TextModule* module = Get(key);
    // Get reads the file first; an unknown key is ignored and an existing caption is kept.
    if (module && !module->Caption)
        module->Caption = text;
}

void TNumTexts::ReplaceCaption(int key, const std::string& text) {
    Entry* entry = Find(key);
    if (!entry)
        return;
    // An empty text leaves the module with no caption at all.
    if (text.empty())
        entry->module->Caption.reset();
    else
        entry->module->Caption = text;
}

// The stored names are already cut, so a name longer than MaxFileNameLength never matches its own
// entry.
bool TNumTexts::FindKey(const std::string& fileName, int& key) const {
    for (const Entry& entry : entries_) {
        if (entry.fileName == fileName) {
            key = entry.key;
            return true;
        }
    }
    return false;
}

const std::string* TNumTexts::FileName(int key) const {
    const Entry* entry = Find(key);
    return entry ? &entry->fileName : nullptr;
}

} // namespace texts
