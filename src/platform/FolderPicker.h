// A folder chooser made of two lists, filled synchronously from the file system:
//  - Lst_Drive, the places a folder can be looked for from: the root, the home
//    folder and the mounted volumes that hold files;
//  - Lst_Dir, the folder in use with its ancestors above it (indented) and its
//    subfolders below; activating an entry (double click, Enter) opens it.
// A place or folder that cannot be opened is refused with a message box that gives
// the system's description of the error; the folder in use then stays as it was.
// Folder names holding control characters are neither listed nor accepted: such a
// name would break the line-based files that store the folder.
#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QListWidget;
class QListWidgetItem;

class FolderPicker : public QWidget {
    Q_OBJECT
public:
    explicit FolderPicker(QWidget *parent = nullptr);

    // The folder in use (clean absolute path, no final "/" except for the root).
    QString path() const { return m_path; }

    // Makes `folder` the folder in use. False, with nothing changed and no message,
    // when it does not exist, cannot be read or holds a control character.
    bool setPath(const QString &folder);

    // Shows `folder`, or its deepest ancestor that can be opened when it cannot;
    // raises no change. Returns the folder shown.
    QString showNearest(const QString &folder);

    // Whether a folder can be used; on refusal `reason` gets the system's text.
    static bool IsUsableFolder(const QString &folder, QString *reason = nullptr);

    QComboBox *Lst_Drive = nullptr;
    QListWidget *Lst_Dir = nullptr;

signals:
    // The folder in use changed (by setPath, a place or an opened folder).
    void pathChanged(const QString &path);

private:
    void Lst_Drive_Change(int index);
    void Lst_Dir_Activated(QListWidgetItem *item);
    void Fill_Places();
    void Fill_Folders();
    void Select_Place();
    bool Open(const QString &folder, bool tellRefusal);

    QString m_path;
    int m_placeIndex = -1;
};
