#include "mainwindow/Frm_Vorlix.h"
#include "startup/Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Frm_Vorlix::Install_StartupHooks();
    return Mod_Vorlix::Main();
}
