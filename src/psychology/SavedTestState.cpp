/*
 * Saves and restores the state file of the Persönlichkeitstest 2 category tests. SavedStateOrder
 * fixes the record order, SaveTestStates joins each test's record, and LoadTestStates reads every
 * record into a clone before any real test changes. The file functions wrap these two with the
 * platform file service and turn a StateMismatch into a platform::Error that names the path.
 */
#include "SavedTestState.h"

#include "Catalogue.h"
#include "StateRecord.h"
#include "TQATest.h"
#include "platform/Files.h"
#include "platform/Progress.h"

#include <memory>

namespace psychology {

// The inner loop runs over the groups, so position i * GroupsOfTest2 + g holds test i of group g;
// with four groups, the third test of the second group (i = 2, g = 1) is entry 9.
std::vector<TQATest*> SavedStateOrder(TestSet& tests) {
    std::vector<TQATest*> order;
    for (int i = 0; i < TestsPerGroupOfTest2; ++i)
        for (int g = 0; g < GroupsOfTest2; ++g)
            order.push_back(&tests.Test2(g, i));
    return order;
}

// Records carry no length or separator, so the reader depends on the same order and the same
// loaded questions.
std::string SaveTestStates(const std::vector<TQATest*>& tests) {
    StateWriter w;
    for (const TQATest* test : tests)
        test->SaveState(w);
    return w.Bytes();
}

void LoadTestStates(std::string_view bytes, const std::vector<TQATest*>& tests) {
    // The silent progress only lives for this call; it lets the shared overload run without a
    // display.
    platform::SilentProgress silent;
    LoadTestStates(bytes, tests, silent);
}

void LoadTestStates(std::string_view bytes, const std::vector<TQATest*>& tests,
                    platform::Progress& progress) {
    // One step per record read; the last step, to 1, comes when the tests hold the states.
    const double steps = static_cast<double>(tests.size() + 1);
    StateReader r(bytes);
    std::vector<std::unique_ptr<TQATest>> read;
    for (std::size_t i = 0; i < tests.size(); ++i) {
        // The clone has the test's questions, answers and ranges, so the record is checked against
        // them without touching the real test.
        std::unique_ptr<TQATest> copy = tests[i]->Clone();
        try {
            copy->LoadState(r);
        } catch (const StateMismatch& e) {
            // The message names the test by its 1-based position and title, so a mismatch in the
            // fifth record reads "Test 5 (…): …".
            throw StateMismatch("Test " + std::to_string(i + 1) + " (" + tests[i]->Title() +
                                "): " + e.what());
        }
        read.push_back(std::move(copy));
        progress.setProgress(static_cast<double>(i + 1) / steps);
        progress.processEvents();
    }
    // Leftover bytes mean the file was written for other tests, so it is refused before any test
    // takes a state over.
    if (!r.AtEnd())
        throw StateMismatch("Nach dem letzten Test folgen weitere Daten.");
    // Only reached when every record was read, so the tests change all together or not at all.
    for (std::size_t i = 0; i < tests.size(); ++i)
        tests[i]->Assign(*read[i]);
    progress.setProgress(1.0);
}

void WriteTestStateFile(platform::Files& files, const std::string& path, TestSet& tests) {
    files.writeAtomically(path, SaveTestStates(SavedStateOrder(tests)));
}

void ReadTestStateFile(platform::Files& files, const std::string& path, TestSet& tests) {
    platform::SilentProgress silent;
    ReadTestStateFile(files, path, tests, silent);
}

void ReadTestStateFile(platform::Files& files, const std::string& path, TestSet& tests,
                       platform::Progress& progress) {
    // Exceptions from readAll pass through unchanged; only a StateMismatch gets the path and the
    // leading sentence.
    const std::string bytes = files.readAll(path);
    try {
        LoadTestStates(bytes, SavedStateOrder(tests), progress);
    } catch (const StateMismatch& e) {
        throw platform::Error("Die Datei " + path + " passt nicht zu den geladenen Tests.\n" +
                              e.what());
    }
}

} // namespace psychology
