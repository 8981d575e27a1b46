// Project data files (a project ".DAT", the default data file): the description taken
// from the options and the window, and put back on them. The layout and the checks of
// a file are Mod_Project's (model/ProjectFile.h); here each line meets its control.
// Reading and writing the file are the project document's (document/ProjectDocument.h).
#include "mainwindow/concerns/WindowForm.h"

#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "app/Language.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Profile.h"
#include "core/StatusText.h"
#include "mainwindow/Frm_Vorlix_Units.h"
#include "model/FieldCatalog.h"
#include "platform/CheckValue.h"
#include "platform/EventInhibit.h"
#include "platform/FileDialog.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"
#include "platform/WholeFile.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/UnitLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

using namespace Mod_Vorlix;
using namespace Mod_Project;

std::vector<std::pair<int, QLineEdit *>> Window_Form::Project_Fields() const
{
    // The fields of the catalogue, then the results, in line order.
    std::vector<std::pair<int, QLineEdit *>> fields;
    fields.reserve(m_fields.size() + 3);
    const std::vector<Mod_Fields::Field_Row> &rows = Mod_Fields::Field_Catalog();
    for (const Form_Field &f : m_fields)
        fields.emplace_back(rows[f.Row].Project_Line, f.Box);
    fields.emplace_back(L_mucr, w.Txt_mucr);
    fields.emplace_back(L_Mmax, w.Txt_Mmax[0]);
    fields.emplace_back(L_Mcr, w.Txt_Mcr);
    std::stable_sort(fields.begin(), fields.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return fields;
}

std::vector<std::pair<int, QCheckBox *>> Window_Form::Project_Boxes() const
{
    // The boxes of the catalogue, in line order, then the legends of the results.
    std::vector<std::pair<int, QCheckBox *>> boxes;
    const std::vector<Mod_Fields::Box_Row> &rows = Mod_Fields::Box_Catalog();
    for (const auto &[box, row] : m_boxes)
        boxes.emplace_back(rows[row].Project_Line, box);
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QCheckBox *const legends[] = {w.Chk_EffM, w.Chk_EffV, w.Chk_v, w.Chk_t, w.Chk_vp, w.Chk_tp};
    for (int k = 0; k < 6; ++k)
        boxes.emplace_back(L_Legends + k, legends[k]);
    return boxes;
}

Project_Limits Window_Form::Project_ListLimits() const
{
    const Frm_Options &options = w.Options_Dialog();
    Project_Limits limits;
    limits.Durations = options.Lst_Duration->count();
    limits.Tolerances = options.Lst_Tolerance->count();
    limits.Iterations = options.Lst_NbIter->count();
    for (int i = 0; i < w.Txt_NB->count(); ++i)
        limits.Element_Counts.push_back(static_cast<int>(SafeVal(StdStr(w.Txt_NB->itemText(i)))));
    return limits;
}

// ---- writing ------------------------------------------------------------------------

Project_Data Window_Form::Project_Description()
{
    const Type_Options options = w.Options();
    Project_Data d;
    auto chosen = [](bool on) { return on ? -1L : 0L; };
    auto button = [&chosen](const QRadioButton *b) { return chosen(b->isChecked()); };

    d.Int[L_Duration] = options.Duration;
    d.Text[L_Directory] = StdStr(options.Directory);
    d.Int[L_Eigen] = chosen(options.Eigen);
    d.Int[L_Dichotomie] = chosen(options.Dichotomie);
    d.Int[L_Tolerance] = options.Tolerance;
    d.Int[L_Iterations] = options.NbIter;
    for (int k = 0; k < UnitList_Count; ++k)
        d.Int[L_Units + k] = options.Units[k];

    d.Int[L_Page] = w.Tab_Vorlix->currentIndex();
    d.Int[L_Catalogue] = button(w.Opt_Catalogue);
    d.Int[L_Dimensions] = button(w.Opt_Dimensions);
    d.Int[L_Properties] = button(w.Opt_Properties);
    d.Text[L_Profile] = StdStr(w.Lbl_SelectedProfile->text());
    const float profile[5] = {Profile_h, Profile_b, Profile_tf, Profile_tw, Profile_r};
    for (int k = 0; k < 5; ++k)
        d.Value[L_Profile_h + k] = profile[k];
    for (const auto &[line, field] : Project_Fields())
        d.Text[line] = StdStr(field->text());
    d.Text[L_zG] = StdStr(w.Section().zG_Tag());
    d.Int[L_NB] = w.Txt_NB->currentIndex();
    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k) {
        const RestraintCombo *list = w.Changes().Restraint_List(k);
        d.Int[Restraint_Lines[k]] = list->ListIndex();
        d.Text[Restraint_Lines[k] + 1] = StdStr(list->Text());
    }
    for (const auto &[line, box] : Project_Boxes())
        d.Int[line] = Chk_Value(box);
    d.Int[L_AA] = button(w.Opt_AA);
    d.Int[L_EE] = button(w.Opt_EE);
    d.Int[L_EA] = button(w.Opt_EA);
    d.Int[L_EL] = button(w.Opt_EL);

    d.Value[L_Efforts_Mmax] = w.Results.Forces.Mmax;
    d.Text[L_Iteration] = StdStr(w.Lbl_Iteration->text());
    d.Text[L_CurrentValue] = StdStr(w.Lbl_CurrentValue->text());
    d.Text[L_Comment] = w.Results.Buckling.Line_ToStore(); // whole, however little shows
    d.Text[L_xfMmax] = StdStr(w.Lbl_xfMmax[0]->text());
    // The mode only when it belongs to the element count shown.
    Put_Mode(d, w.Results.Buckling, static_cast<int>(SafeVal(StdStr(w.Txt_NB->currentText()))));
    return d;
}

