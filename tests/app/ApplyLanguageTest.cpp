/*
 * Tests Apply_Language, which writes a window's texts from the language table. First it fills that
 * table with readable placeholders: entry j of section k becomes "S<k>E<j>" and message slot s
 * becomes "M<s>", and the messages are reloaded from it. Fake windows are built from object names
 * alone, with every text set to "design", so after the call each control either shows the exact
 * entry the test expects or still reads "design". A final test runs the same expectations against
 * the program's real windows, and the fixture restores the table and the message slots after each
 * test.
 */
#include "mainwindow/Frm_Vorlix.h"
#include "platform/RestraintList.h"
#include "dialogs/Frm_About.h"
#include "app/Frm_DirectSolve.h"
#include "dialogs/Frm_Help.h"
#include "dialogs/SplashScreen.h"
#include "results/Frm_Edit.h"
#include "section/Frm_Section.h"
#include "support/TestSupport.h"
#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "platform/TextHelpers.h"
#include "core/Messages.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Mod_Vorlix;

// readable failures
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Entry j of window section k reads "S<k>E<j>", message slot s reads "M<s>".
class ApplyLanguageTest : public ::testing::Test {
protected:
    // The bound is inclusive, so Lang_NbEntries + 1 entries are saved; TearDown restores the same
    // range.
    void SetUp() override
    {
        for (int i = 0; i <= Lang_NbEntries; ++i)
            savedTable_ << Lang_Text[i];
        for (std::string *slot : Lang_Messages)
            savedSlots_.push_back(*slot);
        // Entry j of section k sits at Lang_SecStart[k] + j - 1. So section 1's entry 17 is
        // Lang_SecStart[1] + 16, the slot a later test overwrites with the Help menu's text.
        for (int k = 0; k < Lang_NbSections; ++k)
            for (int j = 1; j <= Lang_SecCount[k]; ++j)
                Lang_Text[Lang_SecStart[k] + j - 1] =
                    k == Lang_MsgSection ? QStringLiteral("M%1").arg(j - 1) : QStringLiteral("S%1E%2").arg(k).arg(j);
        // Reloading the messages from the placeholder table is what makes the windows' message
        // texts read "M<s>".
        Load_Messages();
    }
    void TearDown() override
    {
        // Message slots are written back one by one from the saved copies, in the order SetUp read
        // them.
        for (int i = 0; i <= Lang_NbEntries; ++i)
            Lang_Text[i] = savedTable_[i];
        for (std::size_t s = 0; s < savedSlots_.size(); ++s)
            *Lang_Messages[s] = savedSlots_[s];
    }

private:
    QStringList savedTable_;
    std::vector<std::string> savedSlots_;
};

// E and M rebuild the exact placeholders SetUp wrote, so expected texts compare directly with what
// Apply_Language sets.
QString E(int k, int j) { return QStringLiteral("S%1E%2").arg(k).arg(j); }
QString M(int s) { return QStringLiteral("M%1").arg(s); }

// A window built from object names alone, as the program's windows name their controls.
enum class Kind { Menu, Action, Label, Frame, Button, Option, Tabs, List };
// tabs is read only for Kind::Tabs, as the number of pages to create.
struct Control {
    Kind kind;
    QString name;
    int tabs = 0;
};

