#include "TextModule.h"

#include "TFileCrypt.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <algorithm>
#include <limits>

namespace texts {
namespace {

// A title escape whose level is not a digit.
struct BadLevelDigit : platform::Error {
    BadLevelDigit() : platform::Error("Die Titelstufe ist keine Ziffer.") {}
};

int DigitValue(char c) {
    if (c < '0' || c > '9')
        throw BadLevelDigit{};
    return c - '0';
}

// The text as far as a C string would see it: up to the first character 0. The reader
// delivers the zero padding of the last block and a final 0 as characters.
std::string UpToFirstZero(std::string text) {
    const auto zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero);
    return text;
}

struct ParsedModule {
    std::string body;  // Windows-1252
    std::string title; // Windows-1252, the title line as read, with its line end
    bool hasTitle = false;
    int titleLevel = 0;
    bool hasNumber = false;
    int number = 0;
};

// Collects characters and appends them to a string in runs (Flush appends the rest), which
// is much cheaper than appending them one by one.
class CharCollector {
public:
    explicit CharCollector(std::string& target) : target_(target) {}
    CharCollector(const CharCollector&) = delete;
    CharCollector& operator=(const CharCollector&) = delete;
    void Add(char c) {
        if (count_ == sizeof buffer_)
            Flush();
        buffer_[count_++] = c;
    }
    void Flush() {
        target_.append(buffer_, count_);
        count_ = 0;
    }

private:
    std::string& target_;
    char buffer_[256];
    std::size_t count_ = 0;
};

ParsedModule ParseModule(TFileCrypt& file, const std::string& fileName) {
    ParsedModule parsed;
    CharCollector body(parsed.body);
    bool titleComplete = false;
    while (!file.Eof()) {
        char c = file.ReadChar();
        if (c == '\\') {
            c = file.ReadChar();
            if (c == 't') {
                parsed.hasTitle = true;
                c = file.ReadChar();
                if (c == '-')
                    parsed.titleLevel = -DigitValue(file.ReadChar());
                else
                    parsed.titleLevel = DigitValue(c);
            } else if (c == 'v') {
                parsed.hasNumber = true;
                parsed.number = NumberFromFileName(fileName);
            }
            continue;
        }
        if (!parsed.hasTitle || titleComplete) {
            body.Add(c);
        } else {
            // The whole title line is consumed here; what does not fit into the title
            // is cut off below rather than spilling into the body.
            parsed.title.push_back(c);
            if (c == '\n')
                titleComplete = true;
        }
    }
    body.Flush();
    return parsed;
}

std::string FinishTitle(std::string title) {
    title = UpToFirstZero(std::move(title));
    if (!title.empty() && title.back() == '\n')
        title.pop_back();
    if (!title.empty() && title.back() == '\r')
        title.pop_back();
    if (title.size() > TextModule::MaxTitleLength)
        title.resize(TextModule::MaxTitleLength);
    return platform::cp1252::toUtf8(title);
}

void ReportReadError(const std::string& fileName, platform::Dialogs& dialogs) {
    dialogs.show(platform::Box::Error, "Fehler beim Lesen der Datei " + fileName);
}

} // namespace

int NumberFromFileName(std::string_view fileName) {
    const auto slash = fileName.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    name = name.substr(0, 12);
    const std::size_t examined = std::min<std::size_t>(name.size(), 11);
    const auto aboveNine = [](char c) { return static_cast<unsigned char>(c) > '9'; };
    std::size_t i = 0;
    while (i < examined && aboveNine(name[i]))
        ++i;
    // Up to eleven digits: more than an int holds means no number.
    long long number = 0;
    while (i < examined && name[i] >= '0' && name[i] <= '9') {
        number = number * 10 + (name[i] - '0');
        ++i;
    }
    if (number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

void ReadTextModule(const std::string& fileName, TextModule& module, platform::Files& files,
                    platform::Dialogs& dialogs, std::string_view key) {
    module.Body.clear();
    module.Title.clear();
    module.HasTitle = false;
    module.TitleLevel = 0;
    module.HasNumber = false;
    module.Number = 0;
    module.Loaded = true;
    try {
        const std::optional<std::string> path = files.find(fileName);
        if (!path)
            throw platform::EFOpenError(fileName);
        TFileCrypt file(files);
        file.Key = std::string(key);
        file.Open(*path, TFileCrypt::Read);
        ParsedModule parsed = ParseModule(file, fileName);
        const bool damaged = file.Damaged();
        file.Close();

        std::string body = UpToFirstZero(std::move(parsed.body));
        if (body.size() < 4)
            body.clear();
        module.Body = platform::cp1252::toUtf8(body);
        module.HasTitle = parsed.hasTitle;
        module.TitleLevel = parsed.titleLevel;
        module.HasNumber = parsed.hasNumber;
        module.Number = parsed.number;
        if (parsed.hasTitle)
            module.Title = FinishTitle(std::move(parsed.title));
        // What the whole blocks held is kept; the user learns that the rest is missing.
        if (damaged)
            ReportReadError(fileName, dialogs);
    } catch (const platform::Error&) {
        ReportReadError(fileName, dialogs);
    }
}

} // namespace texts
