/*
 * Builds the place combo box and the folder list, fills the places, connects both lists and then
 * shows the nearest usable ancestor of the current working directory. Every change of folder goes
 * through Open or showNearest: each sets m_path, refills the folder list (Fill_Folders) and picks
 * the place that holds it (Select_Place), and only Open emits pathChanged, only when the clean
 * path differs. IsUsableFolder is the single test a folder must pass. Changes to the place list
 * made by code run under a QSignalBlocker, so they never re-enter Lst_Drive_Change.
 */
#include "platform/FolderPicker.h"

#include "platform/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Both lists keep an entry's full path under this role, since the shown text may be indented or
// reduced to a folder name.
constexpr int kPathRole = Qt::UserRole;

// Control characters here are the C0 range below 0x20 plus DEL 0x7f; a name holding a tab or a
// newline is refused.
bool HasControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Made absolute against the current directory, then "." and "..", doubled and final separators are
// removed: "a/../b/" seen from "/home" becomes "/home/b"; the root stays "/".
QString Clean(const QString &folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// File systems that hold no user files.
bool IsPseudoVolume(const QStorageInfo &v)
{
    // Matched first by file system type, then by mount point inside the system trees.
    static const QByteArray pseudo[] = {"proc", "sysfs", "devpts", "devtmpfs", "tmpfs", "cgroup",
                                        "cgroup2", "securityfs", "pstore", "debugfs", "tracefs",
                                        "mqueue", "hugetlbfs", "configfs", "fusectl", "bpf",
                                        "autofs", "binfmt_misc", "nsfs", "ramfs", "efivarfs"};
    const QByteArray type = v.fileSystemType();
    for (const QByteArray &p : pseudo)
        if (type == p)
            return true;
    const QString root = v.rootPath();
    // Only the exact root or the root followed by "/" counts, so "/run/user" is skipped while
    // "/running" is not.
    for (const char *system : {"/proc", "/sys", "/dev", "/run", "/snap"})
        if (root == QLatin1String(system) || root.startsWith(QLatin1String(system) + QLatin1Char('/')))
            return true;
    return false;
}

} // namespace

FolderPicker::FolderPicker(QWidget *parent) : QWidget(parent)
{
    Lst_Drive = new QComboBox(this);
    Lst_Drive->setObjectName(QStringLiteral("Lst_Drive"));
    Lst_Dir = new QListWidget(this);
    Lst_Dir->setObjectName(QStringLiteral("Lst_Dir"));
    Lst_Dir->setSelectionMode(QAbstractItemView::SingleSelection);
    Lst_Dir->setUniformItemSizes(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Lst_Drive);
    layout->addWidget(Lst_Dir, 1);

    Fill_Places();
    connect(Lst_Drive, &QComboBox::currentIndexChanged, this, &FolderPicker::Lst_Drive_Change);
    connect(Lst_Dir, &QListWidget::itemActivated, this, &FolderPicker::Lst_Dir_Activated);
    showNearest(QDir::currentPath());
}

// Checks run in a fixed order, each with its own error: blank text ENOENT, control character
// EINVAL, then on the cleaned path existence (errno from access), being a directory ENOTDIR, and
// read plus search permission (errno). `reason` is written only when it is non-null.
bool FolderPicker::IsUsableFolder(const QString &folder, QString *reason)
{
    auto refuse = [reason](int error) {
        if (reason)
            *reason = SystemText(error);
        return false;
    };
    if (folder.trimmed().isEmpty())
        return refuse(ENOENT);
    if (HasControlCharacter(folder))
        return refuse(EINVAL);
    // The blank test above looks at the raw text, but the file-system checks use the cleaned path
    // in the file system's encoding, so a relative folder is taken from the current directory.
    const QByteArray native = QFile::encodeName(Clean(folder));
    if (::access(native.constData(), F_OK) != 0)
        return refuse(errno);
    if (!QFileInfo(QString::fromLocal8Bit(native)).isDir())
        return refuse(ENOTDIR);
    if (::access(native.constData(), R_OK | X_OK) != 0)
        return refuse(errno);
    return true;
}

bool FolderPicker::setPath(const QString &folder) { return Open(folder, false); }

QString FolderPicker::showNearest(const QString &folder)
{
    QString shown = folder.trimmed().isEmpty() || HasControlCharacter(folder) ? QStringLiteral("/")
                                                                              : Clean(folder);
    // Climbs one parent at a time until a folder passes: "/home/u/gone/x" becomes "/home/u/gone"
    // and then "/home/u". At the root path() returns the same text, so the loop stops there and
    // the root is shown even when it fails.
    while (!IsUsableFolder(shown)) {
        const QString up = QFileInfo(shown).path();
        if (up == shown)
            break;
        shown = up;
    }
    m_path = shown;
    Fill_Folders();
    Select_Place();
    return m_path;
}