// ---- reading ------------------------------------------------------------------------

void Window_Form::Apply_Project(const Project_Data &d, const QString &path)
{
    const Inhibit_Guard inhibit;
    w.Reading_Project = true;
    Frm_Options &options = w.Options_Dialog();
    auto text = [&d](int line) { return QStr(d.Text[static_cast<size_t>(line)]); };
    auto setTexts = [this, &text](int from, int to) {
        for (const auto &[line, field] : Project_Fields())
            if (line >= from && line <= to)
                field->setText(text(line));
    };
    auto choose = [this](QRadioButton *button, void (Section_Modes::*handler)()) {
        // Choosing a button raises its handling; one chosen already raises it too.
        if (button->isChecked())
            (w.Section().*handler)();
        else
            button->setChecked(true);
    };

    // Options: splash duration, data folder (the program folder when the file's is no
    // folder that can be opened), method, tolerance, iteration limit, units.
    Frm_Options::Set_ListIndex(options.Lst_Duration, d.Int[L_Duration]);
    if (!options.Set_DataFolder(text(L_Directory)) && !Path_App.isEmpty())
        options.Set_DataFolder(Path_App);
    options.Set_Method(d.Int[L_Eigen] != 0 ? 1 : 2);
    w.Lbl_Method->setText(options.Method_Caption());
    Frm_Options::Set_ListIndex(options.Lst_Tolerance, d.Int[L_Tolerance]);
    w.Lbl_Tolerance->setText(options.Lst_Tolerance->currentText());
    Frm_Options::Set_ListIndex(options.Lst_NbIter, d.Int[L_Iterations]);
    for (int k = 0; k < UnitList_Count; ++k)
        Frm_Options::Set_ListIndex(options.Lst_Unit(UnitList(k)), d.Int[L_Units + k]);

    // The page in front; its handler runs (under Inhibit_Events it only hides the help
    // pictures). The shared diagrams sit on the results pages they belong to.
    const int page = static_cast<int>(d.Int[L_Page]);
    if (w.Tab_Vorlix->currentIndex() != page)
        w.Tab_Vorlix->setCurrentIndex(page);
    else
        w.Checks().Tab_Vorlix_Click();
    w.Checks().Move_DiagramFrame(page);

    // Section: its mode, the catalogue profile and its properties, the plates and the
    // shape page they imply (the flanges stay as read), the computed and typed
    // properties, steel and span.
    if (d.Int[L_Catalogue] != 0)
        choose(w.Opt_Catalogue, &Section_Modes::Opt_Catalogue_Click);
    else if (d.Int[L_Dimensions] != 0)
        choose(w.Opt_Dimensions, &Section_Modes::Opt_Dimensions_Click);
    else
        choose(w.Opt_Properties, &Section_Modes::Opt_Properties_Click);
    w.Lbl_SelectedProfile->setText(text(L_Profile));
    setTexts(27, 31);
    Type_Profile &profile = Profile;
    profile.Profile_h = d.Value[L_Profile_h];
    profile.Profile_b = d.Value[L_Profile_h + 1];
    profile.Profile_tf = d.Value[L_Profile_h + 2];
    profile.Profile_tw = d.Value[L_Profile_h + 3];
    profile.Profile_r = d.Value[L_Profile_h + 4];
    setTexts(L_h, L_tw);
    const int shape = Shape_Page(d.Text[L_bf1], d.Text[L_tf1], d.Text[L_r1], d.Text[L_bf2],
                                 d.Text[L_tf2], d.Text[L_r2]);
    if (w.Tab_Dim->currentIndex() != shape)
        w.Tab_Dim->setCurrentIndex(shape);
    setTexts(45, 58);
    w.Txt_NB->setCurrentIndex(static_cast<int>(d.Int[L_NB]));

    // Restraint lists: the index raises the list's click handling; a typed stiffness
    // is put back with its unit shown.
    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k) {
        RestraintCombo *list = w.Changes().Restraint_List(k);
        const int index = static_cast<int>(d.Int[Restraint_Lines[k]]);
        list->SetListIndex(index);
        if (index < 0) {
            list->SetText(text(Restraint_Lines[k] + 1));
            if (QLabel *unit = list->UnitLabel())
                unit->setVisible(true);
        }
    }

    // Heights, positions, loads and their boxes, the support case, in file order.
    for (const auto &[line, box] : Project_Boxes())
        if (line < L_Efforts_Mmax)
            Set_ChkValue(box, static_cast<int>(d.Int[line]));
    setTexts(68, 134);
    QRadioButton *const supports[4] = {w.Opt_AA, w.Opt_EE, w.Opt_EA, w.Opt_EL};
    for (int k = 0; k < 4; ++k)
        if (d.Int[L_AA + k] != 0)
            supports[k]->setChecked(true);

    // Results, after the data whose handlers cleared them.
    w.Results.Forces.Mmax = d.Value[L_Efforts_Mmax];
    w.Lbl_Iteration->setText(text(L_Iteration));
    w.Lbl_CurrentValue->setText(text(L_CurrentValue));
    w.Txt_mucr->setText(text(L_mucr));
    for (int k = 0; k < 2; ++k) {
        w.Txt_Mmax[k]->setText(text(L_Mmax));
        w.Lbl_xfMmax[k]->setText(text(L_xfMmax));
    }
    w.Txt_Mcr->setText(text(L_Mcr));
    for (const auto &[line, box] : Project_Boxes())
        if (line >= L_Legends)
            Set_ChkValue(box, static_cast<int>(d.Int[line]));
    Take_Mode(d, w.Results.Buckling);

    // The units of the file in force, then every held number from its text in them.
    Set_UnitFactors(options);
    Set_UnitLabels(w, options);
    Read_Form();
    Show_PsiForm();
    w.Section().Set_zGTag(text(L_zG));
    Type_Buckling &b = w.Results.Buckling;
    b.mu_cr = SafeVal(StdStr(w.Txt_mucr->text()));
    b.Mcr = SafeVal(StdStr(w.Txt_Mcr->text())) * double(Coef_M);
    b.Mmax = w.Results.Forces.Mmax;
    b.Computed = b.mu_cr > 0.0;
    // The status in the window's language, whatever language computed it; kept whole,
    // and byte for byte where nothing in it is translated. A line longer than any the
    // program writes is kept as read too, for a save to write back.
    const std::string &stored = d.Text[L_Comment];
    const QString status = QStr(stored);
    const QString translated = Status_InLanguage(status);
    b.Message = translated == status ? stored : StdStr(translated);
    b.Warning.clear();
    b.Stored_Line.clear();
    b.Stored_Shown.clear();
    if (stored.size() > Status_LongestWritten) {
        b.Stored_Line = stored;
        b.Stored_Shown = b.Status_Line();
    }
    w.Show_Status();
    w.Results.Forces.xf_Mmax = SafeVal(StdStr(w.Lbl_xfMmax[0]->text()));

    w.Reading_Project = false;
    Path_DataDir = PathOf(path);
}

void Window_Form::Restore_Project(const Project_Data &d)
{
    Frm_Options &options = w.Options_Dialog();
    const Type_Options now = options.Value();
    const QString dataDir = Path_DataDir;
    Project_Data kept = d;
    kept.Text[L_Directory] = StdStr(now.Directory);
    Apply_Project(kept, QString());
    Path_DataDir = dataDir;
    // The description's values, in its own units, shown in those of now.
    options.Set_MainWindow(&w.Options_Link());
    options.BackUp_Options();
    for (int k = 0; k < UnitList_Count; ++k)
        Frm_Options::Set_ListIndex(options.Lst_Unit(UnitList(k)), now.Units[k]);
    options.Traiter_Units();
    options.BackUp_Options();
}
