// The direct data editor: one direct-data file shown as five general boxes (page 0)
// and five grids (pages 1 to 4) that hold texts in the user's locale; numbers are
// made only when the file is written.
//
// A modal window created afresh at each opening (Show_Editor), so that every opening
// starts from the initial texts of its boxes.
//
// Member functions are defined by concern:
//   Frm_DirectData.cpp        construction, opening, pages, general boxes;
//   Frm_DirectData_Grids.cpp  the five grids' layout and defaults, the data check.
#pragma once

#include <QDialog>
#include <QString>

class FlexGrid;
class NumericField;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabWidget;

namespace Mod_Vorlix {
struct DirectData;
}

class Frm_DirectData : public QDialog {
    Q_OBJECT
public:
    // The five grids, in page order (page = index + 1, both load grids on page 4).
    enum GridIndex { G_Elements, G_Restraints, G_MV, G_SpanLoadsF, G_SpanLoadsQ, G_Count };

    // Creates and loads a new editor (destroyed when it closes); nothing is shown.
    static Frm_DirectData *Create(QWidget *parent = nullptr);
    // The editor's entry point: creates, loads and shows a new editor modally and
    // returns when it is closed.
    static void Show_Editor(QWidget *parent = nullptr);

    // Opening: the language's texts, centred on the screen, page 0, the grid edit
    // boxes and the selection label hidden, then a new file of NbElements_New
    // elements, its caption, and the data marked saved.
    void Form_Load();
    // A new file: Txt_NB from NbElements_New (50 when outside 50..300), the five
    // grids prepared with their defaults, E, G, NF and NQ at their initial texts.
    void New_File();

    // ---- data check --------------------------------------------------------------
    // Numeric check of the general page: E, G, NF and NQ in this order must be locale
    // numbers, NF and NQ whole numbers. At the first that fails, page 0 comes to the
    // front with the box focused and its whole text selected; no message. False then.
    bool Check_GeneralPage();
    // True when the general page holds something the editor refuses: the numeric
    // check, then 0 <= NF <= NB + 1 and 0 <= NQ <= 10, each refusal with a warning box
    // and page 0, the focus and the selection on its box.
    bool IsDataWrong();

    // ---- grids --------------------------------------------------------------------
    // Writes "k " into column 0 of every data row (grid row k + 1).
    void Number_Rows(FlexGrid &grid);
    // Each sizes its grid from the general boxes, writes its two header rows and fills
    // every data row with the defaults, discarding what the grid held; its edit box is
    // hidden. A load grid whose count is out of range, or not a whole number, is left
    // as it was; a count of 0 hides the load grid.
    void Prepare_GrdMV();
    void Prepare_GrdSpanLoadsF();
    void Prepare_GrdElements();
    void Prepare_GrdRestraints();
    void Prepare_GrdSpanLoadsQ();
    // Brings a load grid to the count in its general box (G_SpanLoadsF or
    // G_SpanLoadsQ) keeping the rows it has: only the rows added get defaults, the
    // surplus rows go; nothing changes when the count is the same or out of range.
    void Update_LoadGrid(int grid);

    // The grid, its edit box, and the page it is on.
    FlexGrid *Grid(int grid) const { return m_grids[grid]; }
    QLineEdit *EditBox(int grid) const { return m_editBoxes[grid]; }
    static int PageOf(int grid) { return grid < G_SpanLoadsQ ? grid + 1 : 4; }
    // Whether the minus sign is refused when typed in the column (lengths, section
    // constants, βz and load abscissae).
    static bool Minus_Refused(int grid, int col);

    // The grids and general boxes as a direct-data model: every value read with the
    // locale's number test, the counts taken from the grids. False at the first text
    // that is not a number, with its place in *grid, *row, *col (grid -1: a general
    // box, *row its index 1 = E, 2 = G).
    bool Collect_Data(Mod_Vorlix::DirectData &out, int *grid = nullptr, int *row = nullptr,
                      int *col = nullptr) const;

    // ---- handlers -------------------------------------------------------------------
    void Txt_NF_Change();
    void Txt_NQ_Change();
    // The page shown changed to `page`.
    void Tab_Data_Click(int page);

    // ---- state ----------------------------------------------------------------------
    // Nothing has been changed by the user since the window was loaded.
    bool Data_Saved = true;
    // NF (NQ) changed on page 0 since its load grid was last brought up to date.
    bool Update_GrdF = false;
    bool Update_GrdQ = false;
    // Elements of the grids, from Txt_NB.
    int Nb_Elem = 50;
    // Beam length (cm) for the default load positions: 10 x NB for a new file.
    float Beam_Length = 500.0f;

    // ---- controls -------------------------------------------------------------------
    QMenuBar *Menu_Bar = nullptr;
    QMenu *Menu_File = nullptr;
    QAction *Menu_File_Open = nullptr;
    QAction *Menu_File_Save = nullptr;
    QAction *Menu_File_SaveAs = nullptr;
    QAction *separ1 = nullptr;
    QAction *Menu_File_Quit = nullptr;
    QMenu *Menu_Edit = nullptr;
    QAction *Menu_Edit_Copy = nullptr;
    QAction *Menu_Edit_Paste = nullptr;
    QMenu *Menu_Quid = nullptr;
    QAction *Menu_Quid_Help = nullptr;

    QTabWidget *Tab_Data = nullptr;
    QGroupBox *Cdr_Trad[6] = {};
    QLabel *Lbl[5] = {};      // N, E, G, NF, NQ
    QLabel *Lbl_Trad[5] = {}; // their long names
    QLabel *Lbl_Unit[2] = {}; // units of E and G
    NumericField *Txt_NB = nullptr;
    NumericField *Txt_E = nullptr;
    NumericField *Txt_G = nullptr;
    NumericField *Txt_NF = nullptr;
    NumericField *Txt_NQ = nullptr;

    FlexGrid *Grd_Elements = nullptr;
    FlexGrid *Grd_Restraints = nullptr;
    FlexGrid *Grd_MV = nullptr;
    FlexGrid *Grd_SpanLoadsF = nullptr;
    FlexGrid *Grd_SpanLoadsQ = nullptr;
    QLineEdit *Txt_EditElements = nullptr;
    QLineEdit *Txt_EditRestraints = nullptr;
    QLineEdit *Txt_EditMV = nullptr;
    QLineEdit *Txt_EditSpanLoadsF = nullptr;
    QLineEdit *Txt_EditSpanLoadsQ = nullptr;
    // Size of the selected block ("3x2") while the mouse selects it.
    QLabel *Lbl_SelectedMatrix = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit Frm_DirectData(QWidget *parent);
    QWidget *Build_PageGeneral();
    QWidget *Build_PageGrid(int frame, int grid);
    QWidget *Build_PageLoads();
    void Build_Grid(int grid, const char *name, const char *editName, QWidget *parent);
    // Puts the selection label in frame Cdr_Trad(frame).
    void Move_SelectedLabel(int frame);
    // Page 0 to the front, the box focused and its text selected.
    void Select_Box(QLineEdit *box);
    // Sizing, headers and defaults of one grid for `rows` data rows.
    void Prepare_Grid(int grid, int rows);
    int ZerosWidth(int count) const;
    // The count of a general box when it is a whole number.
    static bool Whole_Count(const QLineEdit *box, long &count);

    FlexGrid *m_grids[G_Count] = {};
    QLineEdit *m_editBoxes[G_Count] = {};
    // Set while a grid is being prepared: its cell changes are not the user's.
    int m_preparing = 0;
};
