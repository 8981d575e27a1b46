// The data folder of the options: the folder picker's places and folder list, what
// it refuses and how it says so, and the options' label following it.
#include "platform/FolderPicker.h"
#include "support/UiFake.h"
#include "dialogs/Frm_Options.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Each test gets a fresh temporary tree under root, and ui collects the messages the code under
// test shows, which the tests read through ui.messages.
class FolderPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // cleanPath drops any trailing slash, so root compares equal to the form p.path() gives
        // back.
        root = QDir::cleanPath(tmp.path());
        QDir d(root);
        // Two folders the picker should list (Arches, and beams with old below it, made by mkpath
        // in one step), plus one hidden folder and one whose name holds a newline, which it should
        // leave out.
        for (const char *sub : {"beams/old", "Arches", ".hidden", "bad\nname"})
            ASSERT_TRUE(d.mkpath(QString::fromUtf8(sub))) << sub;
        QFile f(d.filePath(QStringLiteral("notes.txt")));
        // Opening for writing creates the empty file notes.txt, a file the folder list must not
        // show.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // Joins with a single slash, the same form p.path() gives, so paths compare as plain strings.
    QString Sub(const char *name) const { return root + QLatin1Char('/') + QLatin1String(name); }

    // The folder list's entries, blanks of the indentation trimmed.
    static QStringList Entries(const FolderPicker &p)
    {
        QStringList names;
        for (int i = 0; i < p.Lst_Dir->count(); ++i)
            names << p.Lst_Dir->item(i)->text().trimmed();
        return names;
    }

    // Returns the first item whose trimmed text is name, or nullptr when none matches.
    static QListWidgetItem *Entry(const FolderPicker &p, const QString &name)
    {
        for (int i = 0; i < p.Lst_Dir->count(); ++i)
            if (p.Lst_Dir->item(i)->text().trimmed() == name)
                return p.Lst_Dir->item(i);
        return nullptr;
    }

    QTemporaryDir tmp;
    QString root;
    ScriptedUi ui;
};

