// The direct data editor on the largest file it takes (300 elements, 301 point loads,
// 10 distributed loads; tools/BigDirectData.h), off-screen:
//  - BM_Editor_OpenShown: a new editor reads the file and is shown, its events handled;
//  - BM_Editor_Save: the editor writes the file (through a temporary file renamed).
//
// Targets on an 8-core machine (median): open at most 100 ms, save at most 30 ms.
#include <benchmark/benchmark.h>

#include "BigDirectData.h"
#include "app/DirectDataPath.h"
#include "app/Globals.h"
#include "core/Messages.h"
#include "directdata/Frm_DirectData.h"
#include "platform/FlexGrid.h"
#include "platform/TextHelpers.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Mod_Vorlix;

QString BigFile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath("big.vrx");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QByteArray::fromStdString(DirectDataText(BenchBeam::Biggest(), VrxHeader{VrxStyle::Editor}))) < 0)
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

void BM_Editor_OpenShown(benchmark::State &state)
{
    QTemporaryDir dir;
    Set_DirectData_Named(BigFile(dir));
    for (auto _ : state) {
        Frm_DirectData *editor = Frm_DirectData::Create();
        editor->show();
        if (!QTest::qWaitForWindowExposed(editor))
            state.SkipWithError("the editor was not shown");
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (editor->Grd_Elements->Rows() != 302)
            state.SkipWithError("the file was not read");
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Editor_OpenShown)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Editor_Save(benchmark::State &state)
{
    QTemporaryDir dir;
    Set_DirectData_Named(BigFile(dir));
    Frm_DirectData *editor = Frm_DirectData::Create();
    const QString out = dir.filePath("saved.vrx");
    for (auto _ : state)
        if (!editor->Save_FileVRX(out))
            state.SkipWithError("the save failed");
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_Editor_Save)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Msg_NewFile = "New file";
    Msg_Untitled = "Untitled";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
