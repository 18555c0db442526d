#pragma once
// The text modules of one analysis window, registered under small integer keys and read
// from their enciphered files on first use.

#include "TextModule.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Dialogs;
class Files;
} // namespace platform

namespace texts {

class TNumTexts {
public:
    // `key` is the key string of the module files ([General] textschluessel);
    // `files` and `dialogs` must outlive the collection.
    TNumTexts(platform::Files& files, platform::Dialogs& dialogs, std::string key);

    // Compose and print module titles.
    bool WithTitles = true;
    // Compose and print module captions.
    bool WithCaptions = false;
    // Set by the print routine while it prints a caption, so that the caption keeps the
    // heading font.
    bool PrintingCaption = false;

    static constexpr std::size_t MaxFileNameLength = 128;

    // Registers `fileName` (cut to MaxFileNameLength characters) under `key`. A key that
    // is already registered takes the new name; when the name differs, its cached text
    // and caption are dropped so that the module is read again on its next use.
    void Add(const std::string& fileName, int key);
    // The module registered under `key`, read from its file on first use; nullptr for an
    // unknown key. The pointer stays valid until the collection is destroyed.
    TextModule* Get(int key);
    // Drops the cached text and caption of `key`; the next Get reads the file again.
    void Unload(int key);
    // Gets the module and gives it `text` as its caption unless it has one already.
    void SetCaption(int key, const std::string& text);
    // Gives a registered key `text` as its caption, replacing any caption it had (none when
    // `text` is empty), without reading the file: the text is read when it is composed.
    void ReplaceCaption(int key, const std::string& text);
    // The key of the first entry whose file name equals `fileName` exactly.
    bool FindKey(const std::string& fileName, int& key) const;

    // The registered file name of `key`, or nullptr.
    const std::string* FileName(int key) const;
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        int key;
        std::string fileName;
        std::unique_ptr<TextModule> module;
    };
    Entry* Find(int key);
    const Entry* Find(int key) const;

    platform::Files& files_;
    platform::Dialogs& dialogs_;
    std::string cipherKey_;
    std::vector<Entry> entries_;
};

} // namespace texts
