// The five grids of the editor: their columns, header rows, widths and the defaults of
// a new file; the row numbers; the check of the general page; the grids read back as
// a direct-data model.
#include "directdata/Frm_DirectData.h"

#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "engine/DirectDataFile.h"
#include "platform/FlexGrid.h"
#include "platform/GridEditBox.h"
#include "platform/Mod_MSFlexGrid.h"
#include "platform/NumericField.h"
#include "platform/SymbolText.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"

#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Mod_Vorlix;

namespace {

// A default computed by the window rather than written in the table.
enum class Default { Text, RowNumber, PointLoadX, BeamLength };

struct Column {
    const char *name; // row 0
    bool symbol;      // the name is in the Symbol font's letters (q for θ, ¢ for ′)
    const char *unit; // row 1
    int digits;       // width in digits "0"
    const char *text; // default, "." standing for the locale's separator
    Default kind;
    bool noMinus;     // the minus sign is refused when typed
};

const std::vector<Column> Columns[Frm_DirectData::G_Count] = {
    // elements
    {{"N°", false, " ", 5, "", Default::RowNumber, false},
     {"L", false, "(cm)", 8, "10", Default::Text, true},
     {"Iz", false, "(cm4)", 10, "603.78", Default::Text, true},
     {"It", false, "(cm4)", 10, "20.28", Default::Text, true},
     {"Iw", false, "(cm6)", 14, "126332", Default::Text, true},
     // βz is negative when the larger flange is the upper one
     {"βz", false, "(cm)", 8, "0", Default::Text, false},
     {"Kq", true, "(daN.cm/rd)", 14, "-1", Default::Text, false},
     {"Kv'", false, "(daN.cm)", 14, "-1", Default::Text, false},
     {"Kq\u00A2", true, "(daN.cm3/rd)", 14, "-1", Default::Text, false}},
    // nodes: "-1" in Rv and Rt at both end nodes is written afterwards
    {{"N°", false, " ", 5, "", Default::RowNumber, false},
     {"Rv", false, "(daN/cm)", 15, "0", Default::Text, false},
     {"Rt", false, "(daN.cm/rd)", 15, "0", Default::Text, false},
     {"Rv'", false, "(daN.cm)", 15, "0", Default::Text, false},
     {"Rt'", false, "(daN.cm3/rd)", 15, "0", Default::Text, false},
     {"z", false, "(cm)", 12, "0", Default::Text, false}},
    // end moments
    {{"N°", false, " ", 5, "", Default::RowNumber, false},
     {"M1", false, "(daN.cm)", 17, "1000", Default::Text, false},
     {"M2", false, "(daN.cm)", 17, "1000", Default::Text, false}},
    // point loads
    {{"N°", false, " ", 5, "", Default::RowNumber, false},
     {"F", false, "(daN)", 15, "-1000", Default::Text, false},
     {"x", false, "(cm)", 15, "", Default::PointLoadX, true},
     {"z", false, "(cm)", 15, "10", Default::Text, false}},
    // distributed loads
    {{"N°", false, " ", 5, "", Default::RowNumber, false},
     {"q1", false, "(daN/cm)", 15, "-10", Default::Text, false},
     {"x1", false, "(cm)", 15, "0", Default::Text, true},
     {"q2", false, "(daN/cm)", 15, "-10", Default::Text, false},
     {"x2", false, "(cm)", 15, "", Default::BeamLength, true},
     {"z", false, "(cm)", 15, "10", Default::Text, false}},
};

// Most distributed loads a file holds.
constexpr int MaxDistLoads = 10;

QString RowNumber(int k) { return QString::number(k) + QLatin1Char(' '); }

// The locale number a text holds.
bool LocaleNumber(const QString &text, double &value) { return IsNumText(StdStr(text), &value); }

} // namespace

bool Frm_DirectData::Minus_Refused(int grid, int col)
{
    if (grid < 0 || grid >= G_Count || col < 0 || col >= static_cast<int>(Columns[grid].size()))
        return false;
    return Columns[grid][static_cast<size_t>(col)].noMinus;
}

bool Frm_DirectData::Whole_Count(const QLineEdit *box, long &count)
{
    double v = 0;
    if (!LocaleNumber(box->text(), v) || std::floor(v) != v)
        return false;
    // far beyond any count the editor takes, and still a long
    count = static_cast<long>(std::fmax(-1E9, std::fmin(v, 1E9)));
    return true;
}

// ---- the numeric check and the data check ---------------------------------------------

bool Frm_DirectData::Check_GeneralPage()
{
    for (NumericField *box : {Txt_E, Txt_G, Txt_NF, Txt_NQ}) {
        double v = 0;
        bool ok = LocaleNumber(box->text(), v);
        if (ok && (box == Txt_NF || box == Txt_NQ))
            ok = std::floor(v) == v; // a count: no fraction
        if (!ok) {
            Select_Box(box);
            return false;
        }
    }
    return true;
}

