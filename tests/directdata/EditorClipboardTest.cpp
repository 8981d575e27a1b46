// Blocks of cells to and from the clipboard in a shown editor, by the keys and by the
// Edit menu, and the menus' enabling: copies as tab-separated lines ended by CR LF,
// pastes all or nothing, the user's clipboard never emptied.
#include "EditorFixture.h"

#include "platform/HelpViewer.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTabBar>

using namespace Mod_Vorlix;

namespace {

class ClipboardTest : public EditorTest {
protected:
    ClipboardTest()
    {
        Msg_PasteSize = "The block and the selection differ in size";
        Msg_PasteNotNumeric = "A pasted value is not a number";
    }

    // The editor on the elements page, cells (2..3, 1..3) holding 1 to 6.
    FlexGrid &OpenElements()
    {
        Open(50);
        editor->Tab_Data->setCurrentIndex(1);
        FlexGrid &g = *editor->Grd_Elements;
        for (int i = 0; i < 6; ++i)
            g.SetTextMatrix(2 + i / 3, 1 + i % 3, QString::number(i + 1));
        return g;
    }

    GridEditBox &Box() { return *editor->Txt_EditElements; }
    static QClipboard &Clip() { return *QGuiApplication::clipboard(); }
    static void CtrlKey(QWidget *w, Qt::Key key) { QTest::keyClick(w, key, Qt::ControlModifier); }

    QStringList Cells(const FlexGrid &g)
    {
        QStringList s;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                s << g.TextMatrix(r, c);
        return s;
    }

    TestSupport::ValueGuard<std::string> pasteSize{Msg_PasteSize, std::string()};
    TestSupport::ValueGuard<std::string> notNumeric{Msg_PasteNotNumeric, std::string()};
};

} // namespace

TEST_F(ClipboardTest, BlockCopiedAsTabsAndCrLfAndPastedIntoABlockOfItsSize)
{
    FlexGrid &g = OpenElements();
    Drag(g, 2, 1, 3, 3);
    CtrlKey(&Box(), Qt::Key_C);
    EXPECT_EQ(Clip().text(), "1\t2\t3\r\n4\t5\t6\r\n");
    EXPECT_TRUE(editor->Data_Saved); // copying changes nothing

    Drag(g, 6, 4, 7, 6);
    CtrlKey(&Box(), Qt::Key_V);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(g.TextMatrix(6, 4), "1");
    EXPECT_EQ(g.TextMatrix(6, 6), "3");
    EXPECT_EQ(g.TextMatrix(7, 4), "4");
    EXPECT_EQ(g.TextMatrix(7, 6), "6");
    EXPECT_EQ(g.TextMatrix(8, 4), "126332");
    EXPECT_EQ(Box().text(), "1"); // the current cell's text
    EXPECT_FALSE(editor->Data_Saved);
}

TEST_F(ClipboardTest, PasteIsAllOrNothing)
{
    FlexGrid &g = OpenElements();
    const struct {
        const char *what;
        QString text;
        int r1, c1;             // the selection from (8, 1) to (r1, c1)
        const char *message;    // "" when pasted
    } cases[] = {
        {"2 x 3 into 3 x 2", "1\t2\t3\r\n4\t5\t6\r\n", 10, 2, "The block and the selection differ in size"},
        {"an empty field", "1\t\t3\r\n4\t5\t6\r\n", 9, 3, "A pasted value is not a number"},
        {"a value of the other locale", "1\t2\t3\r\n4\t5\t6,5\r\n", 9, 3, "A pasted value is not a number"},
        {"uneven rows", "1\t2\r\n3\r\n4\t5\t6\r\n", 10, 2, "The block and the selection differ in size"},
        {"a single value over a block", "42", 9, 3, "The block and the selection differ in size"},
        {"a single value not a number", "4 2", 8, 1, "A pasted value is not a number"},
    };
    for (const auto &c : cases) {
        Drag(g, 8, 1, c.r1, c.c1);
        Clip().setText(c.text);
        const QStringList before = Cells(g);
        const QString boxText = Box().text();
        editor->Data_Saved = true;
        ui.messages.clear();
        CtrlKey(&Box(), Qt::Key_V);
        ASSERT_EQ(ui.messages.size(), 1) << c.what;
        EXPECT_EQ(ui.messages[0].text, QString::fromLatin1(c.message)) << c.what;
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(ui.messages[0].title, "Vorlix");
        EXPECT_EQ(Cells(g), before) << c.what;
        EXPECT_EQ(Box().text(), boxText) << c.what;
        EXPECT_TRUE(editor->Data_Saved) << c.what;
    }
}

