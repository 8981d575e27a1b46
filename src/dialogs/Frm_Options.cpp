// The options window's pages and controls, its load, and the setters through which
// the defaults and the project files give the options their values.
#include "dialogs/Frm_Options.h"

#include "platform/FolderPicker.h"
#include "platform/ListKeys.h"
#include "platform/WidgetBuild.h"
#include "platform/Ui.h"
#include "app/Apply_Language.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "platform/TextHelpers.h"
#include "core/NumberText.h"
#include "engine/EngineState.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

using Mod_Vorlix::UnitList;
using Mod_Vorlix::UnitList_Count;
using WindowBuild::Frame;
using WindowBuild::PickList;

namespace {

// One caption per unit list, indexed by UnitList value. Build_PageUnits uses the same k for the
// caption, the list definition and m_lists, so the order must follow UnitList.
const char *const kUnitCaptions[UnitList_Count] = {
    "Beam length",
    "Steel properties",
    "Inertia in bending, Torsion constant",
    "Warping constant",
    "Dimensions in section",
    "Moments",
    "Point forces",
    "Distributed forces",
    "Lateral restraint (punctual)",
    "Torsional restraint (punctual)",
    "Flexural restraint (punctual)",
    "Warping restraint (punctual)",
    "Lateral restraint (continuous)",
    "Torsional restraint (continuous)",
    "Flexural restraint (continuous)",
};

// Items of the solver lists, as written in files ("." decimal mark).
const char *const kTolerances[] = {"0.01", "0.001", "0.0001", "0.00001", "0.000001", "0.0000001"};
// Set_DefaultOptions picks index 2 in both solver lists: 0.0001 and 70.
const char *const kIterations[] = {"20", "50", "70", "100", "120"};

// The picture over the hidden method: it only reports what the mouse and focus do.
class HiddenCover : public QLabel {
public:
    // m_owner receives the events. Each handler then passes the event on to QLabel.
    explicit HiddenCover(Frm_Options *owner, QWidget *parent) : QLabel(parent), m_owner(owner)
    {
        setObjectName(QStringLiteral("Img_Hide"));
        // Focus only by a click, so focusOutEvent fires when the user moves elsewhere after
        // clicking the cover, which disarms the reveal.
        setFocusPolicy(Qt::ClickFocus);
        setFrameShape(QFrame::NoFrame);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        // The modifiers are passed on so that Img_Hide_MouseDown can require Ctrl.
        m_owner->Img_Hide_MouseDown(e->modifiers());
        QLabel::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        m_owner->Img_Hide_DblClick();
        QLabel::mouseDoubleClickEvent(e);
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        m_owner->Img_Hide_LostFocus();
        QLabel::focusOutEvent(e);
    }

private:
    Frm_Options *m_owner;
};

QLabel *TradLabel(QWidget *parent, int index, const char *caption)
{
    // The label's object name is built from "Lbl_Trad" and the index. It is also stored in
    // Lbl_Trad[index] by the callers.
    return WindowBuild::NamedLabel(parent, Mod_Vorlix::Control_Name("Lbl_Trad", index), caption);
}

} // namespace

Frm_Options &Frm_Options::Instance()
{
    // Built on the first call and never deleted. It has no parent.
    static Frm_Options *instance = new Frm_Options;
    return *instance;
}

