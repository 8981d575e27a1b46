// The options window: its controls hold the option state of the whole program
// (solution method, tolerance, iteration limit, data folder, splash duration,
// language and the fifteen display units). Others are handed that state as a value
// (Value, app/Options.h), read when they need it, so that a change in the dialog
// counts from the next reading on.
//
// One shared instance, created on first use, hidden when left and never destroyed.
// The Options menu saves the state (BackUp_Options), shows the dialog modally and
// learns from its result whether it was accepted (OK) or cancelled (Cancel, the close
// box or Escape: every option is put back as it was saved).
//
// Member functions are defined by concern: Frm_Options.cpp (pages and controls),
// Frm_Options_Apply.cpp (saving, restoring, OK and Cancel, the language change),
// Frm_Options_Units.cpp (the units applied on OK).
#pragma once

#include "app/Options.h"
#include "dialogs/UnitLists.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class FolderPicker;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

// What the options' OK changes in the main window, without the options knowing it.
class Options_Client {
public:
    virtual ~Options_Client() = default;
    // The method changed: the buckling results on display are no longer valid.
    virtual void Options_MethodChanged() = 0;
    // The method and tolerance labels.
    virtual void Options_ShowMethod(const QString &caption) = 0;
    virtual void Options_ShowTolerance(const QString &text) = 0;
    // The values shown in a display unit, with their unit labels.
    virtual std::vector<Mod_Vorlix::Type_UnitField> Options_UnitFields() = 0;
    // The units of `lists` changed and the factors are those of the new units: the
    // values shown in them are to be shown in the new units, standing for the same
    // internal values as before.
    virtual void Options_UnitsChanged(const std::vector<Mod_Vorlix::UnitList> &lists) = 0;
    // The language changed and the windows have their new texts: the captions that name
    // the data in use are to be written again in the new language.
    virtual void Options_LanguageChanged() = 0;
};

// The option state as saved when the dialog opens.
using Type_SavedOptions = Mod_Vorlix::Type_Options;

class Frm_Options : public QDialog {
    Q_OBJECT
public:
    // The one shared instance, created on first use.
    static Frm_Options &Instance();

    explicit Frm_Options(QWidget *parent = nullptr);

    // The window's load, once: fills the language list from the program folder,
    // applies the window texts and selects the language in use. Later calls do nothing.
    void Form_Load();
    bool Loaded() const { return m_loaded; }

    // The main window the options act on (labels, results, displayed values); the
    // Options menu sets it. Without one, OK's steps on the main window are skipped.
    // A client that is an object (a window, or one of a window's: the dialog is placed
    // over that window) is forgotten when it is destroyed.
    void Set_MainWindow(Options_Client *window);
    Options_Client *MainWindow() const;

    // ---- the option state as a value ---------------------------------------------------
    // The options as the controls hold them now (Directory: the caption of Lbl_Directory).
    Mod_Vorlix::Type_Options Value() const;
    // Puts a value back on the controls. An index that designates no item leaves its
    // list as it is (-1 chooses none); when the folder has gone meanwhile, the folder
    // list shows its nearest ancestor and the label still names the folder.
    void Take(const Mod_Vorlix::Type_Options &options);

    // ---- the dialog's exchange with the Options menu -------------------------------
    // Saved_Options = Value(), and Take(Saved_Options).
    void BackUp_Options();
    void Restore_Options();
    // OK: applies the changes (Traiter_Options) and hides the dialog with the result
    // Accepted. Ignored while an OK is running.
    void Cmd_OKOptions_Click();
    // Cancel (also the close box and Escape): hides the dialog with the result
    // Rejected and puts every option back as saved.
    void Cmd_CancelOptions_Click();
    // The work of OK, in order: language, data folder, method, tolerance, units.
    void Traiter_Options();
    // Sets the fifteen factors from the lists; where a list's unit changed, its unit
    // labels take the new unit's name and the main window shows its values in it.
    void Traiter_Units();

    // Puts the current language's texts on every window of the program again (after
    // a language change); a window whose "Vorlix_KeepCaption" property is true (the
    // main window: its caption names the data in use) keeps its caption.
    void Translate_Windows();

    // Shows the dialog modally and returns its result (QDialog::Accepted or Rejected).
    // Tests replace the way it is shown through Modal_Runner.
    int Show_Modal();
    static std::function<int(Frm_Options &)> &Modal_Runner();

    // True while OK's work runs.
    bool Busy() const { return m_busy; }

    Type_SavedOptions Saved_Options;
    bool Eigen_Armed = false;