class FakeWindow {
public:
    // Every text starts as "design", the window title included, so any text Apply_Language leaves
    // alone still reads "design" afterwards. Actions go into a holder menu and widgets onto the
    // central widget, and the window owns them all.
    explicit FakeWindow(const QString &name) : window(std::make_unique<QMainWindow>())
    {
        window->setObjectName(name);
        window->setWindowTitle(QStringLiteral("design"));
        menu_ = window->menuBar()->addMenu(QStringLiteral("holder"));
        body_ = new QWidget(window.get());
        window->setCentralWidget(body_);
    }
    // Builds one control of the given kind under the window and gives it the name. The returned
    // pointer stays owned by the window.
    QObject *add(const Control &c)
    {
        QObject *o = nullptr;
        switch (c.kind) {
        case Kind::Menu: o = window->menuBar()->addMenu(QStringLiteral("design")); break;
        case Kind::Action: o = menu_->addAction(QStringLiteral("design")); break;
        case Kind::Label: o = new QLabel(QStringLiteral("design"), body_); break;
        case Kind::Frame: o = new QGroupBox(QStringLiteral("design"), body_); break;
        case Kind::Button: o = new QPushButton(QStringLiteral("design"), body_); break;
        case Kind::Option: o = new QRadioButton(QStringLiteral("design"), body_); break;
        case Kind::Tabs: {
            auto *tabs = new QTabWidget(body_);
            for (int i = 0; i < c.tabs; ++i)
                tabs->addTab(new QWidget, QStringLiteral("design"));
            o = tabs;
            break;
        }
        // Lists are editable with three items, so the restraint-list test can type text and check
        // that exactly three items remain.
        case Kind::List: {
            auto *list = new QComboBox(body_);
            list->setEditable(true);
            list->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
            o = list;
            break;
        }
        }
        o->setObjectName(c.name);
        return o;
    }
    template <class T> T *get(const QString &name) const { return window->findChild<T *>(name); }
    // Looks the control up by name among all the window's descendants, menus and actions included,
    // and reads its text through Control_Caption.
    QString caption(const QString &name) const { return Control_Caption(window->findChild<QObject *>(name)); }

    std::unique_ptr<QMainWindow> window;

private:
    QMenu *menu_;
    QWidget *body_;
};

// What a window's texts must be after Apply_Language: control -> text.
struct Expect {
    Control control;
    QString text;
};

// Builds rows for name[from] to name[to], taking consecutive entries from firstEntry. For example,
// Lbl_Trad 0 to 11 from entry 23 expects Lbl_Trad[11] to read S1E34, and the next block starts at
// 35.
std::vector<Expect> Indexed(Kind kind, const char *name, int from, int to, int section, int firstEntry)
{
    std::vector<Expect> rows;
    for (int i = from; i <= to; ++i)
        rows.push_back({{kind, Control_Name(name, i)}, E(section, firstEntry + i - from)});
    return rows;
}

void Append(std::vector<Expect> &rows, const std::vector<Expect> &more)
{
    rows.insert(rows.end(), more.begin(), more.end());
}

// The main window's menus with their entries: the other windows copy these.
const std::vector<std::pair<QString, int>> kMainMenus = {
    {QStringLiteral("Menu_File"), 2},          {QStringLiteral("Menu_File_New"), 3},
    {QStringLiteral("Menu_File_Open"), 4},     {QStringLiteral("Menu_File_Save"), 5},
    {QStringLiteral("Menu_File_SaveAs"), 6},   {QStringLiteral("Menu_File_SaveAsDefault"), 7},
    {QStringLiteral("Menu_File_Quit"), 8},     {QStringLiteral("Menu_Edit"), 9},
    {QStringLiteral("Menu_Edit_FileData"), 10}, {QStringLiteral("Menu_Edit_Results"), 11},
    {QStringLiteral("Menu_Tools"), 12},        {QStringLiteral("Menu_Tools_External"), 13},
    {QStringLiteral("Menu_Tools_Calculator"), 14}, {QStringLiteral("Menu_Tools_FullScreen"), 15},
    {QStringLiteral("Menu_Tools_Options"), 16}, {QStringLiteral("Menu_Quid_Help"), 17},
    {QStringLiteral("Menu_Quid_About"), 18},
};

// Only the three top-level menus are built as QMenu objects; every other name, Menu_Quid_Help
// included, is built as an action.
Kind MenuKind(const QString &name)
{
    static const QStringList menus = {QStringLiteral("Menu_File"), QStringLiteral("Menu_Edit"),
                                      QStringLiteral("Menu_Tools")};
    return menus.contains(name) ? Kind::Menu : Kind::Action;
}

// A secondary window's copied menu expects the main window's section-1 entry for the same name,
// since no main window exists in that test. A name not in kMainMenus fails the test and yields an
// empty row.
Expect CopiedMenu(const char *name)
{
    const QString n = QString::fromLatin1(name);
    for (const auto &m : kMainMenus)
        if (m.first == n)
            return {{MenuKind(n), n}, E(1, m.second)};
    ADD_FAILURE() << name;
    return {};
}

