/*
 * Builds the eigenvector table dialog and fills it: the constructor lays out a grid in a group box
 * above an OK button and connects the grid's focus and key signals and the menu actions. Form_Load
 * applies the language texts, sizes and centres the dialog, then calls PrepareAndFill_GrdEigen,
 * which writes two heading rows and one row per node from the copy of the data taken at
 * construction. Show_Table goes through Create, so a table is loaded before Modal_Runner shows it.
 * Copying always goes through Mod_MSFlexGrid::Copy_Block, from the Edit menu or from Ctrl+C.
 */
#include "results/Frm_EigenVector.h"

#include "results/ModalDialog.h"

#include "app/Apply_Language.h"
#include "core/NumberText.h"
#include "platform/FlexGrid.h"
#include "platform/Mod_MSFlexGrid.h"
#include "platform/TextHelpers.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Mod_Vorlix;

namespace {

// Column 0 holds the node number, 1 the abscissa, and 2 to 5 the components v, θ, v′ and θ′ in the
// order the mode stores them.
constexpr int Cols = 6;
// Widths of the columns as counts of zeros in the window's font.
constexpr int ZerosOf[Cols] = {5, 12, 17, 17, 17, 17};
// Body rows the grid shows without scrolling.
constexpr int RowsInView = 20;

// Text of a column's two heading rows: name, in UTF-8, goes in row 0 with font; unit goes in row
// 1, always in Arial.
struct Heading {
    const char *name;
    const char *font;
    const char *unit;
};
// θ and θ′ are written in Unicode: the grid has no symbol font.
const Heading Headings[Cols] = {
    {"N°", "Arial", " "},      {"x", "Arial", "(cm)"},     {"v", "Arial", "(cm)"},
    {"θ", "Symbol", "(rd)"},   {"v'", "Arial", "(rd)"},    {"θ′", "Symbol", "(rd/cm)"},
};

} // namespace

Frm_EigenVector::Frm_EigenVector(const Type_EigenTableData &data, QWidget *parent)
    : QDialog(parent), m_data(data)
{
    ModalDialog::Set_Up(*this, "Frm_EigenVector", "Eigenvector Table");
    const ModalDialog::Menus menus = ModalDialog::Build_Menus(*this, false);
    Menu_Bar = menus.Bar;
    Menu_File = menus.File;
    Menu_File_Quit = menus.Quit;
    Menu_Edit = menus.Edit;
    Menu_Edit_Copy = menus.Copy;
    Menu_Quid = menus.Quid;
    Menu_Quid_Help = menus.Help;

    Cdr_Trad = new QGroupBox(QStringLiteral("Eigenvector"), this);
    Cdr_Trad->setObjectName(QStringLiteral("Cdr_Trad"));
    Grd_Eigen = new FlexGrid(Cdr_Trad);
    Grd_Eigen->setObjectName(QStringLiteral("Grd_Eigen"));
    Cmd_OK = new QPushButton(QStringLiteral("OK"), this);
    Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    Cmd_OK->setDefault(true);

    // Room for every column and a screenful of nodes.
    int width = 2 * Grd_Eigen->frameWidth() + Grd_Eigen->verticalScrollBar()->sizeHint().width();
    // The columns' widths in zeros are the same ones PrepareAndFill_GrdEigen gives them, so no
    // column is cut at the minimum size.
    for (int z : ZerosOf)
        width += ZerosWidth(z);
    // 2 + RowsInView: the two fixed heading rows above 20 node rows.
    Grd_Eigen->setMinimumSize(width, (2 + RowsInView) * Grd_Eigen->RowHeight() + 2 * Grd_Eigen->frameWidth());

    auto *frame = new QVBoxLayout(Cdr_Trad);
    frame->addWidget(Grd_Eigen);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Cmd_OK);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(Menu_Bar);
    layout->addWidget(Cdr_Trad, 1);
    layout->addLayout(buttons);

    connect(Grd_Eigen, &FlexGrid::GotFocus, this, &Frm_EigenVector::Grd_Eigen_GotFocus);
    connect(Grd_Eigen, &FlexGrid::LostFocus, this, &Frm_EigenVector::Grd_Eigen_LostFocus);
    connect(Grd_Eigen, &FlexGrid::KeyPress, this, &Frm_EigenVector::Grd_Eigen_KeyPress);
    connect(Menu_Edit_Copy, &QAction::triggered, this, &Frm_EigenVector::Menu_Edit_Copy_Click);
    connect(Menu_File_Quit, &QAction::triggered, this, &Frm_EigenVector::Menu_File_Quit_Click);
    connect(Menu_Quid_Help, &QAction::triggered, this, &Frm_EigenVector::Menu_Quid_Help_Click);
    connect(Cmd_OK, &QPushButton::clicked, this, &Frm_EigenVector::Cmd_OK_Click);
}

Frm_EigenVector *Frm_EigenVector::Create(const Type_EigenTableData &data, QWidget *parent)
{
    auto *table = new Frm_EigenVector(data, parent);
    table->Form_Load();
    return table;
}

std::function<int(Frm_EigenVector &)> &Frm_EigenVector::Modal_Runner()
{
    return ModalDialog::Modal_Runner<Frm_EigenVector>();
}

void Frm_EigenVector::Show_Table(const Type_EigenTableData &data, QWidget *parent)
{
    Modal_Runner()(*Create(data, parent));
}

// The language comes first so that adjustSize measures the translated texts. Copy is disabled
// before the focus is set, so the grid's GotFocus is what enables it.
void Frm_EigenVector::Form_Load()
{
    Apply_Language(this);
    layout()->activate();
    adjustSize();
    ModalDialog::Centre_OnScreen(*this);
    PrepareAndFill_GrdEigen();
    Menu_Edit_Copy->setEnabled(false);
    Grd_Eigen->setFocus();
}

