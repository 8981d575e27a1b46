// A project whose stored status line is a megabyte long (damaged or made by hand) in the
// main window: File > Open's reading and applying, the results page laid out and painted,
// and a language change to French and back, which reads the status again as the
// program's messages. The status is kept whole and shown bounded: the page, the
// pictures and the memory stay as with a short status.
// Target: the whole round at most 1.2 s median, and no repetition's peak_growth_MB (how
// far its rounds raise the process's peak resident memory) above 64 MB (a page laid out
// around the whole status once took 7 to 31 s and half a gigabyte).
#include "app/Globals.h"
#include "app/Language.h"
#include "mainwindow/Frm_Vorlix.h"
#include "platform/EventInhibit.h"

#include <QCoreApplication>
#include <QFile>
#include <QLayout>
#include <QPixmap>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double PeakResidentMB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

bool InLanguage(Frm_Vorlix &window, const char *code)
{
    if (!Mod_Vorlix::Change_Language(QLatin1String(code)))
        return false;
    window.Options_Link().Options_LanguageChanged();
    return true;
}

} // namespace

static void BM_OpenShowAndTranslateMegabyteStatus(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.DAT"));
    Mod_Vorlix::Path_App = QStringLiteral(VORLIX_BIN_DIR "/");
    Mod_Vorlix::Path_FileINI = dir.filePath(QStringLiteral("Vorlix.INI"));
    Frm_Vorlix window;
    if (!InLanguage(window, "UK")) {
        state.SkipWithError("the shipped languages could not be loaded");
        return;
    }
    window.Startup().Init_Default();
    window.resize(1120, 720);
    window.show();
    QCoreApplication::processEvents();
    std::string status;
    while (status.size() < 1000 * 1000)
        status += "abc - ";
    status += Mod_Vorlix::Msg_Converged;
    window.Results.Buckling.Message = status;
    if (!window.Document().Save_FileDAT(path)) {
        state.SkipWithError("the project file could not be written");
        return;
    }
    auto *page = qobject_cast<QScrollArea *>(window.Tab_Vorlix->widget(3));
    const double before = PeakResidentMB();
    for (auto _ : state) {
        QString why;
        if (!window.Document().Load_FileDAT(path, &why)) {
            state.SkipWithError(why.toStdString().c_str());
            break;
        }
        {
            const Mod_Vorlix::Inhibit_Guard quiet;
            window.Tab_Vorlix->setCurrentIndex(3);
        }
        if (page && page->widget()->layout())
            page->widget()->layout()->activate();
        benchmark::DoNotOptimize(window.Tab_Vorlix->currentWidget()->grab());
        if (!InLanguage(window, "FR") || !InLanguage(window, "UK")) {
            state.SkipWithError("the language change failed");
            break;
        }
        benchmark::DoNotOptimize(window.Results.Buckling.Message.size());
    }
    state.counters["peak_growth_MB"] = PeakResidentMB() - before;
    state.counters["page_height_px"] = page ? page->widget()->height() : 0;
}
BENCHMARK(BM_OpenShowAndTranslateMegabyteStatus)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
