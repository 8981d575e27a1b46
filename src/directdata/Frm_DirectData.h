// The direct data editor: one direct-data file shown as five general boxes (page 0)
// and five grids (pages 1 to 4) that hold texts in the user's locale; numbers are
// made only when the file is written.
//
// A modal window created afresh at each opening (Show_Editor), so that every opening
// starts from the initial texts of its boxes.
//
// Member functions are defined by concern:
//   Frm_DirectData.cpp        construction, opening, pages, general boxes;
//   Frm_DirectData_Grids.cpp  the five grids' layout and defaults, the data check;
//   Frm_DirectData_File.cpp   reading and writing direct-data files;
//   Frm_DirectData_Cells.cpp  editing the cells through the grids' edit boxes;
//   Frm_DirectData_Menus.cpp  the menus, opening other files, saving and closing.
#pragma once

#include <QDialog>
#include <QString>

class FlexGrid;
class GridEditBox;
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

// What the editor tells the main window, without knowing it.
class DirectData_Client {
public:
    virtual ~DirectData_Client() = default;
    // A file was opened or saved: the results on display no longer belong to the data.
    virtual void DirectData_InitProcessInfo() = 0;
    virtual void DirectData_InitEffortsInfo() = 0;
    // The main window's caption shows `name` (the application title, " - ", name).
    virtual void DirectData_ShowFileName(const QString &name) = 0;
};

class Frm_DirectData : public QDialog {
    Q_OBJECT
public:
    // The five grids, in page order (page = index + 1, both load grids on page 4).
    enum GridIndex { G_Elements, G_Restraints, G_MV, G_SpanLoadsF, G_SpanLoadsQ, G_Count };

    // Creates and loads a new editor (destroyed when it closes); nothing is shown.
    // `client`, when given, hears of files opened and saved and of the closing.
    static Frm_DirectData *Create(DirectData_Client *client = nullptr, QWidget *parent = nullptr);
    // The editor's entry point: the caller sets the direct-data path and its state
    // (app/DirectDataPath.h: a new file of NbElements_New elements, or a file to
    // read), then this creates, loads and shows a new editor modally and returns when
    // it is closed; the path, its state and CurrentFileName then tell the file that
    // was last opened or saved.
    static void Show_Editor(DirectData_Client *client, QWidget *parent = nullptr);

    // Opening: the language's texts, centred on the screen, page 0, the grid edit
    // boxes and the selection label hidden; then by the path's state a new file of
    // NbElements_New elements, or the file read. A file that cannot be read (or no
    // file at all) gives a new file of 50 elements in the state Untitled. The caption
    // shows the path, the data are marked saved. The clipboard is left alone.
    void Form_Load();
    // A new file of `elements` elements (50 when outside 50..300): the five grids
    // prepared with their defaults; E, G, NF and NQ keep their texts (the initial ones
    // at opening).
    void New_File(int elements);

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
    GridEditBox *EditBox(int grid) const { return m_editBoxes[grid]; }
    static int PageOf(int grid) { return grid < G_SpanLoadsQ ? grid + 1 : 4; }
    // Whether the minus sign is refused when typed in the column (lengths, section
    // constants and load abscissae; βz may be negative).
    static bool Minus_Refused(int grid, int col);

    // The grids and general boxes as a direct-data model: every value read with the
    // locale's number test, the counts taken from the grids. False at the first text
    // that is not a number, with its place in *grid, *row, *col (grid -1: a general
    // box, *row its index 1 = E, 2 = G).
    bool Collect_Data(Mod_Vorlix::DirectData &out, int *grid = nullptr, int *row = nullptr,
                      int *col = nullptr) const;

    // ---- files ----------------------------------------------------------------------
    // Fills the window from the direct-data file at `path`: every number as its
    // shortest text in the locale, other fields as they stand, Beam_Length the sum of
    // the element lengths, the update flags cleared. The file is read whole before
    // anything is shown, so that a refused file (an element count outside 50..300,
    // any other fault: a warning box each) leaves the window as it was; false then.
    bool Read_FileVRX(const QString &path);
    // Writes the window's data to `path` through a temporary file renamed over it. A
    // stale load grid is first brought up to its count. A box or cell that is not a
    // number in the locale refuses the save: a warning naming its page, row and
    // column, the cell selected. A failed write: a warning with the path and the
    // reason, the old file intact. False in both cases, nothing written.
    bool Save_FileVRX(const QString &path);
    // Every edit box that is not hidden writes its text into its grid's current cell,
    // whatever the page shown.
    void Commit_EditBoxes();

