// Rules every report text below data/ keeps, in every folder that holds the two text forms
// (sie/ and du/): the Du form never addresses the reader as "Sie" and the Sie form never
// as "du", no two texts of a form share the same body, and no body is shorter than its
// folder's minimum number of words. The evaluation texts of the psychological tests also
// name every help service they point to with its number, close with the way to help in
// the tests that touch mental health and safety, and do not all open alike.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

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

namespace {

// The help services for Germany that a text may point to, each with the numbers that reach
// it. The one place of these numbers: the closing sentences below are built from them.
struct HelpService {
    const char* name; // as the texts name it, compared without regard to case
    std::vector<std::string> numbers;
};
const std::vector<HelpService>& HelpServices() {
    static const std::vector<HelpService> services{
        {"TelefonSeelsorge", {"0800 111 0 111", "0800 111 0 222", "116 123"}},
        {"Gewalt gegen Frauen", {"116 016"}},
        {"Gewalt an Männern", {"0800 123 99 00"}},
        {"Nummer gegen Kummer", {"116 111"}},
        {"Notruf", {"112"}},
        {"Polizei", {"110"}},
        {"Patientenservice", {"116 117"}},
    };
    return services;
}
const std::vector<std::string>& NumbersOf(const std::string& service) {
    for (const HelpService& s : HelpServices())
        if (s.name == service)
            return s.numbers;
    throw std::logic_error("unbekannter Dienst " + service);
}

// The kinds of help a test's texts close with, and their closing sentences in both forms.
enum class Help { Crisis, Violence };
std::string ClosingSentence(Help kind, bool du) {
    if (kind == Help::Crisis) {
        const std::vector<std::string>& n = NumbersOf("TelefonSeelsorge");
        return std::string(
                   du ? "Wenn du dich in diesen Fragen wiedererkennst und es dir damit "
                      : "Wenn Sie sich in diesen Fragen wiedererkennen und es Ihnen damit ") +
               "nicht gut geht: Die TelefonSeelsorge ist kostenfrei und rund um die Uhr "
               "erreichbar, unter " +
               n[0] + ", " + n[1] + " oder " + n[2] + ".";
    }
    return std::string(du ? "Wenn du bedroht, kontrolliert oder geschlagen wirst: "
                          : "Wenn Sie bedroht, kontrolliert oder geschlagen werden: ") +
           "In akuter Gefahr hilft die Polizei unter " + NumbersOf("Polizei")[0] +
           "; das Hilfetelefon „Gewalt gegen Frauen“ (" + NumbersOf("Gewalt gegen Frauen")[0] +
           ") und das Hilfetelefon „Gewalt an Männern“ (" + NumbersOf("Gewalt an Männern")[0] +
           ") beraten kostenfrei und vertraulich.";
}

// The tests whose every evaluation text closes with the way to help, by their folder below
// data/psycho/: the tests on low mood, crisis, brooding, anxiety, aggression, loneliness,
// addiction and violence.
const std::map<std::string, Help> TestsThatCloseWithHelp{
    {"agredepr/depressi", Help::Crisis},    {"agredepr/krise", Help::Crisis},
    {"agredepr/grubler", Help::Crisis},     {"agredepr/dominant", Help::Violence},
    {"sichanst/denkposi", Help::Crisis},    {"sichanst/angst", Help::Crisis},
    {"sichanst/reden", Help::Crisis},       {"sichanst/spannung", Help::Crisis},
    {"sichanst/abhangig", Help::Crisis},    {"sichanst/essstil", Help::Crisis},
    {"eq2/partner/eq2_57", Help::Violence}, {"eq2/partner/eq2_68", Help::Crisis},
    {"eq2/partner/eq2_69", Help::Violence}, {"erotdist/liebkume", Help::Crisis},
    {"erotdist/eifersuc", Help::Violence},  {"mindselb/unversta", Help::Crisis},
    {"mindselb/gekrankt", Help::Crisis},    {"mindselb/niederla", Help::Crisis},
    {"mindselb/schamen", Help::Crisis},     {"eq1/eq1_12", Help::Crisis},
    {"eq1/eq1_15", Help::Crisis},           {"eq1/eq1_20", Help::Crisis},
    {"eq1/eq1_24", Help::Crisis},           {"eq1/eq1_30", Help::Crisis},
    {"eq1/eq1_46", Help::Crisis},           {"eq2/leben/eq2_10", Help::Crisis},
    {"eq2/leben/eq2_12", Help::Crisis},     {"eq2/leben/eq2_17", Help::Crisis},
    {"eq2/leben/eq2_18", Help::Crisis},
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct EvaluationText {
    std::string folder; // below data/psycho/
    std::string name;   // form/file
    bool du = false;
    std::string body;
};

// Every evaluation text of every psychological test, in both forms.
std::vector<EvaluationText> EvaluationTexts() {
    std::vector<EvaluationText> texts;
    for (const std::string& folder : TextFolders()) {
        if (folder.rfind("psycho/", 0) != 0)
            continue;
        for (const char* form : {"sie", "du"})
            for (const auto& entry : fs::directory_iterator(TextSources / folder / form))
                if (entry.path().extension() == ".txt" && !IsQuestionFile(entry.path()))
                    texts.push_back({folder.substr(7),
                                     std::string(form) + "/" + entry.path().filename().string(),
                                     std::string(form) == "du", Body(Read(entry.path()))});
    }
    return texts;
}

// The last paragraph of a body, without the line break after it.
std::string LastParagraph(std::string body) {
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r' || body.back() == ' '))
        body.pop_back();
    const std::size_t start = body.find_last_of('\n');
    return start == std::string::npos ? body : body.substr(start + 1);
}

// The first four words of every sentence of a body, small and without punctuation.
std::set<std::string> SentenceOpenings(const std::string& body) {
    std::set<std::string> openings;
    std::vector<std::string> words;
    bool sentenceStart = true;
    std::istringstream in(body);
    const auto flush = [&] {
        if (words.size() == 4) {
            std::string opening;
            for (const std::string& w : words)
                opening += (opening.empty() ? "" : " ") + w;
            openings.insert(opening);
        }
        words.clear();
    };
    for (std::string line; std::getline(in, line);) {
        flush();
        sentenceStart = true;
        std::istringstream lineWords(line);
        for (std::string word; lineWords >> word;) {
            const char last = word.back();
            std::string bare;
            for (char c : word)
                if (std::isalnum(static_cast<unsigned char>(c)) ||
                    static_cast<unsigned char>(c) >= 0x80)
                    bare += c;
            if (sentenceStart && !bare.empty() && words.size() < 4)
                words.push_back(Lower(bare));
            if (words.size() == 4) {
                flush();
                sentenceStart = false;
            }
            if (last == '.' || last == '!' || last == '?' || last == ':') {
                flush();
                sentenceStart = true;
            }
        }
    }
    flush();
    return openings;
}

} // namespace

// A text that names a help service names one of its numbers too; the vague "telefonische
// Beratungsdienste" without a name and number is gone.
TEST(PsychoTextRules, EveryHelpServiceNamedComesWithItsNumber) {
    for (const EvaluationText& text : EvaluationTexts()) {
        const std::string lower = Lower(text.body);
        for (const HelpService& service : HelpServices()) {
            if (lower.find(Lower(service.name)) == std::string::npos)
                continue;
            const bool numbered = std::any_of(
                service.numbers.begin(), service.numbers.end(),
                [&](const std::string& n) { return text.body.find(n) != std::string::npos; });
            EXPECT_TRUE(numbered) << text.folder << "/" << text.name << " nennt " << service.name
                                  << " ohne Nummer";
        }
        EXPECT_EQ(lower.find("beratungsdienste"), std::string::npos)
            << text.folder << "/" << text.name << " verweist auf Beratungsdienste ohne Namen";
    }
}

// Every evaluation text of the tests on mental health and safety, whatever its category or
// range, closes with the way to help of its kind.
TEST(PsychoTextRules, TestsOnMentalHealthAndSafetyCloseWithTheWayToHelp) {
    std::set<std::string> found;
    for (const EvaluationText& text : EvaluationTexts()) {
        const auto test = TestsThatCloseWithHelp.find(text.folder);
        if (test == TestsThatCloseWithHelp.end())
            continue;
        found.insert(text.folder);
        EXPECT_EQ(LastParagraph(text.body), ClosingSentence(test->second, text.du))
            << text.folder << "/" << text.name;
    }
    for (const auto& [folder, kind] : TestsThatCloseWithHelp)
        EXPECT_TRUE(found.count(folder)) << folder << " hat keine Auswertungstexte";
}

// One voice, not one template: no opening of four words starts a sentence in more than a
// tenth of the evaluation texts of a form, and the advice is not always announced alike.
TEST(PsychoTextRules, NoOpeningStandsInMoreThanATenthOfTheTexts) {
    for (const bool du : {false, true}) {
        std::map<std::string, int> textsWithOpening;
        int texts = 0;
        int announcedAdvice = 0;
        for (const EvaluationText& text : EvaluationTexts()) {
            if (text.du != du)
                continue;
            ++texts;
            // The closing sentences of the way to help are the same on purpose.
            std::string body = text.body;
            for (const Help kind : {Help::Crisis, Help::Violence})
                for (std::size_t at;
                     (at = body.find(ClosingSentence(kind, du))) != std::string::npos;)
                    body.erase(at, ClosingSentence(kind, du).size());
            for (const std::string& opening : SentenceOpenings(body))
                ++textsWithOpening[opening];
            if (text.body.find("Ein Vorschlag:") != std::string::npos)
                ++announcedAdvice;
        }
        ASSERT_GT(texts, 400);
        const int most = texts / 10;
        for (const auto& [opening, count] : textsWithOpening)
            EXPECT_LE(count, most)
                << (du ? "du: " : "sie: ") << "„" << opening << "“ eröffnet Sätze in " << count
                << " von " << texts << " Texten";
        EXPECT_LE(announcedAdvice, most) << (du ? "du: " : "sie: ") << "„Ein Vorschlag:“ steht in "
                                         << announcedAdvice << " von " << texts << " Texten";
    }
}