Frm_Options::Frm_Options(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Options"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);

    Tab_Options = new QTabWidget(this);
    Tab_Options->setObjectName(QStringLiteral("Tab_Options"));
    Tab_Options->addTab(Build_PageGeneral(), QStringLiteral("General"));
    Tab_Options->addTab(Build_PageProcess(), QStringLiteral("Solving Process"));
    Tab_Options->addTab(Build_PageUnits(), QStringLiteral("Units"));

    Cmd_OKOptions = new QPushButton(QStringLiteral("OK"), this);
    Cmd_OKOptions->setObjectName(QStringLiteral("Cmd_OKOptions"));
    // As the default button, OK is triggered by Enter anywhere in the dialog.
    Cmd_OKOptions->setDefault(true);
    Cmd_CancelOptions = new QPushButton(QStringLiteral("Cancel"), this);
    Cmd_CancelOptions->setObjectName(QStringLiteral("Cmd_CancelOptions"));
    connect(Cmd_OKOptions, &QPushButton::clicked, this, &Frm_Options::Cmd_OKOptions_Click);
    connect(Cmd_CancelOptions, &QPushButton::clicked, this, &Frm_Options::Cmd_CancelOptions_Click);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Cmd_OKOptions);
    buttons->addWidget(Cmd_CancelOptions);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Tab_Options, 1);
    layout->addLayout(buttons);

    // These lists change by the mouse and the keys that choose, never by typing.
    for (QComboBox *list : {Lst_Tolerance, Lst_NbIter, Lst_Duration, Lst_Language}) {
        list->installEventFilter(this);
        list->view()->installEventFilter(this);
    }

    // The defaults are set before BackUp_Options, so that call sees the default values.
    Set_DefaultOptions();
    BackUp_Options();
}

QWidget *Frm_Options::Build_PageGeneral()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);

    Cdr_Language = Frame(page, "Cdr_Language", "Language");
    Lst_Language = PickList(Cdr_Language, "Lst_Language");
    Lst_Language->setMinimumContentsLength(18);
    auto *lang = new QVBoxLayout(Cdr_Language);
    lang->addWidget(Lst_Language);
    lang->addStretch(1);

    Cdr_SplashScreen = Frame(page, "Cdr_SplashScreen", "SplashScreen");
    Lbl_Trad[0] = TradLabel(Cdr_SplashScreen, 0, "Duration of visibility");
    Lst_Duration = PickList(Cdr_SplashScreen, "Lst_Duration");
    // Durations of 0 to 6 seconds, where the item index equals the seconds. The default index 2 is
    // therefore 2 s.
    for (int s = 0; s <= 6; ++s)
        Lst_Duration->addItem(QString::number(s));
    auto *splash = new QHBoxLayout(Cdr_SplashScreen);
    splash->addWidget(Lbl_Trad[0]);
    splash->addWidget(Lst_Duration);
    splash->addWidget(new QLabel(QStringLiteral("s"), Cdr_SplashScreen));
    splash->addStretch(1);

    Cdr_Directory = Frame(page, "Cdr_Directory", "Default Data Directory");
    Lst_DirPicker = new FolderPicker(Cdr_Directory);
    Lst_DirPicker->setObjectName(QStringLiteral("Lst_DirPicker"));
    // Aliases to the picker's own drive and folder lists.
    Lst_Drive = Lst_DirPicker->Lst_Drive;
    Lst_Dir = Lst_DirPicker->Lst_Dir;
    Lbl_Directory = new QLabel(Lst_DirPicker->path(), Cdr_Directory);
    Lbl_Directory->setObjectName(QStringLiteral("Lbl_Directory"));
    // Plain text, so any markup characters in a folder name show literally.
    Lbl_Directory->setTextFormat(Qt::PlainText); // a folder named in a project file
    Lbl_Directory->setFrameShape(QFrame::StyledPanel);
    Lbl_Directory->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path must not widen the dialog: the label shows what fits.
    Lbl_Directory->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Lbl_Directory->setMinimumWidth(200);
    auto *dir = new QVBoxLayout(Cdr_Directory);
    dir->addWidget(Lbl_Directory);
    dir->addWidget(Lst_DirPicker, 1);
    // Lst_Dir_Change: the label shows the folder in use.
    connect(Lst_DirPicker, &FolderPicker::pathChanged, this, [this](const QString &path) {
        Lbl_Directory->setText(path);
        Lbl_Directory->setToolTip(path);
    });

    grid->addWidget(Cdr_Language, 0, 0);
    grid->addWidget(Cdr_SplashScreen, 0, 1);
    grid->addWidget(Cdr_Directory, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    return page;
}

