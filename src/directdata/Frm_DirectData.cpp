/*
 * A modal editor for a beam model's data, spread over five tabbed pages: the general values, three
 * grids (elements, lateral restraints, bending and shear) and the two load grids. The constructor
 * builds the menus, pages, grids and their edit boxes, keeping each grid and box both in m_grids
 * and m_editBoxes by index and in its named member. Create then runs Form_Load, which translates,
 * sizes and centres the window and fills it from a new, read or untitled file. Changing a load
 * count only sets Update_GrdF or Update_GrdQ; the matching grid is rebuilt when the loads page is
 * next shown.
 */
#include "directdata/Frm_DirectData.h"

#include "app/Apply_Language.h"
#include "app/DirectDataPath.h"
#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "platform/FlexGrid.h"
#include "platform/GridEditBox.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "platform/WidgetBuild.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Mod_Vorlix;

namespace {

// Grey of the element count, which the window writes and nobody types.
const QColor ReadOnlyGrey(224, 224, 224);

} // namespace

// Modal, and destroyed when closed; m_client is told the file name when a chosen file cannot be
// read (Form_Load).
Frm_DirectData::Frm_DirectData(DirectData_Client *client, QWidget *parent) : QDialog(parent), m_client(client)
{
    setObjectName(QStringLiteral("Frm_DirectData"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    Menu_Bar = new QMenuBar(this);
    Menu_Bar->setObjectName(QStringLiteral("Menu_Bar"));
    auto menu = [this](const char *name, const char *caption) {
        return WindowBuild::NamedMenu(Menu_Bar, name, caption);
    };
    const auto action = WindowBuild::NamedAction;
    Menu_File = menu("Menu_File", "&File");
    Menu_File_Open = action(Menu_File, "Menu_File_Open", "&Open");
    Menu_File_Save = action(Menu_File, "Menu_File_Save", "&Save");
    Menu_File_SaveAs = action(Menu_File, "Menu_File_SaveAs", "Save &As...");
    separ1 = Menu_File->addSeparator();
    separ1->setObjectName(QStringLiteral("separ1"));
    Menu_File_Quit = action(Menu_File, "Menu_File_Quit", "&Quit");
    Menu_Edit = menu("Menu_Edit", "&Edit");
    Menu_Edit_Copy = action(Menu_Edit, "Menu_Edit_Copy", "&Copy");
    // Ctrl+C and Ctrl+V are the shortcuts of the menu actions, which Tab_Data_Click disables on
    // every page change.
    Menu_Edit_Copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Menu_Edit_Paste = action(Menu_Edit, "Menu_Edit_Paste", "&Paste");
    Menu_Edit_Paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    Menu_Quid = menu("Menu_Quid", "&?");
    Menu_Quid_Help = action(Menu_Quid, "Menu_Quid_Help", "&Help");

    Tab_Data = new QTabWidget(this);
    Tab_Data->setObjectName(QStringLiteral("Tab_Data"));
    // The order of the tabs fixes the page numbers that Tab_Data_Click tests: 0 is general, 1 to 3
    // are the grids G_Elements to G_MV (page − 1), and 4 holds the two load grids.
    Tab_Data->addTab(Build_PageGeneral(), QStringLiteral("General"));
    Tab_Data->addTab(Build_PageGrid(1, G_Elements), QStringLiteral("Elements"));
    Tab_Data->addTab(Build_PageGrid(2, G_Restraints), QStringLiteral("Lateral restraints"));
    Tab_Data->addTab(Build_PageGrid(3, G_MV), QStringLiteral("Bending and Shear"));
    Tab_Data->addTab(Build_PageLoads(), QStringLiteral("Transverse Loads"));

    // Made as a child of the elements frame and hidden; Move_SelectedLabel carries it to the frame
    // of whichever grid page is shown.
    Lbl_SelectedMatrix = new QLabel(Cdr_Trad[1]);
    Lbl_SelectedMatrix->setObjectName(QStringLiteral("Lbl_SelectedMatrix"));
    Lbl_SelectedMatrix->setTextFormat(Qt::PlainText);
    Lbl_SelectedMatrix->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(Menu_Bar);
    layout->addWidget(Tab_Data);

    // Room for the widest grid (the elements) and a screenful of rows.
    FlexGrid &g = *Grd_Elements;
    // The frame on both sides plus the vertical scroll bar, then a width of zeros for each of the
    // nine columns: with zeros 7 pixels wide, 5 + 8 + 10 + 10 + 14 + 8 + 14 + 14 + 14 = 97 zeros
    // add 679 pixels.
    int width = 2 * g.frameWidth() + g.verticalScrollBar()->sizeHint().width();
    for (int digits : {5, 8, 10, 10, 14, 8, 14, 14, 14})
        width += ZerosWidth(digits);
    // Form_Load lowers this minimum again after adjustSize, so it sets only the size that the
    // window opens at.
    g.setMinimumSize(width, 2 * g.frameWidth() + 22 * g.RowHeight());

    // Connected once built: adding the pages changed the page already.
    connect(Tab_Data, &QTabWidget::currentChanged, this, &Frm_DirectData::Tab_Data_Click);
    Wire_Menus();
}

QWidget *Frm_DirectData::Build_PageGeneral()
{
    auto *page = new QWidget;
    // Frame 0 of Cdr_Trad; the grid pages and the loads page use frames 1 to 5.
    Cdr_Trad[0] = WindowBuild::Frame(page, WindowBuild::Indexed("Cdr_Trad", 0), "General Parameters");
    auto *grid = new QGridLayout(Cdr_Trad[0]);

    struct Row {
        const char *symbol;
        const char *name;
        const char *box;
        const char *initial;
        bool unit;
    };
    const Row rows[5] = {
        {"N", "Number of elements", "Txt_NB", "50", false},
        {"E", "Young Modulus", "Txt_E", "2100000", true},
        {"G", "Shear Modulus", "Txt_G", "807690", true},
        {"NF", "Number of Point Loads", "Txt_NF", "0", false},
        {"NQ", "Number of Distributed Loads", "Txt_NQ", "0", false},
    };
    NumericField *boxes[5] = {};
    // Counts the unit labels made: only E and G have one, so Lbl_Unit[0] is E's and Lbl_Unit[1] is
    // G's.
    int unit = 0;
    for (int i = 0; i < 5; ++i) {
        Lbl[i] = WindowBuild::NamedLabel(Cdr_Trad[0], WindowBuild::Indexed("Lbl", i), rows[i].symbol);
        Lbl_Trad[i] = WindowBuild::NamedLabel(Cdr_Trad[0], WindowBuild::Indexed("Lbl_Trad", i), rows[i].name);
        boxes[i] = WindowBuild::Field(Cdr_Trad[0], QString::fromLatin1(rows[i].box), rows[i].initial, 1);
        grid->addWidget(Lbl[i], i, 0);
        grid->addWidget(Lbl_Trad[i], i, 1);
        grid->addWidget(boxes[i], i, 2);
        if (rows[i].unit) {
            Lbl_Unit[unit] = WindowBuild::NamedLabel(Cdr_Trad[0], WindowBuild::Indexed("Lbl_Unit", unit), "daN/cm2");
            grid->addWidget(Lbl_Unit[unit], i, 3);
            ++unit;
        }
    }
    // The empty column 4 and row 5 take the spare room, which keeps the fields packed at the top
    // left.
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(5, 1);
    // The boxes are kept in the order of the rows: N, E, G, NF, NQ.
    Txt_NB = boxes[0];
    Txt_E = boxes[1];
    Txt_G = boxes[2];
    Txt_NF = boxes[3];
    Txt_NQ = boxes[4];

    // The element count is the window's to write.
    Txt_NB->setLook(false, ReadOnlyGrey);
    Txt_NB->setFrame(true);

    // Any change the user makes to a value marks the data changed; refused keys
    // change nothing.
    for (NumericField *box : {Txt_E, Txt_G, Txt_NF, Txt_NQ})
        connect(box, &QLineEdit::textEdited, this, [this] { Data_Saved = false; });
    // Counts take no decimal separator.
    const auto noSeparator = [](int code) { return code != DecimalSepCode(); };
    Txt_NF->setKeyCheck(noSeparator);
    Txt_NQ->setKeyCheck(noSeparator);
    // Every change of the counts, typed or written by the window, whatever the main
    // window's event inhibition.
    connect(Txt_NF, &QLineEdit::textChanged, this, &Frm_DirectData::Txt_NF_Change);
    connect(Txt_NQ, &QLineEdit::textChanged, this, &Frm_DirectData::Txt_NQ_Change);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Cdr_Trad[0]);
    return page;
}

void Frm_DirectData::Build_Grid(int grid, const char *name, const char *editName, QWidget *parent)
{
    // The grid and its edit box, the box being a child of the grid, are stored under the index
    // `grid` before Wire_Grid is called, since Wire_Grid is handed only that index.
    auto *g = new FlexGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    auto *box = new GridEditBox(g);
    box->setObjectName(QString::fromLatin1(editName));
    m_grids[grid] = g;
    m_editBoxes[grid] = box;
    Wire_Grid(grid);
}

QWidget *Frm_DirectData::Build_PageGrid(int frame, int grid)
{
    // Indexed by frame, 1 to 3; entry 0 stays empty because frame 0 is the general page.
    static const char *const captions[] = {
        "",
        "Properties of Elements - Length, Section properties, Joint restraints",
        "Restraint Conditions at the Lateral Supporting Nodes",
        "Bending moments and shear forces at element ends",
    };
    // Indexed by grid, so G_Elements, G_Restraints and G_MV must be 0, 1 and 2.
    static const char *const names[][2] = {
        {"Grd_Elements", "Txt_EditElements"},
        {"Grd_Restraints", "Txt_EditRestraints"},
        {"Grd_MV", "Txt_EditMV"},
    };
    auto *page = new QWidget;
    Cdr_Trad[frame] = WindowBuild::Frame(page, WindowBuild::Indexed("Cdr_Trad", frame), captions[frame]);
    Build_Grid(grid, names[grid][0], names[grid][1], Cdr_Trad[frame]);
    auto *inner = new QVBoxLayout(Cdr_Trad[frame]);
    inner->addWidget(m_grids[grid]);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Cdr_Trad[frame]);
    // Each grid is also kept under its own name; any index other than the first two is taken as
    // G_MV.
    switch (grid) {
    case G_Elements:
        Grd_Elements = m_grids[grid];
        Txt_EditElements = m_editBoxes[grid];
        break;
    case G_Restraints:
        Grd_Restraints = m_grids[grid];
        Txt_EditRestraints = m_editBoxes[grid];
        break;
    default:
        Grd_MV = m_grids[grid];
        Txt_EditMV = m_editBoxes[grid];
        break;
    }
    return page;
}

