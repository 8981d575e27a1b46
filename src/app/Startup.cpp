#include "app/Startup.h"

#include "engine/EngineState.h"
#include "platform/FileDialog.h"
#include "platform/SingleInstance.h"
#include "platform/Ui.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "core/NumberText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace Mod_Vorlix {

namespace {

const QString kTitle = QString::fromLatin1(App_Title);

bool languagePipeline()
{
    if (!Read_Language())
        return false;
    if (!Read_FileMSG())
        return false;
    Load_Messages();
    Apply_QtTranslations();
    return true;
}

} // namespace

bool IsBatchCommand(const QString &command)
{
    return command.endsWith(QStringLiteral(".VRX"), Qt::CaseInsensitive) && FileExists(command);
}

QString CommandLine(const QStringList &arguments)
{
    return arguments.join(QLatin1Char(' ')).trimmed();
}

std::string LocaleDecimalSep(const QLocale &locale)
{
    // the second character of 2.2 written with one decimal
    return locale.toString(2.2, 'f', 1).mid(1, 1).toStdString();
}

Startup_Hooks &StartupHooks()
{
    static Startup_Hooks hooks;
    return hooks;
}

Start_Outcome Start(const QStringList &arguments, SingleInstance &instance)
{
    // 1. one instance at a time
    if (!instance.tryAcquire())
        return {Start_Result::AlreadyRunning, 0};

    // 2. a command line naming an existing direct-data file asks for a batch run
    Mode_Batch = false;
    Path_FileVRX.clear();
    Path_FileDFT.clear();
    Path_FileHLP.clear();
    App_HelpFile.clear();
    const QString command = CommandLine(arguments);
    if (command.endsWith(QStringLiteral(".VRX"), Qt::CaseInsensitive)) {
        Path_FileVRX = command;
        Mode_Batch = IsBatchCommand(command);
    }

    // 3. the user's decimal separator
    Decimal_Sep = LocaleDecimalSep(QLocale::system());

    // 4. the program folder is the current folder
    Path_DataDir = QDir::currentPath();
    Path_App = Path_DataDir.endsWith(QLatin1Char('/')) ? Path_DataDir : Path_DataDir + QLatin1Char('/');

    // 5. fixed files of the program folder; a temporary file left by an earlier run goes
    Path_FileINI = Path_App + kTitle + QStringLiteral(".INI");
    Path_FileTMP = Path_App + kTitle + QStringLiteral(".TMP");
    if (FileExists(Path_FileTMP))
        QFile::remove(Path_FileTMP);
    Path_SectionDB = Path_App + QStringLiteral("SECTION.DB");

    // 6. settings, language file, message table
    if (!languagePipeline()) {
        MsgBox(QString::fromStdString(Msg_Error), MsgButtons::Ok, MsgIcon::Critical);
        Msg_Error.clear();
        return {Start_Result::Failed, 1};
    }

    Startup_Hooks &hooks = StartupHooks();

    // 7. batch run: the batch window does the whole computation
    if (Mode_Batch) {
        MainForm_Loading = false;
        const int status = hooks.Run_Batch ? hooks.Run_Batch() : 1;
        DoEvents();
        return {Start_Result::BatchDone, status};
    }

    // 8. interactive run: the program's own files
    Path_FileVRX = Path_App + kTitle + QStringLiteral(".VRX");
    Path_FileDFT = Path_App + kTitle + QStringLiteral(".DFT");
    Path_FileHLP = Path_App + QStringLiteral("VRX_") + Language_Code + QStringLiteral(".HLP");

    // 9. help file, with the English one as fallback
    App_HelpFile = FileExists(Path_FileHLP) ? Path_FileHLP : Path_App + QStringLiteral("VRX_UK.HLP");

    // 10. splash screen for two seconds
    if (hooks.Show_Splash)
        hooks.Show_Splash();
    DoEvents();
    Wait(2);

    // 11. the main window; from here on the program is driven by its events
    const bool goOn = hooks.Load_MainWindow && hooks.Load_MainWindow();
    if (!goOn)
        return {Start_Result::Ended, 0};
    return {Start_Result::Interactive, 0};
}

int Main()
{
    QCoreApplication::setApplicationName(kTitle);
    SingleInstance instance(kTitle);
    const Start_Outcome outcome = Start(QCoreApplication::arguments().mid(1), instance);
    if (outcome.result != Start_Result::Interactive)
        return outcome.exitCode;
    return QApplication::exec();
}

} // namespace Mod_Vorlix