    // ---- menus ------------------------------------------------------------------------
    // The File menu opens: the numeric check of page 0 (it only moves the focus).
    void Menu_File_Click();
    // Open: unsaved data first (Ask_Unsaved); then a ".VRX" file chosen and read. A
    // file that cannot be read leaves the window, the path and the caption as they
    // were.
    void Menu_File_Open_Click();
    // Save: the data check, the edit boxes committed, then a named file written in
    // place, any other state through Save As. True when the file was written.
    bool Menu_File_Save_Click();
    // Save As: the data check, the edit boxes committed, a name chosen, the file
    // written; only then do the path, the caption and the data folder change, the data
    // count as saved and the main window hears of it. True when the file was written.
    bool Menu_File_SaveAs_Click();
    // Quit: the window closes unless the data check refuses.
    void Menu_File_Quit_Click();
    // The Edit menu opens: the numeric check of page 0; Copy stays enabled on pages 1
    // to 4 only, Paste there only while the clipboard holds text.
    void Menu_Edit_Click();
    // Copy and Paste act once on the focused edit box, as Ctrl+C and Ctrl+V typed in it.
    void Menu_Edit_Copy_Click();
    void Menu_Edit_Paste_Click();
    void Menu_Quid_Help_Click();
    // Data not saved (changed since loaded, opened or saved, or a new file never saved):
    // asks Save / Discard / Cancel. True when the caller may go on (saved, or
    // discarded); false on Cancel, a cancelled dialog or a failed save.
    bool Ask_Unsaved();
    // The closing: the data check, then Ask_Unsaved; on the way out CurrentFileName and
    // the main window's caption show the path. False keeps the window open.
    bool Form_Unload();

    // ---- handlers -------------------------------------------------------------------
    void Txt_NF_Change();
    void Txt_NQ_Change();
    // The page shown changed to `page`.
    void Tab_Data_Click(int page);

    // The grids and their edit boxes, one family of handlers for the five.
    void Grd_EnterCell(int grid);
    void Grd_LeaveCell(int grid);
    void Grd_Scroll(int grid);
    void Grd_MouseDown(int grid, Qt::MouseButton button);
    void Grd_MouseMove(int grid);
    void Grd_MouseUp(int grid, Qt::MouseButton button, const QPoint &globalPos);
    void Grd_GotFocus(int grid);
    void Txt_Edit_GotFocus(int grid);
    // Ctrl+C and Ctrl+V with the focus on the grid: as in its edit box, which is
    // placed over the current cell first; other characters are the grid's.
    void Grd_KeyPress(int grid, int &keyAscii);
    void Txt_Edit_KeyDown(int grid, int &keyCode, int shift);
    void Txt_Edit_KeyPress(int grid, int &keyAscii);
    void Txt_Edit_MouseDown(int grid, Qt::MouseButton button, const QPoint &globalPos);
    // The right mouse button over a grid or in an edit box: the Edit menu as a pop-up.
    void Popup_EditMenu(const QPoint &globalPos);
    // VisRows and VisCols of the grid counted again.
    void Count_Visible(int grid);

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
    // Per grid, the rows and columns wholly in view, counted when its page is entered
    // and whenever the grid is shown, resized or rebuilt.
    int VisRows[G_Count] = {};
    int VisCols[G_Count] = {};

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
    GridEditBox *Txt_EditElements = nullptr;
    GridEditBox *Txt_EditRestraints = nullptr;
    GridEditBox *Txt_EditMV = nullptr;
    GridEditBox *Txt_EditSpanLoadsF = nullptr;
    GridEditBox *Txt_EditSpanLoadsQ = nullptr;
    // Size of the selected block ("3x2") while the mouse selects it.
    QLabel *Lbl_SelectedMatrix = nullptr;

    // The dialog's own rejection (Esc, the close box) goes through the closing rules.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Frm_DirectData(DirectData_Client *client, QWidget *parent);
    void Wire_Menus();
    // The grid edit box that has (or last had) the focus in this window, or -1.
    int Focused_EditBox() const;
    // The grid that has (or last had) the focus in this window, or -1.
    int Focused_Grid() const;
    // Copy and Paste with the focus on a grid (after Esc): the grid's box placed again
    // over the current cell if it was hidden, the selected block kept. False for no
    // grid (-1) or a hidden one.
    bool Box_OverCell(int grid);
    // The caption and CurrentFileName show the path.
    void Show_Path();
    QWidget *Build_PageGeneral();
    QWidget *Build_PageGrid(int frame, int grid);
    QWidget *Build_PageLoads();
    void Build_Grid(int grid, const char *name, const char *editName, QWidget *parent);
    void Wire_Grid(int grid);
    // Shows the cell (grid, row, col) as the current one, its box placed over it.
    void Select_Cell(int grid, int row, int col);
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
    GridEditBox *m_editBoxes[G_Count] = {};
    // Set while a grid is being prepared: its cell changes are not the user's.
    int m_preparing = 0;
    DirectData_Client *m_client = nullptr;
    // The closing rules have let the window go.
    bool m_unloaded = false;
};
