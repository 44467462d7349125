// How long the Stations screen's list takes to fill from an SQLite file, through
// the real recordset and a real list box: every fill counts the rows by scrolling
// back and then reads them forward. A fill of a thousand stations should stay well
// under the 100 ms an operator notices.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "afxhooks.h"
#include "afxres.h"
#include "list_routines.h"
#include "schema.h"

CDatabase theDatabase;

namespace {

CDialog* g_pScreen = nullptr;

void FillStations(benchmark::State& state) {
    theDatabase.ExecuteSQL("DELETE * FROM Station WHERE station_ID>0");
    theDatabase.BeginTrans();
    for (int i = 0; i < state.range(0); ++i)
        theDatabase.ExecuteSQL(FillTemplate("INSERT INTO Station (name) Values('Station $$$')", {IntToText(i, 10)}));
    theDatabase.CommitTrans();
    IdTable ids;
    for (auto _ : state)
        FillListBox("SELECT * FROM Station ORDER BY name", "[station_ID]&,[name]$", g_pScreen->GetDlgItem(1033), ids);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FillStations)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    AfxLoadResources();
    const std::string file = (std::filesystem::temp_directory_path() / ("kestrovan-bench-" + std::to_string(getpid()) + ".db")).string();
    CreateSqliteDatabase(theDatabase, file);
    // The Stations template gives the list box; the benchmarks run while it is open.
    AfxModalHooks hooks;
    hooks.runDialog = [](CDialog& dialog) {
        g_pScreen = &dialog;
        benchmark::RunSpecifiedBenchmarks();
    };
    AfxSetModalHooks(hooks);
    CDialog screen(112, nullptr);
    screen.DoModal();
    theDatabase.Close();
    std::filesystem::remove(file);
    return 0;
}
