/*
 * A single report window that shows a read-only rich-text report and lets the user save it as RTF,
 * print it, copy from it and ask for help. instance() creates it on first use and runs Form_Load
 * once; closing only hides it, so the report survives between showings. Reports are written
 * through a ReportWriter on the box's document: Begin_Report starts it at a pixel width, and
 * End_Report makes the box read-only again and returns to the top. Some menu texts are copied from
 * the main window through a queued call whenever this window's own texts change.
 */
#include "results/Frm_Edit.h"

#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "platform/FileDialog.h"
#include "platform/HelpViewer.h"
#include "platform/ReportBox.h"
#include "platform/RtfWriter.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"
#include "core/Messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Mod_Vorlix;

// Guarded pointer: it becomes null if the window is destroyed, and instance() then builds a new
// one.
QPointer<Frm_Edit> Frm_Edit::s_instance;

Frm_Edit::Frm_Edit() : QMainWindow(nullptr)
{
    setObjectName(QStringLiteral("Frm_Edit"));
    setWindowTitle(QStringLiteral("Edit Results"));
    // A report left open never keeps the program running once the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);

    // Every menu and action gets an object name so the language texts can find it.
    auto menu = [this](const char *name, const char *caption) {
        QMenu *m = menuBar()->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromUtf8(name));
        return m;
    };
    auto action = [](QMenu *m, const char *name, const char *caption) {
        QAction *a = m->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    Menu_File = menu("Menu_File", "&File");
    Menu_File_SaveAs = action(Menu_File, "Menu_File_SaveAs", "Save &As...");
    Menu_File->addSeparator();
    Menu_File_Print = action(Menu_File, "Menu_File_Print", "&Print");
    Menu_File->addSeparator();
    Menu_File_Quit = action(Menu_File, "Menu_File_Quit", "&Quit");
    Menu_Edit = menu("Menu_Edit", "&Edit");
    Menu_Edit_Copy = action(Menu_Edit, "Menu_Edit_Copy", "&Copy");
    // The platform's standard Copy shortcut, for example Ctrl+C.
    Menu_Edit_Copy->setShortcut(QKeySequence::Copy);
    Menu_Quid = menu("Menu_Quid", "&?");
    Menu_Quid_Help = action(Menu_Quid, "Menu_Quid_Help", "&Help");
    Menu_Quid_Help->setShortcut(QKeySequence(Qt::Key_F1));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    RichTextBox = new ReportBox(central);
    RichTextBox->setObjectName(QStringLiteral("RichTextBox"));
    // The same font goes to the widget, its document's default and the writer, so text inserted
    // without its own format matches the report.
    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPointSizeF(8.25);
    RichTextBox->setFont(boxFont);
    RichTextBox->document()->setDefaultFont(boxFont);
    RichTextBox->setReadOnly(true);
    // Selectable but not editable, so the user can copy parts of the report.
    RichTextBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(RichTextBox, 1);

    auto *buttons = new QHBoxLayout;
    Cmd_OK = new QPushButton(QStringLiteral("OK"), central);
    Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    buttons->addStretch(1);
    buttons->addWidget(Cmd_OK);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // The wait panel is a child of the central widget, drawn over the report by Place_WaitPanel;
    // it starts hidden, and Form_Load replaces its text.
    Pnl_WaitEdit = new QLabel(QStringLiteral("Edition in progress..."), central);
    Pnl_WaitEdit->setObjectName(QStringLiteral("Pnl_WaitEdit"));
    Pnl_WaitEdit->setTextFormat(Qt::PlainText);
    Pnl_WaitEdit->setAlignment(Qt::AlignCenter);
    Pnl_WaitEdit->setFont(QFont(QStringLiteral("MS Sans Serif")));
    Pnl_WaitEdit->setFrameShape(QFrame::Panel);
    Pnl_WaitEdit->setFrameShadow(QFrame::Raised);
    Pnl_WaitEdit->setAutoFillBackground(true);
    Pnl_WaitEdit->setMargin(12);
    Pnl_WaitEdit->adjustSize();
    Pnl_WaitEdit->hide();
    setCentralWidget(central);

    // The writer writes into the box's document, so it can only be made after the box; the window
    // owns it through the unique_ptr.
    m_writer = std::make_unique<ReportWriter>(RichTextBox->document(), boxFont);

    connect(Cmd_OK, &QPushButton::clicked, this, &Frm_Edit::Cmd_OK_Click);
    connect(Menu_File_SaveAs, &QAction::triggered, this, &Frm_Edit::Menu_File_SaveAs_Click);
    connect(Menu_File_Print, &QAction::triggered, this, &Frm_Edit::Menu_File_Print_Click);
    connect(Menu_File_Quit, &QAction::triggered, this, &Frm_Edit::Menu_File_Quit_Click);
    connect(Menu_Edit_Copy, &QAction::triggered, this, &Frm_Edit::Menu_Edit_Copy_Click);
    connect(Menu_Quid_Help, &QAction::triggered, this, &Frm_Edit::Menu_Quid_Help_Click);

    // Its own texts taken again (a language change): the copied ones follow.
    connect(Menu_File_Print, &QAction::changed, this, &Frm_Edit::Follow_MainMenus);
    connect(Menu_Edit_Copy, &QAction::changed, this, &Frm_Edit::Follow_MainMenus);

    // Initial size; Form_Load later centres the window at this size.
    resize(680, 600);
}

