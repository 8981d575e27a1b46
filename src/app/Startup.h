// The program's start-up: single instance, batch detection, locale, paths, language,
// then the batch run or the interactive run.
#pragma once

#include "platform/HelpViewer.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QLocale;
class SingleInstance;

namespace Mod_Vorlix {

// App_HelpFile (platform/HelpViewer.h) is the language's help file when it exists,
// else the program folder's VRX_UK.HLP (Path_FileHLP keeps the language's name).

// The command line as one path: the arguments (without the program name) joined
// by one blank and trimmed.
QString CommandLine(const QStringList &arguments);

// Whether a command line asks for a batch run: it ends in ".VRX" (any case).
bool IsBatchCommand(const QString &command);

// Why a batch run cannot read the file at `path` (missing, a folder, no permission):
// the system error number (SystemReason tells it), or 0 when it can.
int BatchFileProblem(const QString &path);

// Whether the program shows its windows on a screen (not the off-screen platform).
// Needs the QApplication to exist.
bool HasDisplay();

// One line "vorlix: message" on standard error.
void ToStandardError(const QString &message);

// The decimal separator of a locale, as a number text shows it.
std::string LocaleDecimalSep(const QLocale &locale);

// What start-up hands over to; the program's entry fills them. A hook left empty
// ends the run: a batch run fails, an interactive run ends at once.
struct Startup_Hooks {
    // Batch run: shows the batch window, which solves Path_FileVRX and writes the
    // result file. Returns the program's exit status (0 only for a solved file).
    std::function<int()> Run_Batch;
    // Shows the splash screen without waiting for it.
    std::function<void()> Show_Splash;
    // Loads the main window; its load shows it, closes the splash screen and asks
    // for the disclaimer. Returns false when the program is to end at once.
    std::function<bool()> Load_MainWindow;
};
Startup_Hooks &StartupHooks();

enum class Start_Result {
    AlreadyRunning, // another interactive instance holds the lock: ended without a word
    Failed,         // the settings or language files are unusable, the batch file is
                    // unreadable or no display: message shown (a box only in an
                    // interactive run with a display, else on standard error)
    BatchDone,      // the batch run is over
    Ended,          // the main window's load ended the program (disclaimer refused)
    Interactive     // the main window is up: run the event loop
};
struct Start_Outcome {
    Start_Result result;
    int exitCode;
};

// Runs the start-up with the program's arguments (without the program name).
// `instance` stays locked for the program's life when an interactive run goes on; a
// batch run never takes it. `display`: the windows are shown on a screen. Exit
// statuses: 2 for a batch file that cannot be read, 1 for the other failures.
Start_Outcome Start(const QStringList &arguments, SingleInstance &instance, bool display = true);

// The program's entry: the start-up, then the event loop until the last window
// closes. Needs the QApplication to exist. Returns the exit status.
int Main();

} // namespace Mod_Vorlix
