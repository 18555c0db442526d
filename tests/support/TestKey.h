#pragma once
// The key string the tests encipher their own module files with. It differs from the
// program's default on purpose: the readers must use the key they are given.

namespace kdtest {
inline constexpr const char* FixtureKey = "Probe17";
}
