// Filling the evaluation window's table with 9 999 rows, offscreen: the rows handed to the
// table's model and the visible part of the view painted, as after a search that reached
// the row limit. Against painting the same view with an empty table.
// Run: build/bench/search_table_bench (the platform is set to offscreen by the program)
#include "FakeAnalysisHost.h"
#include "Fakes.h"
#include "biorhythm/BioSearch.h"
#include "biorhythm/ui/SearchResultModel.h"
#include "biorhythm/ui/TF_Bioauswertungen.h"
#include "core/AppState.h"
#include "platform/DateTime.h"

#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

const persons::TPerson Anna("Anna", "Müller", platform::datetime::encodeDate(1950, 6, 15) + 0.5,
                            "AMU", persons::SexFemale);

// The window of the program with its table, shown offscreen.
struct Window {
    fakes::Services services;
    core::AppState state{services.services};
    FakeAnalysisHost host{state};
    biorhythm::ui::TF_Bioauswertungen window{host, Anna};
    QTableView* table = window.findChild<QTableView*>("StringGrid1");
    biorhythm::ui::SearchResultModel* model =
        qobject_cast<biorhythm::ui::SearchResultModel*>(table->model());

    Window() {
        window.show();
        QApplication::processEvents();
    }
};

biorhythm::SearchResult FullResult() {
    biorhythm::SearchParameters p;
    p.period = {{6, 1950}, {12, 2150}};
    fakes::Dialogs dialogs;
    return biorhythm::Search(Anna, p, dialogs);
}

void FillTableWith9999Rows(benchmark::State& state) {
    Window w;
    const biorhythm::SearchResult full = FullResult();
    for (auto _ : state) {
        w.model->setResult(full);
        w.table->viewport()->repaint();
        state.PauseTiming();
        w.model->setResult({});
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(full.rows.size());
}
BENCHMARK(FillTableWith9999Rows)->Unit(benchmark::kMillisecond);

void PaintEmptyTable(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        w.model->setResult({});
        w.table->viewport()->repaint();
    }
}
BENCHMARK(PaintEmptyTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
