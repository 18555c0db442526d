#pragma once
// The saved test state file (".psy") of Persönlichkeitstest 2: the state records of its
// forty category tests, one after the other, without header or count, in the order test 1
// of each of the four groups, then test 2 of each group, and so on.

#include "platform/Errors.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Files;
class Progress;
} // namespace platform

namespace psychology {

class TQATest;
class TestSet;

// The forty tests in the order of the file.
std::vector<TQATest*> SavedStateOrder(TestSet& tests);

// The bytes of the file for `tests`.
std::string SaveTestStates(const std::vector<TQATest*>& tests);
// Reads the records of `bytes` into `tests`, all or nothing: every record is read into a
// copy of its test and checked against it (each selection against the question's answers,
// every list against the loaded one, the stored evaluation file names against the loaded
// ones), the bytes must be used up exactly, and only then do the tests take the states
// over. The answered counts follow from the selections; stored folders are ignored.
// Throws StateMismatch and changes nothing when anything does not fit. `progress` rises
// with every record read and reaches 1 when the tests have taken their states over.
void LoadTestStates(std::string_view bytes, const std::vector<TQATest*>& tests);
void LoadTestStates(std::string_view bytes, const std::vector<TQATest*>& tests,
                    platform::Progress& progress);

// The file: written atomically (a temporary file renamed over the old one), read all or
// nothing. A file that does not fit throws platform::Error with "Die Datei … passt nicht zu
// den geladenen Tests." and the reason.
void WriteTestStateFile(platform::Files& files, const std::string& path, TestSet& tests);
void ReadTestStateFile(platform::Files& files, const std::string& path, TestSet& tests);
void ReadTestStateFile(platform::Files& files, const std::string& path, TestSet& tests,
                       platform::Progress& progress);

} // namespace psychology