    // ---- option state: setters for the defaults and the project files ------------
    // Chooses method 1 (vector iteration, Opt_Eigen) or otherwise 2 (bisection).
    void Set_Method(int method);
    // Sets a list-only list's index; false, with nothing changed, when out of range.
    static bool Set_ListIndex(QComboBox *list, int index);
    // Makes `folder` the data folder (Lbl_Directory and the folder list); false when
    // it cannot be opened, with nothing changed.
    bool Set_DataFolder(const QString &folder);
    // The option values of a new run: bisection, tolerance 0.0001, 70 iterations,
    // splash 2 s, the program folder, the default unit of every list.
    void Set_DefaultOptions();
    // Rewrites the tolerance items with the locale's decimal separator; the index stays.
    void Localize_Tolerances();
    // Caption of the chosen method's option button (what Lbl_Method shows).
    QString Method_Caption() const;

    // The unit list of a quantity group.
    QComboBox *Lst_Unit(Mod_Vorlix::UnitList list) const;

    // ---- controls ------------------------------------------------------------------
    QTabWidget *Tab_Options = nullptr;
    QPushButton *Cmd_OKOptions = nullptr;
    QPushButton *Cmd_CancelOptions = nullptr;
    QLabel *Lbl_Trad[3] = {}; // duration, tolerance, iteration captions

    // page 0: general
    QGroupBox *Cdr_Language = nullptr;
    QComboBox *Lst_Language = nullptr; // item data: the language code
    QGroupBox *Cdr_SplashScreen = nullptr;
    QComboBox *Lst_Duration = nullptr; // "0" to "6" seconds
    QGroupBox *Cdr_Directory = nullptr;
    FolderPicker *Lst_DirPicker = nullptr; // holds Lst_Drive and Lst_Dir
    QComboBox *Lst_Drive = nullptr;
    QListWidget *Lst_Dir = nullptr;
    QLabel *Lbl_Directory = nullptr;

    // page 1: solving process
    QGroupBox *Cdr_Process = nullptr;
    QRadioButton *Opt_Dichotomie = nullptr;
    QRadioButton *Opt_Eigen = nullptr;
    QLabel *Img_Hide = nullptr; // covers Opt_Eigen until revealed
    QComboBox *Lst_Tolerance = nullptr;
    QComboBox *Lst_NbIter = nullptr;

    // page 2: units
    QGroupBox *Cdr_Units = nullptr;
    QLabel *Lbl_Unit[Mod_Vorlix::UnitList_Count] = {}; // captions of the unit lists
    QComboBox *Lst_Unit_L = nullptr;
    QComboBox *Lst_Unit_EG = nullptr;
    QComboBox *Lst_Unit_Izt = nullptr;
    QComboBox *Lst_Unit_Iw = nullptr;
    QComboBox *Lst_Unit_Dim = nullptr;
    QComboBox *Lst_Unit_M = nullptr;
    QComboBox *Lst_Unit_F = nullptr;
    QComboBox *Lst_Unit_q = nullptr;
    QComboBox *Lst_Unit_v = nullptr;
    QComboBox *Lst_Unit_t = nullptr;
    QComboBox *Lst_Unit_vp = nullptr;
    QComboBox *Lst_Unit_tp = nullptr;
    QComboBox *Lst_Unit_v_c = nullptr;
    QComboBox *Lst_Unit_t_c = nullptr;
    QComboBox *Lst_Unit_vp_c = nullptr;

    // ---- hidden method -----------------------------------------------------------------
    // A Ctrl press (no Shift, no Alt) on the cover arms it; a double click then reveals
    // Opt_Eigen for the rest of the run; the cover losing the focus disarms it.
    void Img_Hide_MouseDown(Qt::KeyboardModifiers modifiers);
    void Img_Hide_DblClick();
    void Img_Hide_LostFocus();

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *Build_PageGeneral();
    QWidget *Build_PageProcess();
    QWidget *Build_PageUnits();
    void Change_Language();
    void Show_MethodLabel();

    QComboBox *m_lists[Mod_Vorlix::UnitList_Count] = {};
    QButtonGroup *m_methods = nullptr;
    QWidget *m_eigenSlot = nullptr;
    Options_Client *m_main = nullptr;
    QPointer<QObject> m_mainObject; // m_main as an object, when it is one
    QPointer<QWidget> m_mainWidget; // the window m_main is or belongs to
    bool m_mainIsObject = false;
    bool m_loaded = false;
    bool m_busy = false;
};
