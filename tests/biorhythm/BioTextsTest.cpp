// Checks of the biorhythm text sources below data/bio: the calculator must find every
// module it names in both forms, each form must address the reader in its own way, and no
// two modules may share their text.

#include "Fakes.h"
#include "biorhythm/BioCalculator.h"
#include "platform/DateTime.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace biorhythm;

namespace {

const fs::path bioDir = fs::path(KD_DATA_DIR) / "bio";
const char* const forms[] = {"sie", "du"};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The body of a module: everything after its title line.
std::string bodyOf(const std::string& text) {
    const std::size_t end = text.find('\n');
    std::string body = end == std::string::npos ? std::string() : text.substr(end + 1);
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back())))
        body.pop_back();
    return body;
}

std::vector<fs::path> textFilesBelow(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Names from `names` that are not files in `dir`, as "dir/name" lines.
std::string missingIn(const fs::path& dir, const std::set<std::string>& names) {
    std::string missing;
    for (const std::string& name : names)
        if (!fs::is_regular_file(dir / name))
            missing += (dir / name).lexically_relative(bioDir.parent_path()).string() + "\n";
    return missing;
}

// The words of a text, each with its line number. Letters are the ASCII letters and the
// Latin letters with accents; the markup escapes (a backslash and a letter) separate words.
struct Word {
    std::string text;
    int line;
};

std::vector<Word> wordsOf(const std::string& text) {
    std::vector<Word> words;
    std::string current;
    int line = 1;
    const auto flush = [&] {
        if (!current.empty())
            words.push_back({current, line});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        length = std::min(length, text.size() - i);
        char32_t cp = c;
        if (length == 2)
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
        else if (length > 2)
            cp = 0x10000; // no letter that matters here
        if (c == '\\') {
            flush();
            i += 2;
            continue;
        }
        const bool letter = (cp < 0x80 && std::isalpha(static_cast<int>(cp))) ||
                            (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7);
        if (letter) {
            current.append(text, i, length);
        } else {
            flush();
            if (c == '\n')
                ++line;
        }
        i += length;
    }
    flush();
    return words;
}

std::string asciiLower(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Words of a text that address the reader in the other form: a capitalised Sie, Ihr, …
// in a Du text, any du, dich, dir, dein, … in a Sie text. Each as "line: word".
std::vector<std::string> wrongAddress(const std::string& text, bool duForm) {
    static const std::set<std::string> formal = {"Sie",   "Ihr",   "Ihre",  "Ihnen",
                                                 "Ihrer", "Ihrem", "Ihren", "Ihres"};
    static const std::set<std::string> familiar = {
        "du",     "dich", "dir",  "dein", "deine", "deinen", "deinem", "deiner",
        "deines", "euch", "euer", "eure", "euren", "eurem",  "eurer",  "eures"};
    std::vector<std::string> found;
    for (const Word& w : wordsOf(text)) {
        const bool wrong =
            duForm ? formal.count(w.text) == 1 : familiar.count(asciiLower(w.text)) == 1;
        if (wrong)
            found.push_back(std::to_string(w.line) + ": " + w.text);
    }
    return found;
}

persons::TPerson personBornOn(double birth) {
    return persons::TPerson("Eva", "Berg", birth, "EBE", persons::SexFemale);
}

} // namespace

TEST(BioTexts, TheAddressCheckFindsTheOtherForm) {
    using V = std::vector<std::string>;
    EXPECT_EQ(wrongAddress("\\t1Titel\nNimm dir Zeit.\nDein Tag, Ihre Wahl.\n", false),
              (V{"2: dir", "3: Dein"}));
    EXPECT_EQ(wrongAddress("\\t1Titel\nWie „Sie“ es wollen, Ihnen.\nihr seid Dirigenten\n", true),
              (V{"2: Sie", "2: Ihnen"}));
    EXPECT_EQ(wrongAddress("Duett, Dirk, Ihresgleichen, ihr, Sieger, Düne, dürfen\n", true), V{});
    EXPECT_EQ(wrongAddress("Duett, Dirk, Dirigent, Sie, Ihr, Düne, dürfen, Eurasien\n", false),
              V{});
}

TEST(BioTexts, EveryBioDayModuleExistsInBothForms) {
    const double birth =
        platform::datetime::encodeDate(1980, 7, 14) + platform::datetime::encodeTime(9, 20);
    const persons::TPerson person = personBornOn(birth);
    fakes::Dialogs dialogs;
    std::set<std::string> named;
    for (int bioDay = 1; bioDay <= BioDaysPerPeriod; ++bioDay) {
        const double date = platform::datetime::encodeDate(1980, 7, 14) + bioDay - 1;
        ASSERT_EQ(BioDay(date, person, dialogs), bioDay);
        const BioDayTexts texts = BioDayTextFiles(date, person, dialogs);
        ASSERT_FALSE(texts.first.empty()) << bioDay;
        named.insert(texts.first);
        if (!texts.second.empty())
            named.insert(texts.second);
    }
    EXPECT_TRUE(dialogs.shown.empty());
    for (const char* form : forms) {
        const fs::path dir = bioDir / form / "biojahr";
        EXPECT_EQ(missingIn(dir, named), "") << "missing bio-day modules";
        // A module that no bio day names is misnamed or left over.
        std::string unused;
        for (const fs::path& file : textFilesBelow(dir))
            if (named.count(file.filename().string()) == 0)
                unused += file.string() + "\n";
        EXPECT_EQ(unused, "") << "modules that no bio day names";
    }
}

TEST(BioTexts, EveryHarmonyModuleAndLeadInExistsInBothForms) {
    // The harmony of a cycle depends on the whole days between the birth dates. Walking
    // the differences over a full common period of the four cycles (23 × 28 × 33 × 19
    // days, the least common multiple) meets every harmony two birth dates can give.
    const int commonPeriod = 23 * 28 * 33 * 19;
    const double birthA =
        platform::datetime::encodeDate(1975, 2, 3) + platform::datetime::encodeTime(18, 0);
    const persons::TPerson a = personBornOn(birthA);
    persons::TPerson b = personBornOn(birthA);
    std::set<std::string> named;
    for (int days = 0; days < commonPeriod; ++days) {
        b.SetBirthDateTime(birthA + days);
        for (int curve = 1; curve <= CycleCount; ++curve)
            named.insert(HarmonyTextFile(curve, a, b));
    }
    EXPECT_GE(named.size(), 20u);
    for (const char* leadIn : {"lbio.txt", "lbio1.txt", "lbio2.txt", "lbio3.txt", "lbio4.txt",
                               "lko.txt", "lse.txt", "lge.txt", "lfe.txt", "lpa.txt"})
        named.insert(leadIn);
    for (const char* form : forms)
        EXPECT_EQ(missingIn(bioDir / form, named), "") << "missing harmony or lead-in modules";
}

TEST(BioTexts, EachFormAddressesTheReaderItsOwnWay) {
    for (const char* form : forms) {
        const bool duForm = std::string(form) == "du";
        const auto files = textFilesBelow(bioDir / form);
        EXPECT_FALSE(files.empty()) << form;
        std::string problems;
        for (const fs::path& file : files)
            for (const std::string& found : wrongAddress(readFile(file), duForm))
                problems +=
                    file.lexically_relative(bioDir.parent_path()).string() + ":" + found + "\n";
        EXPECT_EQ(problems, "") << (duForm ? "Sie forms in Du texts" : "du forms in Sie texts");
    }
}

TEST(BioTexts, NoTwoModulesShareTheirText) {
    std::map<std::string, fs::path> firstWithBody;
    std::string copies;
    for (const fs::path& file : textFilesBelow(bioDir)) {
        const auto [it, isNew] = firstWithBody.emplace(bodyOf(readFile(file)), file);
        if (!isNew)
            copies += file.lexically_relative(bioDir.parent_path()).string() + " = " +
                      it->second.lexically_relative(bioDir.parent_path()).string() + "\n";
    }
    EXPECT_GT(firstWithBody.size(), 300u);
    EXPECT_EQ(copies, "");
}
