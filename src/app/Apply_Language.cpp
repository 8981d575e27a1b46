/*
 * Sets the language-dependent texts of the program's windows from the entries of the language
 * sections. Apply_Language picks a block by the window's upper-cased object name. Each block
 * builds a WindowTexts over one section and reads its entries in turn: every Caption or TabCaption
 * call takes the next entry, while Set and CopyMainMenu take none. The order of calls in a block
 * must therefore follow the order of entries in its section, and a control missing from a window
 * still uses up its entry. Other windows copy main-menu captions from the live main window when
 * one is found, else from section 1 through kMainMenus.
 */
#include "app/Apply_Language.h"

#include "platform/RestraintList.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "platform/TextHelpers.h"
#include "core/Messages.h"
#include "model/FieldCatalog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

namespace Mod_Vorlix {

namespace {

// The main window's menus and their entries in its section.
struct MainMenu {
    const char *name;
    // Number of this menu's entry in section 1. CopyMainMenu reads it when no main window holds
    // the control, so it must match the entry Texts_Frm_Vorlix reads for that menu.
    int entry;
};
// Order matters: Texts_Frm_Vorlix reads one entry per row in this order, and the numbers run 2 to
// 18 without gaps.
constexpr MainMenu kMainMenus[] = {
    {"Menu_File", 2},           {"Menu_File_New", 3},         {"Menu_File_Open", 4},
    {"Menu_File_Save", 5},      {"Menu_File_SaveAs", 6},      {"Menu_File_SaveAsDefault", 7},
    {"Menu_File_Quit", 8},      {"Menu_Edit", 9},             {"Menu_Edit_FileData", 10},
    {"Menu_Edit_Results", 11},  {"Menu_Tools", 12},           {"Menu_Tools_External", 13},
    {"Menu_Tools_Calculator", 14}, {"Menu_Tools_FullScreen", 15}, {"Menu_Tools_Options", 16},
    {"Menu_Quid_Help", 17},     {"Menu_Quid_About", 18},
};

// Compared without regard to case, as Apply_Language upper-cases names before matching.
const QString kMainWindow = QStringLiteral("Frm_Vorlix");

// The main window a window belongs to (its owner), else the first one open.
QWidget *mainWindow(const QWidget *of = nullptr)
{
    // Walks up from the window itself through its parents, so the main window's own children find
    // it first.
    for (const QWidget *w = of; w; w = w->parentWidget())
        if (w->objectName().compare(kMainWindow, Qt::CaseInsensitive) == 0)
            return const_cast<QWidget *>(w);
    // Fallback for windows without such an owner: the first top-level widget of that name, or null
    // when none is open.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName().compare(kMainWindow, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// ---- one block per window, entries in the order of its section --------------------

void Texts_Frm_Vorlix(QWidget *window)
{
    WindowTexts w(window, 1);
    // The window title takes the section's first entry read.
    w.Caption();
    QString help, edit;
    // Each menu takes the next entry. The Help and Edit captions are kept for controls below that
    // reuse them.
    for (const MainMenu &m : kMainMenus) {
        const QString text = w.Caption(QString::fromLatin1(m.name));
        if (qstrcmp(m.name, "Menu_Quid_Help") == 0)
            help = text;
        else if (qstrcmp(m.name, "Menu_Edit") == 0)
            edit = text;
    }
    // Set takes no entry, so the six help buttons share one caption without shifting the section's
    // order.
    const QString helpButtons = Help_ButtonCaption(help);
    for (int i = 1; i <= 6; ++i)
        w.Set(Control_Name("Cmd_Help", i), helpButtons);
    for (int i = 0; i <= 3; ++i)
        w.TabCaption("Tab_Vorlix", i);
    for (int i = 0; i <= 11; ++i)
        w.Caption("Lbl_Trad", i);
    for (int i = 0; i <= 21; ++i)
        w.Caption("Cdr_Trad", i);
    for (const char *name : {"Opt_Catalogue", "Opt_Dimensions", "Opt_Properties", "Cmd_Catalogue",
                             "Cmd_MoreProperties"})
        w.Caption(QString::fromLatin1(name));
    const QString refresh = w.Caption(QStringLiteral("Cmd_RefreshForces"));
    w.Set(QStringLiteral("Cmd_RefreshMV"), refresh);
    w.Set(QStringLiteral("Cmd_RefreshEigen"), refresh);
    w.Set(QStringLiteral("Cmd_EditEigen"), edit); // the Edit menu's caption, "&" kept
    w.Caption(QStringLiteral("Cmd_Proceed"));
    w.Caption(QStringLiteral("Cmd_StopProcess"));
    w.Caption(QStringLiteral("Cmd_Draw3D"));

    // The restraint lists are filled from the catalogue, not from section entries.
    for (const Mod_Fields::Restraint_Row &list : Mod_Fields::Restraint_Catalog())
        Fill_RestraintList(window->findChild<QComboBox *>(QString::fromLatin1(list.Control)));

    // Controls the window texts leave out take the program's own messages.
    const struct {
        const char *control;
        const std::string &text;
    } own[] = {
        {"Opt_AA", Msg_SupportAA},
        {"Opt_EA", Msg_SupportEA},
        {"Opt_EL", Msg_SupportEL},
        {"Opt_EE", Msg_SupportEE},
        {"Chk_M", Msg_EndMomentsApplied},
        {"Chk_CC", Msg_PointMomentApplied},
        {"Lbl_qHead[0]", Msg_Head_qStart},
        {"Lbl_qHead[1]", Msg_Head_xStart},
        {"Lbl_qHead[2]", Msg_Head_qEnd},
        {"Lbl_qHead[3]", Msg_Head_xEnd},
        {"Chk_Continuous", Msg_ContinuousRestraint},
    };
    for (const auto &o : own)
        w.Set(QString::fromLatin1(o.control), QStr(o.text));
    // For example, k = 1 sets "Chk_Punctual1" to Msg_PointRestraint followed by " 1", and the Cdr1
    // control of index 0 to Msg_Point followed by " 1".
    for (int k = 1; k <= 2; ++k) {
        w.Set(QStringLiteral("Chk_Punctual%1").arg(k), QStr(Msg_PointRestraint) + QStringLiteral(" %1").arg(k));
        w.Set(Control_Name("Cdr1", k - 1), QStr(Msg_Point) + QStringLiteral(" %1").arg(k));
    }
}

void Texts_Frm_Options(QWidget *window)
{
    WindowTexts w(window, 2);
    w.Caption();
    for (int i = 0; i <= 2; ++i)
        w.TabCaption("Tab_Options", i);
    for (int i = 0; i <= 2; ++i)
        w.Caption("Lbl_Trad", i);
    for (int i = 0; i <= 14; ++i)
        w.Caption("Lbl_Unit", i);
    for (const char *name : {"Cdr_Language", "Cdr_SplashScreen", "Cdr_Directory", "Cdr_Process",
                             "Cdr_Units", "Opt_Dichotomie", "Opt_Eigen", "Cmd_CancelOptions"})
        w.Caption(QString::fromLatin1(name));
}

void Texts_Frm_Edit(QWidget *window)
{
    WindowTexts w(window, 3);
    w.Caption();
    for (const char *menu : {"Menu_File", "Menu_File_SaveAs", "Menu_File_Quit", "Menu_Quid_Help", "Menu_Edit"})
        w.CopyMainMenu(menu);
    w.Caption(QStringLiteral("Menu_File_Print"));
    w.Caption(QStringLiteral("Menu_Edit_Copy"));
}

void Texts_Frm_EigenVector(QWidget *window)
{
    WindowTexts w(window, 4);
    w.Caption();
    for (const char *menu : {"Menu_File", "Menu_File_Quit", "Menu_Edit"})
        w.CopyMainMenu(menu);
    w.Caption(QStringLiteral("Menu_Edit_Copy"));
    w.CopyMainMenu("Menu_Quid_Help");
    w.Caption(QStringLiteral("Cdr_Trad"));
}

// With no call to Caption() here, the first entry read goes to Menu_Edit_Copy.
void Texts_Frm_DirectData(QWidget *window)
{
    // the editor keeps its own caption (the file's name)
    WindowTexts w(window, 5);
    for (const char *menu : {"Menu_File", "Menu_File_Open", "Menu_File_Save", "Menu_File_SaveAs",
                             "Menu_File_Quit", "Menu_Edit"})
        w.CopyMainMenu(menu);
    w.Caption(QStringLiteral("Menu_Edit_Copy"));
    w.Caption(QStringLiteral("Menu_Edit_Paste"));
    w.CopyMainMenu("Menu_Quid_Help");
    for (int i = 0; i <= 4; ++i)
        w.TabCaption("Tab_Data", i);
    for (int i = 0; i <= 4; ++i)
        w.Caption("Lbl_Trad", i);
    for (int i = 0; i <= 5; ++i)
        w.Caption("Cdr_Trad", i);
}

void Texts_Frm_Section(QWidget *window)
{
    WindowTexts w(window, 6);
    w.Caption();
    w.Caption("Lbl_Trad", 0);
    w.Caption("Lbl_Trad", 1);
    w.Caption(QStringLiteral("Cmd_Quitter"));
}

void Texts_Frm_Help(QWidget *window)
{
    WindowTexts w(window, 7);
    w.Caption();
}

void Texts_Frm_Properties(QWidget *window)
{
    WindowTexts w(window, 8);
    // The title is also reused for the Cdr_Properties frame, which takes no entry of its own.
    const QString caption = w.Caption();
    for (int i = 0; i <= 8; ++i)
        w.Caption("Lbl_Trad", i);
    w.Set(QStringLiteral("Cdr_Properties"), caption);
}

void Texts_Frm_About(QWidget *window)
{
    WindowTexts w(window, 9);
    w.Caption();
    for (const char *name : {"Lbl_Description", "Lbl_Auteur", "Lbl_Disclaimer", "Lbl_Soutien", "Cmd_SysInfo"})
        w.Caption(QString::fromLatin1(name));
}

void Texts_Frm_DirectSolve(QWidget *window)
{
    // no section of its own: the about box's description and four messages
    WindowTexts w(window, 9, 2);
    window->setWindowTitle(QString::fromLatin1(App_Title));
    w.Caption(QStringLiteral("Lbl_Description"));
    w.Set(Control_Name("Lbl_Trad", 0), QStr(Msg_IterationNo));
    w.Set(Control_Name("Lbl_Trad", 1), QStr(Msg_CurrentValue));
    w.Set(QStringLiteral("Cmd_StopProcess"), QStr(Msg_StopProcess));
    w.Set(QStringLiteral("Cdr_Trad"), QStr(Msg_Results));
}

void Texts_Frm_EigenVector3D(QWidget *window)
{
    WindowTexts w(window, 10);
    w.Caption();
    w.CopyMainMenu("Menu_File");
    w.Caption(QStringLiteral("Menu_File_Print"));
    w.CopyMainMenu("Menu_File_Quit");
    w.CopyMainMenu("Menu_Edit");
    w.Caption(QStringLiteral("Menu_Edit_Copy"));
    w.CopyMainMenu("Menu_Quid_Help");
    w.Caption(QStringLiteral("Cdr_Effects"));
    // Controls the window texts leave out take the program's own messages.
    w.Set(QStringLiteral("Opt_DrawAllSections"), QStr(Msg_View3D_AllSections));
    w.Set(QStringLiteral("Opt_DrawLight"), QStr(Msg_View3D_FewerSections));
}

void Texts_SplashScreen(QWidget *window)
{
    // Reads only entry 4 of section 9.
    WindowTexts w(window, 9, 4); // the about box's disclaimer
    w.Caption(QStringLiteral("Lbl_Disclaimer"));
}

struct Block {
    const char *name; // upper case
    void (*apply)(QWidget *);
};
// Searched in order and the first match wins. Each name must be upper case to match the
// upper-cased object name.
constexpr Block kBlocks[] = {
    {"FRM_VORLIX", Texts_Frm_Vorlix},
    {"FRM_OPTIONS", Texts_Frm_Options},
    {"FRM_EDIT", Texts_Frm_Edit},
    {"FRM_EIGENVECTOR", Texts_Frm_EigenVector},
    {"FRM_DIRECTDATA", Texts_Frm_DirectData},
    {"FRM_SECTION", Texts_Frm_Section},
    {"FRM_HELP", Texts_Frm_Help},
    {"FRM_PROPERTIES", Texts_Frm_Properties},
    {"FRM_ABOUT", Texts_Frm_About},
    {"FRM_DIRECTSOLVE", Texts_Frm_DirectSolve},
    {"FRM_EIGENVECTOR3D", Texts_Frm_EigenVector3D},
    {"SPLASHSCREEN", Texts_SplashScreen},
};

} // namespace

// ---- controls -----------------------------------------------------------------------

QString Control_Caption(const QObject *control)
{
    // Order matters: QAction and QMenu come first, and QMenu and QGroupBox must be tried before
    // the QWidget fallback, whose window title is not their visible caption. An object of none of
    // these types gives an empty text.
    if (const auto *a = qobject_cast<const QAction *>(control))
        return a->text();
    if (const auto *m = qobject_cast<const QMenu *>(control))
        return m->title();
    if (const auto *g = qobject_cast<const QGroupBox *>(control))
        return g->title();
    if (const auto *b = qobject_cast<const QAbstractButton *>(control))
        return b->text();
    if (const auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (const auto *w = qobject_cast<const QWidget *>(control))
        return w->windowTitle();
    return QString();
}

void Set_Control_Caption(QObject *control, const QString &text)
{
    // The casts follow the same order as Control_Caption, so a caption read there and written here
    // is the same property. Any other object is left unchanged.
    if (auto *a = qobject_cast<QAction *>(control))
        a->setText(text);
    else if (auto *m = qobject_cast<QMenu *>(control))
        m->setTitle(text);
    else if (auto *g = qobject_cast<QGroupBox *>(control))
        g->setTitle(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(control))
        b->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(text);
    else if (auto *w = qobject_cast<QWidget *>(control))
        w->setWindowTitle(text);
}

// Removes only the first "&", and only when a character follows it. For example "&Help" gives
// "Help", "Help&" is kept as is, and "A&&B" gives "A&B".
QString Help_ButtonCaption(const QString &menuCaption)
{
    QString s = menuCaption;
    const qsizetype p = s.indexOf(QLatin1Char('&'));
    if (p >= 0 && p < s.size() - 1)
        s.remove(p, 1);
    return s;
}

// ---- WindowTexts ----------------------------------------------------------------------

WindowTexts::WindowTexts(QWidget *window, int section, int first)
    : window_(window), section_(section), first_(first), next_(first)
{
}

QString WindowTexts::Next()
{
    // The post-increment moves each block one entry further per call.
    return Lang_Entry(section_, next_++);
}

QString WindowTexts::Caption()
{
    const QString text = Next();
    window_->setWindowTitle(text);
    return text;
}

QString WindowTexts::Caption(const QString &control)
{
    const QString text = Next();
    Set(control, text);
    return text;
}

QString WindowTexts::Caption(const char *control, int index)
{
    return Caption(Control_Name(control, index));
}

QString WindowTexts::TabCaption(const char *tabControl, int tab)
{
    // The entry is used up even when the tab widget is missing or the tab index is out of range.
    const QString text = Next();
    auto *tabs = qobject_cast<QTabWidget *>(find(QString::fromLatin1(tabControl)));
    if (tabs && tab < tabs->count())
        tabs->setTabText(tab, text);
    return text;
}

void WindowTexts::Set(const QString &control, const QString &text)
{
    // An unknown name is skipped silently. findChild searches all descendants and takes the first
    // object with that name.
    if (QObject *o = find(control))
        Set_Control_Caption(o, text);
}

void WindowTexts::CopyMainMenu(const char *menu)
{
    const QString name = QString::fromLatin1(menu);
    QString text;
    bool found = false;
    // The live main window's caption is preferred over the section's entry.
    if (QWidget *main = mainWindow(window_)) {
        if (QObject *source = main->findChild<QObject *>(name)) {
            text = Control_Caption(source);
            found = true;
        }
    }
    // The fallback reads section 1 at the listed entry. A name that is neither found nor listed
    // leaves text empty, so an existing control of that name gets an empty caption.
    if (!found) {
        for (const MainMenu &m : kMainMenus)
            if (name == QLatin1String(m.name))
                text = Lang_Entry(1, m.entry);
    }
    Set(name, text);
}

QObject *WindowTexts::find(const QString &name) const
{
    return window_->findChild<QObject *>(name);
}

// ---- dispatcher -------------------------------------------------------------------------

void Apply_Language(QWidget *window)
{
    // A null window is ignored, and a window whose name matches no block keeps its texts.
    if (!window)
        return;
    const QString name = window->objectName().toUpper();
    for (const Block &b : kBlocks) {
        if (name == QLatin1String(b.name)) {
            b.apply(window);
            return;
        }
    }
}

} // namespace Mod_Vorlix
