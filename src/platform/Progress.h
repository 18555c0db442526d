#pragma once
// The status line of the main window as long operations see it: a status text, the
// progress display and the hourglass cursor.

#include <string>

namespace platform {

class Progress {
public:
    virtual ~Progress() = default;
    virtual void setStatus(const std::string& text) = 0;
    // Fraction 0..1 of a long operation (SetProgress).
    virtual void setProgress(double fraction) = 0;
    // Progress display back to its start (ResetProgress).
    virtual void reset() = 0;
    // Hourglass cursor on or off.
    virtual void busy(bool on) = 0;
    // Lets pending user-interface events run once.
    virtual void processEvents() = 0;
};

// Progress that goes nowhere, for callers without a status line.
class SilentProgress : public Progress {
public:
    void setStatus(const std::string&) override {}
    void setProgress(double) override {}
    void reset() override {}
    void busy(bool) override {}
    void processEvents() override {}
};

// The hourglass for the lifetime of the object, also when the work inside throws.
class BusyCursor {
public:
    explicit BusyCursor(Progress& progress, bool on = true) : progress_(progress), on_(on) {
        if (on_)
            progress_.busy(true);
    }
    ~BusyCursor() {
        if (on_)
            progress_.busy(false);
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Progress& progress_;
    bool on_;
};

// Ends a long operation however it leaves: status text cleared, progress reset, normal
// cursor.
class ProgressScope {
public:
    ProgressScope(Progress& progress, const std::string& status, bool hourglass = true)
        : progress_(progress), hourglass_(hourglass) {
        if (hourglass_)
            progress_.busy(true);
        progress_.setStatus(status);
    }
    ~ProgressScope() {
        progress_.setStatus({});
        progress_.reset();
        if (hourglass_)
            progress_.busy(false);
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    Progress& progress_;
    bool hourglass_;
};

} // namespace platform
