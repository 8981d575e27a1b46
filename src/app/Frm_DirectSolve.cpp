#include "app/Frm_DirectSolve.h"
#include "app/Version.h"

#include "engine/EngineState.h"
#include "engine/Solve_Mcr.h"
#include "app/Progress.h"
#include "platform/Ui.h"
#include "platform/ClipboardKeeper.h"
#include "platform/PlatformWarnings.h"
#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "app/Startup.h"
#include "engine/ErrCodes.h"
#include "platform/TextHelpers.h"
#include "platform/WholeFile.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/StatusText.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include <algorithm>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

Frm_DirectSolve *s_instance = nullptr;

QLabel *valueBox(QWidget *parent, const char *name)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(120);
    return label;
}

// The results frame with its border drawn as an etched line. The usual style paints
// a group box border from a bitmap, and its first use loads and probes the image
// format plug-ins: longer than the whole computation of a batch run.
class ResultFrame final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        frame.setTop(std::max(frame.top(), label.bottom() + 3)); // below the title
        qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
        option.subControls &= ~QStyle::SC_GroupBoxFrame; // the title alone
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }
};

} // namespace

// The batch window's progress: the value boxes always hold the latest iteration, but
// they are painted at most every PaintInterval ms. A trial of the largest beam takes
// well under a millisecond; painting every one of them would cost more than the
// trials, and no one could see them.
class BatchProgressView final : public ProgressView {
public:
    static constexpr qint64 PaintInterval = 40;

    BatchProgressView(QLabel *iteration, QLabel *currentValue) : boxes_{iteration, currentValue} {}

    void setComment(const QString &) override {}
    void setIteration(const QString &count, const QString &value) override
    {
        const bool paint = !painted_.isValid() || painted_.elapsed() >= PaintInterval;
        if (paint)
            painted_.start();
        for (QLabel *box : boxes_)
            box->setUpdatesEnabled(paint); // enabling again repaints the box
        boxes_[0]->setText(count);
        boxes_[1]->setText(value);
    }
    // Shows the latest values now.
    void Flush()
    {
        for (QLabel *box : boxes_)
            box->setUpdatesEnabled(true);
        painted_.invalidate();
    }

private:
    QLabel *boxes_[2];
    QElapsedTimer painted_;
};

Frm_DirectSolve &Frm_DirectSolve::Instance()
{
    if (!s_instance)
        s_instance = new Frm_DirectSolve;
    return *s_instance;
}

bool Frm_DirectSolve::Loaded()
{
    return s_instance != nullptr;
}

void Frm_DirectSolve::Unload()
{
    delete s_instance;
}

Frm_DirectSolve::Frm_DirectSolve()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_DirectSolve"));
    setWindowTitle(QString::fromLatin1(Mod_Vorlix::App_Title));

    Lbl_Title = new QLabel(this);
    Lbl_Title->setObjectName(QStringLiteral("Lbl_Title"));
    QFont titleFont = Lbl_Title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    Lbl_Title->setFont(titleFont);

    Lbl_Version = new QLabel(this);
    Lbl_Version->setObjectName(QStringLiteral("Lbl_Version"));

    Lbl_Description = new QLabel(this);
    Lbl_Description->setObjectName(QStringLiteral("Lbl_Description"));
    Lbl_Description->setWordWrap(true);

    Cdr_Trad = new ResultFrame(QStringLiteral("Results"), this);
    Cdr_Trad->setObjectName(QStringLiteral("Cdr_Trad"));
    const char *captions[2] = {"N° Iteration", "Current value"};
    for (int i = 0; i < 2; ++i) {
        Lbl_Trad[i] = new QLabel(QString::fromUtf8(captions[i]), Cdr_Trad);
        Lbl_Trad[i]->setObjectName(Mod_Vorlix::Control_Name("Lbl_Trad", i));
    }
    Lbl_Iteration = valueBox(Cdr_Trad, "Lbl_Iteration");
    Lbl_CurrentValue = valueBox(Cdr_Trad, "Lbl_CurrentValue");
    auto *grid = new QGridLayout(Cdr_Trad);
    grid->addWidget(Lbl_Trad[0], 0, 0);
    grid->addWidget(Lbl_Iteration, 0, 1);
    grid->addWidget(Lbl_Trad[1], 1, 0);
    grid->addWidget(Lbl_CurrentValue, 1, 1);
    grid->setColumnStretch(0, 1);

    Cmd_StopProcess = new QPushButton(QStringLiteral("Stop at next iteration"), this);
    Cmd_StopProcess->setObjectName(QStringLiteral("Cmd_StopProcess"));
    connect(Cmd_StopProcess, &QPushButton::clicked, this, [this] { Cmd_StopProcess_Click(); });

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Lbl_Title);
    layout->addWidget(Lbl_Version);
    layout->addWidget(Lbl_Description);
    layout->addSpacing(6);
    layout->addWidget(Cdr_Trad);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Cmd_StopProcess);
    layout->addLayout(buttons);
    Lbl_Description->setFixedWidth(380);

    // ShowIteration writes here while a batch runs
    progress_ = std::make_shared<BatchProgressView>(Lbl_Iteration, Lbl_CurrentValue);
    Set_ProgressView(ProgressTarget::Batch, progress_);
}

