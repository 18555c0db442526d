#pragma once
// A "pdf …" command of an analysis against its window: the window of the same person on the
// same program folder, printed into a PDF file as the main window prints it, so that a test
// can compare the tool's pages with the window's.

#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "PdfCommandFixture.h"
#include "PdfFiles.h"
#include "cli/PdfOutput.h"
#include "core/AppState.h"
#include "persons/TDatenbank.h"
#include "platform/IniFile.h"
#include "printing/PrintJob.h"
#include "printing/PrintRanges.h"

#include <functional>
#include <string>

struct AnalysisPdfFixture : PdfCommandFixture {
    // The window W of the person `sign`, with the settings of the folder's "KALIDORA.INI"
    // and the database loaded, prepared by `prepare` (ticks, choices) and printed with
    // `ranges` into `file`; no message may appear. Returns the number of pages.
    template <class W>
    int printWindow(const printing::ReportRanges& ranges, const std::string& file,
                    const std::function<void(W&)>& prepare = {}) {
        fakes::Dialogs dialogs;
        fakes::Progress progress;
        platform::Services services{dialogs, progress, clock, files};
        core::AppState state(services);
        state.settings = core::ReadSettings(platform::IniFile(files, dir.file("KALIDORA.INI")), {});
        persons::TDatenbank database(services);
        database.SetFileName(db());
        database.Load();
        state.currentPerson = *database.FindByShortSign(sign);

        FakeAnalysisHost host(state);
        W window(host);
        if (prepare)
            prepare(window);
        const int pages = cli::PrintToPdf(files, dir.file(file), [&](platform::Canvas& canvas) {
            printing::PrintJob job(canvas, state.settings, services);
            window.PrintReport(job, ranges);
        });
        EXPECT_TRUE(dialogs.shown.empty());
        return pages;
    }

    // Whether the two files in the folder draw the same pages.
    bool samePages(const std::string& file, const std::string& other) const {
        return kdtest::PdfDrawn(dir.file(file)) == kdtest::PdfDrawn(dir.file(other));
    }
};
