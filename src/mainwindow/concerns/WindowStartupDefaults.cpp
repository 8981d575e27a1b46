// The built-in state of a first start, when there is no default data file: the
// options, the element count, the restraint lists, the section mode, the catalogue
// profile and the unit factors. The fields keep their texts as created, written with
// the locale's decimal separator, so that together they describe one valid beam:
// 10 m of IPE 300 in 100 elements, held laterally and in torsion at both ends, under
// end moments. Each choice raises its control's own handling, as a user's would.
#include "mainwindow/concerns/WindowStartup.h"

#include "mainwindow/Frm_Vorlix.h"
#include "mainwindow/Frm_Vorlix_Units.h"

#include "platform/RestraintCombo.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/UnitLists.h"
#include "core/Profile.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

void Window_Startup::Init_Default()
{
    using namespace Mod_Vorlix;
    // Options: bisection, tolerance 0.0001, 70 iterations, splash 2 s, the program
    // folder as data folder, the default unit of every list; the results page shows
    // the method and the tolerance.
    Frm_Options &options = w.Options_Dialog();
    options.Localize_Tolerances();
    options.Set_DefaultOptions();
    w.Lbl_Method->setText(options.Method_Caption());
    w.Lbl_Tolerance->setText(options.Lst_Tolerance->currentText());

    w.Txt_NB->setCurrentIndex(0); // 100 elements
    // v and theta fixed at both ends; everything else free.
    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k) {
        RestraintCombo *list = w.Changes().Restraint_List(k);
        const bool fixed = list == w.Lst_v1 || list == w.Lst_t1 || list == w.Lst_v2 || list == w.Lst_t2;
        list->SetListIndex(fixed ? RestraintCombo::Fixed : RestraintCombo::Free);
    }
    w.Opt_Catalogue->setChecked(true);

    Profile = Type_Profile{30.0f, 15.0f, 1.07f, 0.71f, 1.5f};
    Set_UnitFactors(options);
    // The unit labels name the default units now in force.
    Set_UnitLabels(w, options);
    // The fields as created stand for their numbers in the units now in force; psi
    // reads as an edit of M1 or M2 shows it.
    w.Fields().Read_Form();
    w.Fields().Show_PsiForm();
}