struct WindowCase {
    const char *name;
    QString caption; // expected window caption; "design" when the block leaves it
    std::vector<Expect> rows;
};

// Lists the expected texts per window. Within each window, entries run in order and tab pages fill
// their gaps: main window entries 19 to 22 go to Tab_Vorlix's four pages, between the About menu
// at 18 and the labels at 23.
std::vector<WindowCase> AllWindows()
{
    std::vector<WindowCase> cases;

    {   // main window, section 1
        WindowCase c{"Frm_Vorlix", E(1, 1), {}};
        for (const auto &m : kMainMenus)
            c.rows.push_back({{MenuKind(m.first), m.first}, E(1, m.second)});
        // All six help buttons share entry 17, the Help menu's text; the placeholder holds no
        // ampersand, so the button caption equals it.
        for (int i = 1; i <= 6; ++i)
            c.rows.push_back({{Kind::Button, Control_Name("Cmd_Help", i)}, E(1, 17)});
        Append(c.rows, Indexed(Kind::Label, "Lbl_Trad", 0, 11, 1, 23));
        Append(c.rows, Indexed(Kind::Frame, "Cdr_Trad", 0, 21, 1, 35));
        const char *modes[] = {"Opt_Catalogue", "Opt_Dimensions", "Opt_Properties"};
        for (int i = 0; i < 3; ++i)
            c.rows.push_back({{Kind::Option, QString::fromLatin1(modes[i])}, E(1, 57 + i)});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_Catalogue")}, E(1, 60)});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_MoreProperties")}, E(1, 61)});
        // The three refresh buttons share one entry, and Cmd_EditEigen reuses the Edit menu's
        // entry 9.
        for (const char *refresh : {"Cmd_RefreshForces", "Cmd_RefreshMV", "Cmd_RefreshEigen"})
            c.rows.push_back({{Kind::Button, QString::fromLatin1(refresh)}, E(1, 62)});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_EditEigen")}, E(1, 9)});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_Proceed")}, E(1, 63)});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_StopProcess")}, E(1, 64)});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_Draw3D")}, E(1, 65)});
        cases.push_back(c);
    }
    {   // options, section 2
        WindowCase c{"Frm_Options", E(2, 1), {}};
        // Tab_Options takes entries 2 to 4, so the labels start at 5 and the fifteen unit captions
        // run from 8 to 22, just before the frames at 23.
        Append(c.rows, Indexed(Kind::Label, "Lbl_Trad", 0, 2, 2, 5));
        Append(c.rows, Indexed(Kind::Label, "Lbl_Unit", 0, 14, 2, 8));
        const char *frames[] = {"Cdr_Language", "Cdr_SplashScreen", "Cdr_Directory", "Cdr_Process", "Cdr_Units"};
        for (int i = 0; i < 5; ++i)
            c.rows.push_back({{Kind::Frame, QString::fromLatin1(frames[i])}, E(2, 23 + i)});
        c.rows.push_back({{Kind::Option, QStringLiteral("Opt_Dichotomie")}, E(2, 28)});
        c.rows.push_back({{Kind::Option, QStringLiteral("Opt_Eigen")}, E(2, 29)});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_CancelOptions")}, E(2, 30)});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_OKOptions")}, QStringLiteral("design")});
        cases.push_back(c);
    }
    {   // report window, section 3
        WindowCase c{"Frm_Edit", E(3, 1), {}};
        // Copied menus expect section 1's texts; the window's own entries start at 2, right after
        // its caption.
        for (const char *m : {"Menu_File", "Menu_File_SaveAs", "Menu_File_Quit", "Menu_Quid_Help", "Menu_Edit"})
            c.rows.push_back(CopiedMenu(m));
        c.rows.push_back({{Kind::Action, QStringLiteral("Menu_File_Print")}, E(3, 2)});
        c.rows.push_back({{Kind::Action, QStringLiteral("Menu_Edit_Copy")}, E(3, 3)});
        cases.push_back(c);
    }
    {   // eigenvector table, section 4
        WindowCase c{"Frm_EigenVector", E(4, 1), {}};
        for (const char *m : {"Menu_File", "Menu_File_Quit", "Menu_Edit", "Menu_Quid_Help"})
            c.rows.push_back(CopiedMenu(m));
        c.rows.push_back({{Kind::Action, QStringLiteral("Menu_Edit_Copy")}, E(4, 2)});
        c.rows.push_back({{Kind::Frame, QStringLiteral("Cdr_Trad")}, E(4, 3)});
        cases.push_back(c);
    }
    {   // direct data editor, section 5: its caption is its own
        // The direct data editor keeps its design caption, and Tab_Data takes entries 3 to 7, so
        // its labels start at 8.
        WindowCase c{"Frm_DirectData", QStringLiteral("design"), {}};
        for (const char *m : {"Menu_File", "Menu_File_Open", "Menu_File_Save", "Menu_File_SaveAs",
                              "Menu_File_Quit", "Menu_Edit", "Menu_Quid_Help"})
            c.rows.push_back(CopiedMenu(m));
        c.rows.push_back({{Kind::Action, QStringLiteral("Menu_Edit_Copy")}, E(5, 1)});
        c.rows.push_back({{Kind::Action, QStringLiteral("Menu_Edit_Paste")}, E(5, 2)});
        Append(c.rows, Indexed(Kind::Label, "Lbl_Trad", 0, 4, 5, 8));
        Append(c.rows, Indexed(Kind::Frame, "Cdr_Trad", 0, 5, 5, 13));
        cases.push_back(c);
    }
    {   // section catalogue, section 6
        WindowCase c{"Frm_Section", E(6, 1), {}};
        Append(c.rows, Indexed(Kind::Label, "Lbl_Trad", 0, 1, 6, 2));
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_Quitter")}, E(6, 4)});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_Transfert")}, QStringLiteral("design")});
        cases.push_back(c);
    }
    // The help window only gets its caption.
    cases.push_back({"Frm_Help", E(7, 1), {}});
    {   // section properties, section 8: the frame repeats the caption
        WindowCase c{"Frm_Properties", E(8, 1), {}};
        Append(c.rows, Indexed(Kind::Label, "Lbl_Trad", 0, 8, 8, 2));
        c.rows.push_back({{Kind::Frame, QStringLiteral("Cdr_Properties")}, E(8, 1)});
        cases.push_back(c);
    }
    {   // about box, section 9
        WindowCase c{"Frm_About", E(9, 1), {}};
        const char *labels[] = {"Lbl_Description", "Lbl_Auteur", "Lbl_Disclaimer", "Lbl_Soutien"};
        for (int i = 0; i < 4; ++i)
            c.rows.push_back({{Kind::Label, QString::fromLatin1(labels[i])}, E(9, 2 + i)});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_SysInfo")}, E(9, 6)});
        for (const char *kept : {"Lbl_Title", "Lbl_Version"})
            c.rows.push_back({{Kind::Label, QString::fromLatin1(kept)}, QStringLiteral("design")});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_OK")}, QStringLiteral("design")});
        cases.push_back(c);
    }
    {   // batch window: one entry of the about box, four messages
        // The batch window's caption is a fixed "Vorlix", not a table entry. Its other texts come
        // from the about box's section and from message slots.
        WindowCase c{"Frm_DirectSolve", QStringLiteral("Vorlix"), {}};
        c.rows.push_back({{Kind::Label, QStringLiteral("Lbl_Description")}, E(9, 2)});
        c.rows.push_back({{Kind::Label, QStringLiteral("Lbl_Trad[0]")}, M(30)});
        c.rows.push_back({{Kind::Label, QStringLiteral("Lbl_Trad[1]")}, M(8)});
        c.rows.push_back({{Kind::Button, QStringLiteral("Cmd_StopProcess")}, M(72)});
        c.rows.push_back({{Kind::Frame, QStringLiteral("Cdr_Trad")}, M(12)});
        c.rows.push_back({{Kind::Label, QStringLiteral("Lbl_Title")}, QStringLiteral("design")});
        cases.push_back(c);
    }
    {   // 3D view, section 10
        WindowCase c{"Frm_EigenVector3D", E(10, 1), {}};
        for (const char *m : {"Menu_File", "Menu_File_Quit", "Menu_Edit", "Menu_Quid_Help"})
            c.rows.push_back(CopiedMenu(m));
        c.rows.push_back({{Kind::Action, QStringLiteral("Menu_File_Print")}, E(10, 2)});
        c.rows.push_back({{Kind::Action, QStringLiteral("Menu_Edit_Copy")}, E(10, 3)});
        c.rows.push_back({{Kind::Frame, QStringLiteral("Cdr_Effects")}, E(10, 4)});
        cases.push_back(c);
    }
    {   // splash screen: the about box's disclaimer only
        WindowCase c{"SplashScreen", QStringLiteral("design"), {}};
        // The splash screen shares the about box's disclaimer, entry 4 of section 9.
        c.rows.push_back({{Kind::Label, QStringLiteral("Lbl_Disclaimer")}, E(9, 4)});
        c.rows.push_back({{Kind::Label, QStringLiteral("Lbl_Description")}, QStringLiteral("design")});
        cases.push_back(c);
    }
    return cases;
}

