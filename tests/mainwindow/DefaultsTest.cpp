// The built-in state of a first start: options, element count, restraint lists,
// section mode, profile and unit factors; and the default beam passes the validation
// whatever the locale's decimal separator.
#include "ValidationFixture.h"

#include "startup/Frm_Options.h"
#include "startup/std/Profile.h"

TEST_F(DefaultWindowTest, TheDefaultsDescribeOneBeamAndValidateInBothSeparators)
{
    for (const char *sep : {".", ","}) {
        SCOPED_TRACE(sep);
        Mod_Vorlix::Decimal_Sep = sep;
        Mod_Vorlix::UnitFactors = Mod_Vorlix::Type_UnitFactors{0, 0, 0, 0, 0, 0, 0, 0,
                                                               0, 0, 0, 0, 0, 0, 0};
        Mod_Vorlix::Profile = Mod_Vorlix::Type_Profile{0, 0, 0, 0, 0};
        FreshWindow(3);

        EXPECT_EQ(w->Txt_NB->currentText(), QStringLiteral("100"));
        for (int k = 0; k < Frm_Vorlix::Nb_RestraintLists; ++k) {
            const RestraintCombo *list = w->Restraint_List(k);
            const bool vThetaAtAnEnd = k == 0 || k == 1 || k == 4 || k == 5;
            EXPECT_EQ(list->ListIndex(), vThetaAtAnEnd ? 1 : 0) << k;
        }
        EXPECT_TRUE(w->Opt_Catalogue->isChecked());
        EXPECT_EQ(w->Lbl_SelectedProfile->text(), QStringLiteral("IPE 300"));
        EXPECT_EQ(Mod_Vorlix::Profile_h, 30.0f);
        EXPECT_EQ(Mod_Vorlix::Profile_tf, 1.07f);
        EXPECT_EQ(Mod_Vorlix::Profile_r, 1.5f);

        // Units m, MPa, cm4, cm6, cm, kN.m, kN, kN/m ... and their factors.
        const Frm_Options &o = Frm_Options::Instance();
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
        EXPECT_TRUE(w->IsDataOK());
        EXPECT_EQ(Mod_Vorlix::Msg_Error, "");

        // Every section mode of the default beam passes as well.
        w->Opt_Properties->setChecked(true);
        EXPECT_TRUE(w->IsDataOK());
        w->Opt_Dimensions->setChecked(true);
        EXPECT_TRUE(w->IsDataOK());
        EXPECT_EQ(Shown(), "");
    }
}
