// Cost of the main window's load with a default data file holding a 201-node mode:
// texts, layout, the file read and applied, the section computed, the window shown and
// drawn, the splash screen closed and the disclaimer asked (answered at once, no wait).
// Target: at most 300 ms median on an 8-core machine.
#include "app/Globals.h"
#include "mainwindow/Frm_Vorlix.h"
#include "platform/EventInhibit.h"
#include "platform/Ui.h"
#include "dialogs/SplashScreen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Every box answered OK at once, every wait 0.
class AnsweringUi final : public UiServices {
public:
    MsgResult messageBox(const MsgBoxRequest &) override { return MsgResult::Ok; }
    bool inputBox(const InputBoxRequest &, QString &) override { return false; }
    QString chooseFile(const FileDialogRequest &) override { return QString(); }
    bool choosePrinter(const PrintDialogRequest &, QPrinter &) override { return false; }
    void wait(int) override {}
};

} // namespace

static void BM_LoadWithDefaultFileAndMode201(benchmark::State &state)
{
    AnsweringUi ui;
    UiServices *previous = Set_Ui(&ui);
    QTemporaryDir dir;
    Mod_Vorlix::Path_App = dir.path() + QLatin1Char('/');
    Mod_Vorlix::Path_FileDFT = Mod_Vorlix::Path_App + QStringLiteral("Vorlix.DFT");
    {
        Frm_Vorlix source;
        source.Startup().Init_Default();
        {
            const Mod_Vorlix::Inhibit_Guard quiet;
            source.Txt_NB->setCurrentIndex(3); // 200 elements
        }
        Mod_Vorlix::Type_Buckling &b = source.Results.Buckling;
        b.Nb_Nodes = 201;
        b.Mode.assign(4 * 201 + 1, 0.0);
        b.Node_z.assign(202, 0.0f);
        for (int i = 1; i <= 201; ++i)
            b.Mode[4 * static_cast<size_t>(i - 1) + 1] = std::sin(3.14159265358979 * (i - 1) / 200);
        b.Max_ModeComponent = 1.0f;
        if (!source.Document().Save_FileDAT(Mod_Vorlix::Path_FileDFT)) {
            state.SkipWithError("the default data file could not be written");
            Set_Ui(previous);
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Frm_Vorlix>();
        SplashScreen::Show_Splash();
        SplashScreen::instance().Lbl_Disclaimer->setText(QStringLiteral("Check every result."));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const bool goesOn = window->Startup().Form_Load();
        state.PauseTiming();
        if (!goesOn || window->Results.Buckling.Nb_Nodes != 201)
            state.SkipWithError("the load did not bring the default data file's mode");
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    Set_Ui(previous);
}
BENCHMARK(BM_LoadWithDefaultFileAndMode201)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
