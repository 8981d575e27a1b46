// The window's data as plain values (Mod_Form::Form_Data): which field holds which
// number, the numbers following the texts, the texts derived from the numbers where
// the program writes them, and the data read from and written to the window whole.
#include "mainwindow/concerns/WindowForm.h"

#include "mainwindow/Frm_Vorlix.h"

#include "model/FieldCatalog.h"
#include "platform/CheckValue.h"
#include "platform/EventInhibit.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/UnitLists.h"
#include "core/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

using Mod_Form::Form_Data;
using Mod_Vorlix::UnitList;

namespace {

double Number(const QString &text) { return Mod_Vorlix::SafeVal(Mod_Vorlix::StdStr(text)); }

bool IsNumber(const QString &text) { return Mod_Vorlix::IsNumText(Mod_Vorlix::StdStr(text)); }

double Factor(int list)
{
    return list < 0 ? 1.0 : double(Mod_Vorlix::Unit_Factor(Mod_Vorlix::UnitFactors, UnitList(list)));
}

constexpr int NoUnit = Mod_Fields::No_Unit;
constexpr int U(UnitList list) { return static_cast<int>(list); }

} // namespace

void Window_Form::Bind_Form()
{
    // Each row of the catalogue meets its control and unit label once, by their object
    // names (unique in the window), in one walk over the window's widgets.
    QHash<QString, QWidget *> named;
    for (QWidget *child : w.findChildren<QWidget *>())
        if (!child->objectName().isEmpty())
            named.insert(child->objectName(), child);
    auto find = [&named](const char *name) { return name ? named.value(QString::fromLatin1(name)) : nullptr; };

    m_fields.clear();
    const std::vector<Mod_Fields::Field_Row> &rows = Mod_Fields::Field_Catalog();
    for (size_t k = 0; k < rows.size(); ++k) {
        auto *box = qobject_cast<QLineEdit *>(find(rows[k].Control));
        Q_ASSERT_X(box, "Bind_Form", rows[k].Control);
        m_fields.push_back({box, rows[k].Held, rows[k].List, k, qobject_cast<QLabel *>(find(rows[k].Unit_Label))});
    }
    m_boxes.clear();
    const std::vector<Mod_Fields::Box_Row> &boxes = Mod_Fields::Box_Catalog();
    for (size_t k = 0; k < boxes.size(); ++k) {
        auto *box = qobject_cast<QCheckBox *>(find(boxes[k].Control));
        Q_ASSERT_X(box, "Bind_Form", boxes[k].Control);
        m_boxes.emplace_back(box, k);
    }
    // The number follows every change of the text, before the change handling and
    // whatever Inhibit_Events is.
    for (const Form_Field &f : m_fields) {
        QLineEdit *box = f.Box;
        if (auto *field = qobject_cast<NumericField *>(box))
            field->setOnText([this, box] { Field_Text(*Field_Of(box)); });
        else
            QObject::connect(box, &QLineEdit::textChanged, &w, [this, box] { Field_Text(*Field_Of(box)); });
    }
    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k) {
        RestraintCombo *list = w.Changes().Restraint_List(k);
        QObject::connect(list, &RestraintCombo::changed, &w, [this, k] { Restraint_Text(k); });
        QObject::connect(list, &RestraintCombo::clicked, &w, [this, k] { Restraint_Text(k); });
    }
}

const Window_Form::Form_Field *Window_Form::Field_Of(const QWidget *control) const
{
    const auto at = std::find_if(m_fields.begin(), m_fields.end(),
                                 [control](const Form_Field &f) { return f.Box == control; });
    return at == m_fields.end() ? nullptr : &*at;
}

void Window_Form::Field_Text(const Form_Field &f)
{
    if (f.Box == m_writing)
        return; // the number was held before its text was written
    f.Of(m_form) = Number(f.Box->text()) * Factor(f.List);
}

void Window_Form::Restraint_Text(int slot)
{
    RestraintCombo *list = w.Changes().Restraint_List(slot);
    Mod_Form::Restraint_Value &r = m_form.Restraints[slot];
    r.Index = list->ListIndex();
    if (list == m_writing)
        return;
    r.Stiffness = list->IsSpring() ? Number(list->Text()) * Factor(U(Mod_Form::Restraint_Unit(slot))) : 0.0;
}

QString Window_Form::Display_Text(double value, int list)
{
    return Mod_Vorlix::QStr(Mod_Vorlix::FormatSig(value / Factor(list)));
}

void Window_Form::Show_Value(QLineEdit *field, double value, const QString &text)
{
    const Form_Field *f = Field_Of(field);
    if (f)
        f->Of(m_form) = value;
    QString shown = text;
    if (shown.isNull()) // psi has its own pattern: always three decimals
        shown = field == w.Txt_Psi ? Mod_Vorlix::QStr(Mod_Vorlix::FormatDecimals(value, 3))
                                 : Display_Text(value, f ? f->List : NoUnit);
    QWidget *const previous = m_writing;
    m_writing = field;
    field->setText(shown);
    m_writing = previous;
}