TEST_F(ClipboardTest, LinuxLineEndsAndSingleValues)
{
    FlexGrid &g = OpenElements();
    Clip().setText("7\t8\n9\t10\n"); // LF alone, as Linux tools write
    Drag(g, 10, 2, 11, 3);
    CtrlKey(&Box(), Qt::Key_V);
    EXPECT_EQ(g.TextMatrix(10, 2), "7");
    EXPECT_EQ(g.TextMatrix(11, 3), "10");

    // A number alone goes through the box; the cell takes it when it is left.
    Click(g, 12, 1);
    Clip().setText("42");
    editor->Data_Saved = true;
    CtrlKey(&Box(), Qt::Key_V);
    EXPECT_EQ(Box().text(), "42");
    EXPECT_EQ(g.TextMatrix(12, 1), "10");
    EXPECT_FALSE(editor->Data_Saved);
    QTest::keyClick(&Box(), Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(12, 1), "42");

    // One cell copied: the box's own selected text, no line end.
    Click(g, 2, 2);
    CtrlKey(&Box(), Qt::Key_C);
    EXPECT_EQ(Clip().text(), "2");
}

TEST_F(ClipboardTest, NoTextOnTheClipboardPastesNothingButMarksTheData)
{
    FlexGrid &g = OpenElements();
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    Clip().setImage(image);
    Click(g, 2, 1);
    const QStringList before = Cells(g);
    editor->Data_Saved = true;
    CtrlKey(&Box(), Qt::Key_V);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(Cells(g), before);
    EXPECT_EQ(Box().text(), "1");
    EXPECT_FALSE(editor->Data_Saved);
}

TEST_F(ClipboardTest, MenuAndShortcutPasteOnceEach)
{
    FlexGrid &g = OpenElements();
    Clip().setText("1\t2\r\n"); // one row of two: never the 1 x 1 selection's size
    Click(g, 5, 1);
    int menuPastes = 0;
    QObject::connect(editor->Menu_Edit_Paste, &QAction::triggered, editor, [&menuPastes] { ++menuPastes; });
    ui.messages.clear();
    CtrlKey(&Box(), Qt::Key_V);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(menuPastes, 0); // the key is the box's, not the menu's shortcut
    // where no box takes the key, the shortcut is the menu's: it pastes once into the
    // window's focused box
    CtrlKey(editor->Tab_Data->tabBar(), Qt::Key_V);
    EXPECT_EQ(menuPastes, 1);
    EXPECT_EQ(ui.messages.size(), 2);
    ui.messages.clear();
    editor->Menu_Edit_Paste->trigger();
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(menuPastes, 2);

    // Copy by the menu, once, and Paste enabled afterwards.
    Drag(g, 2, 1, 3, 3);
    Clip().clear();
    editor->Menu_Edit_Paste->setEnabled(false);
    editor->Menu_Edit_Copy->trigger();
    EXPECT_EQ(Clip().text(), "1\t2\t3\r\n4\t5\t6\r\n");
    EXPECT_TRUE(editor->Menu_Edit_Paste->isEnabled());
}

TEST_F(ClipboardTest, TheClipboardOfTheUserSurvivesTheOpening)
{
    Clip().setText("copied from a spreadsheet\t1\r\n");
    Open(50);
    EXPECT_EQ(Clip().text(), "copied from a spreadsheet\t1\r\n");
}