void Frm_Edit::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A title change, as a language change brings, also schedules the menu copy.
    if (event->type() == QEvent::WindowTitleChange)
        Follow_MainMenus();
}

void Frm_Edit::Follow_MainMenus()
{
    // Several changes in one pass (each action's changed signal and the title) collapse into one
    // pending copy.
    if (m_copyPending)
        return;
    m_copyPending = true;
    // Queued, so the copy runs from the event loop after every text of the current change has been
    // set.
    QMetaObject::invokeMethod(this, &Frm_Edit::Copy_MainMenus, Qt::QueuedConnection);
}

void Frm_Edit::Copy_MainMenus()
{
    // Cleared first, so any change from this point on schedules a new copy.
    m_copyPending = false;
    WindowTexts texts(this, 3);
    // Only these five names are copied; Print and Copy keep their own texts, and it is their
    // changes that trigger this copy.
    for (const char *menu : {"Menu_File", "Menu_File_SaveAs", "Menu_File_Quit", "Menu_Quid_Help", "Menu_Edit"})
        texts.CopyMainMenu(menu);
}

Frm_Edit &Frm_Edit::instance()
{
    if (!s_instance) {
        s_instance = new Frm_Edit;
        // Form_Load runs once, right after creation, so texts and position are set before any
        // caller uses the window.
        s_instance->Form_Load();
    }
    return *s_instance;
}

// True while the window exists; unlike instance(), this never creates it.
bool Frm_Edit::Loaded() { return !s_instance.isNull(); }

void Frm_Edit::Form_Load()
{
    Apply_Language(this);
    Pnl_WaitEdit->setText(QStr(Msg_WaitEdit));
    // centred on the screen
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred in the available area: a 1920x1040 area and the 680x600 window give a position
        // of (620, 220).
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void Frm_Edit::Place_WaitPanel()
{
    QWidget *area = centralWidget();
    // Resized to its text first, since the language text may change its length, then centred over
    // the central widget and raised above the report box.
    Pnl_WaitEdit->adjustSize();
    Pnl_WaitEdit->move((area->width() - Pnl_WaitEdit->width()) / 2,
                       (area->height() - Pnl_WaitEdit->height()) / 2);
    Pnl_WaitEdit->raise();
}

void Frm_Edit::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Keeps the wait panel centred whenever the window changes size.
    Place_WaitPanel();
}

