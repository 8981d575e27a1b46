/*
 * Fills the main window with a beam that reaches every part of the results report. Fuller_Beam
 * first chooses the units through the shared options window. It then types the section by its
 * plates and computes it, and after that sets the restraints and the loads. Only the section is
 * computed here; the beam itself is left uncomputed.
 */
#include "support/ReportBeam.h"

#include "platform/NumericField.h"
#include "platform/RestraintCombo.h"
#include "support/LanguageWindows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

using namespace Mod_Vorlix;

namespace ReportBeam {

void Fuller_Beam(Frm_Vorlix &w)
{
    // Lists missing from this map keep their current item. For a listed one, findText gives -1
    // when the unit text is absent, which leaves that list with no current item.
    const std::map<UnitList, const char *> units = {
        {UnitList::L, "cm"},   {UnitList::EG, "daN/cm2"}, {UnitList::Dim, "mm"},    {UnitList::M, "daN.m"},
        {UnitList::F, "daN"},  {UnitList::q, "daN/m"},    {UnitList::v, "daN/cm"}, {UnitList::t, "daN.m/rd"},
        {UnitList::v_c, "daN/cm/cm"}};
    LanguageWindows::ChooseUnits(w, [&units](UnitList list, QComboBox *box) {
        const auto it = units.find(list);
        return it == units.end() ? box->currentIndex() : box->findText(QString::fromLatin1(it->second));
    });
    // The text is set directly, without key events, unlike the spring stiffnesses below.
    auto type = [](QLineEdit *box, const char *text) { box->setText(QString::fromUtf8(text)); };

    // The section by its plates, on the page of the mono-symmetric I.
    w.Opt_Dimensions->click();
    w.Tab_Dim->setCurrentIndex(1);
    type(w.Txt_h, "300");
    type(w.Txt_bf1, "150");
    type(w.Txt_tf1, "10,7");
    type(w.Txt_r1, "15");
    type(w.Txt_bf2, "120");
    type(w.Txt_tf2, "9");
    type(w.Txt_r2, "12");
    type(w.Txt_tw, "7,1");
    // A non-empty Txt_It[2] after OK shows that the plates were accepted and the section
    // properties computed.
    w.Cmd_Dimensions->click();
    EXPECT_FALSE(w.Txt_It[2]->text().isEmpty());

    // The intermediate restraints, their springs typed while the restraints page is not
    // in front.
    EXPECT_EQ(w.Tab_Vorlix->currentIndex(), 0);
    // Choosing Spring first and then selecting the edit's whole text makes the typed keys replace
    // the list's text. The list must then report Typed, holding exactly the text that was typed.
    auto spring = [](RestraintCombo *list, const char *stiffness) {
        list->SetListIndex(RestraintCombo::Spring);
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, QString::fromUtf8(stiffness));
        EXPECT_EQ(list->ListIndex(), RestraintCombo::Typed);
        EXPECT_EQ(list->Text(), QString::fromUtf8(stiffness));
    };
    w.Chk_Punctual1->setChecked(true);
    type(w.Txt_xfint1, "0,3");
    spring(w.Lst_vi_p1, "1500");
    w.Lst_ti_p1->SetListIndex(RestraintCombo::Fixed);
    w.Chk_Punctual2->setChecked(true);
    type(w.Txt_xfint2, "0,7");
    type(w.Txt_zint_p2, "50");
    spring(w.Lst_ti_p2, "2,5");
    w.Chk_Continuous->setChecked(true);
    type(w.Txt_zint_c, "-150");
    spring(w.Lst_vi_c, "10");

    // The loads: the left end moment the larger one, both distributed loads, three
    // point loads and a concentrated moment, on a beam fixed at its left end.
    w.Opt_EA->setChecked(true);
    type(w.Txt_M1, "200");
    type(w.Txt_M2, "-50");
    w.Chk_q1->setChecked(true);
    type(w.Txt_q11, "-500");
    type(w.Txt_q12, "-200");
    type(w.Txt_xq11, "0");
    type(w.Txt_xq12, "0,5");
    type(w.Txt_zq1, "100");
    w.Chk_q2->setChecked(true);
    type(w.Txt_q21, "-100");
    type(w.Txt_q22, "-100");
    type(w.Txt_xq21, "0,5");
    type(w.Txt_xq22, "1");
    type(w.Txt_zq2, "-100");
    // One row per point load: force, position along the beam, height. For example, F2 is -2000 at
    // 0,5 with a height of 150.
    const char *forces[3][3] = {{"-1000", "0,25", "0"}, {"-2000", "0,5", "150"}, {"-500", "0,75", "-150"}};
    QCheckBox *boxes[3] = {w.Chk_F1, w.Chk_F2, w.Chk_F3};
    NumericField *fields[3][3] = {{w.Txt_F1, w.Txt_xf1, w.Txt_zF1},
                                  {w.Txt_F2, w.Txt_xf2, w.Txt_zF2},
                                  {w.Txt_F3, w.Txt_xf3, w.Txt_zF3}};
    for (int k = 0; k < 3; ++k) {
        boxes[k]->setChecked(true);
        for (int j = 0; j < 3; ++j)
            type(fields[k][j], forces[k][j]);
    }
    // The concentrated moment, 300 at position 0,4, is the last input, and the beam stays on the
    // first page.
    w.Chk_CC->setChecked(true);
    type(w.Txt_CC, "300");
    type(w.Txt_xfC, "0,4");

}

} // namespace ReportBeam