QWidget *Frm_Options::Build_PageProcess()
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    Cdr_Process = Frame(page, "Cdr_Process", "Eigenvalue Solving Process");
    pageLayout->addWidget(Cdr_Process);
    pageLayout->addStretch(1);

    // The button ids match the method numbers: 2 for Dichotomie and 1 for Eigen, the values
    // Set_Method takes.
    Opt_Dichotomie = new QRadioButton(QStringLiteral("Dichotomic process on Determinant"), Cdr_Process);
    Opt_Dichotomie->setObjectName(QStringLiteral("Opt_Dichotomie"));
    // Created without a parent; the stacked layout below gives it one.
    Opt_Eigen = new QRadioButton(QStringLiteral("Vector iteration method (Rayleigh quotient)"));
    Opt_Eigen->setObjectName(QStringLiteral("Opt_Eigen"));
    // One group, so that exactly one method is chosen while Opt_Eigen is hidden too.
    m_methods = new QButtonGroup(this);
    m_methods->setExclusive(true);
    m_methods->addButton(Opt_Dichotomie, 2);
    m_methods->addButton(Opt_Eigen, 1);

    // Opt_Eigen shares its place with the cover until it is revealed.
    m_eigenSlot = new QWidget(Cdr_Process);
    auto *stack = new QStackedLayout(m_eigenSlot);
    Img_Hide = new HiddenCover(this, m_eigenSlot);
    // The cover takes the radio's height, so the row keeps its height while Opt_Eigen is hidden.
    Img_Hide->setMinimumHeight(Opt_Eigen->sizeHint().height());
    stack->addWidget(Img_Hide);
    stack->addWidget(Opt_Eigen);
    // The cover stays in front until Img_Hide_DblClick switches the stack to Opt_Eigen.
    stack->setCurrentWidget(Img_Hide);

    Lbl_Trad[1] = TradLabel(Cdr_Process, 1, "Convergence tolerance");
    Lbl_Trad[2] = TradLabel(Cdr_Process, 2, "Number iterations maxi");
    Lst_Tolerance = PickList(Cdr_Process, "Lst_Tolerance");
    for (const char *t : kTolerances)
        Lst_Tolerance->addItem(QString::fromLatin1(t));
    // The item texts are rewritten with the locale's decimal mark after they are added.
    Localize_Tolerances();
    Lst_NbIter = PickList(Cdr_Process, "Lst_NbIter");
    for (const char *n : kIterations)
        Lst_NbIter->addItem(QString::fromLatin1(n));

    auto *grid = new QGridLayout(Cdr_Process);
    grid->addWidget(Opt_Dichotomie, 0, 0, 1, 3);
    grid->addWidget(m_eigenSlot, 1, 0, 1, 3);
    // Row 2 is an empty 12-pixel gap between the methods and the lists.
    grid->setRowMinimumHeight(2, 12);
    grid->addWidget(Lbl_Trad[1], 3, 0);
    grid->addWidget(Lst_Tolerance, 3, 1);
    grid->addWidget(Lbl_Trad[2], 4, 0);
    grid->addWidget(Lst_NbIter, 4, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget *Frm_Options::Build_PageUnits()
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    Cdr_Units = Frame(page, "Cdr_Units", "Units");
    pageLayout->addWidget(Cdr_Units);
    pageLayout->addStretch(1);
    auto *grid = new QGridLayout(Cdr_Units);

    // Two columns: the beam, section and load quantities, then the restraints.
    constexpr int kFirstColumnRows = 8;
    for (int k = 0; k < UnitList_Count; ++k) {
        const auto &def = Mod_Vorlix::Unit_ListDef(static_cast<UnitList>(k));
        auto *label = new QLabel(QString::fromUtf8(kUnitCaptions[k]), Cdr_Units);
        label->setObjectName(Mod_Vorlix::Control_Name("Lbl_Unit", k));
        Lbl_Unit[k] = label;

        QComboBox *list = PickList(Cdr_Units, def.ListName);
        for (const auto &item : def.Items)
            list->addItem(QString::fromUtf8(item.Name), item.Factor);
        m_lists[k] = list;
        // As buddy, the label's mnemonic moves the focus to its list.
        label->setBuddy(list);
        const int row = k < kFirstColumnRows ? k : k - kFirstColumnRows;
        const int column = k < kFirstColumnRows ? 0 : 3;
        grid->addWidget(label, row, column);
        grid->addWidget(list, row, column + 1);
    }
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    // Named aliases to the entries of m_lists.
    Lst_Unit_L = m_lists[static_cast<int>(UnitList::L)];
    Lst_Unit_EG = m_lists[static_cast<int>(UnitList::EG)];
    Lst_Unit_Izt = m_lists[static_cast<int>(UnitList::Izt)];
    Lst_Unit_Iw = m_lists[static_cast<int>(UnitList::Iw)];
    Lst_Unit_Dim = m_lists[static_cast<int>(UnitList::Dim)];
    Lst_Unit_M = m_lists[static_cast<int>(UnitList::M)];
    Lst_Unit_F = m_lists[static_cast<int>(UnitList::F)];
    Lst_Unit_q = m_lists[static_cast<int>(UnitList::q)];
    Lst_Unit_v = m_lists[static_cast<int>(UnitList::v)];
    Lst_Unit_t = m_lists[static_cast<int>(UnitList::t)];
    Lst_Unit_vp = m_lists[static_cast<int>(UnitList::vp)];
    Lst_Unit_tp = m_lists[static_cast<int>(UnitList::tp)];
    Lst_Unit_v_c = m_lists[static_cast<int>(UnitList::v_c)];
    Lst_Unit_t_c = m_lists[static_cast<int>(UnitList::t_c)];
    Lst_Unit_vp_c = m_lists[static_cast<int>(UnitList::vp_c)];
    return page;
}

