#include "mainwindow/Frm_Vorlix.h"
#include "app/Frm_DirectSolve.h"
#include "app/Startup.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char **argv)
{
    // A batch run needs no screen: on a machine without a display it runs off-screen
    // instead of failing to start.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (Mod_Vorlix::IsBatchCommand(Mod_Vorlix::CommandLine(arguments)))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    Mod_Vorlix::StartupHooks().Run_Batch = Mod_Vorlix::Run_Batch;
    Frm_Vorlix::Install_StartupHooks();
    return Mod_Vorlix::Main();
}