void Frm_Edit::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window; the report stays.
    event->ignore();
    hide();
}

int Frm_Edit::Box_Width() const
{
    // A window never shown has not placed its controls yet.
    if (!isVisible()) {
        // Activating both layouts gives the box its laid-out width without showing the window.
        if (layout())
            layout()->activate();
        if (centralWidget()->layout())
            centralWidget()->layout()->activate();
    }
    // The box's whole width, as the window lays it out, with or without a scroll bar.
    return RichTextBox->width();
}

void Frm_Edit::Begin_Report(int boxWidthPx)
{
    // A positive width from the caller wins; zero or less takes the box's width as laid out.
    m_writer->Start(boxWidthPx > 0 ? boxWidthPx : Box_Width());
}

void Frm_Edit::End_Report()
{
    // Read-only and the selection flags are set again once the report is built, and the cursor
    // goes to the start so the report opens at its top.
    RichTextBox->setReadOnly(true);
    RichTextBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichTextBox->moveCursor(QTextCursor::Start);
}

void Frm_Edit::Cmd_OK_Click() { hide(); }

void Frm_Edit::Menu_File_Quit_Click() { hide(); }

void Frm_Edit::Menu_Edit_Copy_Click()
{
    // The box copies its selection itself; no key is sent, so the command runs once.
    RichTextBox->copy();
}

void Frm_Edit::Menu_Quid_Help_Click()
{
    QWidget *focus = focusWidget();
    // Help for the focused control, or for the report box when nothing in this window has focus.
    Show_ContextHelp(focus ? focus : RichTextBox);
}

void Frm_Edit::Menu_File_SaveAs_Click()
{
    QString folder = Path_DataDir; // the data folder itself is not changed
    QString path;
    bool extensionAdded = false;
    const QString stem = Show_FileDialog(this, 2, folder, QStringLiteral(".RTF"), QString(), &path,
                                         &extensionAdded);
    // An empty or blank name (a cancelled dialog) or a path still holding a wildcard saves
    // nothing.
    if (stem.trimmed().isEmpty() || path.contains(QLatin1Char('*')))
        return;
    // The dialog asked before replacing the file it returned; a file named by the
    // added extension is asked about here.
    if (extensionAdded && QFileInfo::exists(path)
        && MsgBox(QStr(Msg_ReportReplace).arg(path), MsgButtons::YesNo,
                  MsgIcon::Question, 0, this)
               != MsgResult::Yes)
        return;
    QString error;
    // On failure the message shows both the path and the writer's reason.
    if (!RtfWriter::save(*RichTextBox->document(), path, &error))
        MsgBox(QStr(Msg_ReportSaveFailed).arg(path, error), MsgButtons::Ok,
               MsgIcon::Exclamation, 0, this);
}

QString Frm_Edit::Page_Label()
{
    return QStr(Msg_Text(Msg_PageNumber, "page %1 / %2"));
}

void Frm_Edit::Menu_File_Print_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    PrintDialogRequest request;
    // The dialog offers the selection choice only when the box has text selected.
    request.selection = RichTextBox->textCursor().hasSelection();
    request.parent = this;
    if (!Ui().choosePrinter(request, printer))
        return; // cancelled: nothing is printed
    // The box prints the selection when the range chosen is the selection, laid out
    // as the report was built.
    RichTextBox->Print_Report(&printer, m_writer->BoxWidth(),
                              m_pageLabel.isEmpty() ? Page_Label() : m_pageLabel);
    // An Error or Aborted state after printing means the job did not complete; the message names
    // the output file when printing to a file, otherwise the printer.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        const QString name = printer.outputFileName().isEmpty() ? printer.printerName()
                                                                : printer.outputFileName();
        MsgBox(QStr(Msg_ReportPrintFailed).arg(name), MsgButtons::Ok,
               MsgIcon::Exclamation, 0, this);
    }
}
