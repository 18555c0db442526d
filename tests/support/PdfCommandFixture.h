#pragma once
// The "pdf …" commands of the tool in a test: a program folder of the test's own with a
// database "personen.kdf", the persons added through "db add", the command run on one of
// them, and the table of bad input every command must refuse.

#include "CliFixture.h"
#include "PdfFiles.h"
#include "ProgramRun.h"

#include <filesystem>
#include <string>
#include <vector>

struct PdfCommandFixture : CliFixture {
    // The short sign of the person the commands print.
    std::string sign;

    std::string db() const { return dir.file("personen.kdf"); }

#ifdef KD_PROGRAM_DIR
    // The program folder reads the texts of the build's dat/ folder.
    void UseTheBuildsTexts() const {
        std::filesystem::create_directory_symlink(std::filesystem::path(KD_PROGRAM_DIR) / "dat",
                                                  dir.path() / "dat");
    }
#endif
#ifdef KD_CLI_PROGRAM
    // The built tool run as a script runs it, from the build folder with its dat/.
    ProgramRun runBuiltProgram(const std::vector<std::string>& args) const {
        return RunProgram(KD_CLI_PROGRAM, args, dir);
    }
#endif

    // Adds a person with the options `details` ("--vorname", "Anna", …) and `shortSign`
    // to the database; the commands print the person added last.
    void AddPerson(const std::string& shortSign, const std::vector<std::string>& details) {
        std::vector<std::string> args{"db", "add", db(), "--kurzzeichen", shortSign};
        args.insert(args.end(), details.begin(), details.end());
        ASSERT_EQ(run(args), 0) << err;
        sign = shortSign;
    }
    // Anna Müller, born on 29.11.1965.
    void AddAnna() {
        AddPerson("AMU", {"--vorname", "Anna", "--nachname", "Müller", "--geburt", "29.11.1965",
                          "--geschlecht", "w"});
    }

    // "pdf <command> --db <db> --kurzzeichen <sign> --ausgabe <file> <more>", with `file`
    // in the folder.
    std::vector<std::string> pdfArgs(const std::string& command, const std::string& file,
                                     const std::vector<std::string>& more = {}) const {
        std::vector<std::string> args{"pdf",           command, "--db",      db(),
                                      "--kurzzeichen", sign,    "--ausgabe", dir.file(file)};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    int print(const std::string& command, const std::string& file,
              const std::vector<std::string>& more = {}) {
        return run(pdfArgs(command, file, more));
    }

    // After a command that printed into `file`: no errors, and standard output names the
    // file and the number of its pages, which it returns.
    int reportedPages(const std::string& file) {
        EXPECT_TRUE(err.empty()) << err;
        const int pages = kdtest::PdfPages(dir.file(file));
        EXPECT_EQ(out, "Datei: " + dir.file(file) + "\nSeiten: " + std::to_string(pages) + "\n");
        return pages;
    }

    // Bad input: the arguments after the leading ones, and a part of the message.
    struct Refusal {
        std::vector<std::string> args;
        std::string message;
    };
    // The bad input every command that prints a person of a database refuses alike: an
    // unknown short sign, a missing or damaged database, no --ausgabe, and an output file
    // that cannot be written; `pdf` is the output file they name.
    std::vector<Refusal> DatabaseAndOutputRefusals(const std::string& pdf) const {
        dir.write("kaputt.kdf", "keine Datenbank");
        return {
            {{"--db", db(), "--kurzzeichen", "XYZ", "--ausgabe", pdf},
             "Keine Person mit dem Kurzzeichen XYZ in " + db() + "\n"},
            {{"--db", dir.file("fehlt.kdf"), "--kurzzeichen", sign, "--ausgabe", pdf},
             dir.file("fehlt.kdf")},
            {{"--db", dir.file("kaputt.kdf"), "--kurzzeichen", sign, "--ausgabe", pdf},
             "Datenbank hat falsches Format!\n"},
            {{"--db", db(), "--kurzzeichen", sign}, "Die Option --ausgabe fehlt.\n"},
            {{"--db", db(), "--kurzzeichen", sign, "--ausgabe", dir.file("fehlt/x.pdf")},
             "Datei " + dir.file("fehlt/x.pdf") + " kann nicht gespeichert werden: "},
            // A device is not replaced by the document, nor written into (/dev/full).
            {{"--db", db(), "--kurzzeichen", sign, "--ausgabe", "/dev/full"},
             "Datei /dev/full kann nicht gespeichert werden: Sie ist keine gewöhnliche Datei.\n"},
        };
    }
    // Runs `leading` followed by the arguments of each case: each must end with exit code 2,
    // its message on standard error, nothing on standard output and no file `pdf` written.
    void ExpectRefused(const std::vector<std::string>& leading, const std::vector<Refusal>& cases,
                       const std::string& pdf) {
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.message);
            std::vector<std::string> args = leading;
            args.insert(args.end(), c.args.begin(), c.args.end());
            EXPECT_EQ(run(args), 2);
            EXPECT_NE(err.find(c.message), std::string::npos) << err;
            EXPECT_TRUE(out.empty()) << out;
            EXPECT_FALSE(std::filesystem::exists(pdf));
        }
    }
};