// A refusal leaves m_path and both lists untouched and shows the message only when `tellRefusal`
// is set. Both lists are refilled even when the path is unchanged, so reopening the same folder
// brings its subfolder list up to date.
bool FolderPicker::Open(const QString &folder, bool tellRefusal)
{
    QString reason;
    if (!IsUsableFolder(folder, &reason)) {
        if (tellRefusal)
            Mod_Vorlix::MsgBox(folder + QLatin1Char('\n') + reason, MsgButtons::Ok, MsgIcon::Exclamation,
                               0, this);
        return false;
    }
    const QString clean = Clean(folder);
    const bool changed = clean != m_path;
    m_path = clean;
    Fill_Folders();
    Select_Place();
    if (changed)
        emit pathChanged(m_path);
    return true;
}

// Order: "/", then home, then the mounted volumes as Qt reports them, skipping invalid, not ready,
// pseudo or control-character ones. A root that is equal after cleaning is listed once. Each root
// is stored as both the text and the data read back under kPathRole.
void FolderPicker::Fill_Places()
{
    const QSignalBlocker block(Lst_Drive);
    Lst_Drive->clear();
    QStringList roots{QStringLiteral("/")};
    const QString home = Clean(QDir::homePath());
    if (!roots.contains(home))
        roots << home;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &v : volumes) {
        if (!v.isValid() || !v.isReady() || IsPseudoVolume(v) || HasControlCharacter(v.rootPath()))
            continue;
        const QString root = Clean(v.rootPath());
        if (!roots.contains(root))
            roots << root;
    }
    const QIcon icon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const QString &root : roots)
        Lst_Drive->addItem(icon, root, root);
}

// "/" holds every path; testing root + "/" keeps "/mnt/data" from holding "/mnt/database". With
// m_path "/home/u/docs" and roots "/" and "/home/u", the second wins (7 characters against 1).
// With no entries, best stays -1 and the combo shows none.
void FolderPicker::Select_Place()
{
    // The place the folder lies in: the longest root that holds it.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < Lst_Drive->count(); ++i) {
        const QString root = Lst_Drive->itemData(i, kPathRole).toString();
        const bool holds = root == QLatin1String("/") || m_path == root ||
                           m_path.startsWith(root + QLatin1Char('/'));
        // The strict comparison keeps the first of two roots of equal length.
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    const QSignalBlocker block(Lst_Drive);
    Lst_Drive->setCurrentIndex(best);
    // Remembered so that a refused place can be switched back to the one showing the folder in
    // use.
    m_placeIndex = best;
}

void FolderPicker::Fill_Folders()
{
    Lst_Dir->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    auto add = [this](const QIcon &icon, const QString &name, const QString &path, int depth) {
        auto *item = new QListWidgetItem(icon, QString(depth * 3, QLatin1Char(' ')) + name, Lst_Dir);
        item->setData(kPathRole, path);
        item->setToolTip(path);
        return item;
    };

    // The folder in use and its ancestors, from the root down.
    QStringList chain;
    // Each pass prepends the parent: "/home/u" gives "/", "/home", "/home/u". The loop ends when
    // path() returns the path itself, which happens at the root.
    for (QString p = m_path;; p = QFileInfo(p).path()) {
        chain.prepend(p);
        if (QFileInfo(p).path() == p)
            break;
    }
    QListWidgetItem *current = nullptr;
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QString &p = chain[depth];
        // The root shows its full path, each deeper folder only its name, indented three spaces
        // per level.
        const QString name = depth == 0 ? p : QFileInfo(p).fileName();
        current = add(open, name, p, depth);
    }
    if (current) {
        QFont bold = current->font();
        bold.setBold(true);
        current->setFont(bold);
    }

    const QDir dir(m_path);
    // Sorted by name ignoring case; without QDir::Hidden, hidden folders are left out. A folder
    // that cannot be listed gives an empty list, and then only the chain shows.
    const QStringList subs =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : subs) {
        if (HasControlCharacter(name))
            continue;
        // Subfolders sit one level below the folder in use; filePath joins "/" and "etc" as
        // "/etc".
        add(closed, name, dir.filePath(name), static_cast<int>(chain.size()));
    }
    if (current)
        Lst_Dir->setCurrentItem(current);
}

void FolderPicker::Lst_Drive_Change(int index)
{
    // A negative index means no entry is chosen, so there is nothing to open.
    if (index < 0)
        return;
    const QString root = Lst_Drive->itemData(index, kPathRole).toString();
    if (!Open(root, true)) {
        // The folder in use stays, and so does the place that shows it.
        const QSignalBlocker block(Lst_Drive);
        Lst_Drive->setCurrentIndex(m_placeIndex);
    }
}

void FolderPicker::Lst_Dir_Activated(QListWidgetItem *item)
{
    // Ancestors and subfolders alike are opened by their stored path; a refusal shows its message
    // and the list stays as it was.
    if (item)
        Open(item->data(kPathRole).toString(), true);
}
