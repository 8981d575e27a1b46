// Reading a direct-data file into the editor and writing the editor's data as one.
#include "directdata/Frm_DirectData.h"

#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "engine/DirectDataFile.h"
#include "engine/ErrCodes.h"
#include "platform/FlexGrid.h"
#include "platform/GridEditBox.h"
#include "platform/Mod_MSFlexGrid.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "platform/WholeFile.h"
#include "platform/Ui.h"

#include <QTabWidget>

#include <string>
#include <vector>

using namespace Mod_Vorlix;

namespace {

// The text a field of the file shows: a number as its shortest text in the locale,
// anything else as it stands.
QString FieldText(const std::string &field)
{
    // A field that parses as a number is written again in the locale's form, so every value shows
    // with the user's decimal separator; any other field is shown verbatim.
    double v = 0;
    if (ParseFileNumber(field, v))
        return QStr(LocaleDecimal(GeneralNumber(v)));
    return QStr(field);
}

// Line i goes to grid row i + 2 under the two header rows, and field k to column k + 1 after the
// row numbers; the first field of the first line lands in cell (2, 1).
void FillRows(FlexGrid &g, const std::vector<std::vector<std::string>> &lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t k = 0; k < lines[i].size(); ++k)
            g.SetTextMatrix(static_cast<int>(i) + 2, static_cast<int>(k) + 1, FieldText(lines[i][k]));
}

} // namespace

// The whole file is read into f before any control is touched, so a failure changes nothing but
// shows a message.
bool Frm_DirectData::Read_FileVRX(const QString &path)
{
    DirectDataFields f;
    // Preset so that a failure that sets no status still gets the general read message.
    int status = Err_ReadFailure;
    if (!ReadDirectDataFields(StdStr(path), f, &status)) {
        // An element count out of range has its own message; every other fault names the path.
        if (status == Err_NbElements)
            MsgBox(QStr(Msg_NbElementsRange) + QStringLiteral(" (50<N<300)"), MsgButtons::Ok, MsgIcon::Exclamation, 0,
                   this);
        else
            MsgBox(QStr(Msg_ReadError) + QLatin1Char(' ') + path, MsgButtons::Ok, MsgIcon::Exclamation, 0, this);
        return false;
    }

    // NB is set first because Prepare_GrdElements sizes the grid from the general boxes.
    Txt_NB->setText(QString::number(f.NB));
    Nb_Elem = f.NB;
    Txt_E->setText(FieldText(f.E));
    Txt_G->setText(FieldText(f.G));

    // Fifty elements 10 cm long each give a Beam_Length of 500.
    Prepare_GrdElements();
    // The lengths were checked to be numbers: their single-precision sum.
    Beam_Length = 0.0f;
    for (const std::vector<std::string> &e : f.Elements) {
        double L = 0;
        // The first field of each element line is its length.
        ParseFileNumber(e[0], L);
        Beam_Length += static_cast<float>(L);
    }
    FillRows(*Grd_Elements, f.Elements);
    Prepare_GrdRestraints();
    FillRows(*Grd_Restraints, f.Nodes);
    Prepare_GrdMV();
    FillRows(*Grd_MV, f.Moments);

    // The counts come from the load lines, and they are set before the load grids are prepared,
    // since those grids size themselves from NF and NQ.
    Txt_NF->setText(QString::number(f.PointLoads.size()));
    Txt_NQ->setText(QString::number(f.DistLoads.size()));
    Prepare_GrdSpanLoadsF();
    Prepare_GrdSpanLoadsQ();
    FillRows(*Grd_SpanLoadsF, f.PointLoads);
    FillRows(*Grd_SpanLoadsQ, f.DistLoads);
    // The grids now match NF and NQ, so no update is pending.
    Update_GrdF = false;
    Update_GrdQ = false;
    return true;
}

// Stale load grids are brought to their counts first, so that the data collected agree with NF and
// NQ.
bool Frm_DirectData::Save_FileVRX(const QString &path)
{
    // A count changed on page 0 since the load grid was built: as page 4 would.
    if (Update_GrdF) {
        Update_LoadGrid(G_SpanLoadsF);
        Update_GrdF = false;
    }
    if (Update_GrdQ) {
        Update_LoadGrid(G_SpanLoadsQ);
        Update_GrdQ = false;
    }

    DirectData d;
    int grid = -1, row = 0, col = 0;
    if (!Collect_Data(d, &grid, &row, &col)) {
        // grid -1 means a general box, where row 1 is E and 2 is G.
        if (grid < 0) {
            MsgBox(QStr(Msg_DD_BoxNotNumber).arg(row == 1 ? QStringLiteral("E") : QStringLiteral("G")),
                   MsgButtons::Ok, MsgIcon::Exclamation, 0, this);
            Select_Box(row == 1 ? Txt_E : Txt_G);
        } else {
            // The tab's mnemonic marker is dropped; row - 1 is the data row number shown in column
            // 0, and the column is named by its header in row 0.
            QString page = Tab_Data->tabText(PageOf(grid));
            page.remove(QLatin1Char('&'));
            MsgBox(QStr(Msg_DD_CellNotNumber)
                       .arg(page)
                       .arg(row - 1)
                       .arg(m_grids[grid]->TextMatrix(0, col)),
                   MsgButtons::Ok, MsgIcon::Exclamation, 0, this);
            Select_Cell(grid, row, col);
        }
        return false;
    }

    // The header carries the application title and its version as "major.minor.revision".
    VrxHeader header;
    header.Style = VrxStyle::Editor;
    header.AppTitle = App_Title;
    header.Version = std::to_string(App_Major) + "." + std::to_string(App_Minor) + "." + std::to_string(App_Revision);
    const std::string text = DirectDataText(d, header);

    QString reason;
    // On failure, reason explains why, and the message says the previous file was kept.
    if (!Write_WholeFile(path, QByteArray::fromStdString(text), &reason)) {
        MsgBox(QStr(Msg_DD_WriteFailed) + QLatin1Char('\n') + path + QLatin1Char('\n') + reason + QLatin1Char('\n')
                   + QStr(Msg_DD_PreviousKept),
               MsgButtons::Ok,
               MsgIcon::Exclamation, 0, this);
        return false;
    }
    return true;
}

void Frm_DirectData::Commit_EditBoxes()
{
    // All five boxes are committed, whatever the page shown.
    for (int g = 0; g < G_Count; ++g)
        Mod_MSFlexGrid::Commit_EditBox(*m_grids[g], *m_editBoxes[g]);
}

void Frm_DirectData::Select_Cell(int grid, int row, int col)
{
    // The page comes to the front first, and the counts are taken again since the page may have
    // only just been shown.
    Tab_Data->setCurrentIndex(PageOf(grid));
    FlexGrid &g = *m_grids[grid];
    Count_Visible(grid);
    // Scrolled into view first, so that the box lies over the cell.
    if (row < g.TopRow() || row >= g.TopRow() + VisRows[grid])
        g.SetTopRow(row);
    if (col < g.LeftCol() || col >= g.LeftCol() + VisCols[grid])
        g.SetLeftCol(col);
    g.SetCol(col);
    g.SetRow(row);
    // The box is placed only once the cell is current and in view.
    Mod_MSFlexGrid::Place_EditBox(g, *m_editBoxes[grid], VisRows[grid], VisCols[grid]);
}
