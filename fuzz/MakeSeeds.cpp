// Writes the seed corpus of every fuzz target with the program's own writers (database
// and group files, KALIDORA.INI, saved test states) and from the program's own data
// (text modules, question and definition files of every test); the files in fuzz/seeds
// come from here:
//     build-fuzz/fuzz/kd_fuzz_seeds fuzz/seeds

#include "Fakes.h"
#include "FuzzPersons.h"
#include "MemoryFiles.h"
#include "PsychoData.h"
#include "persons/TGruppe.h"
#include "platform/IniFile.h"
#include "psychology/SavedTestState.h"
#include "psychology/TestClasses.h"
#include "texts/TFileCrypt.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Set by main before any seed is written; every Write puts its file below it.
fs::path outDir;

// Creates the target's folder as needed and writes in binary mode, so CR LF and NUL bytes reach
// the seed file unchanged.
void Write(const std::string& target, const std::string& name, std::string_view bytes) {
    fs::create_directories(outDir / target);
    std::ofstream(outDir / target / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Deciphers with the default text key and strips the trailing NUL bytes, so "abc" followed by two
// NULs becomes "abc".
std::string Plain(std::string_view enciphered) {
    std::string plain = texts::DecipherBytes(enciphered, core::DefaultTextKey);
    while (!plain.empty() && plain.back() == '\0')
        plain.pop_back();
    return plain;
}

// Three database files: one with no persons, the six group persons, and the same six with the
// encoder's second argument set to true.
void DatabaseSeeds(fakes::Services& fake) {
    persons::TDatenbank database(fake);
    Write("database", "empty.kdf", persons::EncodeDatabaseFile({}, false));
    kdfuzz::AddGroupPersons(database);
    Write("database", "six.kdf", persons::EncodeDatabaseFile(database.Persons(), false));
    Write("database", "locked.kdf", persons::EncodeDatabaseFile(database.Persons(), true));
}

// Line ends, a missing date, a two-digit year and a repeated line vary across the three import
// seeds.
void ImportSeeds() {
    Write("import", "utf8.txt",
          "Anna\tBerg\t12.3.1961\tw\r\nJörg\tÖhler\t1.11.1975\tm\r\nZoë\tWeiß\t29.2.2000\tw\n");
    Write("import", "cp1252.txt", "J\xF6rg\t\xD6hler\t01.11.75\tm\r\nKarl\tLang\t\tm\r\n");
    Write("import", "doubled.txt", "Eva\tRoth\t3.4.1990\tw\nEva\tRoth\t3.4.1990\tw\n");
}

// The database carries GroupDatabaseName, the name the group target reads its files against; each
// pass adds one more person and saves again, giving members1.grp to members6.grp with one to six
// members.
void GroupSeeds(fakes::Services& fake) {
    persons::TDatenbank database(fake);
    database.SetFileName(kdfuzz::GroupDatabaseName);
    kdfuzz::AddGroupPersons(database);
    kdfuzz::MemoryFiles files;
    persons::TGruppe group;
    group.SetFileName("/p/gruppe.grp");
    for (int i = 0; i < database.Count(); ++i) {
        group.Add(&database.Person(i));
        group.Save(database, files);
        Write("group", "members" + std::to_string(i + 1) + ".grp", files.readAll("/p/gruppe.grp"));
    }
    // The same group saved against a database under another file name.
    persons::TDatenbank other(fake);
    other.SetFileName("/p/andere.kdf");
    group.Save(other, files);
    Write("group", "otherdatabase.grp", files.readAll("/p/gruppe.grp"));
}

void SettingsSeeds() {
    kdfuzz::MemoryFiles files;
    platform::IniFile ini(files, "/p/KALIDORA.INI");
    // Settings read from the still empty in-memory file and written back give the first seed.
    core::Settings settings = core::ReadSettings(ini, {});
    core::WriteSettings(ini, settings);
    Write("settings", "defaults.ini", ini.text());
    settings.general.textschluessel = "Schlüssel";
    settings.general.windowstate = 2;
    settings.general.first = false;
    core::WriteSettings(ini, settings);
    Write("settings", "changed.ini", ini.text());
    // Values far out of range, which the reading keeps to their limits.
    ini.writeString("Drucker", "fontsize", "1000");
    ini.writeString("Drucker", "left", "-2147483648");
    ini.writeString("Drucker", "zeilenabstand", "99999");
    Write("settings", "outofrange.ini", ini.text());
}

// Each module present in the source tree is built into a data file and then deciphered back; a
// missing source is skipped, and numbering follows only the modules written.
void TextModuleSeeds() {
    const fs::path root(KD_DATA_SOURCE_DIR);
    int n = 0;
    for (const char* relative : {"bio/sie/f0_5.txt", "lebensau/sie/laz11.txt",
                                 "partner/sie/1_3.txt", "tarot/sie/t112.txt"}) {
        if (!fs::exists(root / relative))
            continue;
        const std::string built = texts::BuildDataFile(
            relative, kdfuzz::ReadSourceFile(root / relative), relative, core::DefaultTextKey);
        Write("textmodule", "module" + std::to_string(++n) + ".txt", Plain(built));
    }
    Write("textmodule", "escapes.txt",
          "\\t-2Titel mit \\v Nummer\r\nText \\x mit \\\\ Zeichen\r\n");
    // The module's number comes from the file name that follows the NUL byte.
    Write("textmodule", "bignumber.txt",
          std::string("\\vText mit Nummer\r\n") + '\0' + "21474836470.txt");
}

void PsychoSeeds(kdfuzz::PsychoData& psycho) {
    const auto& tests = kdfuzz::PsychoData::Tests();
    // At most 256 tests, since one char stands before each seed's bytes and holds only 256
    // distinct values.
    for (std::size_t i = 0; i < tests.size() && i < 256; ++i) {
        const std::string selector(1, static_cast<char>(i));
        const auto question = psycho.files.contents.find(psycho.QuestionPath(*tests[i]));
        if (question != psycho.files.contents.end())
            Write("questions", tests[i]->base + ".txt", selector + Plain(question->second));
        const auto definition = psycho.files.contents.find(psycho.DefinitionPath(*tests[i]));
        if (definition != psycho.files.contents.end())
            Write("definition", tests[i]->base + ".ini", selector + definition->second);
    }

    // Every test of the Persoenlichkeitstest2 groups is loaded into one set, whose saved-state
    // order the three state seeds share.
    psychology::TestSet set;
    for (const psychology::CatalogueGroup& group : psychology::TestCatalogue())
        if (group.kind == psychology::CatalogueKind::Persoenlichkeitstest2)
            for (const psychology::CatalogueTest& test : group.tests)
                set.Load(psycho.context, *psychology::FindCatalogueTest(test.Path()));
    const std::vector<psychology::TQATest*> order = psychology::SavedStateOrder(set);
    Write("teststate", "unanswered.psy", psychology::SaveTestStates(order));
    // Every second question answered, then all of them, each test evaluated.
    for (int step : {2, 1}) {
        for (std::size_t t = 0; t < order.size(); ++t) {
            psychology::TQATest& test = *order[t];
            for (int q = 0; q < test.Count(); q += step)
                test.SetAnswer(test.Question(q),
                               (t + static_cast<std::size_t>(q)) % test.Question(q).Answers.size());
            test.Evaluate(psycho.context);
        }
        Write("teststate", step == 2 ? "half.psy" : "complete.psy",
              psychology::SaveTestStates(order));
    }
}

} // namespace

// Needs exactly one argument, the output folder; otherwise it prints usage and returns 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: kd_fuzz_seeds ZIELORDNER\n");
        return 2;
    }
    outDir = argv[1];
    fakes::Services fake;
    kdfuzz::PsychoData psycho;
    DatabaseSeeds(fake);
    ImportSeeds();
    GroupSeeds(fake);
    SettingsSeeds();
    TextModuleSeeds();
    PsychoSeeds(psycho);
    return 0;
}
