// Checks the dat/ folder that the build made from data/: every source has its built file,
// text sources decipher back to themselves, all other files are exact copies. Also runs
// the kdcrypt tool itself on a few small files.

#include "Fakes.h"
#include "TempDir.h"
#include "core/Settings.h"
#include "texts/DataFiles.h"
#include "texts/TFileCrypt.h"
#include "texts/TextModule.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace texts;

namespace {

// The source folder, the output folder and the tool path come from build definitions, so the test
// checks the folders of the current build.
const fs::path SourceDir = KD_DATA_SOURCE_DIR;
const fs::path BuiltDir = KD_DATA_OUTPUT_DIR;
const std::string KdCrypt = KD_KDCRYPT;

struct ToolResult {
    int exitCode;
    std::string output; // standard output and standard error
};

// Runs the tool through the shell with standard output and standard error redirected into one file
// in dir; a process that did not exit normally gets -1.
ToolResult RunKdCrypt(const std::string& arguments, const TempDir& dir) {
    const std::string outputFile = dir.file("tool-output");
    const std::string command = "'" + KdCrypt + "' " + arguments + " >'" + outputFile + "' 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempDir::read(outputFile)};
}

} // namespace

TEST(DataBuild, EveryDataFileIsBuiltFaithfully) {
    int texts = 0, copies = 0;
    std::vector<std::string> faults;
    // Each source file is classified by ActionForDataFile. An enciphered text must be whole 8-byte
    // blocks that decode back to its canonical source, and every other file must be byte-identical
    // to its source.
    for (const auto& entry : fs::recursive_directory_iterator(SourceDir)) {
        if (!entry.is_regular_file())
            continue;
        const std::string relative = fs::relative(entry.path(), SourceDir).generic_string();
        // The personalities list becomes a database of its own tool, checked elsewhere.
        if (relative == "personen.csv") {
            if (!fs::exists(BuiltDir / "personen.kdf"))
                faults.push_back("nicht gebaut: personen.kdf");
            continue;
        }
        const fs::path built = BuiltDir / relative;
        const std::string source = TempDir::read(entry.path().string());
        if (!fs::exists(built)) {
            faults.push_back("nicht gebaut: " + relative);
        } else if (ActionForDataFile(relative) == DataFileAction::Encipher) {
            ++texts;
            const std::string enciphered = TempDir::read(built.string());
            if (enciphered.size() % 8 != 0 ||
                DecodeToSourceText(enciphered, core::DefaultTextKey) != CanonicalSourceText(source))
                faults.push_back("entschlüsselt nicht zur Quelle: " + relative);
        } else {
            ++copies;
            if (TempDir::read(built.string()) != source)
                faults.push_back("keine genaue Kopie: " + relative);
        }
    }
    EXPECT_GT(texts, 0);
    std::string firstFaults;
    // At most the first ten faults are listed, after the total count.
    for (std::size_t i = 0; i < faults.size() && i < 10; ++i)
        firstFaults += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " fehlerhafte Dateien:" << firstFaults;
    // The counts are written to the test report as properties.
    RecordProperty("texts", texts);
    RecordProperty("copies", copies);
}

TEST(DataBuild, EveryBuiltTextReadsWithoutErrors) {
    // The markup of each module is sound: no title escape without its level digit. The
    // sample module also shows the path layout the windows rely on.
    fakes::Dialogs dialogs;
    platform::LocalFiles files(BuiltDir.string());
    int read = 0;
    // Reads every built text module. ReadTextModule reports each failure through dialogs, so an
    // empty dialog list means every module parsed.
    for (const auto& entry : fs::recursive_directory_iterator(BuiltDir)) {
        const std::string relative = fs::relative(entry.path(), BuiltDir).generic_string();
        if (!entry.is_regular_file() || ActionForDataFile(relative) != DataFileAction::Encipher)
            continue;
        TextModule module;
        ReadTextModule(entry.path().string(), module, files, dialogs, core::DefaultTextKey);
        ++read;
    }
    EXPECT_GT(read, 0);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{});

    // This check runs only when the source module exists, so data sets without it still pass.
    if (fs::exists(SourceDir / "bio/sie/lbio.txt")) {
        TextModule module;
        ReadTextModule((BuiltDir / "bio/sie/lbio.txt").string(), module, files, dialogs,
                       core::DefaultTextKey);
        EXPECT_TRUE(module.HasTitle);
        EXPECT_FALSE(module.Body.empty());
    }
}

TEST(KdCryptTool, EncodesDecodesAndBuilds) {
    TempDir dir;
    // The quotes, umlauts and euro sign must be converted to Windows-1252, not rejected, since the
    // tool must exit with 0.
    const std::string text = "\\t1Grüße\nEin „Text“ für 5 €.\n";
    const std::string source = dir.write("src/bio/sie/m.txt", text);
    // Four bytes with a 0 among them, which build must copy unchanged.
    dir.write("src/title.bmp", std::string("BM\0\x01", 4));

    ToolResult encoded = RunKdCrypt("encode '" + source + "' '" + dir.file("m.enc") + "'", dir);
    EXPECT_EQ(encoded.exitCode, 0) << encoded.output;
    // The tool must produce the same bytes as EncodeSourceText called with "m" and the default
    // key.
    EXPECT_EQ(TempDir::read(dir.file("m.enc")), EncodeSourceText(text, "m", core::DefaultTextKey));

    ToolResult decoded = RunKdCrypt("decode '" + dir.file("m.enc") + "'", dir);
    EXPECT_EQ(decoded.exitCode, 0);
    // decode writes the source text to standard output, which RunKdCrypt captures.
    EXPECT_EQ(decoded.output, text);

    ToolResult built = RunKdCrypt("build '" + dir.file("src") + "' '" + dir.file("out") + "'", dir);
    EXPECT_EQ(built.exitCode, 0) << built.output;
    // build mirrors the source tree under out/, enciphering the text module and copying the bitmap
    // unchanged.
    EXPECT_EQ(TempDir::read(dir.file("out/bio/sie/m.txt")),
              EncodeSourceText(text, "m", core::DefaultTextKey));
    EXPECT_EQ(TempDir::read(dir.file("out/title.bmp")), std::string("BM\0\x01", 4));
}

TEST(KdCryptTool, FailsWithFileAndLineForCharactersWindows1252Lacks) {
    TempDir dir;
    const std::string source = dir.write("bad.txt", "\\t1Titel\nZeile\nPfeil → hier\n");
    ToolResult result = RunKdCrypt("encode '" + source + "' '" + dir.file("bad.enc") + "'", dir);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.output,
              source + ":3: Das Zeichen „→“ (U+2192) gibt es in Windows-1252 nicht.\n");
    EXPECT_FALSE(fs::exists(dir.file("bad.enc")));

    ToolResult missing = RunKdCrypt("decode '" + dir.file("fehlt.txt") + "'", dir);
    EXPECT_EQ(missing.exitCode, 2);
    // An unknown command also exits with 2.
    EXPECT_EQ(RunKdCrypt("unbekannt", dir).exitCode, 2);
}