int Frm_EigenVector::ZerosWidth(int count) const
{
    return QFontMetrics(font()).horizontalAdvance(QString(count, QLatin1Char('0')));
}

int Frm_EigenVector::Nodes() const
{
    // The mode holds 4 values per node after the unused index 0. A mode of 41 values holds (41 -
    // 1) / 4 = 10 nodes, so Nb_Nodes = 12 shows 10 rows and a negative count shows none.
    const int held = m_data.Mode.empty() ? 0 : static_cast<int>((m_data.Mode.size() - 1) / 4);
    return std::clamp(m_data.Nb_Nodes, 0, held);
}

QString Frm_EigenVector::Component_Text(double value)
{
    if (std::fabs(value) < 1E-20)
        return QStringLiteral("0");
    return QStr(FormatExponential(value));
}

bool Frm_EigenVector::Component_Highlighted(double value)
{
    // -0.99999 gives |1 - 0.99999| = 1E-5, which is under 2E-5, so the cell is highlighted; 0.9999
    // gives 1E-4 and is not.
    return std::fabs(1.0 - std::fabs(value)) < 2E-5;
}

void Frm_EigenVector::PrepareAndFill_GrdEigen()
{
    FlexGrid &g = *Grd_Eigen;
    const int n = Nodes();
    // Two fixed heading rows sit over one row per node; with no nodes the grid keeps only the
    // headings.
    g.SetRows(n + 2);
    g.SetCols(Cols);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    for (int c = 1; c < g.Cols(); ++c)
        g.SetColAlignment(c, FlexGrid::AlignCenterCenter);
    for (int c = 0; c < Cols; ++c)
        g.SetColWidth(c, ZerosWidth(ZerosOf[c]));

    for (int c = 0; c < Cols; ++c) {
        const Heading &h = Headings[c];
        Mod_MSFlexGrid::Set_GridCell(g, 0, c, false, QString::fromLatin1(h.font), QString::fromUtf8(h.name));
        Mod_MSFlexGrid::Set_GridCell(g, 1, c, false, QStringLiteral("Arial"), QString::fromLatin1(h.unit));
    }

    // Nodes are numbered from 1 and sit in grid row i + 1, below the two heading rows.
    for (int i = 1; i <= n; ++i)
        g.SetTextMatrix(i + 1, 0, QString::number(i) + QLatin1Char(' '));

    if (!m_data.FileData) {
        // A single node would divide by zero: it stands at the left end.
        const double step = n > 1 ? m_data.L / (n - 1) : 0.0;
        // With L = 300 and 4 nodes the step is 100, and the column reads 0.0, 100.0, 200.0 and
        // 300.0, since 0.001 is added before one decimal is written.
        for (int i = 1; i <= n; ++i)
            g.SetTextMatrix(i + 1, 1, QStr(FormatDecimals((i - 1) * step + 0.001, 1)));
    } else {
        // File data: no abscissae, and the column is hidden.
        g.SetColWidth(1, 0);
        for (int i = 1; i <= n; ++i)
            g.SetTextMatrix(i + 1, 1, QString());
    }

    // p walks the mode from index 1. Node i takes indices 4(i - 1) + 1 to 4i for columns 2 to 5,
    // and Nodes keeps i within what the mode holds.
    std::size_t p = 0;
    for (int i = 1; i <= n; ++i) {
        for (int c = 2; c <= 5; ++c) {
            const double value = m_data.Mode[++p];
            g.SetTextMatrix(i + 1, c, Component_Text(value));
            if (Component_Highlighted(value)) {
                // The back colour goes to the current cell, so the cell is made current first.
                g.SetCol(c);
                g.SetRow(i + 1);
                g.SetCellBackColor(Highlight_Color);
            }
        }
    }

    // The first value in view is the current cell.
    g.SetCol(m_data.FileData ? 2 : 1);
    // With no nodes, row 2 does not exist and the units row becomes current. With file data,
    // column 1 is hidden, so column 2 is the first value in view.
    g.SetRow(n > 0 ? 2 : 1);
    g.SetTopRow(2);
    g.SetLeftCol(1);
}

// ---- handlers -----------------------------------------------------------------------

void Frm_EigenVector::Grd_Eigen_GotFocus() { Menu_Edit_Copy->setEnabled(true); }

void Frm_EigenVector::Grd_Eigen_LostFocus() { Menu_Edit_Copy->setEnabled(false); }

void Frm_EigenVector::Grd_Eigen_KeyPress(int &keyAscii)
{
    // Keys arrive as ASCII control codes, 3 for Ctrl+C and 22 for Ctrl+V. Setting keyAscii to 0
    // keeps the grid from acting on the key.
    if (keyAscii == 3) { // Ctrl+C
        Mod_MSFlexGrid::Copy_Block(*Grd_Eigen);
        keyAscii = 0;
    } else if (keyAscii == 22) { // Ctrl+V: the shown mode is never overwritten
        keyAscii = 0;
    }
}

void Frm_EigenVector::Menu_Edit_Copy_Click() { Mod_MSFlexGrid::Copy_Block(*Grd_Eigen); }

void Frm_EigenVector::Cmd_OK_Click() { close(); }

void Frm_EigenVector::Menu_File_Quit_Click() { close(); }

void Frm_EigenVector::Menu_Quid_Help_Click() { ModalDialog::Show_Help(*this, Grd_Eigen); }
