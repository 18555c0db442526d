#pragma once
// The text modules a computation registered, as the tool lists them for scripts.

#include "Context.h"

namespace texts {
class TNumTexts;
}

namespace cli {

// One line per module registered under first … last, in key order: key, a tab, and the
// path relative to the program folder (a path outside it as it is).
void PrintTextPaths(Context& ctx, const texts::TNumTexts& texts, int first, int last);

} // namespace cli
