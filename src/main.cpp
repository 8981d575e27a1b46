#include "mainwindow/Frm_Vorlix.h"
#include "app/Frm_DirectSolve.h"
#include "app/Startup.h"
#include "platform/ClipboardKeeper.h"
#include "platform/PlatformWarnings.h"

#include <QApplication>
#include <QByteArrayList>

#include <optional>

int main(int argc, char **argv)
{
    // The small process that keeps a batch run's mu_cr on the clipboard afterwards.
    if (ClipboardKeeper::IsKeeperCommand(argc, argv))
        return ClipboardKeeper::Serve(argc, argv);

    // A batch run's standard error holds its failures alone: the toolkit's warnings
    // about the platform are dropped there.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    std::optional<PlatformWarnings::Quiet> quiet;
    if (Mod_Vorlix::IsBatchCommand(Mod_Vorlix::CommandLine(arguments)))
        quiet.emplace();

    // The display's platform first, the off-screen one when no display can be reached:
    // a batch run needs none, and an interactive run then says on standard error that
    // it has no screen instead of failing inside the toolkit.
    const bool choosePlatform = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (choosePlatform) {
        QByteArrayList platforms;
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            platforms << "wayland";
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            platforms << "xcb";
        platforms << "offscreen";
        qputenv("QT_QPA_PLATFORM", platforms.join(';'));
    }
    QApplication app(argc, argv);
    if (choosePlatform)
        qunsetenv("QT_QPA_PLATFORM"); // the programs we start choose their own
    Mod_Vorlix::StartupHooks().Run_Batch = Mod_Vorlix::Run_Batch;
    Window_Startup::Install_StartupHooks();
    return Mod_Vorlix::Main();
}