QWidget *Frm_DirectData::Build_PageLoads()
{
    auto *page = new QWidget;
    // Frames 4 and 5 hold the grids of the point loads and of the distributed loads.
    Cdr_Trad[4] = WindowBuild::Frame(page, WindowBuild::Indexed("Cdr_Trad", 4), "Ponctual Loads");
    Cdr_Trad[5] = WindowBuild::Frame(page, WindowBuild::Indexed("Cdr_Trad", 5), "Distributed Loads");
    Build_Grid(G_SpanLoadsF, "Grd_SpanLoadsF", "Txt_EditSpanLoadsF", Cdr_Trad[4]);
    Build_Grid(G_SpanLoadsQ, "Grd_SpanLoadsQ", "Txt_EditSpanLoadsQ", Cdr_Trad[5]);
    Grd_SpanLoadsF = m_grids[G_SpanLoadsF];
    Txt_EditSpanLoadsF = m_editBoxes[G_SpanLoadsF];
    Grd_SpanLoadsQ = m_grids[G_SpanLoadsQ];
    Txt_EditSpanLoadsQ = m_editBoxes[G_SpanLoadsQ];
    for (int f = 4; f <= 5; ++f) {
        auto *inner = new QVBoxLayout(Cdr_Trad[f]);
        inner->addWidget(m_grids[f == 4 ? G_SpanLoadsF : G_SpanLoadsQ]);
    }
    // The distributed loads are ten at most: their grid needs less room.
    const FlexGrid &q = *Grd_SpanLoadsQ;
    Grd_SpanLoadsQ->setMinimumHeight(2 * q.frameWidth() + 8 * q.RowHeight());
    auto *layout = new QVBoxLayout(page);
    // Stretch factors of 3 to 2: of 250 spare pixels, the point loads get 150 and the distributed
    // loads 100.
    layout->addWidget(Cdr_Trad[4], 3);
    layout->addWidget(Cdr_Trad[5], 2);
    return page;
}

