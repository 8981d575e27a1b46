// The project document: its file, its unmodified state, the question about unsaved
// changes, and the Open and Save commands of the form-data workflow.
#include "mainwindow/document/ProjectDocument.h"

#include "app/Globals.h"
#include "core/Messages.h"
#include "platform/FileDialog.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>

using namespace Mod_Vorlix;

namespace {

const QString DatExtension = QStringLiteral(".DAT");

// The reader's limit on a project file, in Qt's size type; the writer keeps to it too.
constexpr qint64 MaxProjectBytes = static_cast<qint64>(Mod_Project::Project_MaxBytes);

} // namespace

bool Project_State::operator==(const Project_State &o) const
{
    return Form == o.Form && Duration == o.Duration && Tolerance == o.Tolerance
        && Iterations == o.Iterations && Eigen == o.Eigen && Folder == o.Folder;
}

Project_Document::Project_Document(std::unique_ptr<Document_Host> host, QWidget *window)
    : m_host(std::move(host)), m_window(window)
{
}

Project_Document::~Project_Document() = default;

void Project_Document::Set_CurrentFile(const QString &path)
{
    m_projectPath = path;
    m_host->Document_ShowName(path);
}

// ---- unsaved changes ------------------------------------------------------------------

void Project_Document::Take_ProjectSnapshot()
{
    m_snapshot = Project_Now();
    m_snapshotData = m_host->Document_Description();
}

void Project_Document::Discard_Changes()
{
    if (!Project_Modified())
        return;
    m_host->Document_Restore(m_snapshotData);
}

bool Project_Document::Ask_SaveChanges(bool *discarded)
{
    if (discarded)
        *discarded = false;
    // In the file-data workflow the form is not in use (its changes were settled when
    // the workflow was switched): what may be unsaved is the editor's file, and the
    // editor asks about it by name and saves it.
    if (Mode_FileData)
        return m_host->Document_AskEditor();
    if (!Project_Modified())
        return true;
    // The question names the file a save writes: the project's, or the caption's name
    // when Save has to ask for one.
    const QString name = m_projectPath.isEmpty() ? CurrentFileName : m_projectPath;
    const QString question = QStr(Msg_ProjectChanged).arg(name) + QStringLiteral("\n\n")
        + QStr(Msg_ProjectSaveChoices);
    const MsgResult answer = MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Question, 0, m_window);
    if (answer == MsgResult::Yes)
        return Menu_File_Save_Click();
    if (answer != MsgResult::No)
        return false;
    if (discarded)
        *discarded = true;
    return true;
}

// ---- Open and Save ------------------------------------------------------------------------

void Project_Document::Menu_File_Open_Click()
{
    if (!Ask_SaveChanges())
        return;
    QString folder = Path_DataDir, chosen;
    if (Show_FileDialog(m_window, 1, folder, DatExtension, QStringLiteral("*") + DatExtension, &chosen)
            .isEmpty())
        return;
    // A file that cannot be read whole changes nothing: the window keeps its data, its
    // names and its project file (the reader has said why).
    if (!Read_FileDAT(chosen))
        return;
    Last_ProjectFile = chosen;
    Set_CurrentFile(chosen);
    // The file's data checked at once: every picture shows them, or the first fault is
    // shown. As read, they are the unmodified state.
    m_host->Document_Opened();
    Take_ProjectSnapshot();
}

bool Project_Document::Menu_File_Save_Click()
{
    if (!Data_ReadyToSave())
        return false;
    if (m_projectPath.isEmpty())
        return Menu_File_SaveAs_Click();
    if (!Save_FileDAT(m_projectPath))
        return false;
    Take_ProjectSnapshot();
    return true;
}

bool Project_Document::Menu_File_SaveAs_Click()
{
    if (!Data_ReadyToSave())
        return false;
    QString folder = Path_DataDir, chosen;
    bool extensionAdded = false;
    const QString proposed = Last_ProjectFile.isEmpty() ? QStringLiteral("*") + DatExtension : Last_ProjectFile;
    if (Show_FileDialog(m_window, 2, folder, DatExtension, proposed, &chosen, &extensionAdded).isEmpty())
        return false;
    // The dialog asked before replacing the file it returned, not one named by the
    // extension added to it.
    if (extensionAdded && QFileInfo::exists(chosen)
        && MsgBox(QStr(Msg_DD_ReplaceFile).arg(chosen), MsgButtons::YesNo, MsgIcon::Question, 0, m_window)
               != MsgResult::Yes)
        return false;
    // Written first: a failed write leaves every name as it was.
    if (!Save_FileDAT(chosen))
        return false;
    Set_CurrentFile(chosen);
    Path_DataDir = PathOf(chosen);
    Take_ProjectSnapshot();
    return true;
}

void Project_Document::Menu_File_SaveAsDefault_Click()
{
    if (!Data_ReadyToSave())
        return;
    if (MsgBox(QStr(Msg_ConfirmDefault), MsgButtons::OkCancel, MsgIcon::Question, 0, m_window)
        == MsgResult::Cancel)
        return;
    Save_FileDAT(Path_FileDFT);
}

// ---- the file ---------------------------------------------------------------------------

bool Project_Document::Save_FileDAT(const QString &path)
{
    const std::string text = Mod_Project::Project_Text(m_host->Document_Description());
    QString reason;
    // A file the reader would refuse is never written: the file on disk stays as it is.
    if (text.size() > Mod_Project::Project_MaxBytes)
        reason = QStr(Msg_Args(Msg_Text(Msg_ProjectTooLarge, "the project would take more than %1 bytes, the most a project file may hold"),
                               std::to_string(Mod_Project::Project_MaxBytes)));
    else if (Write_WholeFile(path, QByteArray::fromStdString(text), &reason))
        return true;
    QString message = QStr(Msg_ProjectNotWritten) + QLatin1Char(' ') + path;
    if (!reason.isEmpty())
        message += QStringLiteral("\n") + reason;
    MsgBox(message, MsgButtons::Ok, MsgIcon::Exclamation, 0, m_window);
    return false;
}

bool Project_Document::Load_FileDAT(const QString &path, QString *why)
{
    auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    if (file.size() > MaxProjectBytes)
        return fail(QStringLiteral("the file is too large to be a project file"));
    const QByteArray bytes = file.read(MaxProjectBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());

    Mod_Project::Project_Data data;
    std::string reason;
    if (!Mod_Project::Parse_Project(bytes.toStdString(), m_host->Document_Limits(), data, reason))
        return fail(QStr(reason));
    m_host->Document_Apply(data, path);
    return true;
}

bool Project_Document::Read_FileDAT(const QString &path)
{
    if (Load_FileDAT(path))
        return true;
    m_host->Document_ReadFailed();
    MsgBox(QStr(Msg_ReadError) + QLatin1Char(' ') + path, MsgButtons::Ok, MsgIcon::Exclamation, 0, m_window);
    return false;
}