// A tab widget's pages take count consecutive entries of section, starting from firstEntry.
struct TabCase {
    const char *window;
    const char *tabs;
    int count;
    int section;
    int firstEntry;
};
const TabCase kTabs[] = {
    {"Frm_Vorlix", "Tab_Vorlix", 4, 1, 19},
    {"Frm_Options", "Tab_Options", 3, 2, 2},
    {"Frm_DirectData", "Tab_Data", 5, 5, 3},
};

} // namespace

// Every window's block takes its section's entries in order, into the right controls.
TEST_F(ApplyLanguageTest, EachWindowGetsItsSectionInOrder)
{
    // Each case gets a fresh window holding exactly its expected controls, plus its tab widget if
    // kTabs lists one.
    for (const WindowCase &c : AllWindows()) {
        SCOPED_TRACE(c.name);
        FakeWindow w(QString::fromLatin1(c.name));
        for (const Expect &e : c.rows)
            w.add(e.control);
        for (const TabCase &t : kTabs)
            if (qstrcmp(t.window, c.name) == 0)
                w.add({Kind::Tabs, QString::fromLatin1(t.tabs), t.count});

        Apply_Language(w.window.get());

        EXPECT_EQ(w.window->windowTitle(), c.caption);
        for (const Expect &e : c.rows)
            EXPECT_EQ(w.caption(e.control.name), e.text) << e.control.name.toStdString();
        for (const TabCase &t : kTabs) {
            if (qstrcmp(t.window, c.name) != 0)
                continue;
            auto *tabs = w.get<QTabWidget>(QString::fromLatin1(t.tabs));
            // Page i expects entry firstEntry + i, so Tab_Options page 2 reads S2E4.
            for (int i = 0; i < t.count; ++i)
                EXPECT_EQ(tabs->tabText(i), E(t.section, t.firstEntry + i)) << t.tabs << " " << i;
        }
    }
}

