#pragma once
// Scripted stand-ins for the platform services, for tests of model code and windows.

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Progress.h"
#include "platform/Services.h"

#include <deque>
#include <string>
#include <vector>

namespace fakes {

// Records every box with its kind, text and title; confirmations take their answers from
// a script (the index of the button), and the last button when the script is empty.
class Dialogs : public platform::Dialogs {
public:
    struct Shown {
        platform::Box kind;
        std::string text;
        std::string title;
        std::vector<std::string> buttons; // non-empty for confirmations
    };
    std::vector<Shown> shown;
    std::deque<int> answers;

    void show(platform::Box kind, const std::string& text, const std::string& title) override {
        shown.push_back({kind, text, title, {}});
    }
    int confirm(const std::string& text, const std::vector<std::string>& buttons,
                const std::string& title) override {
        shown.push_back({platform::Box::Information, text, title, buttons});
        if (answers.empty())
            return static_cast<int>(buttons.size()) - 1;
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& s : shown)
            t.push_back(s.text);
        return t;
    }
};

// Records the status texts and progress values, and whether the hourglass is on.
class Progress : public platform::Progress {
public:
    std::vector<std::string> statuses;
    std::vector<double> fractions;
    int resets = 0;
    int busyDepth = 0;
    int eventsProcessed = 0;

    void setStatus(const std::string& text) override { statuses.push_back(text); }
    void setProgress(double fraction) override { fractions.push_back(fraction); }
    void reset() override { ++resets; }
    void busy(bool on) override { busyDepth += on ? 1 : -1; }
    void processEvents() override { ++eventsProcessed; }
};

// A fixed date and time; random numbers from a script, then from a fixed sequence.
class Clock : public platform::Clock {
public:
    double fixedNow =
        platform::datetime::encodeDate(2026, 12, 12) + platform::datetime::encodeTime(10, 30);
    std::deque<int> scriptedRandom;
    int randomizeCalls = 0;
    unsigned counter = 0;

    double now() const override { return fixedNow; }
    void randomize() override { ++randomizeCalls; }
    int random(int n) override {
        if (n <= 0)
            return 0;
        if (!scriptedRandom.empty()) {
            int v = scriptedRandom.front();
            scriptedRandom.pop_front();
            return v % n;
        }
        counter = counter * 1103515245u + 12345u;
        return static_cast<int>((counter >> 16) % static_cast<unsigned>(n));
    }
};

// The real file system, except that writing can be made to fail.
class Files : public platform::LocalFiles {
public:
    using platform::LocalFiles::LocalFiles;
    bool failWrites = false;
    void writeAtomically(const std::string& path, std::string_view bytes) override {
        if (failWrites)
            throw platform::EFWriteError(
                "Datei " + path + " kann nicht gespeichert werden: Der Datenträger ist voll.");
        platform::LocalFiles::writeAtomically(path, bytes);
    }
};

// All fakes bundled as the services model code takes.
struct Services {
    explicit Services(const std::string& programDir = "/tmp") : files(programDir) {}
    Dialogs dialogs;
    Progress progress;
    Clock clock;
    Files files;
    platform::Services services{dialogs, progress, clock, files};
    operator platform::Services&() { return services; }
};

} // namespace fakes
