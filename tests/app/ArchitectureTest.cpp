// Model code stays free of Qt: only the user-interface folders, the widgets, the program
// entries and the Qt platform layer may include Qt headers.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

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