// The last entry of each section lands on the last control: no block takes one entry
// too many or too few (a missing control still counts its entry).
TEST_F(ApplyLanguageTest, MissingControlsKeepTheOrder)
{
    // Only the last button and one label exist. Cmd_Draw3D still gets entry 65 and Lbl_Trad[5]
    // gets 23 + 5 = 28, which shows that absent controls still use up their entries.
    FakeWindow w(QStringLiteral("Frm_Vorlix"));
    auto *draw3d = w.add({Kind::Button, QStringLiteral("Cmd_Draw3D")});
    auto *label5 = w.add({Kind::Label, QStringLiteral("Lbl_Trad[5]")});
    Apply_Language(w.window.get());
    EXPECT_EQ(Control_Caption(draw3d), E(1, 65));
    EXPECT_EQ(Control_Caption(label5), E(1, 28));
}

TEST_F(ApplyLanguageTest, WindowNameInAnyCaseAndUnknownNames)
{
    // The window name matches regardless of letter case.
    FakeWindow mixed(QStringLiteral("frm_OPTIONS"));
    auto *cancel = mixed.add({Kind::Button, QStringLiteral("Cmd_CancelOptions")});
    Apply_Language(mixed.window.get());
    EXPECT_EQ(mixed.window->windowTitle(), E(2, 1));
    EXPECT_EQ(Control_Caption(cancel), E(2, 30));

    // the calculator has no texts; a name that only starts like a window is not one
    for (const char *name : {"MiniCalculette", "Frm_EigenVector3", "Frm_Vorlix2", ""}) {
        FakeWindow other(QString::fromLatin1(name));
        auto *label = other.add({Kind::Label, QStringLiteral("Lbl_Trad[0]")});
        auto *menu = other.add({Kind::Menu, QStringLiteral("Menu_File")});
        Apply_Language(other.window.get());
        // Unknown or empty window names leave the title and every control at their design texts.
        EXPECT_EQ(other.window->windowTitle(), QStringLiteral("design")) << name;
        EXPECT_EQ(Control_Caption(label), QStringLiteral("design")) << name;
        EXPECT_EQ(Control_Caption(menu), QStringLiteral("design")) << name;
    }
    Apply_Language(nullptr); // nothing to do, no crash
}