bool Frm_DirectData::IsDataWrong()
{
    if (!Check_GeneralPage())
        return true;
    long nf = 0, nq = 0;
    Whole_Count(Txt_NF, nf);
    Whole_Count(Txt_NQ, nq);
    // The node count of this file, not the engine's (which belongs to its mode).
    const long nbNodes = static_cast<long>(SafeVal(StdStr(Txt_NB->text()))) + 1;
    if (nf < 0 || nf > nbNodes) {
        MsgBox(QStr(Msg_TooManyPointLoads) + QStringLiteral(" : NFmax = ") + QString::number(nbNodes)
                   + QStringLiteral(" !"),
               MsgButtons::Ok, MsgIcon::Exclamation, 0, this);
        Select_Box(Txt_NF);
        return true;
    }
    if (nq < 0 || nq > MaxDistLoads) {
        MsgBox(QStr(Msg_TooManyDistLoads) + QStringLiteral(" : NQmax = ") + QString::number(MaxDistLoads)
                   + QStringLiteral(" !"),
               MsgButtons::Ok, MsgIcon::Exclamation, 0, this);
        Select_Box(Txt_NQ);
        return true;
    }
    return false;
}

// ---- preparation ------------------------------------------------------------------------

void Frm_DirectData::Number_Rows(FlexGrid &grid)
{
    for (int r = 2; r < grid.Rows(); ++r)
        grid.SetTextMatrix(r, 0, RowNumber(r - 1));
}

void Frm_DirectData::Prepare_Grid(int grid, int rows)
{
    FlexGrid &g = *m_grids[grid];
    const std::vector<Column> &cols = Columns[grid];
    // A box left over the old grid would later write its text into the new one.
    m_editBoxes[grid]->hide();
    ++m_preparing;

    g.SetRows(rows + 2);
    g.SetCols(static_cast<int>(cols.size()));
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    for (int c = 0; c < g.Cols(); ++c)
        g.SetColAlignment(c, FlexGrid::AlignCenterCenter);
    g.SetCol(0);
    for (int c = 0; c < g.Cols(); ++c)
        g.SetColWidth(c, ZerosWidth(cols[static_cast<size_t>(c)].digits));

    for (int c = 0; c < g.Cols(); ++c) {
        const Column &col = cols[static_cast<size_t>(c)];
        const QString name = QString::fromUtf8(col.name);
        if (col.symbol)
            Mod_MSFlexGrid::Set_GridCell(g, 0, c, false, QStringLiteral("Symbol"), SymbolText::toUnicode(name));
        else
            Mod_MSFlexGrid::Set_GridCell(g, 0, c, false, QStringLiteral("Arial"), name);
        Mod_MSFlexGrid::Set_GridCell(g, 1, c, false, QStringLiteral("Arial"), QString::fromUtf8(col.unit));
    }

    // Texts of the defaults that do not depend on the row.
    std::vector<QString> fixed(cols.size());
    for (size_t c = 0; c < cols.size(); ++c)
        fixed[c] = QStr(LocaleDecimal(cols[c].text));
    const QString beamLength = QStr(LocaleDecimal(GeneralNumber(Beam_Length, 7)));

    for (int k = 1; k <= rows; ++k) {
        for (int c = 0; c < g.Cols(); ++c) {
            QString text;
            switch (cols[static_cast<size_t>(c)].kind) {
            case Default::Text: text = fixed[static_cast<size_t>(c)]; break;
            case Default::RowNumber: text = RowNumber(k); break;
            case Default::BeamLength: text = beamLength; break;
            case Default::PointLoadX: {
                // Loads spread evenly over the span; whole positions without decimals.
                const double x = k * static_cast<double>(Beam_Length) / (rows + 1);
                const std::string plain = GeneralNumber(x, 15);
                text = QStr(plain.find('.') == std::string::npos ? plain : FormatDecimals(x, 2));
                break;
            }
            }
            g.SetTextMatrix(k + 1, c, text);
        }
    }
    g.SetTopRow(2);
    g.SetLeftCol(1);
    --m_preparing;
    Count_Visible(grid);
}

void Frm_DirectData::Prepare_GrdElements()
{
    Nb_Elem = static_cast<int>(SafeVal(StdStr(Txt_NB->text())));
    Prepare_Grid(G_Elements, Nb_Elem);
    Beam_Length = 10.0f * static_cast<float>(Nb_Elem);
}

void Frm_DirectData::Prepare_GrdRestraints()
{
    Nb_Elem = static_cast<int>(SafeVal(StdStr(Txt_NB->text())));
    Prepare_Grid(G_Restraints, Nb_Elem + 1);
    // v and θ held at both end nodes.
    const QString rigid = QStringLiteral("-1");
    for (int row : {2, Nb_Elem + 2})
        for (int col : {1, 2})
            Grd_Restraints->SetTextMatrix(row, col, rigid);
}

