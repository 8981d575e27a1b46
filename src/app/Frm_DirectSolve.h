// The batch window and the batch run: a command-line run solves one direct-data file
// by bisection, shows its progress here with a Stop button, writes the result file
// Vorlix.TMP in the program folder, puts mu_cr on the clipboard and ends the program.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>

class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class BatchProgressView;

class Frm_DirectSolve : public QWidget {
    Q_OBJECT
public:
    // The one shared instance, created on first use.
    static Frm_DirectSolve &Instance();
    static bool Loaded();
    // Destroys the shared instance.
    static void Unload();

    ~Frm_DirectSolve() override;

    // The whole batch run of Path_FileVRX: window texts, centred, version, shown on
    // top; the solve; the result file; the clipboard. Returns the program's exit
    // status (Mod_Vorlix::Batch_ExitStatus); a failure writes one line on standard
    // error naming the file and the reason.
    int Form_Load();
    // The text the last run put on the clipboard.
    QString ClipboardText() const { return clipboardText_; }
    // Asks the running computation to stop after its current trial.
    void Cmd_StopProcess_Click();

    QLabel *Lbl_Title = nullptr;
    QLabel *Lbl_Version = nullptr;
    QLabel *Lbl_Description = nullptr;
    QGroupBox *Cdr_Trad = nullptr;
    QLabel *Lbl_Trad[2] = {};
    QLabel *Lbl_Iteration = nullptr;
    QLabel *Lbl_CurrentValue = nullptr;
    QPushButton *Cmd_StopProcess = nullptr;

protected:
    // Closing the window while it computes asks for a stop; the run then ends the
    // program as usual.
    void closeEvent(QCloseEvent *event) override;

private:
    Frm_DirectSolve();
    bool running_ = false;
    QString clipboardText_;
    std::shared_ptr<BatchProgressView> progress_;
};

namespace Mod_Vorlix {

// Start-up's batch step: shows the batch window, which runs the batch, then unloads
// it and has mu_cr kept on the clipboard after the program ends (on X11 by a clipboard
// manager or a keeper process of ours). Returns the exit status of
// Frm_DirectSolve::Form_Load.
int Run_Batch();

// The exit status of a batch run from the engine's status `code`, whether the engine
// read the file (`fileRead`) and whether the result file was written: 0 when the run
// produced mu_cr (stopped runs included), 2 when the file could not be read as a
// direct-data file (the reader's own statuses, Is_ReaderCode) or the result file could
// not be written, 1 when the computation failed (or was stopped before any bound was
// found).
int Batch_ExitStatus(int code, bool fileRead, bool written);

// The four lines of the result file, without line ends: mu_cr with six decimals,
// Mmax and its relative abscissa as general number texts, each with "." and
// right-aligned in 15 characters; then the status "message (code)".
QStringList Batch_ResultLines(double mu_cr, float Mmax, float xf_Mmax, const std::string &message,
                              int code);

// The general number text of a value with up to `digits` significant digits: no
// trailing zeros, the exponent form "1.234568E+07" from 10^digits on and below 1E-4,
// the decimal separator given.
QString GeneralNumberText(double value, int digits, const QString &decimalSep);

// Writes the lines, each ended by CR LF, in UTF-8, replacing the file in one step, or
// in place where the folder refuses a new file. On failure *error tells why, and the
// old file is removed or emptied where it can be: a result of an earlier run never
// passes for this one's.
bool Write_BatchResult(const QString &path, const QStringList &lines, QString *error);

} // namespace Mod_Vorlix
