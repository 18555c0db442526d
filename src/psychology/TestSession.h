#pragma once
// The program's tests while it runs: one test set for the whole run, the answering runs
// that use some of its tests, loading a group of tests with progress (refused while a run
// still uses one of them) and resetting every test when another person becomes current.

#include "Catalogue.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class Progress;
}

namespace psychology {

struct TestContext;

// The state of several tests taken together: InProgress when any of them is under way or
// when complete tests stand beside tests without any answer; else Complete when all are
// complete; else NotStarted.
TestState CombinedState(const std::vector<const TQATest*>& tests);
TestState CombinedState(const std::vector<TQATest*>& tests);

// How many of the two files of `test` are installed: its definition file and its question
// file in the context's text form (0, 1 or 2).
int TestFilesFound(const TestContext& context, const CatalogueTest& test);
// Whether both files of `test` are installed.
bool TestFilesPresent(const TestContext& context, const CatalogueTest& test);
// Whether every test of `group` is installed.
bool GroupFilesPresent(const TestContext& context, const CatalogueGroup& group);

class TestSession {
public:
    TestSet& Tests() { return tests_; }

    // The tests of `group` in its order (its present slots).
    std::vector<TQATest*> TestsOf(const CatalogueGroup& group);
    // The place of test `index` (0-based) of `group`.
    static CataloguePlace PlaceOf(const CatalogueGroup& group, std::size_t index);

    // Loads every test of `group` that is not Complete from its files (so unfinished tests
    // start afresh and done ones keep their answers), moving `progress` after each test
    // but the last and letting pending events run. Throws platform::Error with a German
    // message when a run still uses one of the tests, and the loading error of a test file
    // (the tests loaded before it stay loaded).
    void LoadGroup(const TestContext& context, const CatalogueGroup& group,
                   platform::Progress& progress);
    // The same for a list of tests, without the status line.
    void LoadTests(const TestContext& context, const std::vector<CataloguePlace>& places,
                   platform::Progress& progress);

    // Every test without answers (another person became current).
    void ResetAllTests() { tests_.ResetAll(); }

    // An answering run holds its tests while it is open.
    class RunClaim {
    public:
        RunClaim() = default;
        RunClaim(TestSession& session, std::vector<const TQATest*> tests);
        RunClaim(RunClaim&& other) noexcept;
        RunClaim& operator=(RunClaim&& other) noexcept;
        ~RunClaim();

    private:
        void release();
        TestSession* session_ = nullptr;
        std::vector<const TQATest*> tests_;
    };
    bool InUse(const TQATest& test) const { return inUse_.count(&test) > 0; }

private:
    TestSet tests_;
    std::map<const TQATest*, int> inUse_;
};

} // namespace psychology
