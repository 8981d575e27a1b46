// The built-in state of a first start: options, element count, restraint lists,
// section mode, profile and unit factors; and the default beam passes the validation
// whatever the locale's decimal separator.
#include "ValidationFixture.h"

#include "dialogs/Frm_Options.h"
#include "core/Profile.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

TEST_F(DefaultWindowTest, TheDefaultsDescribeOneBeamAndValidateInBothSeparators)
{
    const QString pathApp = Mod_Vorlix::Path_App;
    QTemporaryDir programFolder;
    ASSERT_TRUE(programFolder.isValid());
    Mod_Vorlix::Path_App = programFolder.path() + QLatin1Char('/');
    Frm_Options &o = Frm_Options::Instance();
    for (const char *sep : {".", ","}) {
        SCOPED_TRACE(sep);
        Mod_Vorlix::Decimal_Sep = sep;
        // Options away from their defaults, as another run could leave them.
        o.Set_Method(1);
        Frm_Options::Set_ListIndex(o.Lst_Tolerance, 0);
        Frm_Options::Set_ListIndex(o.Lst_NbIter, 4);
        Frm_Options::Set_ListIndex(o.Lst_Duration, 6);
        Frm_Options::Set_ListIndex(o.Lst_Unit_L, 0);
        Frm_Options::Set_ListIndex(o.Lst_Unit_tp, 0);
        Mod_Vorlix::UnitFactors = Mod_Vorlix::Type_UnitFactors{0, 0, 0, 0, 0, 0, 0, 0,
                                                               0, 0, 0, 0, 0, 0, 0};
        Mod_Vorlix::Profile = Mod_Vorlix::Type_Profile{0, 0, 0, 0, 0};
        FreshWindow(3);

        EXPECT_EQ(w->Txt_NB->currentText(), QStringLiteral("100"));
        for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k) {
            const RestraintCombo *list = w->Changes().Restraint_List(k);
            const bool vThetaAtAnEnd = k == 0 || k == 1 || k == 4 || k == 5;
            EXPECT_EQ(list->ListIndex(), vThetaAtAnEnd ? 1 : 0) << k;
        }
        EXPECT_TRUE(w->Opt_Catalogue->isChecked());
        EXPECT_EQ(w->Lbl_SelectedProfile->text(), QStringLiteral("IPE 300"));
        EXPECT_EQ(Mod_Vorlix::Profile_h, 30.0f);
        EXPECT_EQ(Mod_Vorlix::Profile_tf, 1.07f);
        EXPECT_EQ(Mod_Vorlix::Profile_r, 1.5f);

        // Bisection, tolerance 0.0001 in the locale's writing, 70 iterations, 2 s, the
        // program folder; units m, MPa, cm4, cm6, cm, kN.m, kN, kN/m ... and factors.
        EXPECT_TRUE(o.Opt_Dichotomie->isChecked());
        EXPECT_EQ(w->Lbl_Method->text(), o.Opt_Dichotomie->text());
        const QString tolerance = QLatin1Char('0') + QString::fromUtf8(sep) + QStringLiteral("0001");
        EXPECT_EQ(o.Lst_Tolerance->currentText(), tolerance);
        EXPECT_EQ(w->Lbl_Tolerance->text(), tolerance);
        EXPECT_EQ(o.Lst_NbIter->currentText(), QStringLiteral("70"));
        EXPECT_EQ(o.Lst_Duration->currentText(), QStringLiteral("2"));
        EXPECT_EQ(o.Lbl_Directory->text(), QDir::cleanPath(programFolder.path()));
        EXPECT_EQ(o.Lst_Unit_L->currentText(), QStringLiteral("m"));
        EXPECT_EQ(o.Lst_Unit_EG->currentText(), QStringLiteral("MPa"));
        EXPECT_EQ(o.Lst_Unit_M->currentText(), QStringLiteral("kN.m"));
        EXPECT_EQ(o.Lst_Unit_tp->currentText(), QStringLiteral("kN.m3/rd"));
        EXPECT_EQ(o.Lst_Unit_vp_c->currentText(), QStringLiteral("kN.m/m"));
        for (int k = 0; k < Mod_Vorlix::UnitList_Count; ++k) {
            const auto list = static_cast<Mod_Vorlix::UnitList>(k);
            EXPECT_EQ(o.Lst_Unit(list)->currentIndex(), Mod_Vorlix::Unit_ListDef(list).DefaultIndex);
        }
        EXPECT_EQ(Mod_Vorlix::Coef_L, 100.0f);
        EXPECT_EQ(Mod_Vorlix::Coef_EG, 10.0f);
        EXPECT_EQ(Mod_Vorlix::Coef_M, 10000.0f);
        EXPECT_EQ(Mod_Vorlix::Coef_tp, 1.0e8f);
        EXPECT_EQ(Mod_Vorlix::Coef_v_c, 0.01f);
        EXPECT_EQ(Mod_Vorlix::Coef_vp_c, 100.0f);

        // The texts follow the separator and read as the numbers they show.
        EXPECT_EQ(w->Txt_Nu->text(), QString::fromUtf8(sep).prepend('0').append('3'));
        EXPECT_DOUBLE_EQ(Mod_Vorlix::SafeVal(w->Txt_Iz[1]->text().toStdString()), 603.78);
        EXPECT_TRUE(w->Checks().IsDataOK());
        EXPECT_EQ(Mod_Vorlix::Msg_Error, "");

        // Every section mode of the default beam passes as well.
        w->Opt_Properties->setChecked(true);
        EXPECT_TRUE(w->Checks().IsDataOK());
        w->Opt_Dimensions->setChecked(true);
        EXPECT_TRUE(w->Checks().IsDataOK());
        EXPECT_EQ(Shown(), "");
    }
    Mod_Vorlix::Path_App = pathApp;
}
