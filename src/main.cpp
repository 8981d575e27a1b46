#include "startup/Frm_DirectSolve.h"
#include "startup/Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Mod_Vorlix::StartupHooks().Run_Batch = Mod_Vorlix::Run_Batch;
    return Mod_Vorlix::Main();
}