double Window_Form::Held_Value(const QWidget *control, double factor) const
{
    if (const Form_Field *f = Field_Of(control))
        return f->Of(const_cast<Form_Data &>(m_form));
    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k)
        if (w.Changes().Restraint_List(k) == control)
            return m_form.Restraints[k].Stiffness;
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return Number(box->text()) * factor;
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return Number(list->currentText()) * factor;
    return 0.0;
}

void Window_Form::Read_States()
{
    Form_Data &f = m_form;
    using Mod_Vorlix::Chk_Value;
    f.NB = w.Txt_NB->currentIndex() >= 0 ? static_cast<int>(Number(w.Txt_NB->currentText())) : 0;
    f.G_Typed = w.Opt_G->isChecked();
    f.Section = w.Opt_Dimensions->isChecked()   ? Mod_Form::Mode_Dimensions
                : w.Opt_Properties->isChecked() ? Mod_Form::Mode_Properties
                                              : Mod_Form::Mode_Catalogue;
    f.Profile = Mod_Vorlix::StdStr(w.Lbl_SelectedProfile->text());
    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k)
        f.Restraints[k].Index = w.Changes().Restraint_List(k)->ListIndex();
    const std::vector<Mod_Fields::Box_Row> &boxes = Mod_Fields::Box_Catalog();
    for (const auto &[box, row] : m_boxes)
        boxes[row].Held(f) = Chk_Value(box);
    f.Support = w.Opt_EE->isChecked()   ? Mod_Efforts::Support_EE
                : w.Opt_EA->isChecked() ? Mod_Efforts::Support_EA
                : w.Opt_EL->isChecked() ? Mod_Efforts::Support_EL
                                      : Mod_Efforts::Support_AA;
    f.Psi_Typed = w.Opt_Psi->isChecked();
    const Frm_Options &options = w.Options_Dialog();
    for (int k = 0; k < Mod_Vorlix::UnitList_Count; ++k)
        f.Units[k] = options.Lst_Unit(UnitList(k))->currentIndex();
    f.Factors = Mod_Vorlix::UnitFactors;
}

void Window_Form::Read_Form()
{
    Read_States();
    for (const Form_Field &f : m_fields)
        f.Of(m_form) = Number(f.Box->text()) * Factor(f.List);
    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k)
        Restraint_Text(k);
}

void Window_Form::Show_PsiForm()
{
    using namespace Mod_Vorlix;
    // Only where that form keeps the number (a psi typed with more decimals stays).
    double shown = 0.0, inForm = 0.0;
    if (!IsNumText(StdStr(w.Txt_Psi->text()), &shown) || !IsNumText(FormatDecimals(shown, 3), &inForm)
        || inForm != shown)
        return;
    const Inhibit_Guard inhibit;
    Show_Value(w.Txt_Psi, m_form.Psi);
}

void Window_Form::Units_Changed(const std::vector<UnitList> &lists)
{
    auto changed = [&lists](UnitList list) {
        return std::find(lists.begin(), lists.end(), list) != lists.end();
    };
    const Mod_Vorlix::Inhibit_Guard inhibit;
    // A text that is no number (an empty field, a free or fixed list) stays as it is.
    for (const Form_Field &f : m_fields)
        if (f.List != NoUnit && changed(UnitList(f.List)) && IsNumber(f.Box->text()))
            Show_Value(f.Box, f.Of(m_form));
    // zG, kept beside zS, goes with it.
    if (changed(UnitList::Dim))
        w.Section().Dim_UnitChanged();
    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k) {
        RestraintCombo *list = w.Changes().Restraint_List(k);
        const UnitList unit = Mod_Form::Restraint_Unit(k);
        if (!changed(unit) || !list->IsSpring() || !IsNumber(list->Text()))
            continue;
        QWidget *const previous = m_writing;
        m_writing = list;
        list->SetText(Display_Text(m_form.Restraints[k].Stiffness, U(unit)));
        m_writing = previous;
    }
    // The moment results, from the values they were computed as. A drawn moment curve
    // leaves Mmax as its magnitude: the sign is the one shown.
    if (changed(UnitList::M)) {
        for (int k = 0; k < 2; ++k)
            if (IsNumber(w.Txt_Mmax[k]->text())) {
                const bool negative = Mod_Vorlix::SafeVal(Mod_Vorlix::StdStr(w.Txt_Mmax[k]->text())) < 0.0;
                const double mmax = std::fabs(double(w.Results.Forces.Mmax));
                w.Txt_Mmax[k]->setText(Display_Text(negative ? -mmax : mmax, U(UnitList::M)));
            }
        if (IsNumber(w.Txt_Mcr->text()))
            w.Txt_Mcr->setText(Display_Text(w.Results.Buckling.Mcr, U(UnitList::M)));
    }
}