int Frm_DirectData::ZerosWidth(int count) const
{
    // The width of `count` zeros in the window's font, used as the measure of a column of that
    // many digits.
    return QFontMetrics(font()).horizontalAdvance(QString(count, QLatin1Char('0')));
}

// ---- opening ------------------------------------------------------------------------

Frm_DirectData *Frm_DirectData::Create(DirectData_Client *client, QWidget *parent)
{
    // Form_Load runs before the editor is returned, so the caller gets it filled and placed but
    // not yet shown.
    auto *editor = new Frm_DirectData(client, parent);
    editor->Form_Load();
    return editor;
}

void Frm_DirectData::Show_Editor(DirectData_Client *client, QWidget *parent)
{
    // exec blocks in the dialog's own event loop until the dialog closes.
    Create(client, parent)->exec();
}

void Frm_DirectData::Form_Load()
{
    // The texts come first, so that the layout and adjustSize measure the translated captions.
    Apply_Language(this);
    layout()->activate();
    adjustSize();
    // Opened with room for every column; the user may make it smaller (the grids scroll).
    Grd_Elements->setMinimumSize(Grd_Elements->RowHeight() * 8, Grd_Elements->RowHeight() * 6);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // Setting page 0 runs Tab_Data_Click, which was connected in the constructor; the edit boxes
    // and the selection label then start hidden.
    Tab_Data->setCurrentIndex(0);
    for (GridEditBox *box : m_editBoxes)
        box->hide();
    Lbl_SelectedMatrix->hide();

    // A new file, or the file of the path; without a readable file, an untitled one.
    if (DirectData_State == DirectDataState::New) {
        Set_DirectData_New(); // the text of the language in use
        New_File(NbElements_New);
    } else if (!DirectData_IsFile() || !Read_FileVRX(Path_DirectData)) {
        // True when the path names a file that Read_FileVRX could not read; false when there is no
        // file at all.
        const bool unread = DirectData_IsFile();
        New_File(50);
        Set_DirectData_Untitled();
        // The main window named the file chosen: it is not in use.
        if (unread && m_client)
            m_client->DirectData_ShowFileName(Path_DirectData);
    }
    Show_Path();
    // Whatever the loading wrote, the data now on screen count as saved.
    Data_Saved = true;
}