TEST_F(ApplyLanguageTest, HelpButtonsDropTheFirstAmpersandUnlessLast)
{
    // Each pair maps a menu caption to its button caption. The first ampersand is dropped unless
    // it is the last character, so "&&Help" becomes "&Help" and "He&l&p" becomes "Hel&p", while
    // "Help&" and a lone "&" stay as they are.
    const struct {
        const char *menu;
        const char *button;
    } cases[] = {
        {"&Help", "Help"}, {"Help&", "Help&"}, {"Help", "Help"}, {"&&Help", "&Help"},
        {"He&l&p", "Hel&p"}, {"&", "&"},       {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Help_ButtonCaption(QString::fromLatin1(c.menu)), QString::fromLatin1(c.button)) << c.menu;

    // in the main window: the buttons follow the Help menu, the mode button keeps the
    // Edit menu's access key
    Lang_Text[Lang_SecStart[1] + 16] = QStringLiteral("&Aide");
    // Entry 17 (offset 16) is the Help menu and entry 9 (offset 8) is the Edit menu; TearDown puts
    // both back.
    Lang_Text[Lang_SecStart[1] + 8] = QStringLiteral("&Edition");
    FakeWindow w(QStringLiteral("Frm_Vorlix"));
    auto *help = w.add({Kind::Button, QStringLiteral("Cmd_Help[6]")});
    auto *editEigen = w.add({Kind::Button, QStringLiteral("Cmd_EditEigen")});
    auto *menu = w.add({Kind::Action, QStringLiteral("Menu_Quid_Help")});
    // The Help menu keeps "&Aide", the help button drops its ampersand to read "Aide", and
    // Cmd_EditEigen keeps the Edit menu's text whole.
    Apply_Language(w.window.get());
    EXPECT_EQ(Control_Caption(menu), QStringLiteral("&Aide"));
    EXPECT_EQ(Control_Caption(help), QStringLiteral("Aide"));
    EXPECT_EQ(Control_Caption(editEigen), QStringLiteral("&Edition"));
}

// Secondary windows copy the main window's menus as they are now, language or not.
TEST_F(ApplyLanguageTest, MenusCopyTheMainWindowWhenItExists)
{
    // The fake main window's menus carry hand-set texts rather than table entries, so the copies
    // can be told apart from the placeholders.
    FakeWindow main(QStringLiteral("Frm_Vorlix"));
    auto *file = qobject_cast<QMenu *>(main.add({Kind::Menu, QStringLiteral("Menu_File")}));
    auto *quit = qobject_cast<QAction *>(main.add({Kind::Action, QStringLiteral("Menu_File_Quit")}));
    file->setTitle(QStringLiteral("&Fichier"));
    quit->setText(QStringLiteral("&Quitter"));

    FakeWindow view(QStringLiteral("Frm_EigenVector3D"));
    auto *viewFile = view.add({Kind::Menu, QStringLiteral("Menu_File")});
    auto *viewQuit = view.add({Kind::Action, QStringLiteral("Menu_File_Quit")});
    auto *viewHelp = view.add({Kind::Action, QStringLiteral("Menu_Quid_Help")});
    Apply_Language(view.window.get());
    EXPECT_EQ(Control_Caption(viewFile), QStringLiteral("&Fichier"));
    EXPECT_EQ(Control_Caption(viewQuit), QStringLiteral("&Quitter"));
    // the main window has no Help entry here: its own language entry stands in
    EXPECT_EQ(Control_Caption(viewHelp), E(1, 17));

    // once the main window is translated, the copies follow
    Apply_Language(main.window.get());
    // Applying to the main window first writes E(1,2) and E(1,8) into its menus; the view, applied
    // after it, copies those.
    Apply_Language(view.window.get());
    EXPECT_EQ(Control_Caption(viewFile), E(1, 2));
    EXPECT_EQ(Control_Caption(viewQuit), E(1, 8));
}

TEST_F(ApplyLanguageTest, RestraintListsKeepTheirChoiceAcrossALanguageChange)
{
    FakeWindow w(QStringLiteral("Frm_Vorlix"));
    // Fifteen restraint lists of the main window, all refilled with the same three items.
    const char *names[] = {"Lst_v1", "Lst_t1", "Lst_vp1", "Lst_tp1", "Lst_v2", "Lst_t2", "Lst_vp2", "Lst_tp2",
                           "Lst_vi_p1", "Lst_ti_p1", "Lst_vi_p2", "Lst_ti_p2", "Lst_vi_c", "Lst_ti_c", "Lst_vpi_c"};
    std::vector<QComboBox *> lists;
    for (const char *n : names)
        lists.push_back(qobject_cast<QComboBox *>(w.add({Kind::List, QString::fromLatin1(n)})));

    lists[0]->setCurrentIndex(1);               // fixed
    lists[6]->setCurrentIndex(2);               // spring, then a typed stiffness
    lists[6]->setEditText(QStringLiteral("500,5"));
    lists[14]->setCurrentIndex(2);              // a cleared text stays cleared
    lists[14]->setEditText(QString());
    // A typed text that matches no item makes ListIndex read -1, which is the state that must
    // survive the refill.
    ASSERT_EQ(ListIndex(lists[6]), -1);

    Apply_Language(w.window.get());

    // Each list ends with exactly three items: messages 27 and 19, then message 70 followed by
    // "?".
    for (QComboBox *list : lists) {
        SCOPED_TRACE(list->objectName().toStdString());
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(0), M(27));
        EXPECT_EQ(list->itemText(1), M(19));
        EXPECT_EQ(list->itemText(2), M(70) + QLatin1Char('?'));
    }
    // Selections are kept by index, so list 0 now shows the new text of item 1. Typed and cleared
    // texts stay as they were, and an untouched list stays on item 0.
    EXPECT_EQ(ListIndex(lists[0]), 1);
    EXPECT_EQ(lists[0]->currentText(), M(19));
    EXPECT_EQ(ListIndex(lists[6]), -1);
    EXPECT_EQ(lists[6]->currentText(), QStringLiteral("500,5"));
    EXPECT_EQ(ListIndex(lists[14]), -1);
    EXPECT_EQ(lists[14]->currentText(), QString());
    EXPECT_EQ(ListIndex(lists[1]), 0);
}

