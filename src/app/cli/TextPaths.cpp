/*
 * Prints the path of each module registered under a range of keys, shortened to its part below the
 * program folder when it lies there.
 */
#include "TextPaths.h"

#include "texts/TNumTexts.h"

namespace cli {

void PrintTextPaths(Context& ctx, const texts::TNumTexts& texts, int first, int last) {
    const std::string programDir = ctx.files.programDir();
    for (int key = first; key <= last; ++key) {
        const std::string* path = texts.FileName(key);
        // Keys without a registered module print nothing.
        if (!path)
            continue;
        // A prefix test: rfind starting at position 0 matches only where the path begins with the
        // program folder.
        const bool inProgramDir = path->rfind(programDir, 0) == 0;
        ctx.out << key << '\t' << (inProgramDir ? path->substr(programDir.size()) : *path) << '\n';
    }
}

} // namespace cli