TEST_F(ClipboardTest, EditMenuEnablesCopyOnGridPagesAndPasteWhileThereIsText)
{
    FlexGrid &g = OpenElements();
    auto openEdit = [this] {
        editor->Menu_Edit->popup(editor->mapToGlobal(QPoint(10, 10)));
        editor->Menu_Edit->hide();
    };
    editor->Tab_Data->setCurrentIndex(0);
    openEdit();
    EXPECT_FALSE(editor->Menu_Edit_Copy->isEnabled());
    EXPECT_FALSE(editor->Menu_Edit_Paste->isEnabled());

    editor->Tab_Data->setCurrentIndex(1);
    Click(g, 3, 2); // the box's focus enables both
    Clip().setText("5");
    openEdit();
    EXPECT_TRUE(editor->Menu_Edit_Copy->isEnabled());
    EXPECT_TRUE(editor->Menu_Edit_Paste->isEnabled());
    Clip().clear();
    openEdit();
    EXPECT_TRUE(editor->Menu_Edit_Copy->isEnabled());
    EXPECT_FALSE(editor->Menu_Edit_Paste->isEnabled());
    // nothing enables it here, even with text back
    Clip().setText("5");
    openEdit();
    EXPECT_FALSE(editor->Menu_Edit_Paste->isEnabled());

    // The right button pops the same menu up, with the same rule.
    Click(g, 4, 2);
    Clip().clear();
    GridEditBox &box = Box();
    QTest::mousePress(&box, Qt::RightButton);
    EXPECT_TRUE(editor->Menu_Edit->isVisible());
    EXPECT_FALSE(editor->Menu_Edit_Paste->isEnabled());
    editor->Menu_Edit->hide();
    QTest::mouseRelease(&box, Qt::RightButton);
}

TEST_F(ClipboardTest, OpeningTheFileOrEditMenuChecksTheGeneralPage)
{
    Open(50);
    editor->Txt_G->setText("");
    editor->Txt_NB->setFocus();
    for (QMenu *menu : {editor->Menu_File, editor->Menu_Edit}) {
        editor->Txt_NB->setFocus();
        menu->popup(editor->mapToGlobal(QPoint(10, 10)));
        EXPECT_TRUE(menu->isVisible()); // it opens all the same
        menu->hide();
        EXPECT_EQ(editor->focusWidget(), editor->Txt_G);
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

TEST_F(ClipboardTest, HelpOpensTheContextHelp)
{
    Open(50);
    editor->Menu_Quid_Help->trigger();
    ASSERT_TRUE(HelpViewer::Loaded());
    EXPECT_TRUE(HelpViewer::instance().isVisible());
    HelpViewer::instance().close();
}

// After Esc the grid has the focus and Shift with the arrows selects a block: Ctrl+V
// and Edit > Paste paste into it as into the same block selected with the mouse.
TEST_F(ClipboardTest, KeyboardSelectedBlockPastesAsAMouseSelectedOne)
{
    const QString block = "11\t12\r\n21\t22\r\n31\t32\r\n";
    // The 3 x 2 block from (4, 2) to (6, 3) selected with the mouse, then pasted.
    FlexGrid &m = OpenElements();
    Clip().setText(block);
    Drag(m, 4, 2, 6, 3);
    CtrlKey(&Box(), Qt::Key_V);
    const QStringList byMouse = Cells(m);
    const QString boxByMouse = Box().text();
    ASSERT_EQ(m.TextMatrix(6, 3), "32");
    Dispose();

    for (bool menu : {false, true}) {
        FlexGrid &g = OpenElements();
        Clip().setText(block);
        Click(g, 4, 2);
        QTest::keyClick(&Box(), Qt::Key_Escape);
        ASSERT_TRUE(Box().isHiddenBox());
        ASSERT_TRUE(g.hasFocus());
        QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&g, Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(g.RowSel(), 6);
        ASSERT_EQ(g.ColSel(), 3);
        editor->Data_Saved = true;
        if (menu)
            editor->Menu_Edit_Paste->trigger();
        else
            CtrlKey(&g, Qt::Key_V);
        EXPECT_TRUE(ui.messages.isEmpty()) << menu;
        EXPECT_EQ(Cells(g), byMouse) << menu;
        EXPECT_EQ(Box().text(), boxByMouse) << menu;
        EXPECT_FALSE(Box().isHiddenBox()) << menu; // back over the current cell, as after the mouse
        EXPECT_FALSE(editor->Data_Saved) << menu;
        EXPECT_EQ(g.RowSel(), 6) << menu; // the block stays selected
        if (!menu) {
            // For a person to look at: the pasted block, still selected, the box on its corner.
            QCoreApplication::processEvents();
            const QString out = QStringLiteral(VORLIX_TEST_OUTPUT_DIR);
            QDir().mkpath(out);
            TestSupport::Keep(editor->grab().toImage(), out + QStringLiteral("/editor-keyboard-paste.png"));
        }
        // Ctrl+C from the grid copies the block as well.
        QTest::keyClick(&Box(), Qt::Key_Escape);
        Clip().clear();
        CtrlKey(&g, Qt::Key_C);
        EXPECT_EQ(Clip().text(), block) << menu;
        Dispose();
    }
}
