// Rules every report text below data/ keeps, in every folder that holds the two text forms
// (sie/ and du/): the Du form never addresses the reader as "Sie" and the Sie form never
// as "du", no two texts of a form share the same body, and no body is shorter than its
// folder's minimum number of words.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path TextSources = KD_DATA_SOURCE_DIR;

// Folder (relative to data/) → fewest words a body of that folder has.
const std::map<std::string, int> MinimumWords{
    {"astrolog", 100}, {"auesperz", 100}, {"berufsza", 150},         {"bio", 100},
    {"buchstab", 60},  {"farmusi", 150},  {"gesheil", 150},          {"gutschl", 80},
    {"jahrmon", 150},  {"lebensau", 150}, {"machtzah", 150},         {"partner", 120},
    {"persoenl", 90},  {"pythagor", 60},  {"schicksa", 100},         {"seelenza", 100},
    {"tarot", 100},    {"temporae", 110}, {"temporae/temtarot", 80},
};
// Every evaluation text of a psychological test, below psycho/, has at least this many
// words; a test's question file (named like its definition file) is a list, not a text.
constexpr int PsychoMinimumWords = 120;

int MinimumWordsOf(const std::string& folder) {
    if (folder.rfind("psycho/", 0) == 0)
        return PsychoMinimumWords;
    const auto minimum = MinimumWords.find(folder);
    return minimum == MinimumWords.end() ? -1 : minimum->second;
}

bool IsQuestionFile(const fs::path& text) {
    fs::path definition = text.parent_path().parent_path() / text.filename();
    return fs::exists(definition.replace_extension(".ini"));
}

// The folders with a sie/ and a du/ form below data/, relative to data/.
std::set<std::string> TextFolders() {
    std::set<std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(TextSources))
        if (entry.is_directory() && entry.path().filename() == "sie")
            folders.insert(fs::relative(entry.path().parent_path(), TextSources).generic_string());
    return folders;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text without its title line.
std::string Body(const std::string& text) {
    if (text.rfind("\\t", 0) != 0)
        return text;
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? std::string() : text.substr(end + 1);
}

int Words(const std::string& body) {
    std::istringstream in(body);
    int count = 0;
    for (std::string word; in >> word;)
        if (std::any_of(word.begin(), word.end(),
                        [](unsigned char c) { return std::isalpha(c) || c >= 0x80; }))
            ++count;
    return count;
}

// Words that address the reader in the other form. In a Du text a capitalised "Sie",
// "Ihnen" or "Ihr…" inside a sentence (after a small letter or a comma) is the formal
// address; at a sentence's start it may mean "she" or "they" and is not counted.
const std::regex FormalAddress("[a-zäöüß,;] (Sie|Ihnen|Ihre?[mnrs]?)\\b");
const std::regex InformalAddress("\\b([Dd]u|[Dd]ich|[Dd]ir|[Dd]ein(e[mnrs]?)?)\\b");

} // namespace

TEST(TextRules, EveryTextFolderKeepsItsFormsItsBodiesAndItsLength) {
    const std::set<std::string> folders = TextFolders();
    ASSERT_FALSE(folders.empty());
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        const int minimum = MinimumWordsOf(folder);
        ASSERT_GE(minimum, 0) << "keine Mindestlänge für diesen Ordner";
        for (const char* form : {"sie", "du"}) {
            std::map<std::string, std::string> fileOfBody;
            for (const auto& entry : fs::directory_iterator(TextSources / folder / form)) {
                if (entry.path().extension() != ".txt")
                    continue;
                const std::string name = std::string(form) + "/" + entry.path().filename().string();
                const std::string body = Body(Read(entry.path()));
                if (!IsQuestionFile(entry.path())) {
                    EXPECT_GE(Words(body), minimum) << name;
                }
                const auto [other, fresh] = fileOfBody.emplace(body, name);
                EXPECT_TRUE(fresh) << name << " hat denselben Text wie " << other->second;
                std::smatch match;
                const std::regex& wrong =
                    std::string(form) == "du" ? FormalAddress : InformalAddress;
                EXPECT_FALSE(std::regex_search(body, match, wrong))
                    << name << " spricht in der falschen Form an: \"" << match.str(0) << "\"";
            }
        }
    }
}