TEST_F(ApplyLanguageTest, FillRestraintListMakesExactlyThreeItems)
{
    Msg_Spring.clear(); // an empty spring text leaves the "?"
    QComboBox few;
    few.addItem(QStringLiteral("only"));
    // A list with fewer items is grown to three and keeps item 0 selected.
    Fill_RestraintList(&few);
    ASSERT_EQ(few.count(), 3);
    EXPECT_EQ(few.itemText(2), QStringLiteral("?"));
    EXPECT_EQ(ListIndex(&few), 0);

    QComboBox many;
    many.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // Shrinking four items to three keeps index 2, and the counter shows that no
    // currentIndexChanged is emitted on the way.
    many.setCurrentIndex(2);
    int changes = 0;
    QObject::connect(&many, &QComboBox::currentIndexChanged, [&] { ++changes; });
    Fill_RestraintList(&many);
    EXPECT_EQ(many.count(), 3);
    EXPECT_EQ(ListIndex(&many), 2);
    EXPECT_EQ(changes, 0); // no change handling runs

    // A null list is ignored.
    Fill_RestraintList(nullptr);
}

// The program's own windows name every control their block writes: loading applies the
// texts, and each control shows its entry.
TEST_F(ApplyLanguageTest, ProgramWindowsCarryEveryTranslatedControl)
{
    MainForm_Loading = false;
    // Shared windows made afresh: one left by an earlier test keeps that test's texts.
    if (Frm_Help::Loaded())
        delete &Frm_Help::instance();
    if (SplashScreen::Loaded())
        SplashScreen::Unload();
    if (Frm_Edit::Loaded())
        delete &Frm_Edit::instance();
    Frm_Vorlix main;
    // The main and batch windows are given their texts by explicit calls; the about box and the
    // catalogue apply theirs as they load.
    Apply_Language(&main);
    Frm_About *about = Frm_About::Create(); // its load applies the texts
    SplashScreen &splash = SplashScreen::instance();
    Frm_Help &help = Frm_Help::instance();
    Frm_DirectSolve &batch = Frm_DirectSolve::Instance();
    Apply_Language(&batch);
    // The catalogue is pointed at the test's SECTION.DB only while it is opened, then the previous
    // path is put back.
    const QString sectionDB = Path_SectionDB;
    Path_SectionDB = TestSupport::binDir() + QStringLiteral("/SECTION.DB");
    // QPointer reads null if the catalogue window is deleted, which the check before its OK button
    // relies on.
    QPointer<Frm_Section> section = &Frm_Section::Show_Catalogue(&main.Catalogue()); // its load applies the texts
    Path_SectionDB = sectionDB;

    // Pairs each real window with its case in AllWindows; cases with no entry here, such as the
    // options dialog, are skipped.
    const std::pair<const char *, QWidget *> windows[] = {
        {"Frm_Vorlix", &main},       {"Frm_About", about},
        {"SplashScreen", &splash},   {"Frm_Help", &help},
        {"Frm_DirectSolve", &batch}, {"Frm_Edit", &Frm_Edit::instance()},
        {"Frm_Section", section.data()},
    };
    for (const WindowCase &c : AllWindows()) {
        QWidget *window = nullptr;
        for (const auto &w : windows)
            if (qstrcmp(w.first, c.name) == 0)
                window = w.second;
        if (!window)
            continue;
        SCOPED_TRACE(c.name);
        // A "design" caption only means the fake window's caption was left untouched, so real
        // windows are checked only when a table caption is expected.
        if (c.caption != QLatin1String("design")) {
            EXPECT_EQ(window->windowTitle(), c.caption);
        }
        for (const Expect &e : c.rows) {
            if (e.text == QLatin1String("design"))
                continue; // left as the window made it
            QObject *control = window->findChild<QObject *>(e.control.name);
            // Unlike the fake windows, the real ones must already own every named control; a
            // missing one stops the test.
            ASSERT_NE(control, nullptr) << e.control.name.toStdString();
            EXPECT_EQ(Control_Caption(control), e.text) << e.control.name.toStdString();
        }
    }
    // Tab pages and restraint lists are not in the cases' rows, so they are checked here:
    // Tab_Vorlix's four pages read entries 19 to 22.
    auto *tabs = main.findChild<QTabWidget *>(QStringLiteral("Tab_Vorlix"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tabs->tabText(i), E(1, 19 + i));
    // A sample of the main window's restraint lists, including the first and last of the group,
    // shows the refilled items.
    for (const char *name : {"Lst_v1", "Lst_tp2", "Lst_vi_p2", "Lst_vpi_c"}) {
        auto *list = main.findChild<QComboBox *>(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(list->itemText(0), M(27));
        EXPECT_EQ(list->itemText(2), M(70) + QLatin1Char('?'));
    }

    // The catalogue's OK keeps its caption.
    ASSERT_FALSE(section.isNull());
    EXPECT_EQ(section->Cmd_Transfert->text(), QStringLiteral("OK"));

    // Frm_Help and Frm_Edit stay loaded; the start of this test deletes them if present.
    delete about;
    delete section.data();
    SplashScreen::Unload();
    Frm_DirectSolve::Unload();
}
