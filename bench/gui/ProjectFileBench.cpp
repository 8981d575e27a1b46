// Cost of reading a project file with a 201-node buckling mode into the main window:
// the whole file read and checked, then applied with the handlers each control raises,
// the unit factors and labels and the held numbers. It runs at every start-up with a
// default data file and every File > Open.
// Target: at most 50 ms median.
#include "mainwindow/Frm_Vorlix.h"
#include "model/ProjectFile.h"
#include "platform/EventInhibit.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

static void BM_ReadProjectWithMode201(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.DAT"));
    Frm_Vorlix window;
    window.Startup().Init_Default();
    {
        const Mod_Vorlix::Inhibit_Guard quiet;
        window.Txt_NB->setCurrentIndex(3); // 200 elements
    }
    Mod_Vorlix::Type_Buckling &b = window.Results.Buckling;
    b.Nb_Nodes = 201;
    b.Mode.assign(4 * 201 + 1, 0.0);
    b.Node_z.assign(202, 0.0f);
    for (int i = 1; i <= 201; ++i) {
        const double s = std::sin(3.14159265358979 * (i - 1) / 200);
        b.Mode[4 * static_cast<size_t>(i - 1) + 1] = s;
        b.Mode[4 * static_cast<size_t>(i - 1) + 2] = -0.37 * s;
        b.Mode[4 * static_cast<size_t>(i - 1) + 3] = 0.0157 * std::cos(3.14159265358979 * (i - 1) / 200);
        b.Mode[4 * static_cast<size_t>(i - 1) + 4] = -0.0058 * std::cos(3.14159265358979 * (i - 1) / 200);
        b.Node_z[static_cast<size_t>(i)] = i % 10 ? 0.0f : -14.25f;
    }
    b.Max_ModeComponent = 1.0f;
    if (!window.Document().Save_FileDAT(path)) {
        state.SkipWithError("the project file could not be written");
        return;
    }
    for (auto _ : state) {
        QString why;
        if (!window.Document().Load_FileDAT(path, &why)) {
            state.SkipWithError(why.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(window.Results.Buckling.Nb_Nodes);
    }
}
BENCHMARK(BM_ReadProjectWithMode201)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
