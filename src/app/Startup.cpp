#include "app/Startup.h"

#include "engine/EngineState.h"
#include "platform/FileDialog.h"
#include "platform/SingleInstance.h"
#include "platform/SystemReason.h"
#include "platform/WholeFile.h"
#include "platform/Ui.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "platform/TextHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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
    return command.endsWith(QStringLiteral(".VRX"), Qt::CaseInsensitive);
}

int BatchFileProblem(const QString &path)
{
    if (QFileInfo(path).isDir())
        return EISDIR;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno != 0 ? errno : EIO;
    ::close(fd);
    return 0;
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

Start_Outcome Start(const QStringList &arguments, SingleInstance &instance, bool display)
{
    const QString command = CommandLine(arguments);
    const bool batchCommand = IsBatchCommand(command);

    // 1. one interactive program at a time; a batch run is a computation of its own and
    // runs whether or not a window of the program is open
    if (!batchCommand && !instance.tryAcquire())
        return {Start_Result::AlreadyRunning, 0};

    // 2. a command line naming a direct-data file asks for a batch run
    Mode_Batch = false;
    Path_FileVRX.clear();
    Path_FileDFT.clear();
    Path_FileHLP.clear();
    App_HelpFile.clear();
    int unreadable = 0; // why the named file cannot be solved
    if (batchCommand) {
        Path_FileVRX = command;
        unreadable = BatchFileProblem(command);
        Mode_Batch = unreadable == 0;
    }

    // 3. the user's decimal separator
    Decimal_Sep = LocaleDecimalSep(QLocale::system());

    // 4. the program folder is the current folder ("." when it is gone: its files are
    // then reported missing under a path that says so, not under the root's)
    Path_DataDir = QDir::currentPath();
    if (Path_DataDir.isEmpty())
        Path_DataDir = QStringLiteral(".");
    Path_App = Path_DataDir.endsWith(QLatin1Char('/')) ? Path_DataDir : Path_DataDir + QLatin1Char('/');

    // 5. fixed files of the program folder; a temporary file left by an earlier run
    // goes, or is emptied where the folder keeps it (a batch result of an earlier run
    // never passes for this one's)
    Path_FileINI = Path_App + kTitle + QStringLiteral(".INI");
    Path_FileTMP = Path_App + kTitle + QStringLiteral(".TMP");
    Discard_File(Path_FileTMP);
    Path_SectionDB = Path_App + QStringLiteral("SECTION.DB");

    // 6. settings, language file, message table. A batch run or a run without a
    // display says why on standard error: a box there would wait for nobody.
    const bool quiet = batchCommand || !display;
    if (!languagePipeline()) {
        if (quiet)
            ToStandardError(QString::fromStdString(Msg_Error));
        else
            MsgBox(QString::fromStdString(Msg_Error), MsgButtons::Ok, MsgIcon::Critical);
        Msg_Error.clear();
        return {Start_Result::Failed, 1};
    }
    if (batchCommand && !Mode_Batch) {
        ToStandardError(QStr(Msg_Args(Msg_Text(Msg_BatchFileUnreadable, "The direct-data file %1 cannot be read: %2"),
                                      StdStr(command), StdStr(SystemReason(unreadable)))));
        return {Start_Result::Failed, 2};
    }

    Startup_Hooks &hooks = StartupHooks();

    // 7. batch run: the batch window does the whole computation
    if (Mode_Batch) {
        MainForm_Loading = false;
        const int status = hooks.Run_Batch ? hooks.Run_Batch() : 1;
        DoEvents();
        return {Start_Result::BatchDone, status};
    }

    // an interactive run needs a screen for its windows
    if (!display) {
        ToStandardError(QStr(Msg_NoDisplay));
        return {Start_Result::Failed, 1};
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

bool HasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void ToStandardError(const QString &message)
{
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "vorlix: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

int Main()
{
    QCoreApplication::setApplicationName(kTitle);
    SingleInstance instance(kTitle);
    const Start_Outcome outcome = Start(QCoreApplication::arguments().mid(1), instance, HasDisplay());
    if (outcome.result != Start_Result::Interactive)
        return outcome.exitCode;
    return QApplication::exec();
}

} // namespace Mod_Vorlix
