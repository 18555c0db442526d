/*
 * Combines the states of several tests, counts the installed files of a catalogue test, and loads
 * groups of tests into the session's test set with progress. Loading first checks the session's
 * in-use map, which RunClaim objects fill: each claim adds one to the count of every test it holds
 * and takes it off again when it is released, moved over or destroyed. A test therefore stays in
 * use while any claim still holds it.
 */
#include "TestSession.h"

#include "TestFiles.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Progress.h"

#include <utility>

namespace psychology {

// A single InProgress test decides at once. An empty list gives Complete, because allComplete
// starts true and nothing clears it.
TestState CombinedState(const std::vector<const TQATest*>& tests) {
    bool anyComplete = false, anyUntouched = false, allComplete = true;
    for (const TQATest* test : tests) {
        const TestState state = test->State();
        if (state == TestState::InProgress)
            return TestState::InProgress;
        if (state == TestState::Complete)
            anyComplete = true;
        else
            allComplete = false;
        // Untouched is judged by the answer count, not by the state. For example, one Complete
        // test beside a NotStarted test with 3 answers gives anyComplete true, anyUntouched false
        // and allComplete false, so the result is NotStarted.
        if (test->AnsweredCount() == 0)
            anyUntouched = true;
    }
    if (anyComplete && anyUntouched)
        return TestState::InProgress;
    return allComplete ? TestState::Complete : TestState::NotStarted;
}

// Copies the pointers into a vector of const pointers, so both overloads share one rule.
TestState CombinedState(const std::vector<TQATest*>& tests) {
    return CombinedState(std::vector<const TQATest*>(tests.begin(), tests.end()));
}

// Each file found adds 1. The definition file is base + ".ini" in the test's folder under the
// program directory. The question file is found at the path texts::FormPath builds from that
// folder, the text-form tag and base + ".txt".
int TestFilesFound(const TestContext& context, const CatalogueTest& test) {
    const std::string folder = context.files.programDir() + test.folder;
    return (context.files.find(folder + test.base + ".ini") ? 1 : 0) +
           (context.files.find(texts::FormPath(folder, context.textFormTag, test.base + ".txt"))
                ? 1
                : 0);
}

bool TestFilesPresent(const TestContext& context, const CatalogueTest& test) {
    return TestFilesFound(context, test) == 2;
}

bool GroupFilesPresent(const TestContext& context, const CatalogueGroup& group) {
    for (const CatalogueTest& test : group.tests)
        if (!TestFilesPresent(context, test))
            return false;
    return true;
}

// at() throws std::out_of_range for an index past the group's tests. The catalogue lookup by path
// is dereferenced directly, so the test must be found there.
CataloguePlace TestSession::PlaceOf(const CatalogueGroup& group, std::size_t index) {
    const CatalogueTest& test = group.tests.at(index);
    return *FindCatalogueTest(test.Path());
}

std::vector<TQATest*> TestSession::TestsOf(const CatalogueGroup& group) {
    std::vector<TQATest*> tests;
    for (std::size_t i = 0; i < group.tests.size(); ++i)
        tests.push_back(&tests_.Of(PlaceOf(group, i)));
    return tests;
}

void TestSession::LoadGroup(const TestContext& context, const CatalogueGroup& group,
                            platform::Progress& progress) {
    std::vector<CataloguePlace> places;
    for (std::size_t i = 0; i < group.tests.size(); ++i)
        places.push_back(PlaceOf(group, i));
    LoadTests(context, places, progress);
}

void TestSession::LoadTests(const TestContext& context, const std::vector<CataloguePlace>& places,
                            platform::Progress& progress) {
    // Every test is checked before any is loaded, so a refusal leaves all tests as they were.
    for (const CataloguePlace& place : places)
        if (InUse(tests_.Of(place)))
            throw platform::Error("Die Tests werden noch in einem offenen Testfenster "
                                  "beantwortet.\r\nBeenden Sie zuerst diesen Test.");
    const std::size_t n = places.size();
    for (std::size_t i = 0; i < n; ++i) {
        TQATest& test = tests_.Of(places[i]);
        if (test.State() != TestState::Complete)
            tests_.Load(context, places[i]);
        // Progress moves after every test but the last. With n = 4 it shows 1/3 and 2/3, then 1
        // after the third test; with one test it never moves.
        if (i + 1 < n) {
            // Rises from a small step after the first test to 1 before the last.
            progress.setProgress(n > 1 ? static_cast<double>(i + 1) / static_cast<double>(n - 1)
                                       : 1.0);
            progress.processEvents();
        }
    }
}

// A test listed twice counts twice and is also released twice.
TestSession::RunClaim::RunClaim(TestSession& session, std::vector<const TQATest*> tests)
    : session_(&session), tests_(std::move(tests)) {
    for (const TQATest* test : tests_)
        ++session_->inUse_[test];
}

// The moved-from claim loses its session pointer, so only the new claim releases the tests.
TestSession::RunClaim::RunClaim(RunClaim&& other) noexcept
    : session_(std::exchange(other.session_, nullptr)), tests_(std::move(other.tests_)) {}

TestSession::RunClaim& TestSession::RunClaim::operator=(RunClaim&& other) noexcept {
    if (this != &other) {
        // The overwritten claim gives up its own tests first, or their counts would never fall.
        release();
        session_ = std::exchange(other.session_, nullptr);
        tests_ = std::move(other.tests_);
    }
    return *this;
}

TestSession::RunClaim::~RunClaim() {
    release();
}

// Does nothing for an empty or moved-from claim. A count that reaches 0 is erased, because InUse
// only tests whether the key exists. A test held by two runs has count 2; the first release leaves
// 1, and the test stays in use.
void TestSession::RunClaim::release() {
    if (!session_)
        return;
    for (const TQATest* test : tests_) {
        auto it = session_->inUse_.find(test);
        if (it != session_->inUse_.end() && --it->second == 0)
            session_->inUse_.erase(it);
    }
    session_ = nullptr;
    tests_.clear();
}

} // namespace psychology