void Frm_DirectData::Prepare_GrdMV()
{
    Nb_Elem = static_cast<int>(SafeVal(StdStr(Txt_NB->text())));
    Prepare_Grid(G_MV, Nb_Elem);
}

void Frm_DirectData::Prepare_GrdSpanLoadsF()
{
    long nf = 0;
    const long nbNodes = static_cast<long>(SafeVal(StdStr(Txt_NB->text()))) + 1;
    if (!Whole_Count(Txt_NF, nf) || nf < 0 || nf > nbNodes)
        return;
    Txt_EditSpanLoadsF->hide();
    if (nf == 0) {
        Grd_SpanLoadsF->hide();
        return;
    }
    Grd_SpanLoadsF->show();
    Prepare_Grid(G_SpanLoadsF, static_cast<int>(nf));
}

void Frm_DirectData::Prepare_GrdSpanLoadsQ()
{
    long nq = 0;
    if (!Whole_Count(Txt_NQ, nq) || nq < 0 || nq > MaxDistLoads)
        return;
    Txt_EditSpanLoadsQ->hide();
    if (nq == 0) {
        Grd_SpanLoadsQ->hide();
        return;
    }
    Grd_SpanLoadsQ->show();
    Prepare_Grid(G_SpanLoadsQ, static_cast<int>(nq));
}

void Frm_DirectData::Update_LoadGrid(int grid)
{
    const bool point = grid == G_SpanLoadsF;
    FlexGrid &g = *m_grids[grid];
    long n = 0;
    const long limit = point ? static_cast<long>(SafeVal(StdStr(Txt_NB->text()))) + 1 : MaxDistLoads;
    if (!Whole_Count(point ? Txt_NF : Txt_NQ, n) || n < 0 || n > limit)
        return;
    const int had = g.isHidden() ? 0 : g.Rows() - 2;
    if (n == had)
        return;
    // The rows that stay keep their texts.
    const int kept = std::min(had, static_cast<int>(n));
    std::vector<QString> texts;
    for (int r = 2; r < kept + 2; ++r)
        for (int c = 1; c < g.Cols(); ++c)
            texts.push_back(g.TextMatrix(r, c));
    if (point)
        Prepare_GrdSpanLoadsF();
    else
        Prepare_GrdSpanLoadsQ();
    size_t i = 0;
    for (int r = 2; r < kept + 2; ++r)
        for (int c = 1; c < g.Cols(); ++c)
            g.SetTextMatrix(r, c, texts[i++]);
}

// ---- the grids as a model ------------------------------------------------------------

bool Frm_DirectData::Collect_Data(DirectData &out, int *grid, int *row, int *col) const
{
    out = DirectData();
    int badGrid = -1, badRow = 0, badCol = 0;
    auto fail = [&](int g, int r, int c) {
        badGrid = g;
        badRow = r;
        badCol = c;
        if (grid)
            *grid = badGrid;
        if (row)
            *row = badRow;
        if (col)
            *col = badCol;
        return false;
    };
    if (!LocaleNumber(Txt_E->text(), out.E))
        return fail(-1, 1, 0);
    if (!LocaleNumber(Txt_G->text(), out.G))
        return fail(-1, 2, 0);

    // Rows of numbers of one grid; none for a hidden load grid.
    auto rowsOf = [&](int g, std::vector<std::vector<double>> &values) {
        const FlexGrid &fg = *m_grids[g];
        values.clear();
        if ((g == G_SpanLoadsF || g == G_SpanLoadsQ) && fg.isHidden())
            return true;
        for (int r = 2; r < fg.Rows(); ++r) {
            std::vector<double> v(static_cast<size_t>(fg.Cols()), 0.0);
            for (int c = 1; c < fg.Cols(); ++c)
                if (!LocaleNumber(fg.TextMatrix(r, c), v[static_cast<size_t>(c)]))
                    return fail(g, r, c);
            values.push_back(std::move(v));
        }
        return true;
    };
    std::vector<std::vector<double>> v;
    if (!rowsOf(G_Elements, v))
        return false;
    for (const auto &r : v)
        out.Elements.push_back({r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]});
    if (!rowsOf(G_Restraints, v))
        return false;
    for (const auto &r : v)
        out.Nodes.push_back({r[1], r[2], r[3], r[4], r[5]});
    if (!rowsOf(G_MV, v))
        return false;
    for (const auto &r : v)
        out.Moments.push_back({r[1], r[2]});
    if (!rowsOf(G_SpanLoadsF, v))
        return false;
    for (const auto &r : v)
        out.PointLoads.push_back({r[1], r[2], r[3]});
    if (!rowsOf(G_SpanLoadsQ, v))
        return false;
    for (const auto &r : v)
        out.DistLoads.push_back({r[1], r[2], r[3], r[4], r[5]});
    return true;
}