Frm_DirectSolve::~Frm_DirectSolve()
{
    Set_ProgressView(ProgressTarget::Batch, nullptr);
    if (s_instance == this)
        s_instance = nullptr;
}

void Frm_DirectSolve::Cmd_StopProcess_Click()
{
    Mod_Vorlix::StopProcess = true;
}

void Frm_DirectSolve::closeEvent(QCloseEvent *event)
{
    if (running_) {
        Mod_Vorlix::StopProcess = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

int Frm_DirectSolve::Form_Load()
{
    using namespace Mod_Vorlix;
    // a stop request (Stop, or closing the window) counts from the moment the window
    // can be clicked until the solve returns
    StopProcess = false;
    running_ = true;

    Apply_Language(this);
    Lbl_Version->setText(Version_Line());
    Lbl_Title->setText(QString::fromLatin1(App_Title));
    adjustSize();
    // The value boxes keep the size the texts gave them: a new value then repaints
    // its box alone, with no new layout of the window.
    for (QLabel *box : {Lbl_Iteration, Lbl_CurrentValue})
        box->setFixedSize(box->size());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowState(Qt::WindowNoState);
    show();
    DoEvents();

    // bisection, tolerance 1E-4, at most 50 iterations, no mode
    Type_SolverResult result;
    ProgressObserver observer;
    Solve_Mcr(StdStr(Path_FileVRX), Batch_SolveOptions(), result, observer);
    running_ = false;
    progress_->Flush();

    // A result is "stopped" or "converged"; a failure keeps its own status and text,
    // Stop or not.
    if (Err_Code == 0) {
        Msg_Error = StopProcess ? Msg_Stopped : Msg_Converged;
        if (!result.MuWarning.empty())
            Msg_Error += " - " + result.MuWarning;
    }
    const int code = Err_Code;

    const QStringList lines =
        Batch_ResultLines(result.mu_cr, result.Mmax, static_cast<float>(result.xf_Mmax), Msg_Error, code);
    QString error;
    const bool written = Write_BatchResult(Path_FileTMP, lines, &error);

    clipboardText_ = GeneralNumberText(result.mu_cr, 15, QStr(Decimal_Sep));
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(clipboardText_);
    }

    // A failure says why on standard error, in one line naming the file: the status
    // line of the result file, or why the result file could not be written.
    const int status = Batch_ExitStatus(code, result.NB > 0, written);
    if (status != 0)
        ToStandardError(Path_FileVRX + QStringLiteral(": ") + (written ? lines[3] : error));
    return status;
}

namespace Mod_Vorlix {

int Batch_ExitStatus(int code, bool fileRead, bool written)
{
    if (!written)
        return 2;
    if (code == Err_None)
        return 0;
    // the reader refused the file: it cannot be read as a direct-data file
    if (!fileRead && Is_ReaderCode(code))
        return 2;
    return 1;
}

int Run_Batch()
{
    const PlatformWarnings::Quiet quiet; // a run's standard error holds its failures alone
    const int status = Frm_DirectSolve::Instance().Form_Load();
    const QString text = Frm_DirectSolve::Instance().ClipboardText();
    Frm_DirectSolve::Unload();
    // mu_cr stays on the clipboard after the program has ended
    QString why;
    if (!ClipboardKeeper::KeepAfterExit(text, &why)) {
        QString line = QStr(Msg_ClipboardNotKept);
        if (!why.isEmpty())
            line += QStringLiteral(" (") + why + QLatin1Char(')');
        ToStandardError(line);
    }
    return status;
}

QString GeneralNumberText(double value, int digits, const QString &decimalSep)
{
    if (!std::isfinite(value))
        return value != value ? QStringLiteral("NaN") : (value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf"));
    if (value == 0.0)
        return QStringLiteral("0"); // no "-0"
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                 std::chars_format::general, digits);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(r.ptr - buffer));
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    text.replace(QLatin1Char('.'), decimalSep);
    return text;
}

QStringList Batch_ResultLines(double mu_cr, float Mmax, float xf_Mmax, const std::string &message, int code)
{
    const QString dot = QStringLiteral(".");
    QString status = QStr(Status_WithCode(message, code));
    // the status stays one line of the four
    status.replace(QLatin1String("\r\n"), QLatin1String(" "));
    status.replace(QLatin1Char('\r'), QLatin1Char(' '));
    status.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return {
        QStr(DotDecimal(FormatDecimals(mu_cr, 6), 15)),
        QStr(DotDecimal(StdStr(GeneralNumberText(Mmax, 7, dot)), 15)),
        QStr(DotDecimal(StdStr(GeneralNumberText(xf_Mmax, 7, dot)), 15)),
        status,
    };
}

bool Write_BatchResult(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    QString reason;
    if (Write_WholeFileOrInPlace(path, bytes, &reason))
        return true;
    // no result of an earlier run may pass for this run's
    Discard_File(path);
    if (error)
        *error = QStr(Msg_ColonJoin(Msg_ResultFileNotWritten,
                                    StdStr(path + QStringLiteral(" (") + reason + QLatin1Char(')'))));
    return false;
}

} // namespace Mod_Vorlix