void Frm_Options::Form_Load()
{
    // Form_Load runs once; later calls return here.
    if (m_loaded)
        return;
    m_loaded = true;

    // The language list. Without any language file it stays empty: the language in
    // use goes on, and there is nothing to choose.
    const std::string previousError = Mod_Vorlix::Msg_Error;
    QList<Mod_Vorlix::LanguageItem> languages;
    Mod_Vorlix::Load_LanguageList(&languages);
    Mod_Vorlix::Msg_Error = previousError;
    {
        // The blocker keeps the refill from emitting change signals.
        const QSignalBlocker block(Lst_Language);
        Lst_Language->clear();
        for (const auto &l : languages)
            Lst_Language->addItem(l.item(), l.code);
    }

    Mod_Vorlix::Apply_Language(this);

    const QSignalBlocker block(Lst_Language);
    // If no item's code matches Language_Code, the index stays −1 and no language appears chosen.
    // Saved_Options.Language then records −1.
    Lst_Language->setCurrentIndex(-1);
    for (int i = 0; i < Lst_Language->count(); ++i) {
        if (Lst_Language->itemData(i).toString() == Mod_Vorlix::Language_Code) {
            Lst_Language->setCurrentIndex(i);
            break;
        }
    }
    Saved_Options.Language = static_cast<short>(Lst_Language->currentIndex());
    Mod_Vorlix::DoEvents();
}

void Frm_Options::Set_MainWindow(Options_Client *window)
{
    m_main = window;
    // The client may or may not be a QObject. If it is, the loop climbs to the first widget in its
    // parent chain, which showEvent centres on.
    QObject *object = dynamic_cast<QObject *>(window);
    m_mainObject = object;
    m_mainIsObject = object != nullptr;
    while (object && !object->isWidgetType())
        object = object->parent();
    // This cast is valid because the loop stops only on a widget or on null.
    m_mainWidget = static_cast<QWidget *>(object);
}

Options_Client *Frm_Options::MainWindow() const
{
    // Returns null when the client was a QObject and m_mainObject now tests null. A client that is
    // not a QObject is returned as given.
    return m_mainIsObject && !m_mainObject ? nullptr : m_main;
}

QComboBox *Frm_Options::Lst_Unit(UnitList list) const
{
    const int k = static_cast<int>(list);
    // An out-of-range list value gives null.
    return k >= 0 && k < UnitList_Count ? m_lists[k] : nullptr;
}

// ---- option state --------------------------------------------------------------------

void Frm_Options::Set_Method(int method)
{
    (method == 1 ? Opt_Eigen : Opt_Dichotomie)->setChecked(true);
}

bool Frm_Options::Set_ListIndex(QComboBox *list, int index)
{
    // A null list or an index outside the items leaves the list unchanged and returns false.
    // Example: index 5 on a five-item list.
    if (!list || index < 0 || index >= list->count())
        return false;
    list->setCurrentIndex(index);
    return true;
}

