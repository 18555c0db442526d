#pragma once
// A file system held in memory for the fuzz targets: the readers take the bytes under test
// through the same platform::Files interface as in the program, without touching the disk.

#include "platform/Errors.h"
#include "platform/Files.h"

#include <map>
#include <memory>
#include <string>

namespace kdfuzz {

class MemoryFiles : public platform::Files {
public:
    std::map<std::string, std::string> contents;

    std::string programDir() const override { return "/p/"; }
    bool exists(const std::string& path) const override { return contents.count(path) > 0; }
    std::optional<std::string> find(const std::string& path) const override {
        if (exists(path))
            return path;
        for (const auto& [name, bytes] : contents)
            if (name.size() == path.size() && platform::matchesWildcard(name, path))
                return name;
        return std::nullopt;
    }
    std::string readAll(const std::string& path) const override {
        const auto it = contents.find(path);
        if (it == contents.end())
            throw platform::EFOpenError("Datei " + path + " nicht vorhanden!");
        return it->second;
    }
    void writeAtomically(const std::string& path, std::string_view bytes) override {
        contents[path] = std::string(bytes);
    }
    // Writes in memory are never interrupted and no other program shares them: nothing to
    // clean up and no lock to take.
    bool writeProtected(const std::string&) const override { return false; }
    void removeStaleTemporaries(const std::string&) override {}
    std::unique_ptr<platform::WriteLock> lockForWriting(const std::string&) override {
        return nullptr;
    }
    std::vector<std::string> list(const std::string& dir,
                                  const std::string& pattern) const override {
        std::vector<std::string> names;
        const std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
        for (const auto& [name, bytes] : contents) {
            if (name.compare(0, prefix.size(), prefix) != 0)
                continue;
            const std::string rest = name.substr(prefix.size());
            if (rest.find('/') == std::string::npos && platform::matchesWildcard(rest, pattern))
                names.push_back(name);
        }
        return names;
    }
};

} // namespace kdfuzz
