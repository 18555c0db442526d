// kdcrypt: enciphers the program's text files and deciphers them for reading, and builds
// the dat/ folder from the sources in data/.
//
//   kdcrypt encode IN OUT          UTF-8 text (LF) -> Windows-1252 (CR LF), enciphered
//   kdcrypt decode IN              prints the plain text as UTF-8 with LF line ends
//   kdcrypt build SRC OUT [REL…]   SRC/REL -> OUT/REL for the files named, or for all
//                                  files below SRC; text sources enciphered, others copied
//
// `--key KEY` (anywhere among the arguments) chooses the key string; without it the
// default of the setting [General] textschluessel is used, which the program reads.

#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "texts/DataFiles.h"
#include "texts/TFileCrypt.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitBadInput = 2;

int Usage() {
    std::cerr << "Aufruf:\n"
                 "  kdcrypt [--key SCHLÜSSEL] encode EINGABE AUSGABE\n"
                 "  kdcrypt [--key SCHLÜSSEL] decode EINGABE\n"
                 "  kdcrypt [--key SCHLÜSSEL] build QUELLORDNER ZIELORDNER [DATEI …]\n"
                 "Ohne --key gilt der Schlüssel \""
              << core::DefaultTextKey << "\" (Voreinstellung von [General] textschluessel).\n";
    return ExitBadInput;
}

// Bad input on the command line, with its German message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes "--key KEY" out of `args` and returns the key string, or the default.
std::string TakeKey(std::vector<std::string>& args) {
    std::string key = core::DefaultTextKey;
    bool given = false;
    for (auto it = args.begin(); it != args.end();) {
        if (*it != "--key") {
            ++it;
            continue;
        }
        if (given)
            throw UsageError("Die Option --key ist doppelt angegeben.");
        if (it + 1 == args.end())
            throw UsageError("Zur Option --key fehlt der Schlüssel.");
        key = *(it + 1);
        given = true;
        it = args.erase(it, it + 2);
    }
    if (key.empty())
        throw UsageError("Der Schlüssel darf nicht leer sein.");
    if (platform::cp1252::length(key) > 16)
        throw UsageError("Der Schlüssel darf höchstens 16 Zeichen haben.");
    return key;
}

// Writes `bytes` to `path` through a temporary file beside it, so that an interrupted
// build never leaves a half-written file that looks up to date. No flush to the disk:
// the build can always make the file again.
void WriteOutput(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp =
        path.parent_path() / ("." + path.filename().string() + "." + std::to_string(::getpid()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            throw platform::EFWriteError("Datei " + path.string() +
                                         " kann nicht geschrieben werden.");
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw platform::EFWriteError("Datei " + path.string() + " kann nicht geschrieben werden.");
    }
}

std::vector<std::string> AllFilesBelow(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

int Build(const fs::path& sourceDir, const fs::path& outputDir, std::vector<std::string> files,
          platform::Files& io, const std::string& key) {
    if (files.empty())
        files = AllFilesBelow(sourceDir);
    for (const std::string& relative : files) {
        const std::string sourcePath = (sourceDir / relative).string();
        const std::string built =
            texts::BuildDataFile(relative, io.readAll(sourcePath), sourcePath, key);
        WriteOutput(outputDir / relative, built);
    }
    return 0;
}

int Run(std::vector<std::string> args) {
    platform::LocalFiles io;
    const std::string key = TakeKey(args);
    if (args.size() == 3 && args[0] == "encode") {
        WriteOutput(args[2], texts::EncodeSourceText(io.readAll(args[1]), args[1], key));
        return 0;
    }
    if (args.size() == 2 && args[0] == "decode") {
        const std::string enciphered = io.readAll(args[1]);
        std::cout << texts::DecodeToSourceText(enciphered, key);
        if (!std::cout.flush())
            return ExitFailure;
        // A damaged file shows what its whole blocks hold, and says that it is damaged.
        if (texts::WholeBlockLength(enciphered) != enciphered.size()) {
            std::cerr << "Fehler beim Lesen der Datei " << args[1]
                      << ": die Länge ist kein Vielfaches von 8, der Rest fehlt.\n";
            return ExitBadInput;
        }
        return 0;
    }
    if (args.size() >= 3 && args[0] == "build")
        return Build(args[1], args[2], {args.begin() + 3, args.end()}, io, key);
    return Usage();
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run({argv + 1, argv + argc});
    } catch (const UsageError& e) {
        std::cerr << e.what() << '\n';
        return ExitBadInput;
    } catch (const texts::SourceTextError& e) {
        std::cerr << e.what() << '\n';
        return ExitBadInput;
    } catch (const platform::EFOpenError& e) {
        std::cerr << e.what() << '\n';
        return ExitBadInput;
    } catch (const std::exception& e) {
        std::cerr << "kdcrypt: " << e.what() << '\n';
        return ExitFailure;
    }
}