bool Frm_Options::Set_DataFolder(const QString &folder)
{
    // When the picker refuses the folder, the label keeps its text.
    if (!Lst_DirPicker->setPath(folder))
        return false;
    Lbl_Directory->setText(Lst_DirPicker->path());
    Lbl_Directory->setToolTip(Lst_DirPicker->path());
    return true;
}

void Frm_Options::Set_DefaultOptions()
{
    Set_Method(2);
    Set_ListIndex(Lst_Tolerance, 2);
    Set_ListIndex(Lst_NbIter, 2);
    Set_ListIndex(Lst_Duration, 2);
    // With an empty Path_App, the picker keeps its current folder.
    if (!Mod_Vorlix::Path_App.isEmpty())
        Set_DataFolder(Mod_Vorlix::Path_App);
    for (int k = 0; k < UnitList_Count; ++k)
        Set_ListIndex(m_lists[k], Mod_Vorlix::Unit_ListDef(static_cast<UnitList>(k)).DefaultIndex);
}

void Frm_Options::Localize_Tolerances()
{
    // Bounded by both the list's count and the table's size.
    for (int i = 0; i < Lst_Tolerance->count() && i < static_cast<int>(std::size(kTolerances)); ++i)
        Lst_Tolerance->setItemText(i, Mod_Vorlix::QStr(Mod_Vorlix::LocaleDecimal(kTolerances[i])));
}

QString Frm_Options::Method_Caption() const
{
    // Reports Opt_Eigen's text whenever Opt_Dichotomie is not checked.
    return Opt_Dichotomie->isChecked() ? Opt_Dichotomie->text() : Opt_Eigen->text();
}

// ---- hidden method --------------------------------------------------------------------

void Frm_Options::Img_Hide_MouseDown(Qt::KeyboardModifiers modifiers)
{
    // Only Shift, Ctrl and Alt are looked at. Ctrl alone arms the reveal; Ctrl with Shift or Alt
    // does not.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::ControlModifier)
        Eigen_Armed = true;
}

void Frm_Options::Img_Hide_DblClick()
{
    // A double click arrives after the presses of the same clicks, so a Ctrl press arms and the
    // double click reveals. Without the arming, it does nothing.
    if (!Eigen_Armed)
        return;
    static_cast<QStackedLayout *>(m_eigenSlot->layout())->setCurrentWidget(Opt_Eigen);
    Eigen_Armed = false;
}

// Losing the focus disarms, so the Ctrl press and the double click must happen on the cover
// without leaving it.
void Frm_Options::Img_Hide_LostFocus() { Eigen_Armed = false; }

// ---- window ------------------------------------------------------------------------------

void Frm_Options::showEvent(QShowEvent *event)
{
    // Centred on the main window each time it opens: the main window may have moved.
    if (m_mainWidget && m_mainWidget->isVisible()) {
        // Kept above the main window without being owned by it.
        if (windowHandle() && m_mainWidget->windowHandle())
            windowHandle()->setTransientParent(m_mainWidget->windowHandle());
        // Example: a main frame at (100, 50) of 1200×800 and a dialog frame of 500×400 place the
        // dialog at (450, 250).
        const QRect main = m_mainWidget->frameGeometry();
        const QRect own = frameGeometry();
        move(main.left() + (main.width() - own.width()) / 2, main.top() + (main.height() - own.height()) / 2);
    }
    // The move happens before the base handler, so the dialog appears in its centred place.
    QDialog::showEvent(event);
}

bool Frm_Options::eventFilter(QObject *watched, QEvent *event)
{
    // Typing chooses nothing in these lists (a typed character would jump to an item);
    // the keys that choose an item (arrows, Alt+Down for the drop-down, Enter in it)
    // and those that move the focus or leave the dialog act as usual.
    if (event->type() == QEvent::KeyPress && !Mod_Vorlix::Is_ListChoiceKey(static_cast<QKeyEvent *>(event)))
        return true;
    // Other events, and the keys allowed through, get the default handling.
    return QDialog::eventFilter(watched, event);
}