TEST_F(FolderPickerTest, ListsAncestorsThenSubfoldersAndOpensThem)
{
    FolderPicker p;
    QSignalSpy changed(&p, &FolderPicker::pathChanged);
    // The "/./" tail is cleaned away: the path kept is root itself, and pathChanged fires once.
    ASSERT_TRUE(p.setPath(root + QStringLiteral("/./")));
    EXPECT_EQ(p.path(), root);
    EXPECT_EQ(changed.count(), 1);

    // From the root down to the folder in use, then its folders: no files, no
    // hidden folders, no name with a control character.
    const QStringList entries = Entries(p);
    // Each slash of root is one level below "/": for root "/tmp/abc", depth is 2 and the list
    // reads "/", "tmp", "abc", then Arches and beams, five entries in all.
    const int depth = static_cast<int>(root.count(QLatin1Char('/')));
    ASSERT_EQ(entries.size(), depth + 1 + 2);
    EXPECT_EQ(entries.first(), QStringLiteral("/"));
    EXPECT_EQ(entries[depth], QFileInfo(root).fileName());
    EXPECT_EQ(entries.mid(depth + 1), (QStringList{QStringLiteral("Arches"), QStringLiteral("beams")}));
    // The entry of the folder in use is the current item and is shown bold.
    EXPECT_TRUE(p.Lst_Dir->currentItem()->font().bold());

    // Emitting itemActivated stands in for the user opening the entry; the list then ends with
    // beams' own folder old.
    emit p.Lst_Dir->itemActivated(Entry(p, QStringLiteral("beams")));
    EXPECT_EQ(p.path(), Sub("beams"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(Entries(p).last(), QStringLiteral("old"));

    // An ancestor opens too.
    emit p.Lst_Dir->itemActivated(Entry(p, QFileInfo(root).fileName()));
    EXPECT_EQ(p.path(), root);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(FolderPickerTest, RefusedFoldersLeaveTheFolderInUse)
{
    FolderPicker p;
    ASSERT_TRUE(p.setPath(root));
    // The spy starts after the first setPath, so every count below is of refusals only.
    QSignalSpy changed(&p, &FolderPicker::pathChanged);

    // Set by the program: refused in silence.
    for (const QString &bad : {Sub("missing"), Sub("notes.txt"), Sub("bad\nname"), QString(), QStringLiteral("  ")})
        EXPECT_FALSE(p.setPath(bad)) << bad.toStdString();
    EXPECT_EQ(p.path(), root);
    EXPECT_TRUE(ui.messages.isEmpty());

    // Chosen by the user: refused with the system's word for it.
    QListWidgetItem *arches = Entry(p, QStringLiteral("Arches"));
    ASSERT_NE(arches, nullptr);
    // The item is fetched before its folder is removed, so the list still offers a folder that no
    // longer exists.
    ASSERT_TRUE(QDir(root).rmdir(QStringLiteral("Arches")));
    emit p.Lst_Dir->itemActivated(arches);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    // The message carries the system's text for a missing file or folder, as strerror gives it.
    EXPECT_TRUE(ui.messages[0].text.contains(QString::fromLocal8Bit(std::strerror(ENOENT))));
    EXPECT_EQ(p.path(), root);

    // A place that cannot be read: the place list goes back to the place in use.
    const int place = p.Lst_Drive->currentIndex();
    // A place whose folder does not exist, added and selected as a user would.
    p.Lst_Drive->addItem(QStringLiteral("/no-such-medium"), QStringLiteral("/no-such-medium"));
    p.Lst_Drive->setCurrentIndex(p.Lst_Drive->count() - 1);
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(p.Lst_Drive->currentIndex(), place);
    EXPECT_EQ(p.path(), root);
    EXPECT_EQ(changed.count(), 0);

    if (::geteuid() != 0) { // the super-user reads every folder
        // Write-only permission leaves beams unreadable to its owner; full owner rights are put
        // back afterwards so the temporary tree can be removed.
        ASSERT_TRUE(QFile::setPermissions(Sub("beams"), QFileDevice::WriteOwner));
        EXPECT_FALSE(p.setPath(Sub("beams")));
        QFile::setPermissions(Sub("beams"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST_F(FolderPickerTest, PlacesHoldTheRootAndHomeAndFollowTheFolder)
{
    FolderPicker p;
    EXPECT_GE(p.Lst_Drive->findData(QStringLiteral("/")), 0);
    EXPECT_GE(p.Lst_Drive->findData(QDir::cleanPath(QDir::homePath())), 0);
    const QString home = QDir::cleanPath(QDir::homePath());
    ASSERT_TRUE(p.setPath(root));
    // When home is "/" both places are one item, so the home step is skipped.
    if (home != QLatin1String("/")) {
        p.Lst_Drive->setCurrentIndex(p.Lst_Drive->findData(home));
        EXPECT_EQ(p.path(), home);
    }
    p.Lst_Drive->setCurrentIndex(p.Lst_Drive->findData(QStringLiteral("/")));
    EXPECT_EQ(p.path(), QStringLiteral("/"));
    EXPECT_EQ(p.Lst_Drive->currentText(), QStringLiteral("/"));
}

TEST_F(FolderPickerTest, AFolderGoneShowsItsNearestAncestorQuietly)
{
    FolderPicker p;
    QSignalSpy changed(&p, &FolderPicker::pathChanged);
    // A missing path shows its deepest existing ancestor and returns it; neither call here emits
    // pathChanged.
    EXPECT_EQ(p.showNearest(Sub("beams/old/gone/deeper")), Sub("beams/old"));
    EXPECT_EQ(p.path(), Sub("beams/old"));
    // A path through the refused name gives "/", not root, although root exists.
    EXPECT_EQ(p.showNearest(Sub("bad\nname")), QStringLiteral("/"));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(FolderPickerTest, TheOptionsLabelNamesTheFolderOpened)
{
    Frm_Options o;
    ASSERT_TRUE(o.Set_DataFolder(root));
    EXPECT_EQ(o.Lbl_Directory->text(), root);
    // The entry is looked up in the options' Lst_DirPicker and activated through o.Lst_Dir; the
    // label must then name the opened folder.
    emit o.Lst_Dir->itemActivated(Entry(*o.Lst_DirPicker, QStringLiteral("beams")));
    EXPECT_EQ(o.Lbl_Directory->text(), Sub("beams"));
}

} // namespace