void Frm_DirectData::New_File(int elements)
{
    // An element count outside 50 to 300 becomes 50: 120 stays 120, while 40 or 400 gives 50.
    const int nb = elements >= 50 && elements <= 300 ? elements : 50;
    Txt_NB->setText(QString::number(nb));
    Prepare_GrdElements();
    Prepare_GrdRestraints();
    Prepare_GrdMV();
    Prepare_GrdSpanLoadsF();
    Prepare_GrdSpanLoadsQ();
    // Cleared after the grids are prepared, so the loads page does not rebuild grids that were
    // just prepared.
    Update_GrdF = false;
    Update_GrdQ = false;
}

void Frm_DirectData::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The element count box takes the focus only while the general page is shown.
    if (Txt_NB->isVisible())
        Txt_NB->setFocus();
}

// ---- pages --------------------------------------------------------------------------

void Frm_DirectData::Move_SelectedLabel(int frame)
{
    // setParent hides a widget, so the label's visibility before the move is restored afterwards.
    QGroupBox *target = Cdr_Trad[frame];
    if (Lbl_SelectedMatrix->parentWidget() != target) {
        const bool shown = !Lbl_SelectedMatrix->isHidden();
        Lbl_SelectedMatrix->setParent(target);
        Lbl_SelectedMatrix->setVisible(shown);
    }
    // On the frame's top line, at its right end.
    Lbl_SelectedMatrix->adjustSize();
    const int w = std::max(Lbl_SelectedMatrix->width(), ZerosWidth(8));
    // The right end sits 8 pixels inside the frame: in a frame 600 wide, a label 60 wide starts at
    // 532. The label is always at least eight zeros wide.
    Lbl_SelectedMatrix->setGeometry(target->width() - w - 8, 0, w, Lbl_SelectedMatrix->height());
    Lbl_SelectedMatrix->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Raised above the frame's other children, so that the grid does not cover it.
    Lbl_SelectedMatrix->raise();
}

void Frm_DirectData::Tab_Data_Click(int page)
{
    // The data check may bring page 0 back, which runs this handler again.
    if (page >= 1 && page <= 4 && IsDataWrong())
        return;
    // Copy and paste start disabled on every page.
    Menu_Edit_Copy->setEnabled(false);
    Menu_Edit_Paste->setEnabled(false);
    // The page's edit box takes Tab as its own key (GridEditBox): no tab stops to set.
    if (page >= 1 && page <= 3) {
        // Pages 1 to 3 show grids 0 to 2; for example, page 2 shows G_Restraints.
        Count_Visible(page - 1);
        Move_SelectedLabel(page);
    } else if (page == 4) {
        // Each load grid is rebuilt only when its count changed since the last visit; it is then
        // counted, and the label moves to frame 4.
        if (Update_GrdF) {
            Update_LoadGrid(G_SpanLoadsF);
            Update_GrdF = false;
        }
        Count_Visible(G_SpanLoadsF);
        Move_SelectedLabel(4);
        if (Update_GrdQ) {
            Update_LoadGrid(G_SpanLoadsQ);
            Update_GrdQ = false;
        }
        Count_Visible(G_SpanLoadsQ);
    }
}

// Only marks the point loads grid for rebuilding; the rebuild waits until the loads page is shown
// (Tab_Data_Click).
void Frm_DirectData::Txt_NF_Change() { Update_GrdF = true; }

// Only marks the distributed loads grid for rebuilding on the next visit to the loads page.
void Frm_DirectData::Txt_NQ_Change() { Update_GrdQ = true; }

void Frm_DirectData::Select_Box(QLineEdit *box)
{
    // The general page comes first, since the boxes are on it; setting it runs Tab_Data_Click,
    // which on page 0 only disables copy and paste.
    Tab_Data->setCurrentIndex(0);
    box->setFocus();
    Select_TextAll(box);
}
