// The change handling of the main window's data: what a change of each field, list,
// check box or support button makes stale, the coupled quantities (E, G, nu and M1,
// M2, psi), the fifteen restraint lists and the legend boxes, and the connections
// that run them. One instance per window (Frm_Vorlix::Changes()); it reaches the
// controls through the window.
#pragma once

#include <QString>

#include <memory>

class Frm_Vorlix;
class NumericField;
class QCheckBox;
class QLabel;
class RestraintCombo;

class Field_Changes {
public:
    explicit Field_Changes(Frm_Vorlix &window) : w(window) {}
    Field_Changes(const Field_Changes &) = delete;
    Field_Changes &operator=(const Field_Changes &) = delete;

    // The change handling of the fields and the coupled option buttons connected
    // (FieldChanges.cpp); the restraint lists, then the check boxes and the support
    // buttons (FieldChangesRestraints.cpp). Run once, by the window's constructor; the
    // window is the context of every connection.
    void Wire_Fields();
    void Wire_Restraints();

    // ---- coupled quantities ------------------------------------------------------
    void Calculer_Psi();
    void Opt_Nu_Click();
    void Opt_G_Click();
    void Opt_M2_Click();
    void Opt_Psi_Click();
    void Txt_E_Change();
    void Txt_G_Change();
    void Txt_Nu_Change();
    void Txt_M1_Change();
    void Txt_M2_Change();
    void Txt_Psi_Change();
    void Txt_Psi_KeyPress();
    QString Psi_Previous;            // text of Txt_Psi before the last key typed in it

    // ---- change handling by kind (run only while Inhibit_Events is clear) --------
    void Txt_NB_Click();                      // the element count: buckling results
    void Field_Results_Change();              // buckling results stale
    void Field_ResultsForces_Change();        // buckling and internal-force results stale
    void Field_IfTicked_Change(QCheckBox *restraint); // stale only while ticked
    void Field_Plates_Change();               // properties computed from plates emptied

    // ---- restraint lists, check boxes and support buttons ---------------------------
    // The fifteen restraint lists in their fixed order (left end v, t, v', t'; right
    // end; point 1 v, t; point 2 v, t; continuous v, t, v'), as the restraint catalogue
    // (model/FieldCatalog.h) names them; found once by their object names.
    static constexpr int Nb_RestraintLists = 15;
    RestraintCombo *Restraint_List(int k) const;
    // The box whose tick puts an intermediate list in the model; nullptr for an end list.
    QCheckBox *Restraint_Box(const RestraintCombo *list) const;
    // Lists: change (text typed or written) and click (an item chosen, also from code).
    void Lst_Restraint_Change(RestraintCombo *list);
    void Lst_Restraint_Click(RestraintCombo *list);
    // Chk_M, Chk_F1 to Chk_F3, Chk_CC, Chk_q1, Chk_q2 and the support buttons Opt_AA,
    // Opt_EA, Opt_EL, Opt_EE (when chosen): results stale, loads and moments redrawn.
    void Load_Click();
    // Chk_Punctual1, Chk_Punctual2, Chk_Continuous: the notice NoRestraint_Notice() follows them
    // and the buckling results are reset, whatever Inhibit_Events is.
    void Restraint_Box_Click();
    // Chk_EffM, Chk_EffV: the diagrams redrawn after validation.
    void Diagram_Legend_Click();
    // Chk_v, Chk_t, Chk_vp, Chk_tp: the mode picture redrawn (the window's Mode_Redraw).
    void Mode_Legend_Click();

private:
    void Wire_CheckBoxes();
    // The typed box of a coupled pair editable and coloured as `typedLike`, the
    // derived one read-only.
    void Set_CoupledLook(NumericField *typed, NumericField *derived, NumericField *typedLike);

    // The restraint lists, their unit labels and gate boxes, found by the names of the
    // restraint catalogue on first use (the window's controls exist by then).
    struct Restraint_Controls {
        RestraintCombo *List[Nb_RestraintLists] = {};
        QLabel *Unit[Nb_RestraintLists] = {};
        QCheckBox *Gate[Nb_RestraintLists] = {};
    };
    const Restraint_Controls &Restraints() const;

    Frm_Vorlix &w;
    bool m_psiUndoing = false;
    mutable std::unique_ptr<Restraint_Controls> m_restraints;
};
