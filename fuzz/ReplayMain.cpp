// main() of the replay programs: runs a fuzz target's input check, as libFuzzer would, on
// stored inputs, so that the normal build and its tests catch a regression on any known
// input without a fuzzing compiler. Arguments are files or folders (every file in a folder,
// in name order); a folder that does not exist holds nothing (a target without stored
// findings). A failing check aborts the program, as under libFuzzer; the name of the input
// is printed before it runs, so the failing one is the last name in the output.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The inputs an argument names: the file itself, or the files of the folder.
std::vector<fs::path> InputsOf(const fs::path& argument) {
    std::vector<fs::path> inputs;
    if (fs::is_directory(argument)) {
        for (const auto& entry : fs::directory_iterator(argument))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        std::sort(inputs.begin(), inputs.end());
    } else if (fs::exists(argument)) {
        inputs.push_back(argument);
    }
    return inputs;
}

} // namespace

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& input : InputsOf(argv[i])) {
            std::ifstream in(input, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "Eingabe nicht lesbar: %s\n", input.c_str());
                return 1;
            }
            const std::string bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
            std::fprintf(stderr, "%s\n", input.c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
            ++replayed;
        }
    }
    // No input at all means a wrong folder, not a passed test.
    if (replayed == 0) {
        std::fprintf(stderr, "Keine Eingaben gefunden.\n");
        return 1;
    }
    std::printf("%d Eingaben geprüft\n", replayed);
    return 0;
}
