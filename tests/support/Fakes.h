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

    void show(platform::Box kind, const std::string& text, const std::string& title) override;
    int confirm(const std::string& text, const std::vector<std::string>& buttons,
                const std::string& title) override;
    std::vector<std::string> texts() const;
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
    int random(int n) override;
};

// The real file system, except that writing can be made to fail.
class Files : public platform::LocalFiles {
public:
    using platform::LocalFiles::LocalFiles;
    bool failWrites = false;
    void writeAtomically(const std::string& path, std::string_view bytes) override;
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
