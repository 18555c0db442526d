// The shape of the source tree: model code stays free of Qt (only the user-interface
// folders, the widgets, the program entries and the Qt platform layer may include Qt
// headers), and each folder includes only from the folders below it.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

bool mayUseQt(const fs::path& relative) {
    const std::string p = relative.generic_string();
    return p.find("/ui/") != std::string::npos || p.rfind("widgets/", 0) == 0 ||
           p.rfind("app/", 0) == 0 || p.rfind("platform/qt/", 0) == 0;
}

} // namespace

TEST(Architecture, NoQtHeadersOutsideTheUserInterface) {
    const fs::path root(KD_SOURCE_DIR);
    const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]|qt[a-z]*/))");
    std::vector<std::string> offenders;
    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp"))
            continue;
        const fs::path relative = fs::relative(entry.path(), root);
        // The command-line tool sits beside the desktop entry but is model code too.
        const bool cli = relative.generic_string().rfind("app/cli/", 0) == 0;
        if (mayUseQt(relative) && !cli)
            continue;
        ++scanned;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
            if (std::regex_search(line, qtInclude))
                offenders.push_back(relative.generic_string() + ": " + line);
    }
    EXPECT_GT(scanned, 10);
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

namespace {

// The layers of the source tree, lowest first: a folder may include from its own folder
// and from any folder of a lower layer, never from its own layer or a higher one. The
// application entries sit on top, then the analysis windows, the core windows, the
// person dialogs, the analysis models, printing, the core model, and the platform.
const std::map<std::string, int>& Layers() {
    static const std::map<std::string, int> layers{
        {"platform", 0},  {"platform/qt", 1},   {"persons", 1},      {"texts", 1},
        {"widgets", 2},   {"core", 2},          {"printing", 3},     {"numerology", 4},
        {"biorhythm", 4}, {"psychology", 4},    {"persons/ui", 5},   {"printing/ui", 5},
        {"core/ui", 6},   {"numerology/ui", 7}, {"biorhythm/ui", 7}, {"psychology/ui", 7},
        {"app", 8},       {"app/cli", 8},       {"app/pdf", 8},
    };
    return layers;
}

// The folder of a path below src/: the longest folder of the layer table it lies in.
std::string FolderOf(const std::string& path) {
    std::string best;
    for (const auto& [folder, layer] : Layers())
        if (path.rfind(folder + "/", 0) == 0 && folder.size() > best.size())
            best = folder;
    return best;
}

} // namespace

TEST(Architecture, FoldersIncludeOnlyFromLowerLayers) {
    const fs::path root(KD_SOURCE_DIR);
    const std::regex include(R"(^\s*#\s*include\s*"([a-z]+(/[a-z]+)*)/[A-Za-z0-9_]+\.h")");
    std::vector<std::string> offenders;
    std::set<std::string> unplaced;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        const std::string from = FolderOf(relative);
        if (from.empty()) {
            unplaced.insert(relative);
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include))
                continue;
            const std::string to = FolderOf(match[1].str() + "/x.h");
            if (to.empty() || to == from)
                continue;
            if (Layers().at(to) >= Layers().at(from))
                offenders.push_back(relative + " includes " + match[1].str());
        }
    }
    EXPECT_TRUE(unplaced.empty()) << "files outside the layer table: "
                                  << ::testing::PrintToString(unplaced);
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}
